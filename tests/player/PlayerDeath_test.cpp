/*
 * Plays deaths through a real day cycle and checks what is reset and when. Die() acts at once on
 * the picture, the controls and the held item; the capture then shows for 2 s, the screen fades to
 * black, and behind it doors, enemies and player are put back before the next day starts.
 * DeathWorld builds the house, and its tests step time in fixed frames and read objects and log
 * lines. A death counts only while no blackout shows, so each test first waits for the wake-up to
 * end.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "days/DayManager.h"
#include "items/DoorController.h"
#include "items/ItemPickupSystem.h"
#include "platform/animation/Animation.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "player/PlayerDeath.h"
#include "support/SceneFixture.h"

namespace {

using platform::GameObject;
using platform::Vector3;
using player::PlayerDeath;

// The times passed to Run are multiples of this: 1.9 s is 38 frames and 0.85 s is 17.
constexpr float kDt = 0.05f;

struct Controller : platform::Behaviour {};
struct EnemyBrain : platform::Behaviour {};

// A day cycle without title cards or wake-up clip (a day starts 2.5 s after
// its call), a player holding a key, two doors and three enemies.
struct DeathWorld : test_support::SceneFixture {
    days::DayManager* days = nullptr;
    PlayerDeath* death = nullptr;
    items::ItemPickupSystem* pickup = nullptr;
    platform::Image* blood = nullptr;
    platform::Animation* cameraAnim = nullptr;
    GameObject* player = nullptr;
    GameObject* spawn = nullptr;
    std::vector<GameObject*> enemies, enemySpawns;
    std::vector<items::DoorController*> doors;
    // Only the dropped copy gets the tag; the item in the hand has none. Counting objects tagged
    // "key" therefore counts drops. The mapping keeps this member's address, so a DeathWorld must
    // stay where it is after Load.
    platform::Prefab keyCopy{"KeyDrop", [](GameObject& o) { o.SetTag("key"); }};
    // How many enemies get an AI script. Load reads it, so a test has to change it before calling
    // Load.
    int aiCount = 3;

    void Load() {
        // Qualified because this Load hides the one in the base class.
        SceneFixture::Load([this](platform::Scene& s) {
            GameObject& canvas = s.CreateObject("Canvas");
            canvas.AddComponent<platform::Canvas>();
            GameObject& blackout = s.CreateObject("Blackout", &canvas.transform());
            GameObject& bloodObject = s.CreateObject("Blood", &canvas.transform());
            blood = &bloodObject.AddComponent<platform::Image>();
            bloodObject.SetActive(false);

            days = &s.CreateObject("DayManager").AddComponent<days::DayManager>();
            days->blackoutImage = &blackout.AddComponent<platform::Image>();
            spawn = &s.CreateObject("PlayerSpawn");
            spawn->transform().SetPosition({1, 0, 1});
            days->spawnPoint = &spawn->transform();

            player = &s.CreateObject("Player");
            player->SetTag("Player");
            days->playerBody = player;
            days->playerMovementScript = &player->AddComponent<Controller>();
            GameObject& camera = s.CreateObject("Camera", &player->transform());
            cameraAnim = &camera.AddComponent<platform::Animation>();
            // Without this the death clip could start with the scene, and IsPlaying would prove
            // nothing about Die().
            cameraAnim->playAutomatically = false;
            cameraAnim->AddClip(platform::AnimationClip("PlayerDie", 2));
            pickup = &player->AddComponent<items::ItemPickupSystem>();
            pickup->raycastOrigin = &camera.transform();
            items::TagItemMapping key;
            key.tag = "key";
            key.mainItem = &s.CreateObject("KeyInHand", &camera.transform());
            key.dropItemTemplate = &keyCopy;
            pickup->tagMappings.push_back(key);

            death = &player->AddComponent<PlayerDeath>();
            death->dayManager = days;
            death->bloodScreenImage = blood;
            death->playerCameraAnim = cameraAnim;
            death->playerCameraTransform = &camera.transform();
            death->playerBodyTransform = &player->transform();
            for (int i = 0; i < 3; ++i) {
                GameObject& enemy = s.CreateObject("Enemy" + std::to_string(i));
                // Each enemy has its own start and its own home: enemy 1 goes from (11, 0, 0) to
                // (-6, 0, 3). A mix-up between pairs would show.
                enemy.transform().SetPosition({10.0f + i, 0, 0});
                GameObject& home = s.CreateObject("EnemySpawn" + std::to_string(i));
                home.transform().SetPosition({-5.0f - i, 0, 3});
                home.transform().SetEulerAngles({0, 45, 0});
                enemies.push_back(&enemy);
                enemySpawns.push_back(&home);
                death->enemyTransforms.push_back(&enemy.transform());
                death->enemySpawnPoints.push_back(&home.transform());
                // A lower aiCount leaves the script list shorter than the transform and spawn
                // lists, which is the uneven setup one test needs.
                if (i < aiCount) death->enemyAIScripts.push_back(&enemy.AddComponent<EnemyBrain>());
            }
            for (const char* name : {"BedroomDoor", "KitchenDoor"}) {
                GameObject& o = s.CreateObject(name);
                o.AddComponent<platform::Animation>().playAutomatically = false;
                auto& door = o.AddComponent<items::DoorController>();
                // The kitchen door swings slowly enough to be caught moving by the reset.
                door.openAnimation = platform::AnimationClip("DoorOpen", doors.empty() ? 0.5f : 20.0f);
                door.closeAnimation = platform::AnimationClip("DoorClose", 0.5f);
                doors.push_back(&door);
            }
        });
    }
    // Rounds to the nearest frame; plain truncation could lose one when the division lands just
    // under a whole number.
    void Run(float seconds) { Frames(static_cast<int>(seconds / kDt + 0.5f), kDt); }
    float blackout() const { return days->blackoutImage->color.a; }
    // Sets the held state directly, without a pickup. The visible item, the flag and the tag
    // belong together and have to agree.
    void HoldKey() {
        pickup->FindMappingByTag("key")->mainItem->SetActive(true);
        pickup->isHoldingItem = true;
        pickup->heldItemTag = "key";
    }
};

TEST(PlayerDeath, ShowsTheCaptureThenResetsTheHouseBehindTheBlackScreenAndStartsTheNextDay) {
    DeathWorld w;
    w.Load();
    // The day starts 2.5 s after its call, so 3 s also leaves time for the black screen to clear.
    w.Run(3);
    ASSERT_LE(w.blackout(), 0.01f) << "day 1 is under way";
    w.HoldKey();
    w.doors[0]->OpenDoor();
    // Lets the 0.5 s swing of the first door finish. The second is opened afterwards and is 0.1 s
    // into its 20 s swing at the death, so one door is open and still, the other moving.
    w.Run(1);
    w.doors[1]->OpenDoor();
    w.Run(0.1f);
    ASSERT_TRUE(w.doors[1]->IsDoorMoving());
    // Moves the player away from the spawn at (1, 0, 1), so that the position check after the
    // reset means something.
    w.player->transform().SetPosition({4, 0, 4});

    w.death->Die();
    // No frame has run since Die(), so everything checked down to the log line must happen inside
    // the call itself.
    EXPECT_TRUE(w.blood->gameObject().activeSelf());
    EXPECT_EQ(w.blood->color.a, 1);
    EXPECT_TRUE(w.cameraAnim->IsPlaying("PlayerDie"));
    EXPECT_FALSE(w.days->playerMovementScript->enabled());
    EXPECT_FALSE(w.pickup->isHoldingItem);
    EXPECT_EQ(w.engine.scene().FindAllWithTag("key").size(), 1u) << "the held key is dropped as a new copy";
    EXPECT_TRUE(w.Logged("【玩家死亡】自动丢弃持有的物品: key"));

    w.Run(1.9f);
    EXPECT_EQ(w.blackout(), 0) << "the capture shows for 2 s";
    EXPECT_EQ(w.days->currentDay, 1);
    w.Run(0.85f);
    // 2.75 s after the death, so about 0.75 s into the fade that follows the 2 s capture; half
    // black is expected.
    EXPECT_NEAR(w.blackout(), 0.5f, 0.1f);
    w.Run(0.9f);
    // At 3.65 s the fade is complete and the reset has run. The later tests wait 3.6 s for the
    // same reason.
    EXPECT_EQ(w.days->currentDay, 2);
    EXPECT_FALSE(w.blood->gameObject().activeSelf());
    EXPECT_FALSE(w.doors[0]->IsOpen());
    EXPECT_TRUE(w.doors[1]->IsOpen()) << "a swinging door is left alone";
    EXPECT_TRUE(w.Logged("【玩家死亡】关闭门: BedroomDoor"));
    // The count in the message confirms that the moving door was skipped and not closed silently.
    EXPECT_TRUE(w.Logged("【玩家死亡】共关闭了 1 扇门"));
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(w.enemies[i]->transform().position(), w.enemySpawns[i]->transform().position());
        EXPECT_FALSE(w.enemies[i]->GetComponent<EnemyBrain>()->enabled());
        EXPECT_TRUE(w.Logged("【玩家死亡】敌人 Enemy" + std::to_string(i) + " 已传送到出生点（无导航组件）"));
    }
    EXPECT_TRUE(w.Logged("【玩家死亡】敌人AI脚本 EnemyBrain 已禁用"));
    EXPECT_EQ(w.player->transform().position(), w.spawn->transform().position());
    EXPECT_GE(w.blackout(), 0.99f) << "black until the wake-up fades it";

    w.Run(3);
    EXPECT_TRUE(w.player->activeSelf()) << "the day cycle brought the player back";
    EXPECT_TRUE(w.days->playerMovementScript->enabled());
}

TEST(PlayerDeath, DieWhileTheBlackoutShowsIsIgnored) {
    DeathWorld w;
    w.Load();
    // One second is well inside the black opening of day 1, when a death must not count.
    w.Run(1);
    ASSERT_GT(w.blackout(), 0.01f);
    w.death->Die();
    EXPECT_FALSE(w.blood->gameObject().activeSelf());
    // Long enough for a full death sequence, so a death that was merely delayed would show up as
    // day 2.
    w.Run(5);
    EXPECT_EQ(w.days->currentDay, 1);
}

TEST(PlayerDeath, SecondModeSkipsBloodAndClipButStillResets) {
    DeathWorld w;
    w.Load();
    w.Run(3);
    w.death->useSecondDeathMode = true;
    w.death->Die();
    EXPECT_FALSE(w.blood->gameObject().activeSelf());
    EXPECT_FALSE(w.cameraAnim->IsPlaying("PlayerDie"));
    // HoldKey was not called here, so this also covers dying with empty hands.
    EXPECT_TRUE(w.Logged("【玩家死亡】玩家未持有任何物品，无需丢弃"));
    w.Run(3.6f);
    EXPECT_EQ(w.days->currentDay, 2);
}

TEST(PlayerDeath, UnequalEnemyListsResetTheCommonPartAndNameTheRest) {
    DeathWorld w;
    w.aiCount = 2;
    w.Load();
    w.Run(3);
    w.death->Die();
    w.Run(3.6f);
    EXPECT_EQ(w.enemies[1]->transform().position(), w.enemySpawns[1]->transform().position());
    // Enemy 2 has a transform and a spawn point but no script, so it stays at (12, 0, 0) and is
    // named in the log.
    EXPECT_NE(w.enemies[2]->transform().position(), w.enemySpawns[2]->transform().position());
    EXPECT_TRUE(w.Logged("【玩家死亡】敌人 Enemy2 没有对应的AI脚本或出生点"));

    DeathWorld none;
    none.Load();
    // An empty script list skips the enemy reset as a whole, yet the day must still advance.
    none.death->enemyAIScripts.clear();
    none.Run(3);
    none.death->Die();
    none.Run(3.6f);
    EXPECT_TRUE(none.Logged("【玩家死亡】敌人系统数组未完全配置，跳过敌人重置"));
    EXPECT_EQ(none.days->currentDay, 2);
}

TEST(PlayerDeath, TheFifthDeathEndsTheGame) {
    DeathWorld w;
    w.Load();
    for (int day = 1; day <= 5; ++day) {
        // Each new day begins about 3.5 s after the death; 3.6 s plus these 3 s leave over 3 s for
        // its wake-up. Dying sooner would be ignored and the count of five would fall short.
        w.Run(3);
        ASSERT_LE(w.blackout(), 0.01f) << "day " << day;
        w.death->Die();
        w.Run(3.6f);
    }
    w.Run(6);
    EXPECT_TRUE(w.Logged("游戏结束 - 第5天完成"));
}

TEST(PlayerDeath, DebugSwitchKillsOnceNoBlackoutShows) {
    DeathWorld w;
    w.Load();
    w.Run(1.5f);  // the player is back and the black screen is fading
    ASSERT_TRUE(w.death->isActiveAndEnabled());
    w.death->debugKillPlayer = true;
    w.Run(0.5f);
    EXPECT_TRUE(w.death->debugKillPlayer) << "waits for the wake-up to end";
    w.Run(1);
    // The switch is cleared when it is acted on, so one setting leads to one death.
    EXPECT_FALSE(w.death->debugKillPlayer);
    w.Run(4);
    EXPECT_EQ(w.days->currentDay, 2);
}

}  // namespace
