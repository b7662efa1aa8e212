/*
 * Tests a door's lock, swing, hint and navigation carving, mostly by calling ToggleDoor, OpenDoor
 * and CloseDoor directly. The last two tests go through UseDoor instead, where a ray from the
 * player picks the target door and the E key or an on-screen button toggles it. DoorWorld builds
 * the scene, and time moves in steps of 0.02 s, so each wait can be worked out against the
 * one-second swing, the lock's block and the hint's delay. Several checks read the controller's
 * internal fields, because the block and the carving have no other outward sign here.
 */
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "items/DoorController.h"
#include "items/UseDoor.h"
#include "platform/animation/Animation.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/internal/AudioSystem.h"
#include "platform/core/Time.h"
#include "platform/navigation/NavMeshObstacle.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "support/SceneFixture.h"

using items::DoorController;
using items::UseDoor;
using platform::Vector3;

namespace {

// UseDoor takes a bit mask rather than a layer number, so tests pass it 1 << 9.
constexpr int kDoorLayer = 9;
// The doors hold plain pointers to these sounds. At namespace scope they outlive each test's
// world.
const platform::AudioClip kLockedSound("rattle", 100, std::vector<float>(30, 0.0f));
const platform::AudioClip kOpenSound("creak_open", 100, std::vector<float>(30, 0.0f));

// The clip lasts one second, or 50 frames of 0.02 s. Run(2) therefore lands early in the swing and
// Run(60) well after its end.
platform::AnimationClip Swing(const char* name, float from, float to) {
    return platform::AnimationClip(name, 1.0f).EulerRotation("", 0, {0, from, 0}).EulerRotation("", 1.0f, {0, to, 0});
}

// A door leaf hinged at the origin, the player 2 units in front looking at it.
struct DoorWorld : test_support::SceneFixture {
    DoorController* door = nullptr;
    UseDoor* use = nullptr;
    platform::GameObject* key = nullptr;
    platform::GameObject* keyParent = nullptr;

    // setUp runs after the door has its default clips and sounds but before the first frame, so it
    // can override or remove them and the door starts up with the result. withUse adds the
    // player's ray component and its two prompts.
    explicit DoorWorld(std::function<void(DoorController&)> setUp = {}, bool withUse = false) {
        Load([&, setUp, withUse](platform::Scene& s) {
            auto& player = s.CreateObject("Player");
            player.SetTag("Player");
            // Standing at x = 0.5 puts the view through the middle of the closed leaf, which spans
            // x from 0 to 1. The eye is 1.6 up, below the leaf's top at 2.
            player.transform().SetPosition({0.5f, 1, -2});
            player.AddComponent<platform::BoxCollider>().SetSize({0.6f, 1.8f, 0.6f});
            auto& eye = s.CreateObject("Eye", &player.transform());
            eye.SetTag("MainCamera");
            eye.transform().SetLocalPosition({0, 0.6f, 0});
            eye.AddComponent<platform::Camera>();

            auto& leaf = s.CreateObject("Door");
            leaf.SetLayer(kDoorLayer);
            leaf.AddComponent<platform::Animation>();
            leaf.AddComponent<platform::AudioSource>();
            auto& box = leaf.AddComponent<platform::BoxCollider>();
            box.SetSize({1, 2, 0.1f});
            // Shifting the box by half its width puts the hinge at the leaf's edge, so turning the
            // object swings the door instead of spinning it about its middle.
            box.SetCenter({0.5f, 1, 0});
            leaf.AddComponent<platform::NavMeshObstacle>().size = {1, 2, 0.1f};
            auto& d = leaf.AddComponent<DoorController>();
            d.openAnimation = Swing("swing_open", 0, 90);
            d.closeAnimation = Swing("swing_close", 90, 0);
            d.openSound = &kOpenSound;
            d.lockedSound = &kLockedSound;
            auto& hint = s.CreateObject("Hint");
            d.keyRequiredHintImage = &hint.AddComponent<platform::Image>();
            keyParent = &s.CreateObject("Hand");
            key = &s.CreateObject("KeyInHand", &keyParent->transform());
            door = &d;
            if (setUp) setUp(d);
            if (withUse) {
                auto& u = player.AddComponent<UseDoor>();
                u.doorLayer = 1 << kDoorLayer;
                u.pcInteractIcon = &s.CreateObject("EIcon").AddComponent<platform::Image>();
                u.mobileInteractButton = &s.CreateObject("DoorButton").AddComponent<platform::Button>();
                use = &u;
            }
        });
    }
    void Run(int frames) { Frames(frames, 0.02f); }
    // Runs frames until the clock reaches t. The small tolerance absorbs rounding in the summed
    // steps: at 0.99998 with t = 1 it stops, where a plain comparison would run one more frame to
    // 1.02.
    void RunUntil(float t) {
        while (platform::Time::time() < t - 1e-4f) engine.RunFrame(0.02f);
    }
    // Takes two frames, down and then up, so the next call is a new press and not a key still
    // held.
    void PressE() {
        engine.RunFrame(0.02f, [](platform::Input& in) { in.SetKey(platform::Key::E, true); });
        engine.RunFrame(0.02f, [](platform::Input& in) { in.SetKey(platform::Key::E, false); });
    }
    int Plays(const char* clip) {
        int n = 0;
        for (const auto& p : engine.System<platform::AudioSystem>().plays()) n += p.clip == clip;
        return n;
    }
    bool HintShown() { return door->keyRequiredHintImage->gameObject().activeSelf(); }
    // Asks physics whether the pair of door and player colliders is ignored, which is how the
    // swing lets the player through.
    bool PassesPlayer() {
        return platform::Physics::GetIgnoreCollision(*door->gameObject().GetComponent<platform::Collider>(),
                                                     *Find("Player").GetComponent<platform::Collider>());
    }
    bool Carves() { return door->_navMeshObstacle->carving; }
    float Yaw() { return door->transform().localEulerAngles().y; }
};

}  // namespace

