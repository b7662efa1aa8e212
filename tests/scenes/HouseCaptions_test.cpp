/*
 * Checks the captions by playing scripted input in the real house and gathering every text that
 * the caption lines show after a frame. CaptionedHouse switches captions on in English, collects
 * the texts while its Play runs and then answers whether some words were among them. The first
 * test makes each sound in turn with the hunter switched off, and the second leaves her on to see
 * and lose the player.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "HouseRun.h"
#include "hunter/Crone_AI.h"
#include "items/DoorController.h"
#include "menus/Captions.h"
#include "menus/GameLanguage.h"
#include "platform/core/Scene.h"
#include "platform/core/StoredSettings.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/ui/Text.h"
#include "scenes/HouseTraps.h"

namespace {

using house_scenario::HouseRun;
using house_scenario::kDt;

// The captions a player reads in a house with them switched on, in English.
struct CaptionedHouse {
    HouseRun house{3};
    menus::Captions* captions = nullptr;
    // A caption stays up for many frames but is kept once, and the set outlives each Play, so one
    // check at the end can cover several scripts.
    std::set<std::string> read;

    // The house is a member and is therefore built before this body runs, so the settings are
    // stored with the scene already there. The lookup may give null, which the tests assert
    // against before they play anything, because Read uses the pointer unchecked.
    CaptionedHouse() {
        platform::StoredSettings::SetString(menus::GameLanguage::kKey, "en");
        platform::StoredSettings::SetInt(menus::Captions::kEnabledKey, 1);
        captions = house.engine.scene().FindObjectOfType<menus::Captions>(true);
    }
    void Read() {
        for (const platform::Text* line : captions->lines)
            if (!line->text.empty()) read.insert(line->text);
    }
    // Returns void because ASSERT_TRUE needs that. A failure is recorded and leaves this helper,
    // but the calling test goes on.
    void Play(const std::string& file, float seconds) {
        ASSERT_TRUE(house.Play(file, seconds, [&](double) {
            Read();
            return true;
        })) << file;
    }
    // Her script and her navigation agent are separate components, so both are switched off.
    void SilenceCrone() {
        auto* crone = house.engine.scene().FindObjectOfType<hunter::Crone_AI>(true);
        crone->SetEnabled(false);
        crone->gameObject().GetComponent<platform::NavMeshAgent>()->SetEnabled(false);
    }
    ::testing::AssertionResult Saw(const std::string& words) const {
        for (const std::string& line : read)
            if (line.find(words) != std::string::npos) return ::testing::AssertionSuccess();
        // Lists every caption gathered, so a failed check shows whether the words were different
        // or no caption came at all.
        auto failure = ::testing::AssertionFailure() << "no caption \"" << words << "\" among:";
        for (const std::string& line : read) failure << "\n  " << line;
        return failure;
    }
};

}  // namespace

// Each of the house's sounds that tells the player something, made the way a player makes it, is captioned.
TEST(HouseCaptions, TheBoardTheBellAPlateADoorALockAndATrapAreCaptionedWithTheirSide) {
    CaptionedHouse h;
    ASSERT_NE(h.captions, nullptr);
    ASSERT_TRUE(h.house.WaitForControl());
    h.SilenceCrone();
    h.Play("noise_creak.txt", 1.5f);
    h.Play("noise_bell.txt", 2);
    h.Play("noise_plate.txt", 3);
    h.Play("door_open_close.txt", 3.5f);
    // She may have walked through the cellar door during the wake-up (she opens even locked doors).
    for (platform::GameObject* o : h.house.engine.scene().AllObjects())
        if (o->name() == "CellarDoor") o->GetComponent<items::DoorController>()->CloseDoor();
    h.Play("door_locked.txt", 2);
    bool trapLaid = false;
    ASSERT_TRUE(h.house.Play("capture_trap.txt", 3, [&](double t) {
        if (!trapLaid && t >= 1.0) {
            h.house.engine.scene().Instantiate(scenes::BearTrapTemplate(),
                                               h.house.body->transform().position() + platform::Vector3{0, 0, 0.25f}, {});
            trapLaid = true;
        }
        h.Read();
        return true;
    }));
    EXPECT_TRUE(h.Saw("A floorboard creaks"));
    EXPECT_TRUE(h.Saw("The bell rings"));
    EXPECT_TRUE(h.Saw("A plate falls"));
    EXPECT_TRUE(h.Saw("A door opens"));
    EXPECT_TRUE(h.Saw("The door is locked"));
    for (const std::string& line : h.read) {
        if (line.find("The door is locked") != std::string::npos) {
            // rfind from position 0 can match only at the very start, so this demands that the
            // line begins with [Ahead.
            EXPECT_EQ(line.rfind("[Ahead", 0), 0u) << line << ": the player faces the cellar door";
        }
    }
    EXPECT_TRUE(h.Saw("A trap snaps shut"));
}

// Crone seeing the player and losing them again: her steps, her shriek, the chase music and her murmur.
TEST(HouseCaptions, HerStepsHerVoiceAndTheChaseAreCaptioned) {
    CaptionedHouse h;
    ASSERT_NE(h.captions, nullptr);
    auto* crone = h.house.engine.scene().FindObjectOfType<hunter::Crone_AI>(true);
    ASSERT_NE(crone, nullptr);
    ASSERT_TRUE(h.house.WaitForControl());
    // Allows up to 40 seconds of frames for her to be active and on patrol, so that the sighting
    // starts from there.
    for (int i = 0; i < 40 / kDt && !(crone->isActiveAndEnabled() && crone->currentState == hunter::AIState::Patrolling);
         ++i)
        h.house.engine.RunFrame(kDt);
    h.read.clear();
    h.Play("hunter_sight.txt", 25);
    EXPECT_TRUE(h.Saw("Her footsteps"));
    EXPECT_TRUE(h.Saw("She shrieks"));
    EXPECT_TRUE(h.Saw("The chase begins"));
    EXPECT_TRUE(h.Saw("She murmurs"));
}
