#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "autoplay/Task.h"
#include "platform/core/Vector3.h"

namespace platform {
class Scene;
}

namespace autoplay {

class Senses;

// The way out of the house, decided a step at a time from what the player
// has seen and done: find the tools, open what hides them, take each to its
// lock on the front door, and leave with the door key.
class HousePlan {
public:
    explicit HousePlan(platform::Scene& scene);

    // Takes in what is in sight now.
    void Notice(const Senses& senses);
    // The next thing to do.
    Task Next(const Senses& senses);
    // How the last task from Next went.
    void Finished(TaskEnd end, const Senses& senses);

private:
    struct Lock {
        std::string object;
        platform::Vector3 home;
        bool gone = false;
    };
    bool WantsItem(const std::string& tag) const;
    bool Reachable(platform::Vector3 at) const;
    bool RoomOpen(std::string_view room) const;
    bool AllLocksGone() const;
    // Everything done but the leaving: the locks off, the safe and the
    // cabinet open, every thing that can be carried found.
    bool ReadyToLeave() const;
    void CheckLocks(platform::Vector3 feet);
    std::optional<Task> UseHeld(const std::string& held);
    std::optional<Task> FetchWanted(const Senses& senses);
    std::optional<Task> Search(const Senses& senses);
    Task Use(std::string what, platform::Vector3 stand, std::string object, platform::Vector3 fallback,
             std::string prompt);

    platform::Scene& scene_;
    std::vector<Lock> locks_;
    std::map<std::string, platform::Vector3> seen_;
    std::set<std::string> unlockedDoors_;
    bool safeOpen_ = false;
    bool cabinetOpen_ = false;
    // The stuck thing has been freed and had in hand once.
    bool stuckTaken_ = false;
    std::set<std::size_t> searched_;
    std::set<std::string> found_;
    // Rounds of the house searched to the end; after a few the search stops short.
    int rounds_ = 0;
    // Things that would not come to hand, and until when they are left alone.
    std::map<std::string, float> leftAlone_;
    std::string lastKind_;
    std::string lastSubject_;
    std::size_t lastSpot_ = 0;
};

}  // namespace autoplay