TEST(Door, SwingPassesThroughThePlayerAndCarvesOnlyWhileOpenAndStill) {
    DoorWorld w;
    w.Run(1);
    EXPECT_FALSE(w.HintShown());
    EXPECT_TRUE(w.door->_navMeshObstacle->enabled());
    EXPECT_FALSE(w.Carves());

    w.door->ToggleDoor();
    EXPECT_TRUE(w.door->IsOpen());
    EXPECT_EQ(w.Plays("creak_open"), 1);
    // 0.04 s into the swing: the door already counts as open but is still moving, so it cannot be
    // used, passes the player and does not carve yet.
    w.Run(2);
    EXPECT_TRUE(w.door->IsDoorMoving());
    EXPECT_FALSE(w.door->IsInteractable());
    EXPECT_TRUE(w.PassesPlayer());
    EXPECT_FALSE(w.Carves());

    // 1.2 s covers the whole swing, after which the door is solid to the player again and carves
    // its new place.
    w.Run(60);
    EXPECT_FALSE(w.door->IsDoorMoving());
    EXPECT_FALSE(w.PassesPlayer());
    EXPECT_TRUE(w.Carves());
    EXPECT_NEAR(w.Yaw(), 90, 0.5f);

    w.door->ToggleDoor();
    EXPECT_FALSE(w.door->IsOpen());
    // Checked before another frame runs, so the carving must be switched off inside ToggleDoor
    // itself.
    EXPECT_FALSE(w.Carves()) << "carving stops as soon as the door starts closing";
    w.Run(2);
    EXPECT_TRUE(w.PassesPlayer());
    w.Run(60);
    EXPECT_FALSE(w.PassesPlayer());
    EXPECT_FALSE(w.Carves());
    EXPECT_NEAR(w.Yaw(), 0, 0.5f);
}

TEST(Door, LockedDoorWithoutRattleClipBlocksForHalfASecond) {
    DoorWorld w([](DoorController& d) { d.isLocked = true; });
    w.RunUntil(1.0f);
    w.door->ToggleDoor();
    EXPECT_EQ(w.Plays("rattle"), 1);
    EXPECT_FALSE(w.door->IsOpen());
    EXPECT_TRUE(w.HintShown());
    // 0.46 s after the first try, so the second toggle falls inside the block and makes no sound.
    w.RunUntil(1.46f);
    w.door->ToggleDoor();
    EXPECT_TRUE(w.door->_isInteractionBlocked);
    EXPECT_EQ(w.Plays("rattle"), 1);
    // 0.54 s after the first try but only 0.08 s after the second. The block being over shows that
    // a refused toggle does not extend it.
    w.RunUntil(1.54f);
    EXPECT_FALSE(w.door->_isInteractionBlocked);
    w.door->ToggleDoor();
    EXPECT_EQ(w.Plays("rattle"), 2);
}

