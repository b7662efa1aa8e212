#include <gtest/gtest.h>

#include <string>

#include "HouseRun.h"
#include "hunter/Crone_AI.h"
#include "items/Maindoorescape.h"

namespace {

using items::Maindoorescape;

// The real house with Crone switched off once the player has control.
struct EscapeRun : house_scenario::HouseRun {
    Maindoorescape* door = nullptr;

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
        const bool* done;
        double by;
        double at = -1;
    };
    Maindoorescape& d = *house.door;
    Step steps[] = {{"padlock", &d.padlockUnlocked, 1.8},        {"combination lock", &d.combinationLockUnlocked, 3.6},
                    {"board loosened", &d.boardFirstHit, 5.4},   {"board off", &d.boardUnlocked, 5.8},
                    {"low wire", &d.wireLockUnlocked, 7.6},      {"high wire", &d.wireLock2Unlocked, 9.4},
                    {"front door", &d.mainDoorInteracted, 11.2}};
    double leftAt = -1;
    ASSERT_TRUE(house.Play("escape_front_door.txt", 16, [&](double t) {
        if (house.engine.scene().buildIndex() == 2) {
            leftAt = t;
            return false;
        }
        for (Step& s : steps)
            if (s.at < 0 && *s.done) s.at = t;
        return true;
    }));
    for (const Step& s : steps) {
        EXPECT_GE(s.at, 0) << s.what << " never came off";
        EXPECT_LE(s.at, s.by) << s.what;
    }
    ASSERT_GT(leftAt, 0) << "scene 2 never loaded";
    const double doorAt = steps[6].at;
    // The escape sound plays to its end first.
    EXPECT_GT(leftAt - doorAt, 3.0);
    EXPECT_LT(leftAt - doorAt, 3.5);
    EXPECT_EQ(house.engine.log().Count("逃离完成，加载场景 2"), 1u);
    EXPECT_TRUE(house.engine.log().Contains("已禁用敌人对象 [Crone] 上的脚本: Crone_AI"));
}

TEST(HouseEscape, WithOneLockLeftTheDoorHintsAtTheLocksAndWithoutTheKeyNothingHappens) {
    struct Case {
        const char* script;
        bool hint;
    };
    for (const Case c : {Case{"escape_one_lock_left.txt", true}, Case{"escape_without_the_key.txt", false}}) {
        SCOPED_TRACE(c.script);
        EscapeRun house;
        ASSERT_NE(house.door, nullptr);
        ASSERT_TRUE(house.WaitForControl(2));
        house.SwitchCroneOff();
        bool hinted = false;
        ASSERT_TRUE(house.Play(c.script, 13, [&](double t) {
            if (t > 10.2 && t < 11.5) hinted = hinted || house.engine.scene().Find("WrongLockCountHint");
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
