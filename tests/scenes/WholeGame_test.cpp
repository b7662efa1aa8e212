#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>

#include "StoredChoice.h"
#include "extra/MadEnemyAI.h"
#include "hunter/Crone_AI.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/InputScript.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "player/PlayerMovement.h"
#include "scenes/Scenes.h"

namespace {

constexpr float kDt = 1.0f / 30;

// One run of the whole game, headless, as a player would play it from the menu on.
struct WholeGame {
    platform::Engine engine;
    explicit WholeGame(const std::string& settings)
        : engine({.headless = true, .seed = 1, .settingsPath = settings, .keepLogLines = true}) {
        scenes::RegisterAll(engine.scenes());
        engine.LoadSceneNow(0);
    }

    template <class T>
    T* Find() {
        for (platform::GameObject* o : engine.scene().AllObjects())
            if (auto* t = o->GetComponent<T>()) return t;
        return nullptr;
    }

    // Runs frames, each after `each`, until `done` holds or `seconds` of game time pass.
    bool RunUntil(float seconds, const std::function<bool()>& done, const std::function<void()>& each = {}) {
        for (int i = 0; i < static_cast<int>(seconds / kDt); ++i) {
            if (done()) return true;
            engine.RunFrame(kDt);
            if (each) each();
        }
        return done();
    }

    // Plays scenarios/`file` from now on until `done` holds; `each` runs after every frame.
    ::testing::AssertionResult Play(const std::string& file, float seconds, const std::function<bool()>& done,
                                    const std::function<void()>& each = {}) {
        std::string error;
        std::optional<platform::InputScript> script =
            platform::InputScript::Load(std::string(CRONEHOUSE_SCENARIOS) + "/" + file, error);
        if (!script) return ::testing::AssertionFailure() << error;
        const double start = engine.time().gameTime();
        for (int i = 0; i < static_cast<int>(seconds / kDt) && !done(); ++i) {
            engine.RunFrame(kDt, [&](platform::Input&) { script->Apply(engine.time().gameTime() - start, engine); });
            if (each) each();
        }
        if (!done()) return ::testing::AssertionFailure() << file << " did not get there in " << seconds << " s";
        return ::testing::AssertionSuccess();
    }
};

// From the main menu through the house, its five locks and the front door, the
// yard's cutscene, boss, chain, lever and exit door to the ending, by script,
// with the hunters switched off so that the way itself is what is tested.
TEST(WholeGame, FromTheMenuThroughTheHouseAndTheFrontDoorToTheYardsEnding) {
    const house_scenario::StoredChoice layout("SelectedSpawnPreset", std::string("Preset1"));
    WholeGame game(layout.path());
    ASSERT_EQ(game.engine.scene().buildIndex(), 0);

    ASSERT_TRUE(game.Play("menu_start.txt", 3, [&] { return game.engine.scene().buildIndex() == 1; }));
    auto inControl = [&] {
        auto* player = game.Find<player::PlayerMovement>();
        return player && player->isActiveAndEnabled();
    };
    ASSERT_TRUE(game.RunUntil(5, [&] { return !inControl(); })) << "the day's wake-up takes the player first";
    ASSERT_TRUE(game.RunUntil(30, inControl)) << "and hands them over";
    if (auto* crone = game.Find<hunter::Crone_AI>()) crone->SetEnabled(false);

    ASSERT_TRUE(game.Play("escape_front_door.txt", 20, [&] { return game.engine.scene().buildIndex() == 2; }));
    auto madmanOff = [&] {
        if (auto* madman = game.Find<extra::MadEnemyAI>(); madman && madman->enabled()) madman->SetEnabled(false);
    };
    ASSERT_TRUE(game.Play("extra_escape.txt", 47, [&] { return game.engine.log().Contains("结局序列播放完毕！"); },
                          madmanOff));
    EXPECT_TRUE(game.engine.log().Contains("逃离完成，加载场景 2"));
    EXPECT_TRUE(game.engine.log().Contains("出口门：第二次交互完成，播放开门动画"));
}

}  // namespace
