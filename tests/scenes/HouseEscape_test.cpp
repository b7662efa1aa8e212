/*
 * Plays scripted input in the house and checks the way out through the front door, from the first
 * lock to the loading of scene 2. EscapeRun finds the door's Maindoorescape, and the played tests
 * wait for control, switch Crone off and then run a script with a callback that samples the state
 * as it goes. The full escape is timed step by step, the unlocking sounds are checked against the
 * tools that trigger them, and two incomplete attempts must leave the player in scene 1.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "HouseRun.h"
#include "hunter/Crone_AI.h"
#include "items/Maindoorescape.h"
#include "items/SafeDoorUse.h"
#include "items/WeaponDoorController.h"
#include "platform/audio/AudioClip.h"
#include "scenes/SoundsAhead.h"

namespace {

using items::Maindoorescape;

// The real house with Crone switched off once the player has control.
struct EscapeRun : house_scenario::HouseRun {
    Maindoorescape* door = nullptr;

    // The door stays null when the object or its component is not found. ASSERT cannot be used in
    // a constructor, so each test checks the pointer itself before going on.
    EscapeRun() : HouseRun(1) {
        platform::GameObject* locks = engine.scene().Find("FrontDoorLocks");
        door = locks ? locks->GetComponent<Maindoorescape>() : nullptr;
    }
    void SwitchCroneOff() {
        if (auto* crone = engine.scene().Find("Crone"))
            if (auto* ai = crone->GetComponent<hunter::Crone_AI>()) ai->SetEnabled(false);
    }
};

TEST(HouseEscape, EveryToolOnItsLockTheKeyLastAndTheFrontDoorLeadsToSceneTwo) {
    EscapeRun house;
    ASSERT_NE(house.door, nullptr);
    ASSERT_TRUE(house.WaitForControl(2));
    house.SwitchCroneOff();
    struct Step {
        const char* what;
        // Points at a live flag that is read again during the run, so whatever it points at must
        // outlast the Play call.
        const bool* done;
        double by;
        // Script time at which the flag was first seen set. It stays -1 if that never happens,
        // which the check for a negative time reports.
        double at = -1;
    };
    Maindoorescape& d = *house.door;
    const auto* doorAhead = d.gameObject().GetComponent<scenes::SoundsAhead>();
    ASSERT_NE(doorAhead, nullptr);
    double doorAskedAt = -1, safeAskedAt = -1;
    // Filled in by the callback from the safe and the cabinet, because the table takes its
    // addresses before either of them has been looked up.
    bool safeOpen = false, cabinetOpen = false;
    Step steps[] = {{"padlock", &d.padlockUnlocked, 1.8},        {"combination lock", &d.combinationLockUnlocked, 3.6},
                    {"safe", &safeOpen, 5.3},                     {"board loosened", &d.boardFirstHit, 7.9},
                    {"board off", &d.boardUnlocked, 8.3},         {"low wire", &d.wireLockUnlocked, 10.1},
                    {"cabinet", &cabinetOpen, 11.3},              {"high wire", &d.wireLock2Unlocked, 13.7},
                    {"front door", &d.mainDoorInteracted, 15.5}};
    auto* safe = house.engine.scene().Find("SafeDoor")->GetComponent<items::SafeDoorUse>();
    const auto* safeAhead = safe->gameObject().GetComponent<scenes::SoundsAhead>();
    ASSERT_NE(safeAhead, nullptr);
    auto* cabinet = house.engine.scene().Find("WeaponCabinetDoor")->GetComponent<items::WeaponDoorController>();
    double leftAt = -1;
    ASSERT_TRUE(house.Play("escape_front_door.txt", 20, [&](double t) {
        // Tested before anything else, so that the door, safe and cabinet of the house are not
        // read once scene 2 is current. After the run only the recorded times are used, not the
        // pointers.
        if (house.engine.scene().buildIndex() == 2) {
            leftAt = t;
            return false;
        }
        safeOpen = safe->isDoorOpened;
        cabinetOpen = cabinet->isOpened;
        // The component being switched off is taken as the sign that its sounds have been asked
        // for. Only the first such moment is kept.
        if (doorAskedAt < 0 && !doorAhead->enabled()) doorAskedAt = t;
        if (safeAskedAt < 0 && !safeAhead->enabled()) safeAskedAt = t;
        // Comes after the two copies above, so the safe and the cabinet are timed in the same
        // frame they open.
        for (Step& s : steps)
            if (s.at < 0 && *s.done) s.at = t;
        return true;
    }));
    for (const Step& s : steps) {
        EXPECT_GE(s.at, 0) << s.what << " never came off";
        EXPECT_LE(s.at, s.by) << s.what;
    }
    // Even with the player put straight at the door or the safe, the first
    // lock, and the safe, open most of a second after the tool or key was
    // taken and their sounds asked for.
    ASSERT_GE(doorAskedAt, 0) << "the door's sounds were never asked for";
    // The checks pick rows by index: 0 is the padlock, 2 the safe and 8 the front door, so a row
    // added in between would shift them. With the sounds asked for at 1.0, the padlock has to open
    // after 1.5 and by 1.8.
    EXPECT_GT(steps[0].at - doorAskedAt, 0.5);
    ASSERT_GE(safeAskedAt, 0) << "the safe's opening was never asked for";
    EXPECT_GT(steps[2].at - safeAskedAt, 0.5);
    ASSERT_GT(leftAt, 0) << "scene 2 never loaded";
    const double doorAt = steps[8].at;
    // The escape sound plays to its end first.
    EXPECT_GT(leftAt - doorAt, 3.0);
    // A door used at 15.4 has to lead to scene 2 between 18.4 and 18.9, which still fits in the 20
    // seconds played.
    EXPECT_LT(leftAt - doorAt, 3.5);
    EXPECT_EQ(house.engine.log().Count("逃离完成，加载场景 2"), 1u);
    EXPECT_TRUE(house.engine.log().Contains("已禁用敌人对象 [Crone] 上的脚本: Crone_AI"));
}

// The sounds of unlocking are not made at load: each one the front door or
// the safe can play as it gives way is asked for as soon as any key or tool
// that opens it is in hand, and none is in hand when the player wakes.
TEST(HouseEscape, EveryUnlockingSoundIsAskedForOnceAToolThatOpensIsTaken) {
    EscapeRun house;
    ASSERT_NE(house.door, nullptr);
    const Maindoorescape& d = *house.door;
    const auto* safe = house.engine.scene().Find("SafeDoor")->GetComponent<items::SafeDoorUse>();
    struct Case {
        const char* what;
        const scenes::SoundsAhead* ahead;
        std::vector<const platform::AudioClip*> sounds;
        std::vector<const platform::GameObject*> tools;
    };
    // Each row pairs one component with the clips it must ask for and the objects whose taking
    // sets it off. A lock added to the door is covered only when its sound and tool are listed
    // here too.
    const Case cases[] = {
        {"front door", d.gameObject().GetComponent<scenes::SoundsAhead>(),
         {d.padlockUnlockSound, d.combinationLockUnlockSound, d.boardFirstHitSound, d.boardSecondHitSound,
          d.wireLockCutSound, d.wireLock2CutSound, d.escapeSound},
         {d.padlockKey, d.passwordItem, d.boardHammer, d.pliers1, d.pliers2, d.doorKeyItem}},
        {"safe", safe->gameObject().GetComponent<scenes::SoundsAhead>(), {safe->openDoorAudio}, {safe->keyItem}},
    };
    ASSERT_TRUE(house.WaitForControl(2));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_NE(c.ahead, nullptr);
        EXPECT_TRUE(c.ahead->enabled()) << "asked for before any tool was taken";
        for (const platform::AudioClip* clip : c.sounds) {
            ASSERT_NE(clip, nullptr);
            // Clips are looked up by name because the component lists them as names; the tools
            // below are compared by pointer.
            EXPECT_NE(std::find(c.ahead->clips.begin(), c.ahead->clips.end(), clip->name()), c.ahead->clips.end())
                << clip->name();
        }
        for (const platform::GameObject* tool : c.tools) {
            ASSERT_NE(tool, nullptr);
            EXPECT_FALSE(tool->activeInHierarchy()) << tool->name() << " in hand from the start";
            EXPECT_NE(std::find(c.ahead->watched.begin(), c.ahead->watched.end(), tool), c.ahead->watched.end())
                << tool->name();
        }
    }
}

TEST(HouseEscape, WithOneLockLeftTheDoorHintsAtTheLocksAndWithoutTheKeyNothingHappens) {
    struct Case {
        const char* script;
        bool hint;
    };
    // Each script gets a house of its own, so locks opened in the first run cannot carry over into
    // the second.
    for (const Case c : {Case{"escape_one_lock_left.txt", true}, Case{"escape_without_the_key.txt", false}}) {
        SCOPED_TRACE(c.script);
        EscapeRun house;
        ASSERT_NE(house.door, nullptr);
        ASSERT_TRUE(house.WaitForControl(2));
        house.SwitchCroneOff();
        bool hinted = false;
        ASSERT_TRUE(house.Play(c.script, 17, [&](double t) {
            // The hint counts only inside this window, and once seen it stays seen, so it may
            // vanish again before the 17 seconds are up.
            if (t > 14.5 && t < 15.8) hinted = hinted || house.engine.scene().Find("WrongLockCountHint");
            return true;
        }));
        EXPECT_EQ(hinted, c.hint);
        EXPECT_FALSE(house.door->mainDoorInteracted);
        EXPECT_FALSE(house.door->isEscaping);
        EXPECT_EQ(house.engine.scene().buildIndex(), 1);
        EXPECT_EQ(house.engine.scene().Find("BlackoutImage"), nullptr);
    }
}

}  // namespace
