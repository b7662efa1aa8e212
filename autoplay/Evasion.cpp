#include "autoplay/Evasion.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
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
// A bed this near is reached before she reaches the player; in sight of her it must be nearer still.
constexpr float kBedWhenHeardWithin = 6;
constexpr float kBedWhenSeenWithin = 7;
// Quiet this long, and the danger has passed.
constexpr float kQuietFor = 5;
// Under a bed, quiet is not enough: having lost the player she stands silent by it a while before she walks on.
constexpr float kHiddenQuietFor = 12;
constexpr float kRunFor = 4;
constexpr float kLongestWayToBed = 6;
constexpr float kOtherStorey = 2;
constexpr float kPassOverBadSide = 60;

// What each mode is, as the log tells it.
constexpr const char* kSaid[] = {"back to the task", "runs from Crone", "makes for a bed", "hides under the bed"};

bool HideOffered(platform::Scene& scene) {
    for (const scenes::HouseLayout::Furniture& bed : scenes::HouseLayout::Beds())
        if (Senses::OnScreen(scene, std::string(bed.name) + "HideButton")) return true;
    return false;
}

}  // namespace

bool Evasion::NearBed(const Senses& senses, float within, float now, Vector3& side) const {
    float best = within;
    bool found = false;
    const std::vector<Vector3> sides = HouseKnowledge::BedSides();
    for (std::size_t i = 0; i < sides.size(); ++i) {
        if (auto bad = badSides_.find(i); bad != badSides_.end() && now < bad->second) continue;
        const float d = Vector3::Distance(sides[i], senses.pose().feet);
        // A bed on her side of the room is no hiding place.
        if (d < best && Vector3::Distance(sides[i], her_) > d + 1) {
            best = d;
            side = sides[i];
            found = true;
        }
    }
    return found;
}

void Evasion::Flee(const Senses& senses, float now) {
    const Vector3 me = senses.pose().feet;
    const Vector3 her = her_;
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
    if (threat.seen || threat.heard) her_ = threat.position;
    const bool seenNear = threat.seen && threat.distance < kRunWhenSeenWithin;
    // Steps through the floor sound from below or above: she is on the other storey, not near.
    const bool sameStorey = std::abs(threat.position.y - senses.pose().feet.y) < kOtherStorey;
    const bool heardClose = threat.heard && sameStorey && threat.distance < kHideWhenHeardWithin;
    // Steps further off are no danger yet: only a near threat keeps the player hidden or running.
    if (seenNear || heardClose) lastNoticed_ = now;
    const bool quiet = now - lastNoticed_ > kQuietFor;
    auto enter = [&](Mode mode) {
        if (mode != mode_) platform::Log::Info(std::string("Autoplay: ") + kSaid[static_cast<int>(mode)]);
        mode_ = mode;
        modeSince_ = now;
    };

    if (mode_ == Mode::Hidden) {
        // Under the bed there is nothing to do but listen.
        if (now - lastNoticed_ > kHiddenQuietFor) {
            driver.Tap(platform::Key::R);
            enter(Mode::None);
        }
        return true;
    }
    if (!senses.pose().inBody) return false;

    Vector3 side;
    if (mode_ != Mode::ToBed && (seenNear || heardClose)) {
        if (NearBed(senses, seenNear ? kBedWhenSeenWithin : kBedWhenHeardWithin, now, side)) {
            bed_ = side;
            navigator_.Clear();
            navigator_.SetGoal(side, 0.35f);
            doors_.Reset();
            enter(Mode::ToBed);
        } else {
            if (mode_ != Mode::Flee || now >= replanAt_) Flee(senses, now);
            enter(Mode::Flee);
        }
    } else if (mode_ == Mode::Flee && now - lastNoticed_ > kRunFor) {
        enter(Mode::None);
    }
    if (mode_ == Mode::ToBed) {
        if (HideOffered(scene)) {
            driver.Tap(platform::Key::R);
            enter(Mode::Hidden);
            return true;
        }
        // She came round to the bed's side, or the way there is long: run instead.
        if (quiet) {
            enter(Mode::None);
        } else if (now - modeSince_ > kLongestWayToBed || navigator_.gaveUp() || doors_.blocked() ||
                   (threat.seen && !NearBed(senses, kBedWhenSeenWithin, now, side))) {
            // A side that offered no hiding in all that time is passed over for a while.
            if (!threat.seen) {
                const std::vector<Vector3> sides = HouseKnowledge::BedSides();
                for (std::size_t i = 0; i < sides.size(); ++i)
                    if (Vector3::Distance(sides[i], bed_) < 0.01f) badSides_[i] = now + kPassOverBadSide;
            }
            Flee(senses, now);
            enter(Mode::Flee);
        }
    }
    if (mode_ == Mode::None) return false;
    // Running for one's life: forward and sideways at once.
    driver.SetSprint(true);
    std::optional<Vector3> next = navigator_.Next(senses.pose().feet, now);
    if (next && doors_.Handle(senses, driver, *next, now)) return true;
    if (next) driver.WalkTo(*next);
    if (!next && mode_ == Mode::Flee) Flee(senses, now);
    return true;
}

}  // namespace autoplay
