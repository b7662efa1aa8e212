#include "autoplay/YardPlan.h"

#include "autoplay/Senses.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "scenes/ExtraLayout.h"

namespace autoplay {

namespace {

using platform::Vector3;
using L = scenes::ExtraLayout;

constexpr Vector3 kBeforeExitDoor{0, 0, L::kYardLength - 1.7f};
constexpr Vector3 kBeforeLever{L::kLever.x - 1.5f, 0, L::kLever.z};
// A step that keeps failing is passed over: the next may still work, and a run must end.
constexpr int kMostFailures = 4;
// The boss takes a blow a second and falls after twenty.
constexpr int kSwings = 24;

}  // namespace

Task YardPlan::Next(const Senses& senses) {
    Task task;
    task.press = platform::Key::E;
    task.settle = 1.0f;
    platform::Scene* scene = &scene_;
    const Senses* eyes = &senses;
    switch (step_) {
        case Step::Sword:
            task.what = "pick up the sword";
            task.stand = L::kSword + Vector3{0, 0, -1.1f};
            task.aim = [eyes]() -> std::optional<Vector3> {
                for (const Senses::Sighting& s : eyes->inSight())
                    if (s.tag == "Sword") return s.position;
                return L::kSword + Vector3{0, 0.05f, 0};
            };
            task.prompt = "PickupPromptE";
            task.settle = 0.3f;
            break;
        case Step::Boss:
            task.what = "fight the boss";
            task.stand = L::kBoss + Vector3{0, 0, -3};
            task.aim = [scene]() -> std::optional<Vector3> {
                platform::GameObject* boss = scene->Find("Boss");
                return boss ? std::optional<Vector3>(boss->transform().position()) : std::nullopt;
            };
            task.press.reset();
            task.click = true;
            task.presses = kSwings;
            task.settle = 1.1f;
            break;
        case Step::Pliers: {
            task.what = "pick up the pliers";
            task.stand = L::kPliersCrate + Vector3{0, 0, -0.9f};
            task.aim = [eyes]() -> std::optional<Vector3> {
                for (const Senses::Sighting& s : eyes->inSight())
                    if (s.tag == "Pliers") return s.position;
                return L::kPliersCrate + Vector3{0, 0.83f, 0};
            };
            task.prompt = "PickupPromptE";
            task.settle = 0.3f;
            break;
        }
        case Step::Chain:
            task.what = "take the chain off the exit door";
            task.stand = kBeforeExitDoor;
            task.aim = [scene]() -> std::optional<Vector3> {
                platform::GameObject* chain = scene->Find("Chain");
                return chain ? std::optional<Vector3>(chain->transform().position()) : std::nullopt;
            };
            break;
        case Step::Lever:
            task.what = "pull the lever";
            task.stand = kBeforeLever;
            task.aim = [] { return std::optional<Vector3>(L::kLever); };
            break;
        case Step::ExitDoor:
            task.what = "open the exit door";
            task.stand = kBeforeExitDoor;
            task.aim = [] { return std::optional<Vector3>(Vector3{0, 1.05f, L::kYardLength}); };
            task.presses = 2;
            break;
        case Step::Lane:
            task.what = "walk down the lane";
            task.stand = {0, 0, L::kLaneEnd - 1};
            task.press.reset();
            break;
    }
    return task;
}

void YardPlan::Finished(TaskEnd end, const Senses& senses) {
    bool done = end == TaskEnd::Done;
    if (step_ == Step::Sword) done = senses.held() == "Sword";
    if (step_ == Step::Pliers) done = senses.held() == "Pliers";
    // The bricks gone from before the exit door are the proof the boss is down.
    if (step_ == Step::Boss) done = !scene_.Find("BrickPile");
    if (!done && ++failures_ < kMostFailures) return;
    failures_ = 0;
    if (step_ != Step::Lane) step_ = static_cast<Step>(static_cast<int>(step_) + 1);
}

}  // namespace autoplay
