#pragma once

#include <optional>
#include <string_view>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "support/SceneFixture.h"

namespace extra_world {

inline constexpr float kDt = 1.0f / 60;

// A static box of walkable level geometry.
inline platform::GameObject& AddGround(platform::Scene& s, const char* name, platform::Vector3 centre,
                                       platform::Vector3 size) {
    auto& o = s.CreateObject(name);
    o.transform().SetPosition(centre);
    auto& box = o.AddComponent<platform::BoxCollider>();
    box.SetSize(size);
    box.navigationGeometry = true;
    return o;
}

// The player as the extra area's enemies see it: an object tagged "Player" with a capsule.
inline platform::GameObject& AddPlayer(platform::Scene& s, platform::Vector3 at) {
    auto& p = s.CreateObject("Player");
    p.SetTag("Player");
    p.SetLayer(3);
    p.transform().SetPosition(at);
    auto& capsule = p.AddComponent<platform::CapsuleCollider>();
    capsule.SetRadius(0.3f);
    capsule.SetHeight(1.8f);
    return p;
}

// Game time at which the run last asked for scene 0, the main menu.
class MenuLoads {
public:
    MenuLoads() {
        platform::SceneManager::sceneLoaded().Subscribe(this, [this](int index) {
            if (index == 0) at = platform::Engine::Current().time().gameTime();
        });
    }
    ~MenuLoads() { platform::SceneManager::sceneLoaded().Unsubscribe(this); }
    MenuLoads(const MenuLoads&) = delete;
    MenuLoads& operator=(const MenuLoads&) = delete;
    std::optional<double> at;
};

// Game times of every log line containing `text`.
inline std::vector<double> TimesOf(platform::Engine& engine, std::string_view text) {
    std::vector<double> out;
    for (const auto& line : engine.log().lines())
        if (line.text.find(text) != std::string::npos) out.push_back(line.time);
    return out;
}

}  // namespace extra_world
