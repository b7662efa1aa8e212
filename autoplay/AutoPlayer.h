#pragma once

#include <memory>
#include <optional>
#include <string>

#include "autoplay/DoorOpener.h"
#include "autoplay/Driver.h"
#include "autoplay/Evasion.h"
#include "autoplay/Senses.h"
#include "autoplay/TaskRunner.h"
#include "autoplay/TrapEscape.h"

namespace platform {
class Engine;
class Input;
}  // namespace platform

namespace autoplay {

class HousePlan;
class YardPlan;

// A player of ours: it plays whatever scene is loaded through the controls
// alone, one frame's input at a time, from the menu's start through the
// house and the yard. Its choices come from the engine's seeded generator,
// so a seed replays a run exactly.
class AutoPlayer {
public:
    // `always`: plays every frame (--autoplay); otherwise only while the main
    // menu's attract mode has the house playing itself.
    explicit AutoPlayer(bool always);
    ~AutoPlayer();
    AutoPlayer(const AutoPlayer&) = delete;
    AutoPlayer& operator=(const AutoPlayer&) = delete;

    // Call where a frame's input is filled, after the devices have had their say.
    void Feed(platform::Engine& engine, platform::Input& input);

private:
    void StartScene(platform::Engine& engine);
    void PlayMenu(float now);
    void PlayTasks(platform::Engine& engine, float now);

    bool always_;
    bool driving_ = false;
    bool sceneChanged_ = true;
    int sceneIndex_ = -1;
    Senses senses_;
    Driver driver_;
    TaskRunner runner_;
    DoorOpener doors_;
    Evasion evasion_;
    TrapEscape trap_;
    std::unique_ptr<HousePlan> house_;
    std::unique_ptr<YardPlan> yard_;
    float sceneStart_ = 0;
    float lastMenuPress_ = -1e9f;
    std::string lastTask_;
};

}  // namespace autoplay
