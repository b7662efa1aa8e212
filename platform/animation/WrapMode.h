#pragma once

namespace platform {

// What a clip does when its time passes its length.
enum class WrapMode {
    Once,          // stops at the end and reports not playing
    Loop,          // starts over
    ClampForever,  // holds the last pose and keeps playing
};

}  // namespace platform
