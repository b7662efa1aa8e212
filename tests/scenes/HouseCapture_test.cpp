/*
 * Takes the player through captures in the real house and checks what follows: the blow, the blood
 * screen, the blackout, the next day and, after five, the end of the game. Most tests wait until
 * the player has control, play a script or call Die directly, and note in a callback the first
 * frame in which something happens. The results are read from component state and from exact log
 * lines counted over the whole run. Other tests follow held items, traps, prompts and the caption
 * over the blood, and one checks that items lie still on their furniture.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "HouseRun.h"
#include "days/DayManager.h"
#include "hunter/Crone_AI.h"
#include "items/DoorController.h"
#include "items/ItemPickupSystem.h"
#include "platform/animation/LookAtConstraint.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "player/BearTrap.h"
#include "player/BearTrapManager.h"
#include "player/PlayerDeath.h"
#include "player/PlayerMovement.h"
#include "scenes/HouseLayout.h"
#include "scenes/HouseTraps.h"
#include "scenes/Scenes.h"

using hunter::AIState;
using platform::Vector3;

namespace {

using house_scenario::kDt;
using house_scenario::kFps;

// Distance on the ground with height dropped from both points: (0, 3, 0) and (3, 0, 4) are 5
// apart.
float Flat(Vector3 a, Vector3 b) { return Vector3::Distance({a.x, 0, a.z}, {b.x, 0, b.z}); }

// The real house with the pieces a capture goes through.
struct House : house_scenario::HouseRun {
    player::PlayerDeath* death = nullptr;
    items::ItemPickupSystem* items = nullptr;
    hunter::Crone_AI* crone = nullptr;
    days::DayManager* days = nullptr;

    // A piece that is not found is left null instead of failing here. Each test therefore asserts
    // complete() first, since Blackout and BloodShown follow their pointers unchecked.
    House() : HouseRun(3) {
        platform::Scene& s = engine.scene();
        death = body ? body->GetComponent<player::PlayerDeath>() : nullptr;
        items = body ? body->GetComponent<items::ItemPickupSystem>() : nullptr;
        crone = s.FindObjectOfType<hunter::Crone_AI>(true);
        days = s.FindObjectOfType<days::DayManager>(true);
    }
    bool complete() const { return body && movement && death && items && crone && days; }

    // Compares the whole line, not a part of it, and counts from the start of the run, so lines
    // from earlier days are included.
    int Count(const std::string& text) {
        const auto& lines = engine.log().lines();
        return static_cast<int>(std::count_if(lines.begin(), lines.end(), [&](const auto& l) { return l.text == text; }));
    }
    float Blackout() const { return days->blackoutImage->color.a; }
    bool BloodShown() const { return death->bloodScreenImage->gameObject().activeSelf(); }
};

TEST(HouseCapture, SeenCloseInFrontThePlayerIsAttackedDiesAndDayTwoStartsWithBothBackAtTheirSpawns) {
    House h;
    ASSERT_TRUE(h.complete());
    ASSERT_TRUE(h.WaitForControl());
    // A door left open during the day is shut behind the black screen.
    auto* door = h.engine.scene().Find("KitchenDoor")->GetComponent<items::DoorController>();
    ASSERT_NE(door, nullptr);
    door->OpenDoor();

    // Each stays empty until its event is first seen and is then left alone, so it holds the first
    // frame and also tells whether the event happened at all.
    std::optional<double> attackAt, bloodAt, blackAt, resetAt;
    Vector3 croneAtReset, playerAtReset;
    bool croneOffAtReset = false, agentOffAtReset = false;
    // How far the player's eye is from her face: dragged in to meet it by the time the blow lands.
    ASSERT_NE(h.crone->playerHeadTransform, nullptr);
    ASSERT_NE(h.crone->headLookAtConstraint, nullptr);
    auto eyeToFace = [&] {
        return Vector3::Distance(h.crone->playerHeadTransform->position(),
                                 h.crone->headLookAtConstraint->transform().position());
    };
    // Both distances are taken in the frame of their event, since the gap is expected to shrink
    // between the attack and the blow.
    float eyeToFaceAtAttack = 0, eyeToFaceAtBlow = 0;
    ASSERT_TRUE(h.Play("capture_normal_attack.txt", 12, [&](double t) {
        if (!attackAt && h.crone->currentState == AIState::Attacking) {
            attackAt = t;
            eyeToFaceAtAttack = eyeToFace();
        }
        if (!bloodAt && h.BloodShown()) {
            bloodAt = t;
            eyeToFaceAtBlow = eyeToFace();
        }
        if (!blackAt && h.Blackout() >= 1) blackAt = t;
        // Positions and switches are copied in the frame the day changes, because the day 2
        // wake-up turns her on again and she may then walk off.
        if (!resetAt && h.days->currentDay == 2) {
            resetAt = t;
            croneAtReset = h.crone->transform().position();
            playerAtReset = h.body->transform().position();
            croneOffAtReset = !h.crone->enabled();
            agentOffAtReset = !h.crone->gameObject().GetComponent<platform::NavMeshAgent>()->enabled();
        }
        // Stopping here leaves the blood screen and the door as they were at the reset for the
        // checks below.
        return !resetAt;
    }));
    ASSERT_TRUE(attackAt) << "she never attacked";
    EXPECT_EQ(h.Count("Crone_AI: 开始普通攻击玩家！"), 1);
    ASSERT_TRUE(bloodAt);
    // The blow lands about 0.6 seconds after the attack starts, and the screen is fully black
    // about 3.5 seconds after that.
    EXPECT_NEAR(*bloodAt - *attackAt, 0.6, 0.1);
    EXPECT_GT(eyeToFaceAtAttack, 1.0f) << "she starts the lunge from her reach, not from the player's face";
    EXPECT_LT(eyeToFaceAtBlow, 0.6f) << "the blow must land with her face filling the view";
    ASSERT_TRUE(blackAt);
    EXPECT_NEAR(*blackAt - *bloodAt, 3.5, 0.1);
    ASSERT_TRUE(resetAt);
    EXPECT_FALSE(h.BloodShown());
    // Fails only for a door that is open and at rest. One still swinging shut passes, as it has
    // been asked to close.
    EXPECT_FALSE(door->IsOpen() && !door->IsDoorMoving()) << "the open door was not asked to close";
    EXPECT_GE(h.Count("【玩家死亡】关闭门: KitchenDoor"), 1);
    const auto croneSpawn = scenes::HouseLayout::HunterSpawn();
    const auto playerSpawn = scenes::HouseLayout::PlayerSpawn();
    EXPECT_LT(Flat(croneAtReset, croneSpawn.position), 0.05f);
    EXPECT_LT(Flat(playerAtReset, playerSpawn.position), 0.05f);
    EXPECT_TRUE(croneOffAtReset);
    EXPECT_TRUE(agentOffAtReset);

    // Day 2's wake-up switches her on again by her class name.
    ASSERT_TRUE(h.WaitForControl());
    EXPECT_GE(h.Count("已启用 Crone 上的 Crone_AI"), 1);
    EXPECT_TRUE(h.crone->isActiveAndEnabled());
    EXPECT_EQ(h.crone->currentState, AIState::Patrolling);
}

TEST(HouseCapture, NoPromptStaysOnScreenOverTheBloodScreenOrBetweenDays) {
    House h;
    ASSERT_TRUE(h.complete());
    ASSERT_TRUE(h.WaitForControl());
    platform::GameObject* canvas = h.engine.scene().Find("DoorCanvas");
    ASSERT_NE(canvas, nullptr);
    platform::Transform* icon = canvas->transform().Find("DoorPromptE");
    ASSERT_NE(icon, nullptr);
    platform::GameObject* prompt = &icon->gameObject();
    // promptSeen and bloodSeen guard the two negative checks, which would pass without showing
    // anything if the prompt or the blood never appeared.
    bool promptSeen = false, died = false, bloodSeen = false, promptOverBlood = false, promptInBlackout = false;
    ASSERT_TRUE(h.Play("capture_at_a_door.txt", 12, [&](double t) {
        promptSeen = promptSeen || prompt->activeInHierarchy();
        // Killed while looking straight at the door: nothing turns the view away from it.
        if (promptSeen && !died && t > 0.5) {
            // Dying by a direct call, not by her attack, keeps her from turning the view, so the
            // prompt has every reason to stay up.
            h.death->Die();
            died = true;
        }
        bloodSeen = bloodSeen || h.BloodShown();
        if (h.BloodShown() && prompt->activeInHierarchy()) promptOverBlood = true;
        if (h.Blackout() > 0.5f && prompt->activeInHierarchy()) promptInBlackout = true;
        return h.days->currentDay < 2;
    }));
    EXPECT_TRUE(promptSeen) << "the player never looked at the door";
    EXPECT_TRUE(bloodSeen);
    EXPECT_EQ(h.days->currentDay, 2);
    EXPECT_FALSE(promptOverBlood);
    EXPECT_FALSE(promptInBlackout);
}

TEST(HouseCapture, AHugeLookLeavesThePlayerFiniteAndFreeToMoveThroughACapture) {
    House h;
    ASSERT_TRUE(h.complete());
    ASSERT_TRUE(h.WaitForControl());
    platform::Transform& view = h.movement->playerCamera->transform();
    // Covers the body, the camera and the stored pitch. A NaN in the pitch would stay there, since
    // adding to NaN gives NaN again.
    auto finite = [&] {
        return h.body->transform().position().finite() && h.body->transform().rotation().finite() &&
               view.rotation().finite() && std::isfinite(h.movement->xRotation);
    };
    const Vector3 woke = h.body->transform().position();
    bool alwaysFinite = true;
    double firstNonFinite = -1;
    float walked = 0;
    ASSERT_TRUE(h.Play("capture_after_huge_look.txt", 12, [&](double t) {
        // Must come before alwaysFinite is updated: the flag is still true only in the first bad
        // frame, so just that time is kept.
        if (alwaysFinite && !finite()) firstNonFinite = t;
        alwaysFinite = alwaysFinite && finite();
        // Overwritten in each frame before 0.95 seconds, so it ends as the distance from the
        // waking place in the last of them.
        if (t < 0.95) walked = Flat(h.body->transform().position(), woke);
        return h.days->currentDay == 1;
    }));
    EXPECT_TRUE(alwaysFinite) << "first NaN at " << firstNonFinite << " s";
    EXPECT_GT(walked, 0.5f) << "walking on through the huge look";
    // The run can end by the day changing or by its 12 seconds running out, and this tells which.
    ASSERT_EQ(h.days->currentDay, 2) << "she never took the player";

    ASSERT_TRUE(h.WaitForControl());
    const Vector3 start = h.body->transform().position();
    for (int i = 0; i < kFps; ++i)
        h.engine.RunFrame(kDt, [](platform::Input& in) { in.SetKey(platform::Key::W, true); });
    EXPECT_TRUE(finite());
    EXPECT_GT(Flat(h.body->transform().position(), start), 2.0f) << "a second's walk on day 2";
}

TEST(HouseCapture, ACaptureUsesTheFirstDeathModeEvenWhenTheSceneSetsTheSecondAndTheFlagComesBack) {
    House h;
    ASSERT_TRUE(h.complete());
    // Set before the wake-up, so the flag is already on when the capture comes. The blood screen
    // then shows that the first mode was used all the same.
    h.death->useSecondDeathMode = true;
    ASSERT_TRUE(h.WaitForControl());
    bool bloodShown = false, flagHeldAfterKill = false;
    ASSERT_TRUE(h.Play("capture_normal_attack.txt", 12, [&](double) {
        if (!bloodShown && h.BloodShown()) {
            bloodShown = true;
            // Read in the first frame with blood, so a flag changed for the kill must already be
            // back by then.
            flagHeldAfterKill = h.death->useSecondDeathMode;
        }
        return !bloodShown;
    }));
    EXPECT_TRUE(bloodShown) << "the hunter's capture must show the blood screen";
    EXPECT_TRUE(flagHeldAfterKill);
    EXPECT_TRUE(h.death->useSecondDeathMode);
}

TEST(HouseCapture, APlayerUnderABedWhileSheChasesWithinTwelveUnitsIsTakenByTheCrouchAttackThroughTheWall) {
    House h;
    ASSERT_TRUE(h.complete());
    ASSERT_TRUE(h.WaitForControl());
    bool chased = false, headBlocked = false;
    std::optional<double> crouchAttackAt;
    float distanceAtAttack = 0;
    ASSERT_TRUE(h.Play("capture_crouch_attack.txt", 8, [&](double) {
        if (!chased && h.crone->currentState == AIState::ChasingPlayer) {
            chased = true;
            // She has to be chasing before the player is moved under the bed, and the move is made
            // once, in the first frame of the chase.
            h.body->transform().SetPosition({1.4f, 3.2f, 3.0f});
        }
        // Replaced in every frame, so after the run it tells whether the head was blocked in the
        // frame when the crouch attack began.
        headBlocked = h.movement->CheckHeadObstacle();
        if (h.crone->currentState == AIState::CrouchAttacking) {
            distanceAtAttack = Vector3::Distance(h.crone->transform().position(), h.body->transform().position());
            crouchAttackAt = h.engine.time().gameTime();
            return false;
        }
        return true;
    }));
    EXPECT_TRUE(chased);
    ASSERT_TRUE(crouchAttackAt) << "no crouch attack";
    EXPECT_TRUE(headBlocked);
    // The limit is half a unit above the twelve in the test's name. With the lower bound below,
    // the gap must lie between 3.5 and 12.5, out of reach of the normal attack.
    EXPECT_LE(distanceAtAttack, 12.5f);
    EXPECT_GT(distanceAtAttack, 3.5f) << "close enough for the normal attack: nothing shows the crouch attack";
    EXPECT_EQ(h.Count("Crone_AI: 开始趴下攻击玩家！（无视朝向和墙壁）"), 1);
    EXPECT_EQ(h.Count("Crone_AI: 开始普通攻击玩家！"), 0);
    // The callback stopped the run as the attack began, so the kill gets up to one more second of
    // frames to show.
    for (int i = 0; i < kFps && !h.BloodShown(); ++i) h.engine.RunFrame(kDt);
    EXPECT_TRUE(h.BloodShown()) << "the crouch attack did not kill";
}

TEST(HouseCapture, FiveCapturesEndTheGame) {
    House h;
    ASSERT_TRUE(h.complete());
    for (int day = 1; day <= 5; ++day) {
        ASSERT_TRUE(h.WaitForControl()) << "day " << day;
        // Plays until the day moves on, so the same script serves each day. The fifth capture
        // takes the counter from 5 to 6.
        ASSERT_TRUE(h.Play("capture_normal_attack.txt", 10, [&](double) { return h.days->currentDay == day; }));
        ASSERT_EQ(h.days->currentDay, day + 1) << "no capture on day " << day;
    }
    // The closing line comes some time after the last capture, so it is polled for up to 8
    // seconds.
    for (int i = 0; i < 8 * kFps && h.Count("游戏结束 - 第5天完成") == 0; ++i) h.engine.RunFrame(kDt);
    EXPECT_EQ(h.Count("游戏结束 - 第5天完成"), 1);
    EXPECT_EQ(h.Count("Crone_AI: 开始普通攻击玩家！"), 5);
    EXPECT_TRUE(h.days->gameOverPanel->activeSelf());
    EXPECT_FALSE(h.crone->enabled());
}

TEST(HouseCapture, AnItemHeldAtDeathIsDroppedAsANewCopy) {
    House h;
    ASSERT_TRUE(h.complete());
    ASSERT_TRUE(h.WaitForControl());
    platform::GameObject* lying = h.engine.scene().Find("StoreroomKeyPickup");
    ASSERT_NE(lying, nullptr);
    const items::TagItemMapping* row = h.items->FindMappingByTag("StoreroomKey");
    ASSERT_TRUE(row && row->mainItem);
    // The object shown in the hand is separate from the one lying in the world: picking up
    // destroys the world key and switches this one on, and dropping switches it off.
    platform::GameObject* hand = row->mainItem;
    ASSERT_TRUE(h.Play("capture_held_item.txt", 1.5f, [](double) { return true; }));
    ASSERT_TRUE(h.items->IsHoldingItem()) << "the key was not taken";
    EXPECT_EQ(h.items->HeldItemTag(), "StoreroomKey");
    EXPECT_TRUE(hand->activeSelf());
    EXPECT_EQ(h.engine.scene().Find("StoreroomKeyPickup"), nullptr) << "the world key was not destroyed";

    h.death->Die();
    // One frame is run so that the drop is finished before the hand and the scene are looked at.
    h.engine.RunFrame(kDt);
    EXPECT_EQ(h.Count("【玩家死亡】自动丢弃持有的物品: StoreroomKey"), 1);
    EXPECT_FALSE(h.items->IsHoldingItem());
    EXPECT_FALSE(hand->activeSelf());
    const auto copies = h.engine.scene().FindAllWithTag("StoreroomKey");
    // Exactly one object may carry the tag, so a drop that made two copies would fail. The checks
    // after it make sure that this one is the dropped copy and not the hand's object.
    ASSERT_EQ(copies.size(), 1u);
    EXPECT_NE(copies[0], hand);
    // Only the start of the name is compared, so whatever follows the prefix is accepted.
    EXPECT_TRUE(copies[0]->name().starts_with("StoreroomKeyDrop")) << copies[0]->name();
}

TEST(HouseCapture, APlayerTakenWhileCaughtInATrapWakesFreeToWalk) {
    House h;
    ASSERT_TRUE(h.complete());
    ASSERT_TRUE(h.WaitForControl());
    auto* manager = h.engine.scene().FindObjectOfType<player::BearTrapManager>();
    auto* death = h.engine.scene().FindObjectOfType<player::PlayerDeath>();
    ASSERT_TRUE(manager && death);
    h.engine.scene().Instantiate(scenes::BearTrapTemplate(), h.body->transform().position() + Vector3{0, 0, 0.25f}, {});
    // Gives the trap up to one second to catch, and stops at once when it does so that death comes
    // while the player is still held.
    for (int i = 0; i < kFps && !manager->isPlayerTrapped; ++i) h.engine.RunFrame(kDt);
    ASSERT_TRUE(manager->isPlayerTrapped) << "the trap did not catch";
    // No release key is pressed in this test, so the player can be free on day 2 only through what
    // death and the new day do.
    death->Die();
    for (int i = 0; i < 30 * kFps && h.days->currentDay == 1; ++i) h.engine.RunFrame(kDt);
    ASSERT_EQ(h.days->currentDay, 2);
    ASSERT_TRUE(h.WaitForControl());
    EXPECT_FALSE(manager->isPlayerTrapped);
    const Vector3 start = h.body->transform().position();
    // W is set again in every frame for one second. A player still held would not cover the 2
    // units asked for below.
    for (int i = 0; i < kFps; ++i)
        h.engine.RunFrame(kDt, [](platform::Input& in) { in.SetKey(platform::Key::W, true); });
    EXPECT_GT(Flat(h.body->transform().position(), start), 2.0f) << "a second's walk on day 2";
}

TEST(HouseCapture, ATrapLaidWhereThePlayerStandsCatchesThemAndHoldingFThreeSecondsWhileAimingFreesThem) {
    House h;
    ASSERT_TRUE(h.complete());
    ASSERT_TRUE(h.WaitForControl());
    auto* manager = h.engine.scene().FindObjectOfType<player::BearTrapManager>();
    ASSERT_NE(manager, nullptr);
    player::BearTrap* trap = nullptr;
    std::optional<double> caughtAt, freedAt;
    ASSERT_TRUE(h.Play("capture_trap.txt", 6, [&](double t) {
        if (!trap && t >= 1.0) {
            // Laid the way she lays them: a new top-level copy of the template, just ahead of the toes.
            platform::GameObject& o = h.engine.scene().Instantiate(
                scenes::BearTrapTemplate(), h.body->transform().position() + Vector3{0, 0, 0.25f}, {});
            // Once this is set, the condition above stays false, so a single trap is laid.
            trap = o.GetComponent<player::BearTrap>();
        }
        if (!caughtAt && manager->isPlayerTrapped) caughtAt = t;
        // Needs caughtAt first, because the flag is also false before the trap has caught anyone.
        if (caughtAt && !freedAt && !manager->isPlayerTrapped) freedAt = t;
        return true;
    }));
    ASSERT_TRUE(caughtAt) << "the trap did not catch";
    // The trap is laid at about 1.0 seconds, which leaves it roughly 0.2 seconds to catch.
    EXPECT_LT(*caughtAt, 1.2);
    ASSERT_TRUE(freedAt) << "holding F did not free";
    // F goes down at 2.0: the release takes three held seconds.
    EXPECT_NEAR(*freedAt, 5.0, 0.1);
    // One line each for disabling, restoring and rearming shows that the trap neither caught the
    // player twice nor freed them twice.
    EXPECT_EQ(h.Count("玩家移动功能已禁用"), 1);
    EXPECT_EQ(h.Count("玩家移动功能已恢复"), 1);
    EXPECT_EQ(h.Count("陷阱解除，玩家可再次被其他陷阱夹住"), 1);
    EXPECT_TRUE(h.movement->canMove);
}

}  // namespace

namespace {

TEST(HouseItems, EveryItemStaysOnItsShelfOrTableAndOnlyTheStuckScrewdriverWaitsToBeKnockedLoose) {
    House h;
    ASSERT_TRUE(h.complete());
    std::vector<std::pair<platform::GameObject*, float>> lying;
    for (const items::TagItemMapping& row : h.items->tagMappings) {
        // The world object is found by its tag plus Pickup, so a new mapping row needs an object
        // of that name, such as StoreroomKeyPickup for StoreroomKey.
        platform::GameObject* o = h.engine.scene().Find(row.tag + "Pickup");
        ASSERT_NE(o, nullptr) << row.tag;
        EXPECT_EQ(o->tag(), row.tag);
        EXPECT_TRUE(row.mainItem && row.dropItemTemplate && row.itemNameUI && row.pickupSound) << row.tag;
        // Both sides are compared, so the screwdriver must have the flag and every other item must
        // not.
        EXPECT_EQ(row.requireNonKinematic, row.tag == "Screwdriver");
        // Heights are noted before the wake-up runs and compared after it, so an item that dropped
        // more than 0.05 units in that time is reported by name.
        lying.emplace_back(o, o->transform().position().y);
    }
    EXPECT_EQ(lying.size(), 11u);
    ASSERT_TRUE(h.WaitForControl());
    for (auto [o, y] : lying) EXPECT_NEAR(o->transform().position().y, y, 0.05f) << o->name() << " fell";
}

// What gave the player away is said over the blood screen, and taken down before the next day.
TEST(HouseCapture, TheBloodScreenSaysWhatGaveThePlayerAway) {
    House h;
    ASSERT_TRUE(h.complete());
    ASSERT_TRUE(h.WaitForControl());
    platform::GameObject* line = h.engine.scene().Find("CaptureCaptionText");
    // Find returning null stands for a hidden caption here, which is why the callback looks it up
    // again in each frame instead of keeping a pointer.
    ASSERT_EQ(line, nullptr) << "hidden while nothing has happened";
    std::string told;
    ASSERT_TRUE(h.Play("capture_normal_attack.txt", 12, [&](double) {
        platform::GameObject* shown = h.engine.scene().Find("CaptureCaptionText");
        // Copied only while the blood is up and replaced each time, so it ends as the last text
        // shown over the blood.
        if (shown && h.BloodShown()) told = shown->GetComponent<platform::Text>()->text;
        return h.days->currentDay == 1;
    }));
    // The caption carries both languages at once, so the Chinese words and the English ones are
    // looked for in the same text.
    EXPECT_NE(told.find("米外看见了你"), std::string::npos) << told;
    EXPECT_NE(told.find("saw you at 2 m"), std::string::npos) << told;
    ASSERT_TRUE(h.WaitForControl(10));
    EXPECT_EQ(h.engine.scene().Find("CaptureCaptionText"), nullptr) << "gone when the next day hands over";
}

}  // namespace
