#pragma once

#include <chrono>
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Key.h"

namespace platform {

class Text;
class GameObject;

// The developer overlay, toggled with F3: frame rate and frame time (over the last half second), then each
// traced object with its position and the fields its behaviours expose. It draws on its own canvas above
// the game's. The frame time is shown twice: the step the game advanced by, and the wall-clock time from
// one frame to the next — under a fixed step the first is a constant and only the second says how long a
// frame took to make.
class DebugOverlay : public Behaviour {
public:
    Key toggleKey = Key::F3;
    // Object names to show; empty: the object tagged "Player".
    std::vector<std::string> tracedObjects;

    bool visible() const { return visible_; }
    void SetVisible(bool visible);
    // What the overlay shows now.
    const std::string& report() const { return report_; }

protected:
    void Awake() override;
    void Update() override;

private:
    void Refresh();

    bool visible_ = false;
    GameObject* panel_ = nullptr;
    Text* text_ = nullptr;
    std::string report_;
    int frames_ = 0;
    float elapsed_ = 0;
    float shownSince_ = 0;
    float fps_ = 0, frameMs_ = 0;
    std::chrono::steady_clock::time_point lastFrame_;
    bool hadFrame_ = false;
    double realElapsed_ = 0;
    int realIntervals_ = 0;
    float realFrameMs_ = 0;
};

}  // namespace platform
