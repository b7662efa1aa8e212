#pragma once

namespace platform {

// A texture known to the renderer; 0 means plain colour.
using TextureId = unsigned;

}  // namespace platform
