#pragma once

namespace platform {

enum class CursorLockMode { None, Locked };

// Pointer visibility and lock; the window applies them each frame (relative mouse mode while locked).
class Cursor {
public:
    static inline CursorLockMode lockState = CursorLockMode::None;
    static inline bool visible = true;
};

}  // namespace platform