TEST(Door, LockedDoorWithRattleClipBlocksUntilTheClipEnds) {
    DoorWorld w([](DoorController& d) {
        d.isLocked = true;
        // Longer than the half second used without a clip, so the two block times can be told
        // apart.
        d.lockedAnimation = platform::AnimationClip("rattle_clip", 0.8f).EulerRotation("", 0, {0, 0, 0}).EulerRotation("", 0.8f, {0, 2, 0});
    });
    w.RunUntil(1.0f);
    w.door->ToggleDoor();
    w.Run(2);
    EXPECT_TRUE(w.door->IsDoorMoving());
    EXPECT_FALSE(w.PassesPlayer()) << "a rattle does not open a way through the player";
    // 0.7 s after the try, past half a second but inside the 0.8 s clip. At 1.9 the clip has been
    // over for 0.1 s.
    w.RunUntil(1.7f);
    EXPECT_TRUE(w.door->_isInteractionBlocked);
    w.RunUntil(1.9f);
    EXPECT_FALSE(w.door->_isInteractionBlocked);
    EXPECT_FALSE(w.door->IsDoorMoving());
}

TEST(Door, EachTryHidesTheHintThreeSecondsLaterAndNoneIsCancelled) {
    DoorWorld w([](DoorController& d) { d.isLocked = true; });
    w.RunUntil(1.0f);
    w.door->ToggleDoor();
    w.RunUntil(2.0f);
    w.door->ToggleDoor();
    // 2.96 s after the first try; the next stop at 4.04 is 3.04 s after it. Had the second try at
    // 2.0 restarted the wait, the hint would stay until 5.0.
    w.RunUntil(3.96f);
    EXPECT_TRUE(w.HintShown());
    w.RunUntil(4.04f);
    EXPECT_FALSE(w.HintShown()) << "hidden 3 s after the first try, not the second";
}

TEST(Door, KeyCountsOnlyWhenActiveInTheSceneAndIsNotUsedUp) {
    DoorWorld w;
    w.door->isLocked = true;
    w.door->requiredKeyItem = w.key;
    // The key's own flag stays on and only its parent goes off, so a check of activeSelf would
    // wrongly find the key.
    w.keyParent->SetActive(false);
    w.Run(30);
    w.door->ToggleDoor();
    EXPECT_TRUE(w.door->isLocked) << "its own flag is on but the hand holding it is off";
    EXPECT_EQ(w.Plays("rattle"), 1);

    // 0.6 s outlasts the block left by the refused try; without the wait the next toggle would be
    // ignored. With the key shown, that one toggle both unlocks and opens the closed door.
    w.Run(30);
    w.keyParent->SetActive(true);
    w.door->ToggleDoor();
    EXPECT_FALSE(w.door->isLocked);
    EXPECT_TRUE(w.door->IsOpen());

    // The key is gone again, yet the door closes and reopens, because unlocking cleared isLocked
    // for good.
    w.keyParent->SetActive(false);
    w.Run(60);
    w.door->ToggleDoor();
    EXPECT_FALSE(w.door->IsOpen());
    w.Run(60);
    w.door->ToggleDoor();
    EXPECT_TRUE(w.door->IsOpen());
}

TEST(Door, HunterOpensALockedDoorWhichStaysLocked) {
    DoorWorld w([](DoorController& d) { d.isLocked = true; });
    w.door->requiredKeyItem = w.key;
    w.keyParent->SetActive(false);
    w.Run(1);
    // OpenDoor skips the lock check and leaves isLocked as it was, unlike a toggle with the key.
    w.door->OpenDoor();
    w.Run(60);
    EXPECT_TRUE(w.door->IsOpen());
    EXPECT_TRUE(w.door->isLocked);

    // Without the key, a toggle on the open but locked door only rattles; it does not close it.
    w.door->ToggleDoor();
    EXPECT_EQ(w.Plays("rattle"), 1);
    EXPECT_TRUE(w.door->IsOpen());

    w.Run(60);
    w.keyParent->SetActive(true);
    // On a door that is already open, the toggle with the key spends itself on the lock. The next
    // toggle, with no frame between, closes the door, so unlocking starts no block.
    w.door->ToggleDoor();
    EXPECT_FALSE(w.door->isLocked);
    EXPECT_TRUE(w.door->IsOpen()) << "with the key the toggle only lifts the lock";
    w.door->ToggleDoor();
    EXPECT_FALSE(w.door->IsOpen());
}

