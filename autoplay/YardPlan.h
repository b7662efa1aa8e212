#pragma once

#include <optional>

#include "autoplay/Kite.h"
#include "autoplay/Task.h"

namespace platform {
class Scene;
}

namespace autoplay {

class Driver;
class Senses;

// The way through the yard behind the house: the sword against the boss,
// whose fall clears the bricks from the exit door, the lever for the lane's
// gate, the pliers from the crate, the chain off the exit door, the door
// itself in its two uses, and the lane to the road.
class YardPlan {
public:
    explicit YardPlan(platform::Scene& scene) : scene_(scene) {}
    // Drives the frame itself while the boss is fought; false otherwise.
    bool Fight(const Senses& senses, Driver& driver, float now);
    Task Next(const Senses& senses);
    void Finished(TaskEnd end, const Senses& senses);

private:
    // The lever first: it lies nearest the fight, and every way after it leads on away from the madman.
    enum class Step { Sword, Boss, Lever, Pliers, Chain, ExitDoor, Lane };
    void Advance();

    platform::Scene& scene_;
    Step step_ = Step::Sword;
    int failures_ = 0;
    std::optional<Kite> kite_;
    float fightStart_ = 0;
};

}  // namespace autoplay
