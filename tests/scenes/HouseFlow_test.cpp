/*
 * Runs the house scene frame by frame and checks its layout, its noises, its doors and the passage
 * from one day to the next. FlowHouse records the noise events the scene raises, and its Play
 * clears those records before a script starts, so each check sees only what that script caused.
 * Most tests wait for control, silence the hunter, play a script and then compare audio plays,
 * events and log lines. The layout, ambience and day tests skip the wait in the constructor
 * because they need the scene from its start.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "HouseRun.h"
#include "days/DayManager.h"
#include "hunter/Crone_AI.h"
#include "items/DoorController.h"
#include "items/ItemPickupSystem.h"
#include "noise/ObjectSoundController.h"
#include "noise/SoundBell.h"
#include "noise/SoundFloor.h"
#include "platform/animation/Animation.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/internal/AudioSystem.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/navigation/NavMesh.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/ui/Image.h"
#include "player/PlayerDeath.h"
#include "player/PlayerMovement.h"
#include "scenes/HouseLayout.h"
#include "scenes/Scenes.h"

namespace {

using house_scenario::kDt;

// The real house with the noises it raised recorded, played from the moment
// the day's wake-up hands the player over.
class FlowHouse : public house_scenario::HouseRun {
public:
    // Positions announced through the noise events, kept apart from the audio plays so that a test
    // can tell a sound that was heard from one that was announced.
    std::vector<platform::Vector3> creaks, bells, falls;

    // Without `waitForHandOver` the test drives the wake-up itself (WaitForControl).
    explicit FlowHouse(bool waitForHandOver = true) : HouseRun(1) {
        // The events belong to the classes and not to a house, so they outlive this object. The
        // this pointer serves as the key by which the destructor takes each handler off again.
        noise::SoundFloor::OnSoundPlayed.Subscribe(this, [this](platform::Vector3 p) { creaks.push_back(p); });
        noise::SoundBell::OnBellSound.Subscribe(this, [this](platform::Vector3 p) { bells.push_back(p); });
        noise::ObjectSoundController::OnObjectFallenSound.Subscribe(this, [this](platform::Vector3 p) { falls.push_back(p); });
        if (waitForHandOver) {
            // A constructor cannot use ASSERT, so a failed wait is only recorded here. That is why
            // the tests ask HasControl again before they go on.
            EXPECT_TRUE(WaitForControl());
        }
    }
    ~FlowHouse() {
        // Each handler captures this, so one left subscribed would write into a destroyed house
        // when a later test makes a noise.
        noise::SoundFloor::OnSoundPlayed.Unsubscribe(this);
        noise::SoundBell::OnBellSound.Unsubscribe(this);
        noise::ObjectSoundController::OnObjectFallenSound.Unsubscribe(this);
    }

    // Plays the script for `seconds`; `watch` gets the script's clock after every frame.
    void Play(const std::string& file, float seconds, const std::function<void(double)>& watch = {}) {
        // Drops what was recorded during the wake-up or an earlier script, so exact counts such as
        // one ring or one fall hold for this script alone.
        ClearRecords();
        // The class name is needed to reach the base version, which this method hides. A failed
        // ASSERT returns from this helper only, and the calling test carries on with the failure
        // recorded.
        ASSERT_TRUE(HouseRun::Play(file, seconds, [&](double t) {
            if (watch) watch(t);
            return true;
        }));
    }

    // Crone's own round is tested elsewhere; here she would only open doors and catch the player mid-script.
    void SilenceHunter() {
        for (platform::Behaviour* ai : engine.scene().FindBehavioursByClassName("Crone_AI", true)) {
            ai->SetEnabled(false);
            // The agent is switched off along with the AI, so neither of the two is left to move
            // her.
            if (auto* agent = ai->gameObject().GetComponent<platform::NavMeshAgent>()) agent->SetEnabled(false);
        }
    }

    void ClearRecords() {
        engine.System<platform::AudioSystem>().ClearPlays();
        creaks.clear();
        bells.clear();
        falls.clear();
    }

    // Matches by prefix because a sound can have several variants: "creak_" gathers every clip
    // whose name begins that way. The plays are copied, so the result survives a later
    // ClearRecords.
    std::vector<platform::AudioPlay> PlaysOf(const std::string& prefix) {
        std::vector<platform::AudioPlay> out;
        for (const auto& p : engine.System<platform::AudioSystem>().plays())
            if (p.clip.starts_with(prefix)) out.push_back(p);
        return out;
    }

    // Index of the first log line at or after `from` that starts with `text`; -1 when none.
    int LineIndex(const std::string& text, int from = 0) {
        // Passing the line count taken before an action as the start limits the search to what was
        // logged after it.
        const auto& lines = engine.log().lines();
        for (int i = from; i < static_cast<int>(lines.size()); ++i)
            if (lines[static_cast<std::size_t>(i)].text.starts_with(text)) return i;
        return -1;
    }

    platform::GameObject& Object(const std::string& name) {
        platform::GameObject* o = engine.scene().Find(name);
        // ASSERT is not possible in a function that returns a value. The missing name is reported,
        // but the reference is still formed, so pass only names the scene is sure to hold.
        EXPECT_NE(o, nullptr) << name;
        return *o;
    }

};

float Distance(platform::Vector3 a, platform::Vector3 b) { return (a - b).magnitude(); }

// The room whose walls enclose the point, from its floor up to the next storey.
const scenes::HouseLayout::Room* RoomAround(platform::Vector3 p) {
    for (const auto& r : scenes::HouseLayout::Rooms()) {
        const bool inside = p.x > r.floor.minX && p.x < r.floor.maxX && p.z > r.floor.minZ && p.z < r.floor.maxZ;
        // The 0.1 below the floor lets in objects whose origin lies on it or slightly under: with
        // the floor at 0, a height of -0.05 still counts. The side walls have no such margin, so a
        // point exactly on a wall is in no room.
        if (inside && p.y > r.floorY - 0.1f && p.y < r.floorY + scenes::HouseLayout::kStoreyHeight) return &r;
    }
    return nullptr;
}

TEST(HouseFlow, EveryBoardItemTrapPatrolPointAndSpawnPointStandsInARoom) {
    FlowHouse house(false);
    platform::Scene& scene = house.engine.scene();
    struct Place {
        std::string what;
        platform::Vector3 at;
        bool walkable;  // Crone must reach it
    };
    // Gathered from the live scene and not from a fixed list, so objects added later under the
    // same types, tags or lists are checked as well.
    std::vector<Place> places;
    for (auto* board : scene.FindObjectsOfType<noise::SoundFloor>(true))
        places.push_back({board->gameObject().name(), board->transform().position(), false});
    for (auto* o : scene.FindAllWithTag("beartrap")) places.push_back({o->name(), o->transform().position(), true});
    auto* pickup = scene.FindObjectOfType<items::ItemPickupSystem>(true);
    ASSERT_NE(pickup, nullptr);
    for (const auto& item : pickup->tagMappings)
        for (auto* o : scene.FindAllWithTag(item.tag)) places.push_back({o->name(), o->transform().position(), false});
    auto* ai = scene.FindObjectOfType<hunter::Crone_AI>(true);
    ASSERT_NE(ai, nullptr);
    for (auto* point : ai->patrolPoints) places.push_back({point->gameObject().name(), point->position(), true});
    auto* death = scene.FindObjectOfType<player::PlayerDeath>(true);
    ASSERT_NE(death, nullptr);
    for (auto* spawn : death->enemySpawnPoints) places.push_back({spawn->gameObject().name(), spawn->position(), true});
    ASSERT_NE(death->dayManager, nullptr);
    ASSERT_NE(death->dayManager->spawnPoint, nullptr);
    places.push_back({"player spawn", death->dayManager->spawnPoint->position(), false});

    // Guards against lookups that find nothing, which would leave the loop below with little to
    // check and let the test pass.
    EXPECT_GT(places.size(), 30u);
    for (const Place& p : places) {
        SCOPED_TRACE(p.what);
        EXPECT_NE(RoomAround(p.at), nullptr) << "at " << p.at.x << ", " << p.at.y << ", " << p.at.z;
        platform::Vector3 onMesh;
        if (p.walkable) {
            // Half a metre is the most a spot may lie off the walkable mesh. Only success matters
            // here; the point found is not used.
            EXPECT_TRUE(platform::NavMesh::SamplePosition(p.at, onMesh, 0.5f));
        }
    }
}

TEST(HouseFlow, TheHouseHumsOnOneQuietLoopFromItsFirstFrame) {
    FlowHouse house(false);
    house.engine.RunFrame(kDt);
    const auto hums = house.PlaysOf("house_ambience");
    ASSERT_EQ(hums.size(), 1u);
    EXPECT_LT(hums[0].time, 0.1);
    EXPECT_LT(hums[0].volume, 0.9f) << "under the creaks";
    auto* source = house.Object("HouseAmbience").GetComponent<platform::AudioSource>();
    ASSERT_NE(source, nullptr);
    ASSERT_NE(source->clip, nullptr);
    // Runs two seconds past the clip's length, so a source that did not loop would have stopped by
    // the check below.
    for (int i = 0; i < (source->clip->length() + 2) / kDt; ++i) house.engine.RunFrame(kDt);
    EXPECT_TRUE(source->isPlaying()) << "past its length";
    // Still the single play counted after the first frame: the sound goes on by looping, not by
    // being started again.
    EXPECT_EQ(house.PlaysOf("house_ambience").size(), 1u) << "one loop, never restarted";
}

TEST(HouseFlow, WalkingOverAHallBoardCreaksAtTheBoardAndAnnouncesIt) {
    FlowHouse house;
    ASSERT_TRUE(house.HasControl());
    house.SilenceHunter();
    house.Play("noise_creak.txt", 1.5f);
    const platform::Vector3 board = house.Object("CreakingBoard1").transform().position();
    const auto creaks = house.PlaysOf("creak_");
    ASSERT_GE(creaks.size(), 1u) << "no creak played";
    // Two separate paths are checked against the board, within 5 cm each: where the clip played,
    // and below it the position announced to listeners.
    EXPECT_LT(Distance(creaks.front().position, board), 0.05f);
    ASSERT_GE(house.creaks.size(), 1u);
    EXPECT_LT(Distance(house.creaks.front(), board), 0.05f);
    // The floor found the player's foot: none of its set-up errors.
    EXPECT_EQ(house.LineIndex("未指定玩家脚部!"), -1);
    EXPECT_EQ(house.LineIndex("脚部无碰撞器!"), -1);
}

TEST(HouseFlow, BrushingTheBellRingsItSwingsItAndLogsTheAnnouncement) {
    FlowHouse house;
    ASSERT_TRUE(house.HasControl());
    house.SilenceHunter();
    // The wake-up has already written to the log, so the announcement is searched for only from
    // this line on.
    const int before = static_cast<int>(house.engine.log().lines().size());
    bool swung = false;
    auto* swing = house.Object("BellHanger").GetComponent<platform::Animation>();
    ASSERT_NE(swing, nullptr);
    // Sampled during the run because the swing may be over by the time the script ends; one frame
    // in which it plays is enough.
    house.Play("noise_bell.txt", 2.0f, [&](double) { swung |= swing->IsPlaying("Klocka"); });
    const platform::Vector3 bell = house.Object("Bell").transform().position();
    const auto rings = house.PlaysOf("bell");
    ASSERT_EQ(rings.size(), 1u) << "one pass through the passage rings once";
    EXPECT_LT(Distance(rings.front().position, bell), 0.05f);
    EXPECT_TRUE(swung);
    ASSERT_EQ(house.bells.size(), 1u);
    EXPECT_GE(house.LineIndex("铃声已通知敌人，位置: ", before), 0);
}

TEST(HouseFlow, APlateKnockedOffTheKitchenTableSoundsOnceOnTheFloor) {
    FlowHouse house;
    ASSERT_TRUE(house.HasControl());
    house.SilenceHunter();
    house.Play("noise_plate.txt", 3.0f);
    platform::GameObject& plate = house.Object("Plate13");
    EXPECT_LT(plate.transform().position().y, 0.2f) << "the plate is still up";
    const auto falls = house.PlaysOf("plate_fall_");
    ASSERT_EQ(falls.size(), 1u);
    EXPECT_LT(falls.front().position.y, 0.3f);
    // The sound has to come from where the plate ended up, with half a metre allowed for it to
    // slide or roll after the impact.
    EXPECT_LT(Distance(falls.front().position, plate.transform().position()), 0.5f);
    ASSERT_EQ(house.falls.size(), 1u);
}

TEST(HouseFlow, TheKeyOpensAndShutsTheKitchenDoorWithItsSounds) {
    FlowHouse house;
    ASSERT_TRUE(house.HasControl());
    house.SilenceHunter();
    auto* door = house.Object("KitchenLivingDoor").GetComponent<items::DoorController>();
    ASSERT_NE(door, nullptr);
    double openedAt = -1, closedAt = -1;
    house.Play("door_open_close.txt", 3.5f, [&](double t) {
        if (door->IsOpen() && openedAt < 0) openedAt = t;
        // The door starts shut, so a shut door counts as closed again only after it has been seen
        // open. Without that condition the first frame would be taken as the closing.
        if (!door->IsOpen() && openedAt >= 0 && closedAt < 0) closedAt = t;
    });
    EXPECT_NEAR(openedAt, 0.5, 0.1);
    EXPECT_NEAR(closedAt, 2.2, 0.1);
    EXPECT_FALSE(door->IsDoorMoving());
    EXPECT_EQ(house.PlaysOf("door_open").size(), 1u);
    EXPECT_EQ(house.PlaysOf("door_close").size(), 1u);
}

TEST(HouseFlow, TheLockedCellarDoorRattlesAndItsHintHidesThreeSecondsAfterTheFirstTry) {
    FlowHouse house;
    ASSERT_TRUE(house.HasControl());
    house.SilenceHunter();
    auto* door = house.Object("CellarDoor").GetComponent<items::DoorController>();
    ASSERT_TRUE(door && door->keyRequiredHintImage);
    platform::GameObject& hint = door->keyRequiredHintImage->gameObject();
    // Crone may have walked through it during the wake-up (she opens even locked doors): shut it first.
    door->CloseDoor();
    // At least two frames run even if the door does not report moving straight after the call, and
    // at most 60, so a stuck door ends in the failed check below and not in an endless loop.
    for (int i = 0; i < 60 && (i < 2 || door->IsDoorMoving()); ++i) house.engine.RunFrame(kDt);
    ASSERT_FALSE(door->IsOpen());
    double shownAt = -1, hiddenAt = -1;
    house.Play("door_locked.txt", 4.5f, [&](double t) {
        if (hint.activeSelf() && shownAt < 0) shownAt = t;
        // Keeps the first hiding after the first showing. Shown at 0.5 and hidden at 3.5 gives the
        // three seconds, while the two rattles counted below show that the door was tried twice.
        if (!hint.activeSelf() && shownAt >= 0 && hiddenAt < 0) hiddenAt = t;
    });
    EXPECT_FALSE(door->IsOpen());
    EXPECT_TRUE(door->isLocked);
    EXPECT_EQ(house.PlaysOf("door_locked").size(), 2u);
    EXPECT_NEAR(shownAt, 0.5, 0.1);
    EXPECT_NEAR(hiddenAt, 3.5, 0.1);
}

// Day 1: title card, then the wake-up clip, then control. A capture ends the day; behind the black screen the
// day cycle counts on, shows day 2's card, plays the second clip and switches the hunter back on by class name.
TEST(HouseFlow, ADayRunsCardWakeUpAndControlAndACaptureStartsTheNextDayInThatOrder) {
    FlowHouse house(false);
    auto* days = house.engine.scene().FindObjectOfType<days::DayManager>();
    ASSERT_NE(days, nullptr);
    ASSERT_EQ(days->aiScriptName, "Crone_AI");
    platform::Animation* wake = days->wakeUpCameraAnim;
    ASSERT_NE(wake, nullptr);
    std::vector<std::string> events;
    // Keeps only the first sighting of each event, so a state lasting many frames gives one entry
    // and the list shows the order in which the states began.
    auto note = [&](const std::string& e) {
        if (std::find(events.begin(), events.end(), e) == events.end()) events.push_back(e);
    };
    auto watch = [&](double) {
        // Reads five cards, so the house must have at least that many. The card number is the
        // index plus one: index 1 on day 2 gives "day 2 card 2", and a card shown on the wrong day
        // would appear as an extra entry.
        for (int d = 0; d < 5; ++d)
            if (days->dayImages[static_cast<std::size_t>(d)]->gameObject().activeSelf())
                note("day " + std::to_string(days->currentDay) + " card " + std::to_string(d + 1));
        // The camera has to be active as well as the clip playing, so a clip running on a camera
        // that is switched off does not count as a wake-up.
        if (days->wakeUpCamera->activeSelf() && wake->IsPlaying(days->wakeUpAnimName1)) note("wake 1");
        if (days->wakeUpCamera->activeSelf() && wake->IsPlaying(days->wakeUpAnimName2)) note("wake 2");
        if (house.HasControl()) note("control on day " + std::to_string(days->currentDay));
    };
    ASSERT_TRUE(house.WaitForControl(5, watch));
    ASSERT_TRUE(house.HasControl());
    EXPECT_EQ(events, (std::vector<std::string>{"day 1 card 1", "wake 1", "control on day 1"}));

    house.Play("day_flow.txt", 1.0f);
    // Taken just before the death, so the log checks at the end cannot match lines from the first
    // day.
    const int deathFrom = static_cast<int>(house.engine.log().lines().size());
    auto* death = house.body->GetComponent<player::PlayerDeath>();
    if (!death) death = house.engine.scene().FindObjectOfType<player::PlayerDeath>();
    ASSERT_NE(death, nullptr);
    death->Die();
    events.clear();
    // Runs up to 300 frames without the watcher until the day counter moves on. The rest of day 1
    // thus stays out of the list, which must begin with the card of day 2.
    for (int i = 0; i < 10 * 30 && days->currentDay == 1; ++i) house.engine.RunFrame(kDt);
    events.clear();
    ASSERT_TRUE(house.WaitForControl(5, watch));
    ASSERT_TRUE(house.HasControl()) << "the next day never handed the player back";
    EXPECT_EQ(days->currentDay, 2);
    EXPECT_EQ(events, (std::vector<std::string>{"day 2 card 2", "wake 2", "control on day 2"}));

    // In the log: the doors closed behind the black screen, then the hunter switched on by its class name.
    const int doorsClosed = house.LineIndex("【玩家死亡】共关闭了 ", deathFrom);
    const int switchedOn = house.LineIndex("已启用", deathFrom);
    ASSERT_GE(doorsClosed, 0);
    ASSERT_GE(switchedOn, 0) << "the hunter was not switched back on";
    // Line order in the log stands for order in time: the hunter may be switched on only after the
    // doors have been closed.
    EXPECT_LT(doorsClosed, switchedOn);
    EXPECT_NE(house.engine.log().lines()[static_cast<std::size_t>(switchedOn)].text.find("Crone_AI"), std::string::npos);
}

}  // namespace
