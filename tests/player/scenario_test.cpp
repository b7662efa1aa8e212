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

// Runs a script on the real house at 30 frames per second, calling `watch` after every frame.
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
    const int frames = static_cast<int>(seconds * 30);
    for (int i = 0; i < frames; ++i) {
        engine.RunFrame(1.0f / 30, [&](platform::Input& in) { script->Apply(engine.time().gameTime(), engine); (void)in; });
        watch(engine, *body, *movement);
    }
    for (const auto& line : engine.log().lines())
        EXPECT_EQ(line.level, platform::Log::Level::Info) << line.text;
}

}  // namespace

TEST(HouseScenario, TwoSecondsOfWalkingCoverAboutTenUnits) {
    float startZ = 0, endZ = 0;
    RunScenario("player_walk.txt", 3.0f, [&](platform::Engine& e, platform::GameObject& body, auto&) {
        const double t = e.time().gameTime();
        if (t < 0.5) startZ = body.transform().position().z;
        endZ = body.transform().position().z;
    });
    EXPECT_NEAR(endZ - startZ, 10.0f, 0.7f);
}

TEST(HouseScenario, CrouchedUnderTheKitchenTableTheCrouchKeyDoesNothing) {
    bool crouchedAtEnd = false, blockedAtEnd = false, everStood = false;
    RunScenario("player_crouch_under_table.txt", 4.0f, [&](platform::Engine& e, auto&, player::PlayerMovement& m) {
        if (e.time().gameTime() > 1.0 && !m.isCrouching) everStood = true;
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
    RunScenario("player_drop.txt", 4.0f, [&](platform::Engine& e, platform::GameObject& body,
                                             player::PlayerMovement& m) {
        const double t = e.time().gameTime();
        if (m.isInjured && injuredFrom < 0) injuredFrom = t;
        if (!m.isInjured && injuredFrom >= 0 && injuredUntil < 0) injuredUntil = t;
        lowestY = std::min(lowestY, body.transform().position().y);
    });
    EXPECT_NEAR(lowestY, -1.2f, 0.05f);
    ASSERT_GE(injuredFrom, 0);
    EXPECT_NEAR(injuredUntil - injuredFrom, 0.9, 0.05);
}
