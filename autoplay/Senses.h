#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "autoplay/Pose.h"
#include "platform/core/Vector3.h"

namespace platform {
class GameObject;
class Scene;
}  // namespace platform

namespace autoplay {

// What the player notices: its own body and view, the things in sight, the
// hunter when she is in view or can be heard, and the prompts on the screen.
// Nothing here reads a behaviour's state: only where things are, what the
// eyes can see past the walls, and which sounds are playing within earshot.
class Senses {
public:
    struct Sighting {
        std::string tag;
        platform::Vector3 position;
        platform::GameObject* object;
    };
    struct Threat {
        bool seen = false;
        bool heard = false;
        platform::Vector3 position;
        float distance = 0;
    };

    // `itemTags`: the tags of things worth picking up; `hunterName`: the one to watch out for.
    void Update(platform::Scene& scene, std::span<const std::string_view> itemTags, std::string_view hunterName,
                float now);

    const Pose& pose() const { return pose_; }
    // The things seen in the last look round, nearest first.
    const std::vector<Sighting>& inSight() const { return inSight_; }
    const Threat& threat() const { return threat_; }
    // The tag of the thing in hand; empty when the hand is empty.
    const std::string& held() const { return held_; }

    // A clear view from the eyes to the point (nothing in between but `target` itself).
    static bool CanSee(platform::Vector3 eye, platform::Vector3 point, const platform::GameObject* target);
    // A prompt or button of that name is on the screen.
    static bool OnScreen(platform::Scene& scene, std::string_view widget);

private:
    void FeelBody(platform::Scene& scene);
    void LookRound(platform::Scene& scene, std::span<const std::string_view> itemTags);
    void WatchFor(platform::Scene& scene, std::string_view hunterName);

    Pose pose_;
    std::vector<Sighting> inSight_;
    Threat threat_;
    std::string held_;
    float nextLook_ = 0;
};

}  // namespace autoplay
