#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <sstream>
#include <string>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/InputScript.h"
#include "platform/core/Scene.h"
#include "player/PlayerMovement.h"
#include "scenes/Scenes.h"

namespace {

// Runs a script on the real house at 30 frames per second, calling `watch` with the script's time after every frame.
template <class F>
void RunScenario(const std::string& file, float seconds, F&& watch) {
    platform::Engine engine({.headless = true, .seed = 1, .keepLogLines = true});
    scenes::RegisterAll(engine.scenes());
    engine.LoadSceneNow(1);
    std::string error;
    std::optional<platform::InputScript> script =
        platform::InputScript::Load(std::string(CRONEHOUSE_SCENARIOS) + "/" + file, error);
    ASSERT_TRUE(script) << error;
    platform::GameObject* body = engine.scene().FindWithTag("Player");
    ASSERT_NE(body, nullptr);
    auto* movement = body->GetComponent<player::PlayerMovement>();
    ASSERT_NE(movement, nullptr);
    // The day's wake-up holds the player back first; the script's clock starts when control is handed over.
    auto ready = [&] { return body->activeInHierarchy() && movement->isActiveAndEnabled(); };
    // First the day cycle takes the player away, then hands them back after the wake-up.
    for (int i = 0; i < 2 * 30 && ready(); ++i) engine.RunFrame(1.0f / 30);
    ASSERT_FALSE(ready()) << "the day's wake-up never held the player back";
    for (int i = 0; i < 30 * 30 && !ready(); ++i) engine.RunFrame(1.0f / 30);
    ASSERT_TRUE(ready());
    const double start = engine.time().gameTime();
    const int frames = static_cast<int>(seconds * 30);
    for (int i = 0; i < frames; ++i) {
        engine.RunFrame(1.0f / 30, [&](platform::Input&) { script->Apply(engine.time().gameTime() - start, engine); });
        watch(engine.time().gameTime() - start, *body, *movement);
    }
    // The player's own path is warning-free; the rest of the house speaks for itself elsewhere.
    for (const auto& line : engine.log().lines())
        if (line.level != platform::Log::Level::Info) {
            EXPECT_TRUE(line.text.starts_with("Crone_AI: ")) << line.text;
        }
}

}  // namespace

TEST(HouseScenario, TwoSecondsOfWalkingCoverAboutTenUnits) {
    float startZ = 0, endZ = 0;
    RunScenario("player_walk.txt", 3.0f, [&](double t, platform::GameObject& body, auto&) {
        if (t < 0.5) startZ = body.transform().position().z;
        endZ = body.transform().position().z;
    });
    EXPECT_NEAR(endZ - startZ, 10.0f, 0.7f);
}

TEST(HouseScenario, CrouchedUnderTheKitchenTableTheCrouchKeyDoesNothing) {
    bool crouchedAtEnd = false, blockedAtEnd = false, everStood = false;
    RunScenario("player_crouch_under_table.txt", 4.0f, [&](double t, auto&, player::PlayerMovement& m) {
        if (t > 1.0 && !m.isCrouching) everStood = true;
        crouchedAtEnd = m.isCrouching;
        blockedAtEnd = m.CheckHeadObstacle();
    });
    EXPECT_FALSE(everStood);
    EXPECT_TRUE(crouchedAtEnd);
    EXPECT_TRUE(blockedAtEnd);
}

TEST(HouseScenario, WalkingOffTheDropEndsInFallDamageForTheClipsLength) {
    double injuredFrom = -1, injuredUntil = -1;
    float lowestY = 100;
    RunScenario("player_drop.txt", 4.0f, [&](double t, platform::GameObject& body, player::PlayerMovement& m) {
        if (m.isInjured && injuredFrom < 0) injuredFrom = t;
        if (!m.isInjured && injuredFrom >= 0 && injuredUntil < 0) injuredUntil = t;
        lowestY = std::min(lowestY, body.transform().position().y);
    });
    EXPECT_NEAR(lowestY, -1.2f, 0.05f);
    ASSERT_GE(injuredFrom, 0);
    EXPECT_NEAR(injuredUntil - injuredFrom, 0.9, 0.05);
}
