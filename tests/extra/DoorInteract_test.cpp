/*
 * Tries the exit door and its chain the way a player would, by asking whether an object can be
 * used and then using it. The two are linked through visibility alone: the door counts as locked
 * while any object in its lock list is shown, and the chain hides itself once the pliers' hand
 * object is shown. DoorWorld wires both into one scene, counts the door's opened event and runs a
 * frame before a test begins. An unlocked door takes two uses, the first switching to the escape
 * camera and the second playing the opening clip.
 */
#include "extra/DoorInteract.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "ExtraWorld.h"
#include "extra/ChainInteract.h"
#include "platform/animation/Animation.h"
#include "platform/ui/Text.h"

namespace {

using extra_world::kDt;

// Clearing withLocks leaves the door's list empty. Clearing withOpenClip keeps the Animation but
// gives its clip another name, so the door finds a clip it cannot use.
struct DoorSetup {
    bool withLocks = true;
    bool withOpenClip = true;
};

// The exit door with a padlock and the chain as its locks, the pliers' hand
// object (hidden, as when not carried), the player's body and the escape camera.
class DoorWorld {
public:
    explicit DoorWorld(DoorSetup setup = {}) {
        world_.Load([&](platform::Scene& s) {
            s.CreateObject("PlayerBody");
            auto& escapeCamera = s.CreateObject("EscapeCamera");
            // Starts hidden, so finding it shown later is the work of the door's first successful
            // use.
            escapeCamera.SetActive(false);
            s.CreateObject("Padlock");
            auto& pliers = s.CreateObject("Pliers");
            pliers.SetActive(false);
            auto& panel = s.CreateObject("HintPanel");
            s.CreateObject("HintText", &panel.transform()).AddComponent<platform::Text>();
            auto& chainPanel = s.CreateObject("ChainHint");
            auto& chainText = s.CreateObject("ChainHintText", &chainPanel.transform()).AddComponent<platform::Text>();

            auto& chainObject = s.CreateObject("Chain");
            chain_ = &chainObject.AddComponent<extra::ChainInteract>();
            chain_->pliersObject = &pliers;
            chain_->hintPanel = &chainPanel;
            chain_->hintText = &chainText;

            auto& door = s.CreateObject("ExitDoor");
            auto& animation = door.AddComponent<platform::Animation>();
            animation.playAutomatically = false;
            animation.AddClip(platform::AnimationClip(setup.withOpenClip ? "EsDoorOp" : "Other", 1.5f));
            door_ = &door.AddComponent<extra::DoorInteract>();
            // The second lock is the very object that carries ChainInteract, so taking the chain
            // off also removes a lock without either component calling the other.
            if (setup.withLocks) door_->doorLocks = {s.Find("Padlock"), &chainObject};
            door_->playerObject = s.Find("PlayerBody");
            door_->escapeCameraObject = &escapeCamera;
            // The door is given just its panel, yet the tests read its message from the Text on
            // the panel's child. The chain, by contrast, has its text set directly.
            door_->hintPanel = &panel;
            // Registered during loading, before the first frame, so an opening on any later frame
            // is counted.
            door_->OnDoorOpened.Subscribe(this, [this] { ++opened; });
            for (platform::GameObject* o : s.AllObjects()) objects_[o->name()] = o;
        });
        world_.Frames(1, kDt);
    }