TEST(Door, OnceOnlyDoorOpenedByTheHunterIsNeverToggledNorClosed) {
    DoorWorld w([](DoorController& d) { d.interactOnceOnly = true; });
    w.Run(1);
    // Opening through OpenDoor uses up the single use just as a toggle would, and from then on
    // even CloseDoor is refused.
    w.door->OpenDoor();
    w.Run(60);
    EXPECT_FALSE(w.door->IsInteractable());
    w.door->ToggleDoor();
    w.door->CloseDoor();
    w.Run(60);
    EXPECT_TRUE(w.door->IsOpen());
    EXPECT_NEAR(w.Yaw(), 90, 0.5f);
}

TEST(Door, WithoutClipsItNeitherOpensNorCloses) {
    DoorWorld w([](DoorController& d) { d.openAnimation.reset(); });
    w.Run(1);
    w.door->ToggleDoor();
    EXPECT_FALSE(w.door->IsOpen());
    w.door->openAnimation = Swing("late", 0, 90);
    // Sets the state by hand to get an open door without running a swing. With the closing clip
    // removed, CloseDoor must leave the state alone, as ToggleDoor did above without the opening
    // clip.
    w.door->_isOpen = true;
    w.door->closeAnimation.reset();
    w.door->CloseDoor();
    EXPECT_TRUE(w.door->IsOpen());
}

TEST(DoorRay, KeyETogglesTheDoorInFrontAndIgnoresItWhileItSwings) {
    DoorWorld w({}, true);
    w.use->usePCControl = true;
    // Gives the ray and the prompts time to settle on the closed door before they are checked.
    w.Run(2);
    EXPECT_EQ(w.use->_targetDoor, w.door);
    EXPECT_TRUE(w.use->pcInteractIcon->gameObject().activeSelf());
    EXPECT_FALSE(w.use->mobileInteractButton->gameObject().activeSelf());

    w.PressE();
    EXPECT_TRUE(w.door->IsOpen());
    // The door is still swinging and so not interactable; the ray drops it as a target and the
    // icon goes with it.
    w.Run(1);
    EXPECT_EQ(w.use->_targetDoor, nullptr);
    EXPECT_FALSE(w.use->pcInteractIcon->gameObject().activeSelf());
    w.PressE();
    EXPECT_TRUE(w.door->IsOpen()) << "E on a swinging door does nothing";
}

TEST(DoorRay, DoorButtonTogglesInTheTouchSchemeAndOtherLayersAreNotDoors) {
    DoorWorld w({}, true);
    // usePCControl is left at its default here, which is the touch scheme: the button shows and
    // the icon does not.
    w.Run(2);
    EXPECT_TRUE(w.use->mobileInteractButton->gameObject().activeSelf());
    EXPECT_FALSE(w.use->pcInteractIcon->gameObject().activeSelf());
    w.PressE();
    EXPECT_FALSE(w.door->IsOpen()) << "E is the PC scheme's key";
    // Raises the click event directly, which runs the handler UseDoor attached to the button.
    w.use->mobileInteractButton->onClick.Raise();
    EXPECT_TRUE(w.door->IsOpen());

    w.Run(60);
    w.use->doorLayer = 1 << 3;
    w.Run(1);
    EXPECT_EQ(w.use->_targetDoor, nullptr);
    EXPECT_FALSE(w.use->mobileInteractButton->gameObject().activeSelf());
    w.use->maxInteractionDistance = 1.0f;
    w.use->doorLayer = 1 << kDoorLayer;
    w.Run(1);
    EXPECT_EQ(w.use->_targetDoor, nullptr) << "out of reach";
}
