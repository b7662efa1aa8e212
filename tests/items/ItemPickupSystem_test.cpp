/*
 * Tests picking up, dropping and swapping tagged items found by a bundle of rays from the player's
 * eye. Each frame the system casts its rays, matches the tag of what they hit against its table of
 * rows, and shows that row's name label; E or the touch button then takes the target, and Space
 * throws a new copy from the drop point. The object in the hand and the object in the world are
 * separate: a pickup destroys the world object and shows the row's hand object, and a drop does
 * the reverse with a template. PickupWorld builds all of this in Load, so its flags and its
 * furnish hook must be set before that call.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "items/ItemPickupSystem.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/internal/AudioSystem.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "support/SceneFixture.h"

namespace {

using platform::GameObject;
using platform::Key;
using platform::Vector3;
using items::ItemPickupSystem;

constexpr int kItemLayer = 8;

GameObject& Box(platform::Scene& s, const std::string& name, const std::string& tag, Vector3 at, Vector3 size,
                int layer = kItemLayer) {
    GameObject& o = s.CreateObject(name);
    o.SetTag(tag);
    o.SetLayer(layer);
    o.transform().SetPosition(at);
    o.AddComponent<platform::BoxCollider>().SetSize(size);
    return o;
}

// The player stands at the origin looking along +Z from an eye at 1 m; world
// items sit in front of it. Each row's drop template makes a tagged box with a
// rigid body so that dropped copies can be told apart and seen to fly.
struct PickupWorld : test_support::SceneFixture {
    ItemPickupSystem* system = nullptr;
    GameObject* eye = nullptr;
    GameObject* dropPoint = nullptr;
    platform::AudioClip keySound{"key_pickup", 8000, std::vector<float>(800, 0.1f)};
    platform::AudioClip hammerSound{"hammer_pickup", 8000, std::vector<float>(800, 0.1f)};
    // The function runs for each copy made. Loose is static, so it needs nothing from the world,
    // and the prefabs are members because the table rows keep pointers to them.
    platform::Prefab keyCopy{"KeyDrop", [](GameObject& o) { Loose(o, "key"); }};
    platform::Prefab hammerCopy{"HammerDrop", [](GameObject& o) { Loose(o, "hammer"); }};
    // Adds a test's own objects. It runs last in Load, when the system and both rows exist, so it
    // can also change their settings.
    std::function<void(platform::Scene&, PickupWorld&)> furnish;
    bool pc = true;
    bool withOrigin = true;

    static void Loose(GameObject& o, const std::string& tag) {
        o.SetTag(tag);
        o.SetLayer(kItemLayer);
        o.AddComponent<platform::BoxCollider>().SetSize({0.2f, 0.2f, 0.2f});
        // Without gravity a dropped copy does not fall, so its movement along the view comes from
        // the drop impulse.
        o.AddComponent<platform::Rigidbody>().SetUseGravity(false);
    }

    void Load() {
        SceneFixture::Load([this](platform::Scene& s) {
            GameObject& player = s.CreateObject("Player");
            player.SetTag("Player");
            eye = &s.CreateObject("Eye", &player.transform());
            eye->transform().SetLocalPosition({0, 1, 0});
            dropPoint = &s.CreateObject("DropPoint", &eye->transform());
            dropPoint->transform().SetLocalPosition({0, 0, 0.5f});
            system = &player.AddComponent<ItemPickupSystem>();
            system->usePCControls = pc;
            // Left unset when withOrigin is false, which is what the test for the missing origin
            // relies on.
            if (withOrigin) system->raycastOrigin = &eye->transform();
            system->dropPosition = &dropPoint->transform();
            for (const char* w : {"PickupIcon", "PickupButton", "DropButton", "PcPickup", "PcDrop"}) s.CreateObject(w);
            system->pickupIcon = s.Find("PickupIcon");
            system->pickupButton = s.Find("PickupButton");
            system->dropButton = s.Find("DropButton");
            system->pcPickupButton = s.Find("PcPickup");
            system->pcDropIcon = s.Find("PcDrop");
            // The order counts: key becomes row 0, which the loose-object test addresses by index.
            AddRow(s, "key", &keyCopy, &keySound);
            AddRow(s, "hammer", &hammerCopy, &hammerSound);
            if (furnish) furnish(s, *this);
        });
    }

    void AddRow(platform::Scene& s, const std::string& tag, const platform::Prefab* copy,
                const platform::AudioClip* sound) {
        items::TagItemMapping row;
        row.tag = tag;
        // The hand object gets a name but not the tag, so a search by tag finds only objects lying
        // in the world.
        row.mainItem = &s.CreateObject(tag + "InHand", &eye->transform());
        row.dropItemTemplate = copy;
        row.itemNameUI = &s.CreateObject(tag + "Label");
        row.pickupSound = sound;
        system->tagMappings.push_back(row);
    }

    void Frame(std::function<void(platform::Input&)> feed = {}) {
        engine.RunFrame(1.0f / 60, [&](platform::Input& in) {
            // An empty std::function throws when called, so frames without input must skip it.
            if (feed) feed(in);
        });
    }
    // Press and release take a frame each, so the system sees one fresh press and a second Tap is
    // not read as a held key.
    void Tap(Key key) {
        Frame([&](platform::Input& in) { in.SetKey(key, true); });
        Frame([&](platform::Input& in) { in.SetKey(key, false); });
    }
    // The lookup result is dereferenced at once, so the tag must have a row, here key or hammer.
    GameObject& Hand(const std::string& tag) { return *system->FindMappingByTag(tag)->mainItem; }
    GameObject* Label(const std::string& tag) { return system->FindMappingByTag(tag)->itemNameUI; }
    int CountTagged(const std::string& tag) { return static_cast<int>(engine.scene().FindAllWithTag(tag).size()); }
    int Plays(const std::string& clip) {
        int n = 0;
        for (const auto& p : engine.System<platform::AudioSystem>().plays()) n += p.clip == clip;
        return n;
    }
};

TEST(ItemPickup, EPicksUpTheTargetAndSpaceThrowsANewCopyForward) {
    PickupWorld w;
    w.furnish = [](platform::Scene& s, PickupWorld&) { Box(s, "Key", "key", {0, 1, 3}, {0.3f, 0.3f, 0.3f}); };
    w.Load();
    // One frame is enough for the rays to find the key; E acts only on a target already found.
    w.Frame();
    ASSERT_EQ(w.system->currentTag, "key");
    EXPECT_TRUE(w.Label("key")->activeSelf());

    w.Tap(Key::E);
    EXPECT_TRUE(w.system->isHoldingItem);
    EXPECT_EQ(w.system->heldItemTag, "key");
    EXPECT_TRUE(w.Hand("key").activeSelf());
    EXPECT_EQ(w.CountTagged("key"), 0) << "the world object is destroyed";
    EXPECT_FALSE(w.Label("key")->activeSelf());
    EXPECT_EQ(w.Plays("key_pickup"), 1);

    w.Tap(Key::Space);
    EXPECT_FALSE(w.system->isHoldingItem);
    EXPECT_EQ(w.system->heldItemTag, "");
    EXPECT_FALSE(w.Hand("key").activeSelf());
    auto copies = w.engine.scene().FindAllWithTag("key");
    ASSERT_EQ(copies.size(), 1u);
    // Measured after the Tap's release frame. Ten more frames are about 0.17 s, so a gain of over
    // 0.3 needs a real push and not just a copy placed ahead of the eye.
    const float z0 = copies[0]->transform().position().z;
    for (int i = 0; i < 10; ++i) w.Frame();
    EXPECT_GT(copies[0]->transform().position().z, z0 + 0.3f) << "the drop impulse pushes along the view";
}

TEST(ItemPickup, EAndSpaceInOneFramePickUpAndDropAgainAtOnce) {
    PickupWorld w;
    w.furnish = [](platform::Scene& s, PickupWorld&) { Box(s, "Key", "key", {0, 1, 3}, {0.3f, 0.3f, 0.3f}); };
    w.Load();
    w.Frame();
    // Kept only to compare addresses. The pickup destroys this object, so the pointer must not be
    // followed afterwards.
    GameObject* original = w.engine.scene().FindWithTag("key");
    // The pickup is handled before the drop. In the other order Space would find empty hands and
    // the key would still be held at the end of the frame.
    w.Frame([](platform::Input& in) {
        in.SetKey(Key::E, true);
        in.SetKey(Key::Space, true);
    });
    EXPECT_FALSE(w.system->isHoldingItem);
    EXPECT_FALSE(w.Hand("key").activeSelf());
    auto keys = w.engine.scene().FindAllWithTag("key");
    ASSERT_EQ(keys.size(), 1u);
    EXPECT_NE(keys[0], original) << "what lies in the world is a new copy";
}

TEST(ItemPickup, SwapLeavesTheOldItemAsACopyAndTakesTheNewWithItsSound) {
    PickupWorld w;
    w.furnish = [](platform::Scene& s, PickupWorld&) {
        Box(s, "Key", "key", {0, 1, 3}, {0.3f, 0.3f, 0.3f});
        // Parked 20 units to the side, out of the rays' way, until the key has been taken.
        Box(s, "Hammer", "hammer", {20, 1, 3}, {0.3f, 0.3f, 0.3f});
    };
    w.Load();
    w.Frame();
    w.Tap(Key::E);
    ASSERT_EQ(w.system->heldItemTag, "key");
    w.engine.scene().Find("Hammer")->transform().SetPosition({0, 1, 3});
    w.Frame();
    ASSERT_EQ(w.system->currentTag, "hammer");
    w.Tap(Key::E);
    EXPECT_TRUE(w.system->isHoldingItem);
    EXPECT_EQ(w.system->heldItemTag, "hammer");
    EXPECT_TRUE(w.Hand("hammer").activeSelf());
    EXPECT_FALSE(w.Hand("key").activeSelf());
    EXPECT_EQ(w.Plays("hammer_pickup"), 1);
    // The one key in the world carries the template's name with the clone suffix, so it is the
    // copy left by the swap and not the object first picked up.
    auto keys = w.engine.scene().FindAllWithTag("key");
    ASSERT_EQ(keys.size(), 1u);
    EXPECT_EQ(keys[0]->name(), "KeyDrop(Clone)");
}

TEST(ItemPickup, KeysWithoutTargetOrItemDoNothingAndTouchSchemeIgnoresKeys) {
    PickupWorld w;
    w.Load();
    // Neither key has anything to work on: no item was furnished, so there is no target to take
    // and nothing to drop.
    w.Tap(Key::E);
    w.Tap(Key::Space);
    EXPECT_FALSE(w.system->isHoldingItem);
    EXPECT_TRUE(w.engine.scene().FindAllWithTag("key").empty());

    PickupWorld touch;
    touch.pc = false;
    touch.furnish = [](platform::Scene& s, PickupWorld&) { Box(s, "Key", "key", {0, 1, 3}, {0.3f, 0.3f, 0.3f}); };
    touch.Load();
    touch.Frame();
    EXPECT_TRUE(touch.system->pickupIcon->activeSelf());
    EXPECT_FALSE(touch.system->pickupButton->activeSelf()) << "the button trails the target by a frame";
    touch.Frame();
    EXPECT_TRUE(touch.system->pickupButton->activeSelf());
    EXPECT_FALSE(touch.system->pcPickupButton->activeSelf());
    // The item is targeted, so only the control scheme can be why E does nothing. The direct call
    // below stands for a tap on the touch button and does pick it up.
    touch.Tap(Key::E);
    EXPECT_FALSE(touch.system->isHoldingItem);
    touch.system->OnPickupButtonClick();
    EXPECT_TRUE(touch.system->isHoldingItem);
    touch.Frame();
    EXPECT_TRUE(touch.system->dropButton->activeSelf());
    EXPECT_FALSE(touch.system->pcDropIcon->activeSelf());
}

TEST(ItemPickup, OuterRayFindsAnItemBehindAWallHitByTheCentreRay) {
    PickupWorld w;
    w.furnish = [](platform::Scene& s, PickupWorld& world) {
        // At 10 degrees an outer ray is about 0.34 off centre at the wall, clear of its half width
        // of 0.05, and about 0.51 off at the key's front face, well within its half width of 1.
        world.system->raycastWidth = 10;
        Box(s, "Wall", "Untagged", {0, 1, 2}, {0.1f, 0.1f, 0.1f});
        Box(s, "Key", "key", {0, 1, 3}, {2, 2, 0.2f});
    };
    w.Load();
    w.Frame();
    platform::RaycastHit centre;
    // Repeats the centre ray to prove the premise: it does stop at the wall, so the key can only
    // have been found by another ray.
    ASSERT_TRUE(platform::Physics::Raycast({0, 1, 0}, {0, 0, 1}, centre, 5, 1 << kItemLayer));
    ASSERT_EQ(centre.gameObject()->name(), "Wall");
    EXPECT_EQ(w.system->currentTag, "key");
}

TEST(ItemPickup, RaysAreTriedInTheirFixedOrder) {
    // One small item on each of two rays: the earlier ray's item is the target.
    struct Case {
        int first, second;
    };
    // Indices count from 0, with the centre ray at 0, while the failure text counts from 1. Each
    // pair puts one item on either ray, and the lower index must win.
    for (Case c : {Case{1, 3}, Case{2, 4}, Case{4, 5}, Case{5, 6}, Case{6, 7}, Case{7, 8}, Case{3, 8}}) {
        PickupWorld w;
        w.furnish = [&](platform::Scene& s, PickupWorld& world) {
            world.system->raycastWidth = 10;
            world.system->raycastOrigin = &world.eye->transform();
            // RayDirections works from the width and the origin, so both are set before it is
            // called.
            auto dirs = world.system->RayDirections();
            // The item that should lose is created first, so creation order cannot explain the
            // other one winning. At 3 units a 0.1 box spans about 2 degrees, small beside the
            // 10-degree spread.
            Box(s, "Later", "hammer", Vector3{0, 1, 0} + dirs[c.second] * 3, {0.1f, 0.1f, 0.1f});
            Box(s, "Earlier", "key", Vector3{0, 1, 0} + dirs[c.first] * 3, {0.1f, 0.1f, 0.1f});
        };
        w.Load();
        w.Frame();
        EXPECT_EQ(w.system->currentTag, "key") << "rays " << c.first + 1 << " and " << c.second + 1;
    }
    // The directions themselves: +w about right dips the view, +w about up turns it right.
    PickupWorld w;
    w.Load();
    w.system->raycastWidth = 10;
    auto dirs = w.system->RayDirections();
    EXPECT_LT(dirs[1].y, -0.1f);
    EXPECT_GT(dirs[2].y, 0.1f);
    EXPECT_GT(dirs[3].x, 0.1f);
    EXPECT_LT(dirs[4].x, -0.1f);
    // Whichever way an outer ray leans, the diagonal ones included, its full angle from the centre
    // ray is the width itself.
    for (int i = 1; i < 9; ++i) EXPECT_NEAR(Vector3::Angle(dirs[0], dirs[i]), 10, 0.01f) << i;
}

TEST(ItemPickup, LooseObjectIsTargetedOnlyOnceKnockedLooseAndAfterTheDelay) {
    PickupWorld w;
    w.furnish = [](platform::Scene& s, PickupWorld& world) {
        // Row 0 is the key's, the tag of both objects below. One has a kinematic body and the
        // other has none, the two ways of failing the rule.
        world.system->tagMappings[0].requireNonKinematic = true;
        GameObject& vase = Box(s, "Vase", "key", {0, 1, 3}, {0.3f, 0.3f, 0.3f});
        auto& body = vase.AddComponent<platform::Rigidbody>();
        body.SetKinematic(true);
        body.SetUseGravity(false);
        Box(s, "Fixed", "key", {30, 1, 3}, {0.3f, 0.3f, 0.3f});
    };
    w.Load();
    // Half a second is well over the 0.2 s delay, so the delay cannot be what keeps the vase from
    // being a target.
    for (int i = 0; i < 30; ++i) w.Frame();
    EXPECT_EQ(w.system->currentTargetItem, nullptr) << "a kinematic object is never a target";

    GameObject* vase = w.engine.scene().Find("Vase");
    vase->GetComponent<platform::Rigidbody>()->SetKinematic(false);
    w.Frame();
    const float firstSeen = platform::Time::time();
    EXPECT_EQ(w.system->currentTargetItem, nullptr) << "not in the frame it is first seen loose";
    int frames = 0;
    // The cap of 60 frames ends the loop if the vase is never accepted, and the check below then
    // fails instead of hanging.
    while (!w.system->currentTargetItem && frames < 60) {
        w.Frame();
        ++frames;
    }
    EXPECT_EQ(w.system->currentTargetItem, vase);
    EXPECT_GE(platform::Time::time(), firstSeen + 0.2f - 1e-4f);
    // The delay is only noticed on a frame. 0.2 s is 12 frames, and rounding may push it to the
    // 13th at 0.217 s, which the allowance of one and a half frames, up to 0.225 s, still covers.
    EXPECT_LT(platform::Time::time(), firstSeen + 0.2f + 1.5f / 60);

    // Swaps the loose vase for the object without a body and again waits far longer than the
    // delay.
    vase->transform().SetPosition({60, 1, 3});
    w.engine.scene().Find("Fixed")->transform().SetPosition({0, 1, 3});
    for (int i = 0; i < 30; ++i) w.Frame();
    EXPECT_EQ(w.system->currentTargetItem, nullptr) << "an object with no rigid body is never a target";
}

TEST(ItemPickup, OneNameLabelAtATimeHiddenOnceTheViewMovesOff) {
    PickupWorld w;
    w.furnish = [](platform::Scene& s, PickupWorld&) { Box(s, "Key", "key", {0, 1, 3}, {0.3f, 0.3f, 0.3f}); };
    w.Load();
    w.Frame();
    EXPECT_TRUE(w.Label("key")->activeSelf());
    EXPECT_FALSE(w.Label("hammer")->activeSelf());
    // The same object under a new tag: the label follows the row matched in this frame, so the old
    // one must be hidden as the new one appears.
    w.engine.scene().Find("Key")->SetTag("hammer");
    w.Frame();
    EXPECT_FALSE(w.Label("key")->activeSelf());
    EXPECT_TRUE(w.Label("hammer")->activeSelf());
    // Turns the eye a quarter round to face along x, away from the box. With no target, the label
    // is hidden and the system forgets it.
    w.eye->transform().SetLocalEulerAngles({0, 90, 0});
    w.Frame();
    EXPECT_FALSE(w.Label("hammer")->activeSelf());
    EXPECT_EQ(w.system->currentItemNameUI, nullptr);
}

TEST(ItemPickup, WithoutRayOriginOneErrorAndNothingEachFrame) {
    PickupWorld w;
    w.withOrigin = false;
    w.furnish = [](platform::Scene& s, PickupWorld&) { Box(s, "Key", "key", {0, 1, 3}, {0.3f, 0.3f, 0.3f}); };
    w.Load();
    for (int i = 0; i < 5; ++i) w.Frame();
    w.Tap(Key::E);
    // Seven frames have run, two of them with E, and the message about the unset ray origin is
    // there once, so it is not repeated each frame. The key lies straight ahead, so only the
    // missing origin keeps it from being targeted.
    EXPECT_EQ(w.engine.log().Count("【物品拾取系统】射线起点 (raycastOrigin) 未设置！"), 1u);
    EXPECT_FALSE(w.system->isHoldingItem);
    EXPECT_EQ(w.system->currentTargetItem, nullptr);
}

}  // namespace
