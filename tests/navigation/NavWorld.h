#pragma once

#include <functional>

#include "HouseFixture.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/navigation/NavMeshObstacle.h"
#include "platform/navigation/internal/NavigationSystem.h"
#include "support/SceneFixture.h"

// A headless engine whose scene 0 is the box house, built from colliders
// marked as navigation geometry, plus whatever `extra` adds. Scene 1 is empty.
class NavWorld {
public:
    static constexpr float kDt = 1.0f / 60;

    explicit NavWorld(std::function<void(platform::Scene&)> extra = {});

    platform::Engine& engine() { return world_.engine; }
    platform::NavigationSystem& nav() { return world_.engine.System<platform::NavigationSystem>(); }
    void Frames(int count) { world_.Frames(count, kDt); }
    // Runs frames until `done` holds or `seconds` pass; true when it held.
    bool RunUntil(const std::function<bool()>& done, float seconds) {
        for (int i = 0; i < static_cast<int>(seconds / kDt); ++i) {
            if (done()) return true;
            world_.engine.RunFrame(kDt);
        }
        return done();
    }

private:
    test_support::SceneFixture world_;
};

// An agent object placed in the current scene.
inline platform::NavMeshAgent& AddAgent(platform::Scene& s, platform::Vector3 at, const char* name = "Agent") {
    auto& o = s.CreateObject(name);
    o.transform().SetPosition(at);
    auto& agent = o.AddComponent<platform::NavMeshAgent>();
    agent.speed = 2.5f;
    return agent;
}
