#pragma once

namespace platform {

// The group a sound belongs to, with one volume each under the master volume.
enum class AudioBus { Music, Effects, Voices };

}  // namespace platform
