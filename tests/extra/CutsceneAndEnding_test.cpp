/*
 * Checks two scripted sequences by running the engine frame by frame: the madman's arrival through
 * the door, and the fade to the ending when the player walks into a trigger. ArrivalWorld runs no
 * frame of its own, so Watch sees the cutscene from its first frame and notes when each stage is
 * first visible. EndingWorld runs one frame first, which lets the ending hide its objects, and the
 * tests then start it by moving the player. In both, the expected times are sums of the sequence's
 * waits with room for frame rounding.
 */
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>

#include "ExtraWorld.h"
#include "extra/CutsceneController.h"
#include "extra/EscapeSequence.h"
#include "extra/MadEnemyAI.h"
#include "platform/animation/Animation.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/physics/Rigidbody.h"
#include "platform/ui/Image.h"

namespace {

using extra_world::kDt;
using platform::Vector3;

// The yard, door, madman and cutscene wired together, with flags to leave out the door or the
// reference to the enemy's behaviour.
class ArrivalWorld {
public:
    explicit ArrivalWorld(bool withDoor = true, bool setEnemyAI = true) {
        world_.Load([&](platform::Scene& s) {
            // The box is 1 high and centred at -0.5, so its top lies at y = 0. It reaches from -10
            // to 10 along x and z, which puts both the madman at the origin and the player at z =
            // 8 on ground his agent can walk.
            extra_world::AddGround(s, "Yard", {0, -0.5f, 0}, {20, 1, 20});
            extra_world::AddPlayer(s, {0, 0, 8});
            auto& camera = s.CreateObject("CutsceneCamera");
            camera.SetActive(false);
            s.CreateObject("Wall");
            auto& door = s.CreateObject("Door");
            auto& animation = door.AddComponent<platform::Animation>();
            animation.playAutomatically = false;
            // The names must match the clips the cutscene plays, since Watch recognises the stages
            // by asking for these same two.
            animation.AddClip(platform::AnimationClip("EsDoorOp", 1.5f));
            animation.AddClip(platform::AnimationClip("DoorClq", 1.0f));
            auto& madman = s.CreateObject("Madman");
            madman.AddComponent<platform::NavMeshAgent>();
            auto& ai = madman.AddComponent<extra::MadEnemyAI>();

            auto& o = s.CreateObject("Cutscene");
            auto& cutscene = o.AddComponent<extra::CutsceneController>();
            if (withDoor) cutscene.doorObject = &door;
            cutscene.enemyObject = &madman;
            // Without this the cutscene has just the enemy object and must find the behaviour on
            // it.
            if (setEnemyAI) cutscene.enemyAI = &ai;
            cutscene.wallObject = s.Find("Wall");
            cutscene.cutsceneCamera = &camera;
            cutscene.playerObject = s.Find("Player");
            for (platform::GameObject* g : s.AllObjects()) objects_[g->name()] = g;
        });
    }

    platform::GameObject& Find(const std::string& name) { return *objects_.at(name); }
    extra::MadEnemyAI& ai() { return *Find("Madman").GetComponent<extra::MadEnemyAI>(); }
    platform::Engine& engine() { return world_.engine; }
    bool Logged(std::string_view text) { return world_.Logged(text); }

