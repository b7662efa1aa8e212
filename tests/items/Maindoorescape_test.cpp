/*
 * Drives the front-door puzzle through a real scene run frame by frame: tools taking locks off,
 * the door key being found, failure hints, and the final escape. DoorWorld builds the scene and
 * hands its objects to a Maindoorescape. The tests then put one tool in view with Hold, call
 * HandleInteract directly for a chosen target, and read the component's flags, the objects' active
 * state, the log and the list of played sounds. Holding comes before interacting, because a tool
 * counts once a frame has drawn it. The key test builds a smaller scene of its own, since the key
 * is found by looking or standing near, without any interaction.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/meshes/Meshes.h"
#include "items/Maindoorescape.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/internal/AudioSystem.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/HingeJoint.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/Image.h"
#include "support/SceneFixture.h"

namespace {

using platform::GameObject;
using platform::Vector3;
using items::InteractTarget;
using items::Maindoorescape;

// Something the enemies run; the escape must switch it off.
class Hunting : public platform::Behaviour {};

// The position given is a world position, even when a parent is passed, so a caller that wants a
// place relative to the parent must set the local position afterwards. The renderer matters
// because being on screen is part of what the puzzle checks.
GameObject& Drawn(platform::Scene& s, const std::string& name, Vector3 at, platform::Transform* parent = nullptr) {
    GameObject& o = s.CreateObject(name, parent);
    o.transform().SetPosition(at);
    o.AddComponent<platform::MeshRenderer>(content::Meshes::Box(), platform::Material{});
    o.transform().SetLocalScale({0.1f, 0.1f, 0.1f});
    return o;
}

// The body starts kinematic and so hangs in place. The tests read a later change to non-kinematic
// as the lock having been let go to fall.
GameObject& Lock(platform::Scene& s, const std::string& name, Vector3 at) {
    GameObject& o = Drawn(s, name, at);
    o.AddComponent<platform::BoxCollider>();
    o.AddComponent<platform::Rigidbody>().SetKinematic(true);
    return o;
}

// A front door 3 ahead of the player's eye with its five locks across it,
// the tools as hand objects just before the eye (off until held), two hint
// pictures, a blackout and an enemy. Scene 2 is a bare stand-in.
struct DoorWorld : test_support::SceneFixture {
    Maindoorescape* door = nullptr;
    GameObject* eye = nullptr;
    GameObject* enemy = nullptr;
    // 16000 samples at 8000 a second make the 2 s that the escape test counts in frames.
    platform::AudioClip escape{"escape", 8000, std::vector<float>(8000 * 2, 0.1f)};  // 2 s
    platform::AudioClip unlock{"unlock", 8000, std::vector<float>(800, 0.1f)};

    DoorWorld() {
        // The escape ends by loading build index 2, so a scene must be registered under that
        // number.
        engine.scenes().Register(2, "ExtraArea", [](platform::Scene& s) { s.CreateObject("ExtraAreaStandIn"); });
        Load([this](platform::Scene& s) {
            GameObject& player = s.CreateObject("Player");
            eye = &s.CreateObject("Main Camera", &player.transform());
            eye->transform().SetLocalPosition({0, 1.5f, 0});
            eye->AddComponent<platform::Camera>();
            auto hand = [&](const char* name) {
                // The empty position puts the tool at the world origin for a moment; the next line
                // replaces it with a place relative to the eye. That comes to (0.1, 1.4, 0.5) in
                // the world, about 2.7 from the padlock at (-1, 1.5, 3) and well inside the reach
                // of 4.
                GameObject& o = Drawn(s, name, {}, &eye->transform());
                o.transform().SetLocalPosition({0.1f, -0.1f, 0.5f});
                o.SetActive(false);
                return &o;
            };
            enemy = &s.CreateObject("Crone");
            enemy->AddComponent<Hunting>();
            GameObject& mainDoor = Drawn(s, "MainDoor", {0, 1.5f, 3.3f});
            mainDoor.AddComponent<platform::BoxCollider>();

            GameObject& escapeObject = s.CreateObject("FrontDoorPuzzle");
            door = &escapeObject.AddComponent<Maindoorescape>();
            door->player = &player.transform();
            door->mainDoorObject = &mainDoor;
            door->escapeSound = &escape;
            door->padlockUnlockSound = &unlock;
            door->blackoutImage = &s.CreateObject("BlackoutImage");
            door->wrongLockCountHintImage = &s.CreateObject("WrongCountHint").AddComponent<platform::Image>();
            door->padlockFailHintImage = &s.CreateObject("PadlockHint").AddComponent<platform::Image>();
            door->wireLockFailHintImage = &s.CreateObject("WireHint").AddComponent<platform::Image>();
            door->padlockObject = &Lock(s, "Padlock", {-1, 1.5f, 3});
            door->padlockLever = &Lock(s, "PadlockLever", {-1, 1.7f, 3});
            door->combinationLockObject = &Lock(s, "CombinationLock", {-0.5f, 1.5f, 3});
            door->boardObject = &Lock(s, "Board", {0, 1.5f, 3});
            // The second hammer blow is expected to remove this joint, so the board needs one to
            // begin with.
            door->boardObject->AddComponent<platform::HingeJoint>().axis = Vector3::forward();
            door->wireLockObject = &Drawn(s, "Wire1", {0.5f, 1.5f, 3});
            door->wireLock2Object = &Drawn(s, "Wire2", {1, 1.5f, 3});
            // The cut wires are created visible. The first test expects Wire1Cut to be hidden
            // while its wire is whole, so the component itself has to switch them off.
            door->brokenWireObject = &Drawn(s, "Wire1Cut", {0.5f, 1.5f, 3});
            door->brokenWire2Object = &Drawn(s, "Wire2Cut", {1, 1.5f, 3});
            door->targetObject = &Drawn(s, "Wire1Light", {0.5f, 2, 3});
            door->target2Object = &Drawn(s, "Wire2Light", {1, 2, 3});
            door->padlockKey = hand("PadlockKey");
            door->passwordItem = hand("CodePaper");
            door->boardHammer = hand("Hammer");
            door->pliers1 = hand("Pliers1");
            door->pliers2 = hand("Pliers2");
            door->doorKeyItem = hand("DoorKey");
            door->enemyObjectsToDisable = {enemy};
        });
        // Lets the component start up before a test touches it; the fixture does not set derived
        // fields such as the renderers and rigid bodies that the tests read.
        Frames(2);
    }
    // Leaves exactly the given tool active. Passing nullptr matches none of the six and so puts
    // them all away.
    void Hold(GameObject* tool) {
        for (GameObject* t : {door->padlockKey, door->passwordItem, door->boardHammer, door->pliers1, door->pliers2,
                              door->doorKeyItem})
            t->SetActive(t == tool);
        Frames(1);  // on screen from the next drawn frame
    }
    // Takes one frame per call, which counts in tests that measure time. The interaction itself
    // happens at once, with no frame run after it.
    void Use(GameObject* tool, InteractTarget target) {
        Hold(tool);
        door->HandleInteract(target);
    }
    // Opens all five locks. The board appears twice because the first blow just loosens it, and
    // the one pair of pliers serves for both wires.
    void RemoveAllLocks() {
        Use(door->padlockKey, InteractTarget::Padlock);
        Use(door->passwordItem, InteractTarget::CombinationLock);
        Use(door->boardHammer, InteractTarget::Board);
        Use(door->boardHammer, InteractTarget::Board);
        Use(door->pliers1, InteractTarget::WireLock);
        Use(door->pliers1, InteractTarget::WireLock2);
    }
    bool Shown(const platform::Image* hint) const { return hint->gameObject().activeSelf(); }
    // Counts plays by clip name: the comparison adds 1 for a match and 0 otherwise.
    int Plays(const std::string& clip) {
        int n = 0;
        for (const auto& p : engine.System<platform::AudioSystem>().plays()) n += p.clip == clip;
        return n;
    }
};

TEST(FrontDoor, LocksComeOffInAnyOrderWithTheirToolsAndTheBoardTakesTwoBlows) {
    DoorWorld w;
    Maindoorescape& d = *w.door;
    w.Use(d.pliers1, InteractTarget::WireLock2);
    EXPECT_TRUE(d.wireLock2Unlocked);
    EXPECT_FALSE(d.wireLock2Object->activeSelf());
    EXPECT_TRUE(d.brokenWire2Object->activeSelf());
    // The light over the wire turns green. The fixture supplies the light object alone, so the
    // component must have looked up its renderer.
    EXPECT_EQ(d.target2ObjectRenderer->material.color, (platform::Color{0, 1, 0, 1}));
    EXPECT_FALSE(d.brokenWireObject->activeSelf()) << "the other wire is untouched";

    w.Use(d.boardHammer, InteractTarget::Board);
    EXPECT_TRUE(d.boardFirstHit);
    EXPECT_FALSE(d.boardUnlocked);
    EXPECT_FALSE(d.boardRb->isKinematic()) << "loose, hanging on its hinge";
    EXPECT_NE(d.boardObject->GetComponent<platform::HingeJoint>(), nullptr);

    w.Use(d.padlockKey, InteractTarget::Padlock);
    EXPECT_TRUE(d.padlockUnlocked);
    EXPECT_FALSE(d.padlockRb->isKinematic());
    EXPECT_FALSE(d.padlockLeverRb->isKinematic());
    // A wire has been cut and the board struck by now, so a count of one also shows that neither
    // of those plays the padlock's sound.
    EXPECT_EQ(w.Plays("unlock"), 1);

    w.Use(d.boardHammer, InteractTarget::Board);
    // A frame runs before the hinge is looked up, so a removal that takes effect only at the end
    // of a frame is seen as well.
    w.Frames(1);
    EXPECT_TRUE(d.boardUnlocked);
    EXPECT_EQ(d.boardObject->GetComponent<platform::HingeJoint>(), nullptr) << "knocked off its hinge";

    // The second wire was cut with pliers1 above, so using pliers2 on the first wire covers the
    // crossed pairing.
    w.Use(d.pliers2, InteractTarget::WireLock);
    EXPECT_TRUE(d.wireLockUnlocked) << "either pliers cut either wire";
    w.Use(d.passwordItem, InteractTarget::CombinationLock);
    EXPECT_TRUE(d.combinationLockUnlocked);
    EXPECT_FALSE(d.combinationLockRb->isKinematic());

    // Each removed lock offers nothing more.
    for (InteractTarget t : {InteractTarget::Padlock, InteractTarget::CombinationLock, InteractTarget::Board,
                             InteractTarget::WireLock, InteractTarget::WireLock2}) {
        // The proxy is built by hand and attached to no object: its answer has to come from the
        // target type and the puzzle it points to.
        Maindoorescape::InteractableProxy proxy;
        proxy.targetType = t;
        proxy.mainDoorEscape = &d;
        EXPECT_FALSE(proxy.CanInteract()) << items::InteractTargetName(t);
    }
    // The message says that no enemy objects to disable were given. The fixture lists one, so it
    // must not appear.
    EXPECT_FALSE(w.Logged("没有指定要禁用的敌人物体"));
}

TEST(FrontDoor, AToolMustBeOnScreenAndWithinFourUnitsOfItsLockExactlyFourCounting) {
    struct Case {
        const char* name;
        Vector3 toolInHand;  // local to the eye
        Vector3 lockFromTool;
        bool held;
        bool opens;
    };
    // Each failing row breaks a single condition. The second is held and in view but 0.02 too far;
    // the third is held and 2.5 away but behind the camera; the last is near and in front but
    // inactive.
    const Case cases[] = {
        {"exactly 4 away", {0.1f, -0.1f, 0.5f}, {0, 0, 4}, true, true},
        {"just beyond 4", {0.1f, -0.1f, 0.5f}, {0, 0, 4.02f}, true, false},
        {"near but behind the eye, off screen", {0, 0, -0.5f}, {0, 0, 2.5f}, true, false},
        {"not held", {0.1f, -0.1f, 0.5f}, {0, 0, 2.5f}, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DoorWorld w;
        Maindoorescape& d = *w.door;
        d.padlockKey->transform().SetLocalPosition(c.toolInHand);
        // The lock is placed from the tool's world position, so the tool must be moved first. In
        // the first row the tool is at z 0.5 and the lock at 4.5, with x and y equal, which gives
        // a distance of exactly 4 with no rounding to tip the comparison.
        d.padlockObject->transform().SetPosition(d.padlockKey->transform().position() + c.lockFromTool);
        if (c.held) w.Hold(d.padlockKey);
        d.HandleInteract(InteractTarget::Padlock);
        EXPECT_EQ(d.padlockUnlocked, c.opens);
        // A refused use shows the padlock hint, and a successful one leaves it hidden.
        EXPECT_EQ(w.Shown(d.padlockFailHintImage), !c.opens);
    }
}

TEST(FrontDoorKey, IsFoundOnceSeenWithinTwelveOrSimplyWithinSix) {
    struct Case {
        const char* name;
        float distance;
        bool facing;
        bool found;
    };
    // The two limits differ at their edge: 12 still counts when the key is seen, while 6 does not
    // when it is unseen. The 5.95 row has the player's back turned, so nearness alone must find
    // the key.
    const Case cases[] = {
        {"seen at exactly 12", 12, true, true},
        {"unseen at 12", 12, false, false},
        {"seen just beyond 12", 12.05f, true, false},
        {"unseen under 6", 5.95f, false, true},
        {"unseen at exactly 6", 6, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test_support::SceneFixture w;
        // The locks, hints and sounds stay unset here, so the key search has to run without them.
        Maindoorescape* door = nullptr;
        GameObject* key = nullptr;
        w.Load([&](platform::Scene& s) {
            GameObject& player = s.CreateObject("Player");
            player.transform().SetPosition({0, 1.5f, 0});
            player.transform().SetEulerAngles({0, c.facing ? 0.0f : 180.0f, 0});
            // The camera sits on the player itself, at the same height as the key, so the distance
            // measured is the plain z value of the row.
            player.AddComponent<platform::Camera>();
            key = &Drawn(s, "DoorKey", {0, 1.5f, c.distance});
            door = &s.CreateObject("FrontDoorPuzzle").AddComponent<Maindoorescape>();
            door->player = &player.transform();
            door->doorKeyItem = key;
        });
        EXPECT_TRUE(key->activeSelf()) << "shown at start";
        // No interaction is sent; the key is found by the component's own work during these
        // frames.
        w.Frames(3);
        EXPECT_EQ(door->hasCollectedDoorKey, c.found);
        EXPECT_EQ(key->activeSelf(), !c.found);
        if (!c.found) continue;
        // The text reports the door key as picked up, with its distance. One entry after three
        // frames means that the pickup is not repeated.
        EXPECT_EQ(w.engine.log().Count("已拾取大门钥匙 (距离: "), 1u);
        key->SetActive(true);  // from now on the pickup system shows and hides it
        // The player is still in range, so a search that went on after the pickup would hide the
        // key again.
        w.Frames(3);
        EXPECT_TRUE(key->activeSelf());
    }
}

TEST(FrontDoor, OneHintAtATimeForFiveSecondsAfterTheLatest) {
    DoorWorld w;
    Maindoorescape& d = *w.door;
    // No tool is held in this test, so each use fails and asks for a hint.
    d.HandleInteract(InteractTarget::Padlock);
    EXPECT_TRUE(w.Shown(d.padlockFailHintImage));
    w.Frames(120);
    d.HandleInteract(InteractTarget::WireLock);
    EXPECT_TRUE(w.Shown(d.wireLockFailHintImage));
    EXPECT_FALSE(w.Shown(d.padlockFailHintImage));
    // At 60 frames a second this is 4.83 s after the second hint and 6.83 s after the first. The
    // first hint's five seconds ran out on the way, so its timer must not take the newer hint
    // down.
    w.Frames(290);
    EXPECT_TRUE(w.Shown(d.wireLockFailHintImage));
    // 310 frames in all, or 5.17 s, which is past the second hint's time.
    w.Frames(20);
    EXPECT_FALSE(w.Shown(d.wireLockFailHintImage));
    d.HandleInteract(InteractTarget::CombinationLock);  // its hint is not set: nothing shows, nothing hides
    EXPECT_FALSE(w.Shown(d.padlockFailHintImage));
}

TEST(FrontDoor, WithALockLeftTheDoorHintsAtTheCountAndWithoutTheKeyNothingHappens) {
    DoorWorld w;
    Maindoorescape& d = *w.door;
    w.RemoveAllLocks();
    // Putting one flag back leaves four of the five locks open without building a different world.
    d.wireLock2Unlocked = false;
    w.Hold(d.doorKeyItem);
    d.HandleInteract(InteractTarget::MainDoor);
    EXPECT_TRUE(w.Shown(d.wrongLockCountHintImage));
    EXPECT_FALSE(d.mainDoorInteracted);

    d.wireLock2Unlocked = true;
    w.Hold(nullptr);
    // 400 frames are 6.67 s, enough for the earlier hint to expire. If the hint shows below, the
    // use without the key must have raised it.
    w.Frames(400);
    d.HandleInteract(InteractTarget::MainDoor);
    EXPECT_FALSE(d.mainDoorInteracted);
    EXPECT_FALSE(w.Shown(d.wrongLockCountHintImage));
    EXPECT_FALSE(d.blackoutImage->activeSelf());
    EXPECT_EQ(w.Plays("escape"), 0);
}

TEST(FrontDoor, TheEscapeBlacksOutSwitchesTheEnemyOffIgnoresUsesAndLoadsSceneTwoWhenTheSoundEnds) {
    DoorWorld w;
    Maindoorescape& d = *w.door;
    w.RemoveAllLocks();
    w.Hold(d.doorKeyItem);
    d.HandleInteract(InteractTarget::MainDoor);
    EXPECT_TRUE(d.mainDoorInteracted);
    EXPECT_TRUE(d.blackoutImage->activeSelf());
    // The script on the enemy is disabled; the check is on the component, not on whether the enemy
    // object is still active.
    EXPECT_FALSE(w.enemy->GetComponent<Hunting>()->enabled());
    EXPECT_TRUE(w.Logged("已禁用敌人对象 [Crone] 上的脚本: Hunting"));

    // Without this reset the padlock would already count as open, and an ignored use could not be
    // told from one that worked.
    d.padlockUnlocked = false;  // a lock that would still answer
    w.Hold(d.padlockKey);
    d.HandleInteract(InteractTarget::Padlock);
    EXPECT_FALSE(d.padlockUnlocked) << "every use is ignored once the escape has begun";

    // Hold above has already run one frame since the escape began, so this makes 111 frames, or
    // 1.85 s. The 20 that follow bring it to 131, or 2.18 s, beyond the end of the sound.
    w.Frames(110);  // 1.85 s of the 2 s sound
    EXPECT_EQ(w.engine.scene().buildIndex(), 0);
    w.Frames(20);
    EXPECT_EQ(w.engine.scene().buildIndex(), 2);
    EXPECT_EQ(w.engine.log().Count("逃离完成，加载场景 2"), 1u);
}

}  // namespace
