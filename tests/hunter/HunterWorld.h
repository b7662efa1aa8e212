#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "hunter/Crone_AI.h"
#include "platform/navigation/NavMeshAgent.h"
#include "support/SceneFixture.h"

// A headless engine with a 40 x 40 floor tagged "Golv", the hunter "Crone"
// (agent, eyes at `eyeHeight`, no patrol points unless given) and, unless
// switched off, a player "Player" with a capsule whose centre is its position.
struct HunterSetup {
    platform::Vector3 hunterAt{0, 0, 0};
    const char* floorTag = "Golv";
    float eyeHeight = 1.0f;
    std::vector<platform::Vector3> patrol;
    bool withPlayer = true;
    platform::Vector3 playerAt{0, 1, -15};  // behind her, out of sight
    bool playerCollider = true;
    // Extra objects; runs before the hunter's fields are set.
    std::function<void(platform::Scene&)> extra;
    // Field changes on the hunter before its creation step.
    std::function<void(hunter::Crone_AI&)> tune;
};

class HunterWorld {
public:
    static constexpr float kDt = 1.0f / 60;

    explicit HunterWorld(HunterSetup setup = {});

    platform::Engine& engine() { return world_.engine; }
    hunter::Crone_AI& crone() { return *crone_; }
    platform::NavMeshAgent& agent() { return *crone_->agent; }
    platform::GameObject& player() { return world_.Find("Player"); }
    platform::GameObject& Find(std::string_view name) { return world_.Find(name); }
    hunter::AIState state() const { return crone_->currentState; }

    void Frames(int count) { world_.Frames(count, kDt); }
    void Seconds(float seconds) { Frames(static_cast<int>(seconds / kDt + 0.5f)); }
    // Runs frames until `done` holds or `seconds` pass; true when it held.
    bool RunUntil(const std::function<bool()>& done, float seconds);
    bool Logged(std::string_view text) { return world_.Logged(text); }
    std::size_t LogCount(std::string_view text) { return world_.engine.log().Count(text); }

    // Places the player (its capsule centre) at once.
    void PutPlayer(platform::Vector3 at);

private:
    test_support::SceneFixture world_{7};
    hunter::Crone_AI* crone_ = nullptr;
};

// A static box of level geometry, walkable when its top is.
platform::GameObject& AddBox(platform::Scene& s, const char* name, platform::Vector3 centre, platform::Vector3 size,
                             int layer = 0, const char* tag = "Untagged");
