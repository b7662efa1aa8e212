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
// Round the boss, a step to the yard's side of him: the east wall leaves no
// room for a circle about the boss himself, and from anywhere on this one
// the blade still reaches him.
constexpr Vector3 kFightCentre = L::kBoss + Vector3{-0.7f, 0, 0};
constexpr float kFightRadius = 3.3f;
// Twenty blows a second apart fell him; a fight this long has gone wrong.
constexpr float kLongestFight = 60;
// The uses of the way out are quick presses: the madman gives no time to linger.
constexpr float kQuickSettle = 0.3f;
constexpr float kUseReach = 1.0f;

}  // namespace

bool YardPlan::Fight(const Senses& senses, Driver& driver, float now) {
    if (step_ != Step::Boss) return false;
    if (!kite_) {
        kite_.emplace(kFightCentre, kFightRadius);
        fightStart_ = now;
    }
    // The bricks gone from before the exit door are the proof the boss is down.
    if (!scene_.Find("BrickPile") || now - fightStart_ > kLongestFight) {
        kite_.reset();
        Advance();
        return false;
    }
    kite_->Step(senses, driver, now);
    return true;
}

void YardPlan::Advance() {
    failures_ = 0;
    if (step_ != Step::Lane) step_ = static_cast<Step>(static_cast<int>(step_) + 1);
}

Task YardPlan::Next(const Senses& senses) {
    Task task;
    task.press = platform::Key::E;
    task.settle = 1.0f;
    task.onTheRun = true;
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
        case Step::Boss: break;  // fought frame by frame, not as a task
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
            task.tolerance = kUseReach;
            task.settle = kQuickSettle;
            task.aim = [scene]() -> std::optional<Vector3> {
                platform::GameObject* chain = scene->Find("Chain");
                return chain ? std::optional<Vector3>(chain->transform().position()) : std::nullopt;
            };
            break;
        case Step::Lever:
            task.what = "pull the lever";
            task.stand = kBeforeLever;
            task.tolerance = kUseReach;
            task.settle = kQuickSettle;
            task.aim = [] { return std::optional<Vector3>(L::kLever); };
            break;
        case Step::ExitDoor:
            task.what = "open the exit door";
            task.stand = kBeforeExitDoor;
            task.aim = [] { return std::optional<Vector3>(Vector3{0, 1.05f, L::kYardLength}); };
            task.presses = 2;
            task.tolerance = kUseReach;
            task.settle = 0.5f;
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
    if (!done && ++failures_ < kMostFailures) return;
    Advance();
}

}  // namespace autoplay
