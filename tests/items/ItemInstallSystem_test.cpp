/*
 * Checks the spot where a held item is installed: OnInteract either swaps the fuse in the hand for
 * the installed one and empties the pickup system, or shows a tip for a while. A test sets the
 * world's flags, calls Load to build the scene and run one frame, optionally calls Hold, and then
 * uses the spot.
 */
#include <gtest/gtest.h>

#include <string>

#include "items/ItemInstallSystem.h"
#include "items/ItemPickupSystem.h"
#include "platform/physics/BoxCollider.h"
#include "platform/ui/Image.h"
#include "support/SceneFixture.h"

namespace {

using platform::GameObject;
using items::ItemInstallSystem;

// A fuse box waiting for its fuse: the player's pickup system holds (or not)
// the fuse's hand object; the installed fuse and the tip start hidden.
struct InstallWorld : test_support::SceneFixture {
    ItemInstallSystem* spot = nullptr;
    items::ItemPickupSystem* hands = nullptr;
    GameObject* fuseInHand = nullptr;
    GameObject* installedFuse = nullptr;
    platform::Image* tip = nullptr;
    // Both flags are read while the scene is built, so they must be set before Load is called.
    bool triggerCollider = false;
    bool withPickupSystem = true;

    // Hides the fixture's Load, hence the qualified call inside. Building here and not in a
    // constructor leaves room to set the flags first.
    void Load() {
        SceneFixture::Load([this](platform::Scene& s) {
            GameObject& player = s.CreateObject("Player");
            hands = &player.AddComponent<items::ItemPickupSystem>();
            hands->raycastOrigin = &player.transform();
            fuseInHand = &s.CreateObject("FuseInHand", &player.transform());
            fuseInHand->SetActive(false);
            installedFuse = &s.CreateObject("InstalledFuse");
            tip = &s.CreateObject("FuseTip").AddComponent<platform::Image>();
            GameObject& box = s.CreateObject("FuseBox");
            box.AddComponent<platform::BoxCollider>().SetTrigger(triggerCollider);
            spot = &box.AddComponent<ItemInstallSystem>();
            spot->requiredHeldItem = fuseInHand;
            spot->installTargetObj = installedFuse;
            if (withPickupSystem) spot->itemPickupSystem = hands;
            spot->installTipImage = tip;
        });
        Frames(1);
    }
    // Puts the fuse in the hand without a real pickup by setting the three things that make up
    // holding: the visible hand object, the flag and the tag. A successful install clears all
    // three.
    void Hold() {
        fuseInHand->SetActive(true);
        hands->isHoldingItem = true;
        hands->heldItemTag = "Fuse";
    }
    bool TipShown() const { return tip->gameObject().activeSelf(); }
};

TEST(ItemInstall, WithTheItemInHandItIsInstalledAndTheHandsAreEmpty) {
    InstallWorld w;
    w.Load();
    EXPECT_FALSE(w.installedFuse->activeSelf()) << "hidden until installed";
    w.Hold();
    w.spot->OnInteract();
    EXPECT_TRUE(w.installedFuse->activeSelf());
    EXPECT_FALSE(w.fuseInHand->activeSelf());
    EXPECT_FALSE(w.hands->isHoldingItem);
    EXPECT_EQ(w.hands->heldItemTag, "");
    EXPECT_FALSE(w.spot->CanInteract()) << "installed once, never again";
    EXPECT_TRUE(w.Logged("[安装成功] 已隐藏指定物品：FuseInHand | 已显示安装物体：InstalledFuse"));
    EXPECT_FALSE(w.TipShown());
}

TEST(ItemInstall, WithoutTheItemTheTipShowsForFiveSecondsFromTheLatestTry) {
    InstallWorld w;
    w.Load();
    w.spot->OnInteract();
    EXPECT_TRUE(w.TipShown());
    EXPECT_TRUE(w.Logged("[安装失败] 请手持并显示指定物品：FuseInHand"));
    EXPECT_FALSE(w.installedFuse->activeSelf());
    EXPECT_TRUE(w.spot->CanInteract());

    w.Frames(180);  // 3 s, then try again
    w.spot->OnInteract();
    // By now 470 frames, or 7.83 s, have passed since the first try, so a tip timed from that try
    // would be long gone. The 20 frames below bring the second try to 5.17 s.
    w.Frames(290);  // 4.83 s after the second try
    EXPECT_TRUE(w.TipShown()) << "the second try restarted the full time";
    w.Frames(20);
    EXPECT_FALSE(w.TipShown());
}

TEST(ItemInstall, AMissingReferenceIsNamedTheSpotSwitchedOffAndUsesChangeNothing) {
    InstallWorld w;
    w.withPickupSystem = false;
    w.Load();
    EXPECT_TRUE(w.Logged("[安装脚本] FuseBox 未配置【itemPickupSystem】！请拖入玩家身上的拾取系统"));
    EXPECT_FALSE(w.spot->enabled());
    // The fuse is held, so the missing pickup system is the only reason the use does nothing. The
    // hand keeps the fuse and no tip appears.
    w.Hold();
    w.spot->OnInteract();
    EXPECT_FALSE(w.installedFuse->activeSelf());
    EXPECT_TRUE(w.fuseInHand->activeSelf());
    EXPECT_FALSE(w.TipShown());
}

TEST(ItemInstall, ATriggerColliderIsWarnedAbout) {
    InstallWorld w;
    w.triggerCollider = true;
    w.Load();
    // The message says the collider must not be a trigger. It is a warning only: it comes once and
    // the spot stays enabled, unlike with a missing reference.
    EXPECT_EQ(w.engine.log().Count("[安装脚本] FuseBox 的碰撞体不能是触发器"), 1u);
    EXPECT_TRUE(w.spot->enabled());
}

}  // namespace