    extra::DoorInteract& door() { return *door_; }
    extra::ChainInteract& chain() { return *chain_; }
    platform::GameObject& Find(const std::string& name) { return *objects_.at(name); }
    platform::Engine& engine() { return world_.engine; }
    bool Logged(std::string_view text) { return world_.Logged(text); }
    void Seconds(float seconds) { world_.Frames(static_cast<int>(seconds / kDt + 0.5f), kDt); }
    // As the interaction ray does: asks first, uses only when allowed.
    bool Use(items::IInteractable& target) {
        // False means no prompt would be offered. True means just that OnInteract ran: a locked
        // door still accepts the use and answers with a refusal.
        if (!target.CanInteract()) return false;
        target.OnInteract();
        return true;
    }
    int opened = 0;

private:
    test_support::SceneFixture world_;
    extra::DoorInteract* door_ = nullptr;
    extra::ChainInteract* chain_ = nullptr;
    std::map<std::string, platform::GameObject*> objects_;
};

TEST(DoorInteract, RefusesWhileALockIsShownAndKeepsTheHintThreeSecondsAfterTheLastTry) {
    DoorWorld world;
    EXPECT_TRUE(world.Logged("门 门锁状态：存在显示的门锁（已锁定）"));
    EXPECT_FALSE(world.Find("HintPanel").activeSelf());
    ASSERT_TRUE(world.Use(world.door()));
    // A refused try is not counted, so it cannot stand in for the first of the two uses an
    // unlocked door needs.
    EXPECT_EQ(world.door().interactionCount, 0);
    EXPECT_TRUE(world.Find("HintPanel").activeSelf());
    EXPECT_EQ(world.Find("HintText").GetComponent<platform::Text>()->text, "门被锁住了！需要先移除门锁！");
    world.Seconds(1);
    ASSERT_TRUE(world.Use(world.door()));
    // The second try came at 1 s, so this is 3.9 s after the first. A timer left over from the
    // first try would have hidden the hint at 3 s; it is still up because the second try started
    // the three seconds afresh. The next wait reaches 4.1 s, past the new end at 4 s.
    world.Seconds(2.9f);
    EXPECT_TRUE(world.Find("HintPanel").activeSelf());
    world.Seconds(0.2f);
    EXPECT_FALSE(world.Find("HintPanel").activeSelf());
    EXPECT_TRUE(world.Find("PlayerBody").activeSelf());
    EXPECT_EQ(world.opened, 0);
}

// The opened event belongs to the first use, together with the switch of body and camera. The
// second use plays the clip and leaves the count at 1, and after it CanInteract turns the third
// away.
TEST(DoorInteract, WithItsLocksGoneItOpensInTwoUsesAndThenOffersNoMore) {
    DoorWorld world;
    world.Find("Padlock").SetActive(false);
    world.Find("Chain").SetActive(false);
    ASSERT_TRUE(world.Use(world.door()));
    EXPECT_EQ(world.door().interactionCount, 1);
    EXPECT_FALSE(world.Find("PlayerBody").activeSelf());
    EXPECT_TRUE(world.Find("EscapeCamera").activeSelf());
    EXPECT_EQ(world.opened, 1);
    ASSERT_TRUE(world.Use(world.door()));
    EXPECT_TRUE(world.Find("ExitDoor").GetComponent<platform::Animation>()->IsPlaying("EsDoorOp"));
    EXPECT_TRUE(world.Logged("门：第二次交互完成，播放开门动画"));
    EXPECT_FALSE(world.Use(world.door()));
    EXPECT_EQ(world.opened, 1);
}

// No locks means unlocked, not locked for good: the door logs a warning and carries on.
TEST(DoorInteract, AnEmptyLockListLetsTheFirstUseSucceedWithAWarning) {
    DoorWorld world({.withLocks = false});
    ASSERT_TRUE(world.Use(world.door()));
    EXPECT_TRUE(world.Logged("门：未设置门锁！"));
    EXPECT_TRUE(world.door().IsEscapeMode());
}

// The missing clip is reported with a list of those present, here "Other, ". The use still counts
// as the second, so the door does not keep offering a prompt it can never fulfil.
TEST(DoorInteract, ASecondUseWithoutTheOpeningClipIsStillCountedAndEndsThePrompt) {
    DoorWorld world({.withLocks = false, .withOpenClip = false});
    EXPECT_TRUE(world.Use(world.door()));
    EXPECT_TRUE(world.Use(world.door()));
    EXPECT_TRUE(world.Logged("门：可用的动画片段：Other, "));
    EXPECT_FALSE(world.door().CanInteract());
}

TEST(ChainInteract, ComesOffOnlyWhileThePliersHandObjectIsShownAndThenTheDoorOpens) {
    DoorWorld world;
    // With the padlock gone the chain is the last lock, so the door's answer at the end depends on
    // the chain alone.
    world.Find("Padlock").SetActive(false);
    // Using the chain without the pliers is allowed and shows the hint; the chain itself stays on.
    ASSERT_TRUE(world.Use(world.chain()));
    EXPECT_TRUE(world.Find("Chain").activeSelf());
    EXPECT_TRUE(world.Find("ChainHint").activeSelf());
    EXPECT_EQ(world.Find("ChainHintText").GetComponent<platform::Text>()->text, "需要钳子才能移除链条！");
    EXPECT_TRUE(world.Logged("链条交互：钳子处于隐藏状态，显示提示信息 3 秒"));

    world.Find("Pliers").SetActive(true);
    ASSERT_TRUE(world.Use(world.chain()));
    EXPECT_FALSE(world.Find("Chain").activeSelf());
    // No frame has passed since the hint appeared, so it goes because the chain came off and not
    // because its three seconds ran out.
    EXPECT_FALSE(world.Find("ChainHint").activeSelf());
    EXPECT_FALSE(world.chain().CanInteract());
    ASSERT_TRUE(world.Use(world.door()));
    EXPECT_TRUE(world.door().IsEscapeMode());
}

// A missing reference differs from hidden pliers: hidden ones still give a prompt and a hint,
// while with none set the chain offers nothing.
TEST(ChainInteract, WithoutPliersSetItOffersNoPrompt) {
    DoorWorld world;
    world.chain().pliersObject = nullptr;
    EXPECT_FALSE(world.chain().CanInteract());
}

}  // namespace