    // A stage that never happened stays empty, which keeps it apart from one that happened at time
    // zero.
    struct Times {
        std::optional<double> opened, closed, enemyShown, released;
    };
    Times Watch(float seconds) {
        Times t;
        auto& door = *Find("Door").GetComponent<platform::Animation>();
        for (int i = 0; i < static_cast<int>(seconds / kDt); ++i) {
            world_.engine.RunFrame(kDt);
            const double now = world_.engine.time().gameTime();
            // The check for an empty value keeps the first frame on which the clip is seen; later
            // frames of the same clip leave it alone.
            if (!t.opened && door.IsPlaying("EsDoorOp")) t.opened = now;
            if (!t.closed && door.IsPlaying("DoorClq")) t.closed = now;
            if (!t.enemyShown && Find("Madman").activeSelf()) t.enemyShown = now;
            // Release needs the behaviour enabled and the player shown on the same frame. As the
            // first such frame is recorded, a value near 7 s also proves that the two did not hold
            // together on any earlier frame.
            if (!t.released && ai().enabled() && Find("Player").activeSelf()) t.released = now;
        }
        return t;
    }

private:
    test_support::SceneFixture world_;
    std::map<std::string, platform::GameObject*> objects_;
};

TEST(CutsceneController, TheDoorOpensAndShutsThenTheMadmanAppearsAndIsReleasedTwoSecondsLater) {
    ArrivalWorld world;
    const ArrivalWorld::Times t = world.Watch(8);
    // Stops the test here if a stage is missing, because the lines below read the optionals
    // without checking them.
    ASSERT_TRUE(t.opened && t.closed && t.enemyShown && t.released);
    // The stages fall at 0.5, 3, 5 and 7 s. The allowance grows from two to four frames, about
    // 0.033 to 0.067 s, since the rounding of successive waits can add up.
    EXPECT_NEAR(*t.opened, 0.5, 2 * kDt);
    EXPECT_NEAR(*t.closed, 3.0, 2 * kDt);
    EXPECT_NEAR(*t.enemyShown, 5.0, 3 * kDt);
    EXPECT_NEAR(*t.released, 7.0, 4 * kDt);
    EXPECT_TRUE(world.Find("Wall").activeSelf());
    EXPECT_FALSE(world.Find("CutsceneCamera").activeSelf());
    EXPECT_TRUE(world.Logged("敌人AI已启用！"));
    // Released, he starts his chase.
    EXPECT_TRUE(world.Logged("【疯子敌人】开始全程追逐模式"));
}

// Without a door the 2.5 s from opening to closing drops out: the madman appears at 2.5 s instead
// of 5, and is released at 4.5 s instead of 7. The two seconds between appearing and release stay
// the same.
TEST(CutsceneController, WithoutADoorItSaysSoAndStillReleasesTheMadman) {
    ArrivalWorld world(false);
    const ArrivalWorld::Times t = world.Watch(5);
    EXPECT_TRUE(world.Logged("门物体未指定！"));
    ASSERT_TRUE(t.enemyShown && t.released);
    EXPECT_NEAR(*t.enemyShown, 2.5, 3 * kDt);
    EXPECT_NEAR(*t.released, 4.5, 4 * kDt);
}

TEST(CutsceneController, WithoutTheEnemyBehaviourSetItWakesTheGamesOwnBehaviourOnTheEnemy) {
    ArrivalWorld world(true, false);
    // Switched off beforehand, so finding it enabled at the end shows that the cutscene turned it
    // on.
    world.ai().SetEnabled(false);
    world.Watch(8);
    EXPECT_TRUE(world.ai().enabled());
    EXPECT_TRUE(world.Logged("自动启用敌人身上的脚本: MadEnemyAI"));
}

// The ending's trigger on the yard with the player walking into it from the south.
class EndingWorld {
public:
    EndingWorld() {
        world_.Load([&](platform::Scene& s) {
            // Kinematic bodies moved by their transforms, as a trigger sees them move.
            auto& player = extra_world::AddPlayer(s, {0, 1, -4});
            player.AddComponent<platform::Rigidbody>().SetKinematic(true);
            // The hand is a child with a collider and a body of its own, so it can enter the
            // trigger without the player. It gets no tag here, while AddPlayer tags the player.
            auto& hand = s.CreateObject("PlayerHand", &player.transform());
            hand.AddComponent<platform::BoxCollider>().SetSize({0.2f, 0.2f, 0.2f});
            hand.AddComponent<platform::Rigidbody>().SetKinematic(true);
            auto& black = s.CreateObject("Black");
            // Starts shown and fully opaque. The hidden screen with alpha 0 that the first ending
            // test finds is therefore the sequence's own preparation.
            black.AddComponent<platform::Image>().color = {0, 0, 0, 1};
            s.CreateObject("Ending");
            s.CreateObject("Joystick");
            auto& trigger = s.CreateObject("EndingTrigger");
            trigger.SetLayer(2);
            trigger.transform().SetPosition({0, 1, 0});
            auto& box = trigger.AddComponent<platform::BoxCollider>();
            // Centred on z = 0, the box spans z from -1 to 1. The player waits at z = -4 with a
            // radius of 0.3, well outside.
            box.SetSize({2, 2, 2});
            box.SetTrigger(true);
            ending_ = &trigger.AddComponent<extra::EscapeSequence>();
            ending_->blackScreenObject = &black;
            ending_->playerObject = &player;
            ending_->endingObject = s.Find("Ending");
            ending_->uiObjectsToHide = {s.Find("Joystick")};
            for (platform::GameObject* g : s.AllObjects()) objects_[g->name()] = g;
        });
        world_.Frames(1, kDt);
    }
    platform::GameObject& Find(const std::string& name) { return *objects_.at(name); }
    extra::EscapeSequence& ending() { return *ending_; }
    float alpha() { return Find("Black").GetComponent<platform::Image>()->color.a; }
    void Seconds(float seconds) { world_.Frames(static_cast<int>(seconds / kDt + 0.5f), kDt); }
    bool Logged(std::string_view text) { return world_.Logged(text); }
    std::size_t Count(std::string_view text) { return world_.engine.log().Count(text); }

private:
    test_support::SceneFixture world_;
    extra::EscapeSequence* ending_ = nullptr;
    std::map<std::string, platform::GameObject*> objects_;
};

// Reads the sequence at 0.1, 1.0, 1.4 and 2.4 s after the player is moved. The screen is nearly
// black at 1.0 s with the player still shown, the swap to the ending object has happened by 1.4 s,
// and by 2.4 s the fade back is done.
TEST(EscapeSequence, ThePlayerWalkingInFadesToTheEndingObjectInAboutTwoPointThreeSeconds) {
    EndingWorld world;
    EXPECT_FALSE(world.Find("Black").activeSelf());
    EXPECT_EQ(world.alpha(), 0);
    world.Find("Player").transform().SetPosition({0, 1, 0});
    world.Seconds(0.1f);
    ASSERT_TRUE(world.ending().isPlaying);
    EXPECT_FALSE(world.Find("Joystick").activeSelf());
    world.Seconds(0.9f);
    EXPECT_GT(world.alpha(), 0.9f);
    EXPECT_TRUE(world.Find("Player").activeSelf());
    world.Seconds(0.4f);
    EXPECT_FALSE(world.Find("Player").activeSelf());
    EXPECT_TRUE(world.Find("Ending").activeSelf());
    world.Seconds(1.0f);
    EXPECT_FALSE(world.ending().isPlaying);
    EXPECT_EQ(world.alpha(), 0);
    // After the fade the black object stays active and is merely transparent, so alpha tells
    // whether it covers the view and activeSelf does not.
    EXPECT_TRUE(world.Find("Black").activeSelf());
    EXPECT_TRUE(world.Logged("结局序列播放完毕！"));
}

TEST(EscapeSequence, AChildOfThePlayerEnteringAloneDoesNotStartTheEnding) {
    EndingWorld world;
    world.Find("PlayerHand").transform().SetPosition({0, 1, 0});
    world.Seconds(0.2f);
    EXPECT_FALSE(world.ending().isPlaying);
    EXPECT_FALSE(world.Find("Ending").activeSelf());
}

TEST(EscapeSequence, EnteringAgainWhileItRunsDoesNothing) {
    EndingWorld world;
    world.Find("Player").transform().SetPosition({0, 1, 0});
    world.Seconds(0.3f);
    world.Find("Player").transform().SetPosition({0, 1, -4});
    world.Seconds(0.1f);
    world.Find("Player").transform().SetPosition({0, 1, 0});
    world.Seconds(2.5f);
    EXPECT_EQ(world.Count("结局序列播放完毕！"), 1u);
}

}  // namespace

namespace {

TEST(EscapeSequence, WithoutItsBlackScreenAndEndingObjectTheEndingStillRunsToItsEnd) {
    EndingWorld world;
    world.ending().blackScreenObject = nullptr;
    // The fixture has already run a frame, so the image reference is cleared along with the
    // object; otherwise the sequence could still fade through it.
    world.ending().blackImage = nullptr;
    world.ending().endingObject = nullptr;
    world.Find("Player").transform().SetPosition({0, 1, 0});
    // 2.6 s leaves about 0.3 s beyond the usual length of the sequence.
    world.Seconds(2.6f);
    EXPECT_TRUE(world.Logged("结局序列播放完毕！"));
    EXPECT_FALSE(world.Find("Player").activeSelf());
}

}  // namespace
