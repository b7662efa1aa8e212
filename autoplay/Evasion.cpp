#include "autoplay/Evasion.h"

#include <algorithm>
#include <string>
#include <vector>

#include "autoplay/Driver.h"
#include "autoplay/HouseKnowledge.h"
#include "autoplay/Senses.h"
#include "platform/core/Key.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Scene.h"
#include "platform/navigation/NavMesh.h"
#include "scenes/HouseLayout.h"

namespace autoplay {

namespace {

using platform::Vector3;

constexpr float kRunWhenSeenWithin = 12;
constexpr float kHideWhenHeardWithin = 8;
constexpr float kBedWithin = 5;
constexpr float kCrouchWhenHeardWithin = 5;
// Quiet this long, and the danger has passed.
constexpr float kQuietFor = 5;
constexpr float kRunFor = 4;

// What each mode is, as the log tells it.
constexpr const char* kSaid[] = {"back to the task", "runs from Crone", "makes for a bed", "hides under the bed",
                                 "crouches and keeps still"};

bool HideOffered(platform::Scene& scene) {
    for (const scenes::HouseLayout::Furniture& bed : scenes::HouseLayout::Beds())
        if (Senses::OnScreen(scene, std::string(bed.name) + "HideButton")) return true;
    return false;
}

}  // namespace

bool Evasion::NearBed(const Senses& senses, Vector3& side) const {
    float best = kBedWithin;
    bool found = false;
    for (Vector3 at : HouseKnowledge::BedSides()) {
        const float d = Vector3::Distance(at, senses.pose().feet);
        // A bed on her side of the room is no hiding place.
        if (d < best && Vector3::Distance(at, senses.threat().position) > d) {
            best = d;
            side = at;
            found = true;
        }
    }
    return found;
}

void Evasion::Flee(const Senses& senses, float now) {
    const Vector3 me = senses.pose().feet;
    const Vector3 her = senses.threat().position;
    std::vector<std::pair<float, Vector3>> ways;
    std::vector<Vector3> corners;
    for (Vector3 at : scenes::HouseLayout::PatrolPoints()) {
        // A way whose first stretch leads towards her is no way out.
        if (platform::NavMesh::CalculatePath(me, at, 2.5f, corners) != platform::NavMeshPathStatus::PathComplete ||
            corners.size() < 2)
            continue;
        const Vector3 first = corners[1] - me;
        if (Vector3::Dot(first, her - me) > 0) continue;
        ways.emplace_back(-(Vector3::Distance(at, her) - 0.5f * Vector3::Distance(at, me)), at);
    }
    // Cornered: anywhere away from her will do.
    if (ways.empty())
        for (Vector3 at : scenes::HouseLayout::PatrolPoints())
            ways.emplace_back(-Vector3::Distance(at, her), at);
    std::sort(ways.begin(), ways.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    const int pick = platform::Random::Range(0, std::min<int>(3, static_cast<int>(ways.size())));
    navigator_.SetGoal(ways[static_cast<std::size_t>(pick)].second, 0.8f);
    replanAt_ = now + 2;
}

bool Evasion::Step(platform::Scene& scene, const Senses& senses, Driver& driver, float now) {
    const Senses::Threat& threat = senses.threat();
    if (threat.seen || threat.heard) lastNoticed_ = now;
    const bool quiet = now - lastNoticed_ > kQuietFor;
    auto enter = [&](Mode mode) {
        if (mode != mode_) platform::Log::Info(std::string("Autoplay: ") + kSaid[static_cast<int>(mode)]);
        mode_ = mode;
        modeSince_ = now;
    };

    switch (mode_) {
        case Mode::Hidden:
            // Under the bed there is nothing to do but listen.
            if (quiet) {
                driver.Tap(platform::Key::R);
                enter(Mode::None);
            }
            return true;
        case Mode::Crouched:
            if (threat.seen && threat.distance < kRunWhenSeenWithin) {
                driver.Tap(platform::Key::C);
                enter(Mode::Flee);
                Flee(senses, now);
                return true;
            }
            if (now - lastNoticed_ > 3) {
                driver.Tap(platform::Key::C);
                enter(Mode::None);
                return false;
            }
            return true;
        default: break;
    }
    if (!senses.pose().inBody) return false;

    if (threat.seen && threat.distance < kRunWhenSeenWithin) {
        if (mode_ != Mode::Flee || now >= replanAt_) Flee(senses, now);
        enter(Mode::Flee);
    } else if (mode_ == Mode::Flee && now - lastNoticed_ > kRunFor) {
        enter(Mode::None);
    }
    Vector3 side;
    if (mode_ == Mode::None && threat.heard && threat.distance < kHideWhenHeardWithin) {
        if (NearBed(senses, side)) {
            navigator_.Clear();
            navigator_.SetGoal(side, 0.35f);
            enter(Mode::ToBed);
        } else if (threat.distance < kCrouchWhenHeardWithin) {
            driver.Tap(platform::Key::C);
            enter(Mode::Crouched);
            return true;
        }
    }
    if (mode_ == Mode::ToBed) {
        if (HideOffered(scene)) {
            driver.Tap(platform::Key::R);
            enter(Mode::Hidden);
            return true;
        }
        if (threat.seen || quiet || now - modeSince_ > 6) enter(threat.seen ? Mode::Flee : Mode::None);
    }
    if (mode_ == Mode::None) return false;
    std::optional<Vector3> next = navigator_.Next(senses.pose().feet, now);
    if (next) driver.WalkTo(*next);
    if (!next && mode_ == Mode::Flee) Flee(senses, now);
    return true;
}

}  // namespace autoplay
