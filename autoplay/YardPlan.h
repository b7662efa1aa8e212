#pragma once

#include "autoplay/Task.h"

namespace platform {
class Scene;
}

namespace autoplay {

class Senses;

// The way through the yard behind the house: the sword against the boss,
// whose fall clears the bricks from the exit door, the pliers from the crate,
// the chain off the exit door, the lever for the lane's gate, the door itself in
// its two uses, and the lane to the road.
class YardPlan {
public:
    explicit YardPlan(platform::Scene& scene) : scene_(scene) {}
    Task Next(const Senses& senses);
    void Finished(TaskEnd end, const Senses& senses);

private:
    enum class Step { Sword, Boss, Pliers, Chain, Lever, ExitDoor, Lane };
    platform::Scene& scene_;
    Step step_ = Step::Sword;
    int failures_ = 0;
};

}  // namespace autoplay
