/*
 * Decides what to do next in the house and remembers what came of it. Notice records sightings;
 * Next then picks a task by priority: use what is in hand, fetch the cheapest wanted thing, or
 * search a spot not yet looked over. Finished must follow the task that Next gave, because it
 * reads the kind, subject and spot Next left behind to update the plan's state. That state (open
 * rooms and containers, fallen locks, rounds made) in turn decides what is wanted and reachable at
 * the next choice.
 */
#include "autoplay/HousePlan.h"

#include <algorithm>

#include "autoplay/HouseKnowledge.h"
#include "autoplay/Senses.h"
#include "autoplay/StandNear.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/physics/Collider.h"
#include "scenes/HouseCabinets.h"
#include "scenes/HouseLayout.h"

namespace autoplay {

namespace {

using platform::GameObject;
using platform::Vector3;
using scenes::HouseLayout;

// A thing that would not come to hand is left alone this long.
constexpr float kLeaveAlone = 20;
// Going up or down the stairs costs as much as this much walking.
constexpr float kStoreyCost = 8;
// A thing still missing after this many rounds of the house is not there to find.
constexpr int kMostRounds = 3;

// The distance is a straight line, not a path. A thing 5 away on the other storey costs 13 and
// loses to one 10 away on this storey. A point outside every room adds no storey cost.
float WalkCost(Vector3 from, Vector3 to) {
    const HouseLayout::Room* a = HouseLayout::RoomAt(from);
    const HouseLayout::Room* b = HouseLayout::RoomAt(to);
    const bool otherStorey = a && b && a->storey != b->storey;
    return Vector3::Distance(from, to) + (otherStorey ? kStoreyCost : 0);
}

bool Inside(Vector3 at, Vector3 box) { return Vector3::Distance(at, box) < 0.5f; }

// Right up against the furniture under a thing, on the side a body can reach it from.
Vector3 BumpStand(Vector3 at, Vector3 feet) {
    // StandNear supplies the side and the floor height; only the distance is cut to 0.5. If it
    // answers 1.2 to the east of the thing, the stand becomes 0.5 to the east.
    const Vector3 reach = StandNear(at, feet);
    Vector3 out = reach - at;
    out.y = 0;
    if (out.magnitude() < 0.01f) return reach;
    return Vector3{at.x, reach.y, at.z} + out.normalized() * 0.5f;
}

std::optional<Vector3> CentreOf(platform::Scene& scene, const std::string& name) {
    GameObject* o = scene.Find(name);
    if (!o) return std::nullopt;
    // The collider's centre is preferred because an object's origin need not lie in the middle of
    // its shape.
    if (const platform::Collider* c = o->GetComponent<platform::Collider>()) return c->bounds().center;
    return o->transform().position();
}

}  // namespace

// The locks are looked up once, here, so the scene's objects must exist before the plan is built.
HousePlan::HousePlan(platform::Scene& scene) : scene_(scene) {
    for (const HouseKnowledge::FrontLock& lock : HouseKnowledge::FrontLocks())
        if (std::optional<Vector3> at = CentreOf(scene, std::string(lock.object)))
            locks_.push_back({std::string(lock.object), *at, false});
}

// Two memories with different lives: seen_ holds the latest place of a thing and loses it once the
// thing is taken or cannot be aimed at, while found_ keeps the tag, so ReadyToLeave still counts
// things already used. It also limits the log to one line a tag.
void HousePlan::Notice(const Senses& senses) {
    for (const Senses::Sighting& s : senses.inSight()) {
        seen_[s.tag] = s.position;
        if (found_.insert(s.tag).second) platform::Log::Info("Autoplay: found " + s.tag);
    }
}

// A room that no entry of LockedDoors names counts as open. The cellar opens to the plan only when
// CellarDoor enters unlockedDoors_.
bool HousePlan::RoomOpen(std::string_view room) const {
    for (const HouseKnowledge::LockedDoor& door : HouseKnowledge::LockedDoors())
        if (door.room == room && !unlockedDoors_.contains(std::string(door.door))) return false;
    return true;
}

// Tells whether a remembered place can be got at now. Things seen behind a closed safe, cabinet or
// room stay in seen_ and become candidates once it opens.
bool HousePlan::Reachable(Vector3 at) const {
    if (Inside(at, scenes::InsideSafe()) && !safeOpen_) return false;
    if (Inside(at, scenes::InsideWeaponCabinet()) && !cabinetOpen_) return false;
    const HouseLayout::Room* room = HouseLayout::RoomAt(at);
    return !room || RoomOpen(room->name);
}

bool HousePlan::AllLocksGone() const {
    return std::all_of(locks_.begin(), locks_.end(), [](const Lock& l) { return l.gone; });
}

bool HousePlan::ReadyToLeave() const {
    if (!AllLocksGone() || !safeOpen_ || !cabinetOpen_) return false;
    // Enough rounds excuse things never found, but not the locks, the safe or the cabinet, which
    // were tested above.
    if (rounds_ >= kMostRounds) return true;
    // For the stuck thing a sighting is not enough: it must have been in hand, which is why the
    // loop below passes over it.
    if (!stuckTaken_) return false;
    for (std::string_view tag : HouseKnowledge::ItemTags())
        if (tag != HouseKnowledge::kStuck && !found_.contains(std::string(tag))) return false;
    return true;
}

// A tool stays wanted while a lock it fits is still on the door: both pliers are wanted until
// WireLock and WireLock2 are gone.
bool HousePlan::WantsItem(const std::string& tag) const {
    for (std::size_t i = 0; i < locks_.size(); ++i) {
        const HouseKnowledge::FrontLock& lock = HouseKnowledge::FrontLocks()[i];
        if (!locks_[i].gone && (lock.tools[0] == tag || lock.tools[1] == tag)) return true;
    }
    // Not needed for the way out, but worth having once it has been shaken free.
    if (tag == HouseKnowledge::kStuck) return !stuckTaken_;
    // The door key is left lying, though its place is remembered, until the rest of the house is
    // done.
    if (tag == HouseKnowledge::kDoorKey) return ReadyToLeave();
    if (tag == HouseKnowledge::kSafeKey) return !safeOpen_;
    if (tag == HouseKnowledge::kCabinetKey) return !cabinetOpen_;
    for (const HouseKnowledge::LockedDoor& door : HouseKnowledge::LockedDoors())
        if (door.key == tag) return !unlockedDoors_.contains(std::string(door.door));
    return false;
}

void HousePlan::CheckLocks(Vector3 feet) {
    // The locks are judged by eye, from the hall.
    if (const HouseLayout::Room* in = HouseLayout::RoomAt(feet); !in || in->name != "Hall") return;
    for (std::size_t i = 0; i < locks_.size(); ++i) {
        std::optional<Vector3> at = CentreOf(scene_, locks_[i].object);
        // A lock is off when its object cannot be found or its centre has dropped: a Padlock at
        // height 0.3 is below its 0.6 and counts as gone. The wires' limit of -10 leaves them, in
        // practice, to be judged by disappearing.
        const bool gone = !at || at->y < HouseKnowledge::FrontLocks()[i].goneBelow;
        if (gone && !locks_[i].gone) platform::Log::Info("Autoplay: " + locks_[i].object + " is off the door");
        // Once gone, a lock stays gone, whatever a later look finds.
        locks_[i].gone = locks_[i].gone || gone;
    }
}

Task HousePlan::Use(std::string what, Vector3 stand, std::string object, Vector3 fallback, std::string prompt) {
    Task task;
    task.what = std::move(what);
    task.stand = stand;
    platform::Scene* scene = &scene_;
    // The aim is worked out afresh at each call, so it follows an object that moves. The closure
    // holds a plain pointer to the scene, which must outlive the task.
    task.aim = [scene, object, fallback]() -> std::optional<Vector3> {
        // A named object that cannot be found gives no aim at all; the fallback serves only
        // callers that name no object.
        if (std::optional<Vector3> at = CentreOf(*scene, object)) return at;
        return object.empty() ? std::optional<Vector3>(fallback) : std::nullopt;
    };
    task.prompt = std::move(prompt);
    task.press = platform::Key::E;
    return task;
}

// Returns nothing when the held thing has no use at present, and Next then goes on to fetching.
std::optional<Task> HousePlan::UseHeld(const std::string& held) {
    lastSubject_ = held;
    for (std::size_t i = 0; i < locks_.size(); ++i) {
        const HouseKnowledge::FrontLock& lock = HouseKnowledge::FrontLocks()[i];
        if (locks_[i].gone || (lock.tools[0] != held && lock.tools[1] != held)) continue;
        // Finished has no case for this kind: a lock is only struck off when CheckLocks sees it
        // gone. The hammer is therefore offered to the Board again after the first of its two
        // blows.
        lastKind_ = "lock";
        Task task = Use("use " + held + " on " + locks_[i].object, HouseKnowledge::FrontDoorStand(), locks_[i].object,
                        locks_[i].home, "UsePromptE");
        task.settle = 1.0f;
        return task;
    }
    if (held == HouseKnowledge::kDoorKey && ReadyToLeave()) {
        lastKind_ = "leave";
        return Use("open the front door", HouseKnowledge::FrontDoorStand(), std::string(HouseKnowledge::kMainDoor), {},
                   "UsePromptE");
    }
    if (held == HouseKnowledge::kSafeKey && !safeOpen_) {
        lastKind_ = "safe";
        Task task = Use("open the safe", HouseKnowledge::SafeStand(), std::string(HouseKnowledge::kSafeDoor), {},
                        "UsePromptE");
        task.settle = 1.5f;
        return task;
    }
    if (held == HouseKnowledge::kCabinetKey && !cabinetOpen_) {
        lastKind_ = "cabinet";
        // Unlike the tasks made by Use, this one sets no aim, prompt or key: it consists of
        // standing there and looking inside.
        Task task;
        task.what = "show the key at the cabinet";
        task.stand = HouseKnowledge::CabinetStand();
        task.looks = {scenes::InsideWeaponCabinet()};
        task.settle = 1.5f;
        return task;
    }
    for (const HouseKnowledge::LockedDoor& door : HouseKnowledge::LockedDoors()) {
        if (door.key != held || unlockedDoors_.contains(std::string(door.door))) continue;
        lastKind_ = "door";
        // Finished puts the subject into unlockedDoors_, which is searched by door name. With the
        // key's tag left here, the room behind would stay closed to the plan.
        lastSubject_ = door.door;
        const Vector3 leaf = HouseKnowledge::DoorLeaf(door.door);
        Task task = Use("unlock " + std::string(door.door), HouseKnowledge::DoorStand(door.door), "", leaf,
                        "DoorPromptE");
        task.settle = 1.2f;
        return task;
    }
    return std::nullopt;
}

std::optional<Task> HousePlan::FetchWanted(const Senses& senses) {
    const float now = platform::Time::time();
    const Vector3 feet = senses.pose().feet;
    const std::string* best = nullptr;
    float bestCost = 0;
    for (const auto& [tag, at] : seen_) {
        // Places that cannot be reached yet are passed over but not forgotten.
        if (tag == senses.held() || !WantsItem(tag) || !Reachable(at)) continue;
        if (auto left = leftAlone_.find(tag); left != leftAlone_.end() && now < left->second) continue;
        const float cost = WalkCost(feet, at);
        if (!best || cost < bestCost) {
            best = &tag;
            bestCost = cost;
        }
    }
    if (!best) return std::nullopt;
    // Copied because best points at a key inside seen_, and that entry may be erased while the
    // task still uses the tag.
    const std::string tag = *best;
    const Vector3 at = seen_[tag];
    lastKind_ = "fetch";
    lastSubject_ = tag;
    Task task;
    task.what = "pick up " + tag;
    // Things inside the safe or cabinet are taken from the container's own stand, since they can
    // only be reached from its front.
    task.stand = Inside(at, scenes::InsideSafe())             ? HouseKnowledge::SafeStand()
                 : Inside(at, scenes::InsideWeaponCabinet()) ? HouseKnowledge::CabinetStand()
                 : tag == HouseKnowledge::kStuck              ? BumpStand(at, feet)
                                                               : StandNear(at, feet);
    // Walking into the shelf is what frees it: the walk must end pressed against the front.
    if (tag == HouseKnowledge::kStuck) task.tolerance = 0.3f;
    // The task keeps a pointer to the senses, so they must outlive it.
    const Senses* eyes = &senses;
    task.aim = [eyes, tag, at]() -> std::optional<Vector3> {
        // A live sighting beats the remembered place, so a thing that has shifted is followed
        // while in view.
        for (const Senses::Sighting& s : eyes->inSight())
            if (s.tag == tag) return s.position;
        return at;
    };
    task.prompt = "PickupPromptE";
    task.press = platform::Key::E;
    task.settle = 0.3f;
    return task;
}

std::optional<Task> HousePlan::Search(const Senses& senses) {
    const auto spots = HouseKnowledge::Spots();
    std::vector<std::pair<float, std::size_t>> open;
    for (std::size_t i = 0; i < spots.size(); ++i) {
        const HouseKnowledge::Spot& spot = spots[i];
        // Closed rooms are skipped without being marked as searched, so their spots come up in the
        // same round once the door is unlocked.
        if (searched_.contains(i) || !RoomOpen(spot.room)) continue;
        if ((spot.behind == "Safe" && !safeOpen_) || (spot.behind == "WeaponCabinet" && !cabinetOpen_)) continue;
        open.emplace_back(WalkCost(senses.pose().feet, spot.focus), i);
    }
    if (open.empty()) return std::nullopt;
    // Pairs sort by cost, then by index, so equal costs keep a fixed order and a seed replays the
    // same search.
    std::sort(open.begin(), open.end());
    // One of the nearest two, so that no two runs of different seeds search alike.
    const std::size_t pick = open[static_cast<std::size_t>(platform::Random::Range(0, std::min<int>(2, static_cast<int>(open.size()))))].second;
    const HouseKnowledge::Spot& spot = spots[pick];
    lastKind_ = "search";
    lastSpot_ = pick;
    Task task;
    task.what = "look over the " + std::string(spot.room) + " spot " + std::to_string(pick);
    // Shelves and tables need a free place near their focus; the safe and the cabinet already have
    // an exact stand before their doors.
    task.stand = spot.behind.empty() ? StandNear(spot.focus, senses.pose().feet) : spot.focus;
    task.tolerance = 0.6f;
    task.looks = spot.looks;
    return task;
}

// Locks are checked first so that a tool is not carried back to a lock that has already fallen.
Task HousePlan::Next(const Senses& senses) {
    CheckLocks(senses.pose().feet);
    if (!senses.held().empty())
        if (std::optional<Task> task = UseHeld(senses.held())) return *task;
    if (std::optional<Task> task = FetchWanted(senses)) return *task;
    if (std::optional<Task> task = Search(senses)) return *task;
    // Everything looked over: things may have moved since (a capture drops what was in hand).
    searched_.clear();
    // A round ends when no open spot is left unsearched. The third such end brings rounds_ to 3,
    // and ReadyToLeave then stops waiting for missing things.
    ++rounds_;
    if (std::optional<Task> task = Search(senses)) return *task;
    // Reached only when no spot is open even after the reset. No kind is set, so Finished records
    // nothing for the wait.
    Task wait;
    wait.what = "wait in the hall";
    wait.stand = HouseKnowledge::FrontDoorStand();
    return wait;
}

void HousePlan::Finished(TaskEnd end, const Senses& senses) {
    const float now = platform::Time::time();
    if (lastKind_ == "search") {
        // The spot is ticked off however the task ended, so one that could not be reached does not
        // hold up the round.
        searched_.insert(lastSpot_);
    } else if (lastKind_ == "fetch") {
        // What is in hand decides, not how the task ended: a fetch reported as done with nothing
        // picked up is still a failure.
        if (senses.held() == lastSubject_) {
            seen_.erase(lastSubject_);
            if (lastSubject_ == HouseKnowledge::kStuck) stuckTaken_ = true;
        } else {
            // A fetch that fails at 100 seconds is not tried again before 120, which lets other
            // things or a search go first.
            leftAlone_[lastSubject_] = now + kLeaveAlone;
            // The remembered place proved wrong, so it is dropped, and the thing must be sighted
            // again before it can be fetched.
            if (end == TaskEnd::AimFailed) seen_.erase(lastSubject_);
        }
    } else if (end == TaskEnd::Done) {
        // These marks are set only on Done. After any other end the key still counts as useful,
        // and UseHeld offers the same task again while it is held.
        if (lastKind_ == "door") unlockedDoors_.insert(lastSubject_);
        if (lastKind_ == "safe") safeOpen_ = true;
        if (lastKind_ == "cabinet") cabinetOpen_ = true;
    }
    CheckLocks(senses.pose().feet);
    // Cleared so that a stale kind is not credited to a later task that sets none.
    lastKind_.clear();
}

}  // namespace autoplay
