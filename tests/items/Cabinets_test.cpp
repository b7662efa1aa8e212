/*
 * Drives three interactable props through scenes built in code: a safe opened by OnInteract, a
 * cabinet that opens by itself as frames run, and a trap set off by OnMouseDown. Objects are built
 * inside Load's callback, and the safe and trap worlds then run one frame before a test acts.
 * Results are read from the components' fields, the animation player, the audio system's list of
 * plays and the log. The clips are looked up by name, so a name given to a clip here must match
 * the one its component plays.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "items/ClickTriggerAnimation.h"
#include "items/SafeDoorUse.h"
#include "items/WeaponDoorController.h"
#include "platform/animation/Animation.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/internal/AudioSystem.h"
#include "support/SceneFixture.h"

namespace {

using platform::GameObject;
using platform::Vector3;

// A one-second turn from 0 to 100 degrees about y. The length matters to the trap test, which
// waits 90 frames, or 1.5 s, for the clip to run out.
platform::AnimationClip Swing(const std::string& name) {
    platform::AnimationClip clip(name, 1.0f);
    clip.EulerRotation("", 0, {0, 0, 0});
    clip.EulerRotation("", 1.0f, {0, 100, 0});
    return clip;
}

// Adds each comparison as 0 or 1. The list keeps growing while the world lives, so tests compare
// running totals, such as 1 after the first click and 2 after the click that follows a reset.
int Plays(test_support::SceneFixture& w, const std::string& clip) {
    int n = 0;
    for (const auto& p : w.engine.System<platform::AudioSystem>().plays()) n += p.clip == clip;
    return n;
}

// The key is a child of the hand rig so that its own active flag and its state in the hierarchy
// can differ. The audio clips are members because the safe holds plain pointers to them.
struct SafeWorld : test_support::SceneFixture {
    items::SafeDoorUse* safe = nullptr;
    GameObject* keyHolder = nullptr;
    GameObject* key = nullptr;
    GameObject* message = nullptr;
    platform::AudioClip open{"safe_open", 8000, std::vector<float>(800, 0.1f)};
    platform::AudioClip locked{"safe_locked", 8000, std::vector<float>(800, 0.1f)};

    // With withClip false the door still gets its animation player, but the player has no clip to
    // play.
    explicit SafeWorld(bool withClip = true) {
        Load([this, withClip](platform::Scene& s) {
            keyHolder = &s.CreateObject("HandRig");
            key = &s.CreateObject("SafeKey", &keyHolder->transform());
            // Each test starts without the key and switches it on itself.
            key->SetActive(false);
            message = &s.CreateObject("SafeLockedMessage");
            message->SetActive(false);
            GameObject& door = s.CreateObject("SafeDoor");
            // A place away from the origin, so a sound played at the default position would fail
            // the position check.
            door.transform().SetPosition({2, 0.5f, 3});
            auto& animation = door.AddComponent<platform::Animation>();
            // Nothing may play by itself, or IsPlaying would not prove that the safe started the
            // clip.
            animation.playAutomatically = false;
            if (withClip) animation.AddClip(Swing("safeDoorOpen"));
            safe = &door.AddComponent<items::SafeDoorUse>();
            safe->keyItem = key;
            safe->lockMessage = message;
            safe->openDoorAudio = &open;
            safe->lockDoorAudio = &locked;
        });
        // Whatever the components do in their first frame is over before a test calls them.
        Frames(1);
    }
};

TEST(SafeDoor, WithoutItsKeyItRattlesAndShowsTheLockMessageForThreeSeconds) {
    SafeWorld w;
    w.safe->OnInteract();
    EXPECT_FALSE(w.safe->isDoorOpened);
    EXPECT_TRUE(w.safe->CanInteract());
    EXPECT_TRUE(w.message->activeSelf());
    EXPECT_EQ(Plays(w, "safe_locked"), 1);
    // At 60 frames a second, 175 frames are 2.92 s and the message still shows; ten more make 3.08
    // s and it is gone.
    w.Frames(175);
    EXPECT_TRUE(w.message->activeSelf());
    w.Frames(10);
    EXPECT_FALSE(w.message->activeSelf());
}

TEST(SafeDoor, ItsKeysOwnFlagOpensItOnceEvenUnderAnInactiveParent) {
    SafeWorld w;
    // Switching off the parent leaves the key's activeSelf true but makes activeInHierarchy false.
    // The assertion below proves that premise, so the opening can only come from the key's own
    // flag.
    w.keyHolder->SetActive(false);
    w.key->SetActive(true);
    ASSERT_FALSE(w.key->activeInHierarchy());
    w.safe->OnInteract();
    EXPECT_TRUE(w.safe->isDoorOpened);
    EXPECT_FALSE(w.safe->CanInteract());
    EXPECT_TRUE(w.safe->doorAnimation->IsPlaying("safeDoorOpen"));
    const auto& plays = w.engine.System<platform::AudioSystem>().plays();
    // This must be an ASSERT: back() on an empty list is undefined, so the test has to stop here
    // if nothing was played.
    ASSERT_EQ(Plays(w, "safe_open"), 1);
    EXPECT_EQ(plays.back().position, (Vector3{2, 0.5f, 3})) << "heard where the safe stands";
    w.safe->OnInteract();
    EXPECT_EQ(Plays(w, "safe_open"), 1);
}

TEST(SafeDoor, AMissingOpeningClipIsWarnedAboutAndTheSafeStillCountsAsOpen) {
    SafeWorld w(false);
    // The key is shown so that the missing clip is the only thing out of order. The warning is
    // recognised by the clip name it contains.
    w.key->SetActive(true);
    w.safe->OnInteract();
    EXPECT_TRUE(w.safe->isDoorOpened);
    EXPECT_TRUE(w.Logged("safeDoorOpen"));
}

// The table varies distance, the need to be near and the key, one row for each reason to open or
// stay shut.
TEST(WeaponCabinet, OpensOnceWhenItsKeyIsShownWithinThreeUnitsAndNeverWithoutAPlayer) {
    struct Case {
        const char* name;
        float playerDistance;  // < 0: no player set
        bool needNear;
        bool keyShown;
        bool opens;
    };
    const Case cases[] = {
        {"exactly 3 away", 3, true, true, true},
        {"just beyond 3", 3.01f, true, true, false},
        {"no player set", -1, true, true, false},
        {"far, but nearness not asked for", 20, false, true, true},
        {"near, key not in hand", 1, true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh scene for each row, so neither an opened door nor a logged message carries over
        // to the next count.
        test_support::SceneFixture w;
        items::WeaponDoorController* cabinet = nullptr;
        GameObject* key = nullptr;
        w.Load([&](platform::Scene& s) {
            key = &s.CreateObject("CabinetKey");
            key->SetActive(c.keyShown);
            GameObject& door = s.CreateObject("CabinetDoor");
            door.transform().SetPosition({1, 0, 1});
            auto& animation = door.AddComponent<platform::Animation>();
            animation.playAutomatically = false;
            animation.AddClip(Swing("weaponDoorOpen"));
            cabinet = &door.AddComponent<items::WeaponDoorController>();
            cabinet->keyItem = key;
            cabinet->needNearToOpen = c.needNear;
            if (c.playerDistance >= 0) {
                GameObject& player = s.CreateObject("Player");
                // The player differs from the door only in x, so the distance is exactly the
                // table's number: for 3 it stands at x = 4 and the door at x = 1. That row shows
                // the limit itself still counts as near.
                player.transform().SetPosition({1 + c.playerDistance, 0, 1});
                cabinet->player = &player;
            }
        });
        // Nothing calls the cabinet; it checks its conditions as frames run. Three frames also
        // show that it opens once, since the conditions still hold in the later frames and the
        // message count stays at 1.
        w.Frames(3);
        EXPECT_EQ(cabinet->isOpened, c.opens);
        EXPECT_EQ(cabinet->doorAnimation->IsPlaying("weaponDoorOpen"), c.opens);
        EXPECT_EQ(w.engine.log().Count("柜门已打开！播放动画：weaponDoorOpen"), c.opens ? 1u : 0u);
    }
}

TEST(WeaponCabinet, WithoutAKeyOrAnAnimationPlayerItSaysSoAndNeverOpens) {
    test_support::SceneFixture w;
    items::WeaponDoorController* cabinet = nullptr;
    w.Load([&](platform::Scene& s) {
        cabinet = &s.CreateObject("CabinetDoor").AddComponent<items::WeaponDoorController>();
        // Nearness is not asked for, so the missing player cannot be what keeps the door shut. The
        // two messages checked below say that no key item is set and that there is no animation
        // component.
        cabinet->needNearToOpen = false;
    });
    w.Frames(2);
    EXPECT_TRUE(w.Logged("未指定钥匙物品(keyItem)！"));
    EXPECT_TRUE(w.Logged("没有动画组件"));
    EXPECT_FALSE(cabinet->isOpened);
}

struct TrapDisplay : test_support::SceneFixture {
    items::ClickTriggerAnimation* trap = nullptr;
    platform::Animation* crone = nullptr;
    platform::AudioClip click{"trap_snap", 8000, std::vector<float>(800, 0.1f)};

    // Without the enemy, crone stays null and is handed to the trap as its enemyAnimation.
    explicit TrapDisplay(bool withEnemy = true) {
        Load([this, withEnemy](platform::Scene& s) {
            if (withEnemy) {
                crone = &s.CreateObject("CroneModel").AddComponent<platform::Animation>();
                crone->playAutomatically = false;
                crone->AddClip(Swing("Look"));
            }
            GameObject& o = s.CreateObject("TrapOnDisplay");
            auto& animation = o.AddComponent<platform::Animation>();
            animation.playAutomatically = false;
            animation.AddClip(Swing("Beartrap"));
            trap = &o.AddComponent<items::ClickTriggerAnimation>();
            trap->clickSound = &click;
            trap->enemyAnimation = crone;
        });
        Frames(1);
    }
};

TEST(ClickTrigger, AClickSnapsTheTrapOnceAndSetsTheEnemyLookingRoundUntilReset) {
    TrapDisplay w;
    w.trap->OnMouseDown();
    EXPECT_TRUE(w.trap->isTriggered);
    EXPECT_TRUE(w.trap->_objectAnimation->IsPlaying("Beartrap"));
    EXPECT_EQ(w.trap->_objectAnimation->GetState("Beartrap")->wrapMode, platform::WrapMode::Once);
    EXPECT_TRUE(w.crone->IsPlaying("Look"));
    EXPECT_EQ(w.crone->GetState("Look")->wrapMode, platform::WrapMode::Loop);
    EXPECT_EQ(Plays(w, "trap_snap"), 1);

    // 90 frames are 1.5 s, past the end of both one-second clips. The Once clip has stopped by
    // then, while the Loop clip has started over.
    w.Frames(90);
    EXPECT_FALSE(w.trap->_objectAnimation->IsPlaying()) << "the snap plays once";
    EXPECT_TRUE(w.crone->IsPlaying("Look")) << "her look goes on";
    // The trap is still triggered, so this click adds no sound even though the snap has finished.
    // Only ResetTriggerState arms it again.
    w.trap->OnMouseDown();
    EXPECT_EQ(Plays(w, "trap_snap"), 1);

    w.trap->ResetTriggerState();
    w.trap->OnMouseDown();
    EXPECT_EQ(Plays(w, "trap_snap"), 2);
    EXPECT_TRUE(w.trap->_objectAnimation->IsPlaying("Beartrap"));
}

TEST(ClickTrigger, WithoutTheEnemysAnimationItWarnsAtOnceAndNamesTheLookClipOnAClick) {
    TrapDisplay w(false);
    // The world has run a single frame and nobody has clicked, so this warning comes from
    // start-up. The click below logs a second one with the clip name in quotes, and the trap
    // itself still snaps.
    EXPECT_TRUE(w.Logged("enemyAnimation"));
    w.trap->OnMouseDown();
    EXPECT_TRUE(w.Logged("\"Look\""));
    EXPECT_TRUE(w.trap->_objectAnimation->IsPlaying("Beartrap"));
}

}  // namespace
