/*
 * Plays the house frame by frame and holds two records of it against the live scene: the JSON line
 * the tracer gives for a frame, and the list of sounds the audio layer reports. TracedHouse joins
 * the two, since each call of its frame method steps the engine and parses the resulting line,
 * while a callback collects sounds in the background. The tests then compare those records with
 * components read straight from the scene, which only works while no further frame has run in
 * between.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "HouseRun.h"
#include "platform/audio/Audio.h"
#include "platform/core/Engine.h"
#include "platform/core/PlayedSound.h"
#include "platform/core/Scene.h"
#include "platform/core/Tracer.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/navigation/NavMeshObstacle.h"

using nlohmann::json;

namespace {

using house_scenario::kDt;

// The house's trace as a run with --trace-objects would write it, one parsed line a frame.
struct TracedHouse {
    house_scenario::HouseRun house{3};
    platform::Tracer tracer{nullptr, 0.5, {"Crone", "Head", "KitchenDoor", "Blackout", "KeyRequiredHintText"}};
    std::vector<platform::PlayedSound> sounds;

    // The callback is set after all members are built, so sounds played while the house itself is
    // being constructed are not in the list. It captures this, which ties it to this one object.
    TracedHouse() {
        platform::Audio::ReportPlays([this](const platform::PlayedSound& s) { sounds.push_back(s); });
    }
    // Replaces the callback before the members are destroyed, so that no later sound is pushed
    // into a vector that is gone.
    ~TracedHouse() { platform::Audio::ReportPlays({}); }

    // The line is taken after the step, so it describes the state the frame ended in.
    json Frame() {
        house.engine.RunFrame(kDt);
        return json::parse(tracer.Line(house.engine.time().gameTime(), house.engine.scene()));
    }
};

}  // namespace

TEST(HouseTrace, ShowsTheBlackoutsOpacityCronesAgentAndHeadADoorsCarvingAndEveryComponentsFlag) {
    TracedHouse traced;
    json first = traced.Frame();
    const json& blackout = first["objects"]["Blackout"];
    EXPECT_EQ(blackout["active"], true);
    EXPECT_EQ(blackout["fields"]["Image"]["opacity"], 1.0);
    EXPECT_EQ(blackout["fields"]["Image"]["enabled"], true);
    EXPECT_EQ(first["objects"]["KeyRequiredHintText"]["active"], false);
    EXPECT_EQ(first["objects"]["KeyRequiredHintText"]["fields"]["Text"]["opacity"], 1.0);

    ASSERT_TRUE(traced.house.WaitForControl());
    const platform::Scene& scene = traced.house.engine.scene();
    auto* agent = scene.Find("Crone")->GetComponent<platform::NavMeshAgent>();
    auto* door = scene.Find("KitchenDoor")->GetComponent<platform::NavMeshObstacle>();
    ASSERT_TRUE(agent && door);
    std::optional<json> walking;
    // Gives her ten seconds of game time and stops at the first frame where she is both moving and
    // still more than 1 from her goal. That way path, speed and destination are all caught in
    // mid-walk.
    for (int i = 0; i < 10 / kDt && !walking; ++i) {
        json line = traced.Frame();
        if (agent->velocity().magnitude() > 1 && agent->remainingDistance() > 1) walking = std::move(line);
    }
    ASSERT_TRUE(walking) << "she never set off on her round";
    const json& crone = (*walking)["objects"]["Crone"]["fields"];
    EXPECT_EQ(crone["Crone_AI"]["enabled"], true);
    EXPECT_EQ(crone["Crone_AI"]["currentState"], "Patrolling");
    EXPECT_EQ(crone["NavMeshAgent"]["enabled"], true);
    EXPECT_EQ(crone["NavMeshAgent"]["speed"], 2.3) << "her patrol speed";
    EXPECT_EQ(crone["NavMeshAgent"]["pathStatus"], "complete");
    EXPECT_EQ(crone["NavMeshAgent"]["isStopped"], false);
    EXPECT_EQ(crone["NavMeshAgent"]["hasPath"], true);
    // No frame has run since the line was kept, so the agent still holds the values that were
    // traced. A frame added above this point would let her move on and break the comparison.
    EXPECT_NEAR(crone["NavMeshAgent"]["remainingDistance"].get<double>(), agent->remainingDistance(), 1e-3);
    EXPECT_NEAR(crone["NavMeshAgent"]["destination"][0].get<double>(), agent->destination().x, 1e-3);
    EXPECT_NEAR(crone["NavMeshAgent"]["destination"][2].get<double>(), agent->destination().z, 1e-3);
    // Her footsteps and her voice: two sources on one object.
    EXPECT_TRUE(crone.contains("AudioSource") && crone.contains("AudioSource#2"));
    // Her head among the objects of that name (a hammer has one too).
    json head;
    // rfind with position 0 is a prefix test, so numbered namesakes match too; the constraint then
    // picks out hers. Without a match head stays null, and the checks below fail because null
    // equals neither false nor a number.
    for (const auto& [name, object] : (*walking)["objects"].items())
        if (name.rfind("Head", 0) == 0 && object["fields"].contains("LookAtConstraint"))
            head = object["fields"]["LookAtConstraint"];
    EXPECT_EQ(head["constraintActive"], false) << "she looks at no one on her round";
    EXPECT_TRUE(head["weight"].is_number());
    EXPECT_EQ((*walking)["objects"]["KitchenDoor"]["fields"]["NavMeshObstacle"]["carving"], door->carving);
    // Flipping the live value and tracing once more shows that the line follows the component and
    // does not merely agree with its starting value.
    door->carving = !door->carving;
    EXPECT_EQ(traced.Frame()["objects"]["KitchenDoor"]["fields"]["NavMeshObstacle"]["carving"], door->carving);
    EXPECT_EQ((*walking)["objects"]["Blackout"]["active"], false);
    EXPECT_EQ((*walking)["objects"]["Blackout"]["fields"]["Image"]["opacity"], 0.0);
}

TEST(HouseTrace, EverySoundIsReportedWithItsSourcePositionVolumePitchAndBlend) {
    TracedHouse traced;
    ASSERT_TRUE(traced.house.WaitForControl());
    for (int i = 0; i < 6 / kDt; ++i) traced.Frame();

    // Gives the first play of a clip as a pointer into the sounds vector. The pointers stay valid
    // only because no frame runs after this, as a new sound could make the vector reallocate.
    auto find = [&](const std::string& clip) -> const platform::PlayedSound* {
        for (const auto& s : traced.sounds)
            if (s.clip == clip) return &s;
        return nullptr;
    };
    const platform::PlayedSound* wake = find("wake_up");
    ASSERT_NE(wake, nullptr);
    EXPECT_EQ(wake->source, "WakeUpCamera");
    EXPECT_EQ(wake->spatialBlend, 0) << "heard in the head";
    EXPECT_EQ(wake->pitch, 1);
    const platform::PlayedSound* toll = find("day_toll");
    ASSERT_NE(toll, nullptr);
    EXPECT_EQ(toll->source, "DaySounds");
    EXPECT_FLOAT_EQ(toll->volume, 0.8f);
    EXPECT_LT(toll->time, wake->time) << "the toll rings on the title card, before the wake-up";

    // Overwritten on each match, so it ends as her latest step. That matters below, where it is
    // compared with where she stands now: an early step could lie far behind her.
    const platform::PlayedSound* step = nullptr;
    for (const auto& s : traced.sounds)
        if (s.source == "Crone" && s.clip.rfind("hunter_step", 0) == 0) step = &s;
    ASSERT_NE(step, nullptr) << "her footsteps on her round";
    EXPECT_EQ(step->spatialBlend, 1);
    const platform::Vector3 at = traced.house.engine.scene().Find("Crone")->transform().position();
    EXPECT_LT(platform::Vector3::Distance(step->position, at), 3.0f) << "played where she walks";
}
