#pragma once

namespace platform {

// Frame pacing and quitting. With vSyncCount above 0 the swap waits for the display and targetFrameRate is
// ignored; otherwise a positive targetFrameRate caps the frame rate (-1: as fast as possible).
class Application {
public:
    static inline int targetFrameRate = -1;
    static inline int vSyncCount = 1;

    // A timedemo measures how fast frames can come: no vertical sync and no cap, whatever a scene sets.
    static inline bool unpaced = false;

    // False while the window is in the background; headless runs always have the focus.
    static inline bool focused = true;

    static void Quit();
    static bool isTouchScheme() { return touchScheme_; }
    static void SetTouchScheme(bool on) { touchScheme_ = on; }

private:
    static inline bool touchScheme_ = false;
};

}  // namespace platform
