/*
 * Plays the game-over cinematic in simulated time and checks the order and spacing of its cuts,
 * from parking the hunter to loading the menu. Cinematic registers the menu and a game scene,
 * wires a SceneSequenceManager to its props and loads the scene; Options leaves out single pieces.
 * Tests step it with TimeWhen and compare the times it returns with one another. Object and Shown
 * search the current scene by name, so props of the game scene must be looked up before the menu
 * replaces it.
 */
#include <string>

#include <gtest/gtest.h>

#include "days/SceneSequenceManager.h"
#include "platform/animation/Animation.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/render/Camera.h"
#include "platform/ui/Image.h"
#include "support/SceneFixture.h"

using days::SceneSequenceManager;
using platform::Vector3;

namespace fixture {

// Stands in for the hunter's AI: the cinematic finds it by its class name.
class Crone_AI : public platform::Behaviour {};

}  // namespace fixture

namespace {

constexpr float kDt = 0.02f;

// Scene 1 holds the cinematic on a game-over panel shown from the start; scene 0 is the menu it returns to.
struct Cinematic : test_support::SceneFixture {
    // Points to a component of the game scene, filled in when the constructor loads that scene.
    SceneSequenceManager* sequence = nullptr;
    int menuLoads = 0;

    struct Options {
        bool spawnPoint = true;
        bool blackImage = true;
        bool idleClip = true;
    };

    explicit Cinematic(Options o) {
        engine.scenes().Register(0, "MainMenu", [this](platform::Scene& s) {
            ++menuLoads;
            s.CreateObject("Menu");
        });
        engine.scenes().Register(1, "GameScene", [this, o](platform::Scene& s) {
            auto& crone = s.CreateObject("Crone");
            crone.transform().SetPosition({5, 0, 5});
            crone.AddComponent<fixture::Crone_AI>();
            crone.AddComponent<platform::NavMeshAgent>().SetEnabled(false);
            auto& model = s.CreateObject("CroneModel", &crone.transform());
            auto& anim = model.AddComponent<platform::Animation>();
            // Without autoplay, a clip seen playing must have been started by the cinematic.
            anim.playAutomatically = false;
            anim.AddClip(platform::AnimationClip("walk", 1, platform::WrapMode::Loop));
            // When idle is left out, walk is the one clip remaining, and the cinematic has to fall
            // back on it.
            if (o.idleClip) anim.AddClip(platform::AnimationClip("idle", 2, platform::WrapMode::Loop));

            auto& spot = s.CreateObject("CinematicSpot");
            spot.transform().SetPosition({1, 0, 2});
            spot.transform().SetEulerAngles({0, 90, 0});
            auto& black = s.CreateObject("Black");
            // When the image is left out, the object stays bare and the manager is expected to add
            // an Image itself.
            if (o.blackImage) black.AddComponent<platform::Image>().color = platform::Color::black();
            auto& door = s.CreateObject("Door");

            auto& panel = s.CreateObject("GameOverPanel");
            auto& m = panel.AddComponent<SceneSequenceManager>();
            m.mainEnemy = &crone;
            m.mainEnemyScriptName = "Crone_AI";
            m.spawnPoint = o.spawnPoint ? &spot.transform() : nullptr;
            m.blackScreen = &black;
            m.camera1 = &s.CreateObject("Camera1").AddComponent<platform::Camera>();
            m.camera2 = &s.CreateObject("Camera2").AddComponent<platform::Camera>();
            m.jumpScareEnemy = &s.CreateObject("Scare");
            m.gameOverObject = &s.CreateObject("GameOver");
            m.doorToHide = &door;
            m.enemyModel = &model;
            sequence = &m;
        });
        engine.LoadSceneNow(1);
    }

    // Throws when the name is missing, so a typo fails the test instead of reading as a hidden
    // object.
    platform::GameObject& Object(const std::string& name) {
        for (auto* o : engine.scene().AllObjects())
            if (o->name() == name) return *o;
        throw std::runtime_error("no object " + name);
    }
    bool Shown(const std::string& name) { return Object(name).activeSelf(); }

    // Runs until `done` holds; the game time then, or a negative one after `limit` seconds.
    template <class F>
    double TimeWhen(F&& done, float limit = 40) {
        // A frame runs before the first check, so a condition that already holds is reported one
        // frame late. The limit is an absolute game time: a predicate that stays false turns the
        // call into a plain run up to it, and the -1 then fails the time comparisons made on the
        // result.
        while (platform::Time::time() < limit) {
            engine.RunFrame(kDt);
            if (done()) return platform::Time::time();
        }
        return -1;
    }
};

}  // namespace

TEST(GameOverCinematic, RunsItsCutsInOrderAndLoadsTheMenuAboutTwentyFiveSecondsAfterItsStart) {
    Cinematic c({});
    // One frame must be enough for the whole setup checked below.
    c.engine.RunFrame(kDt);
    platform::GameObject& crone = c.Object("Crone");
    EXPECT_LT(Vector3::Distance(crone.transform().position(), {1, 0, 2}), 1e-4f) << "parked on its spot";
    EXPECT_NEAR(crone.transform().eulerAngles().y, 90, 0.01f);
    EXPECT_FALSE(crone.GetComponent<fixture::Crone_AI>()->enabled());
    EXPECT_FALSE(c.Shown("Door"));
    EXPECT_TRUE(c.Shown("Camera1"));
    EXPECT_FALSE(c.Shown("Camera2"));
    EXPECT_FALSE(c.Shown("Scare"));
    EXPECT_FALSE(c.Shown("GameOver"));
    EXPECT_TRUE(c.Object("CroneModel").GetComponent<platform::Animation>()->IsPlaying("idle"));
    EXPECT_TRUE(c.Logged("已开始播放idle动画"));

    auto* black = c.Object("Black").GetComponent<platform::Image>();
    EXPECT_FLOAT_EQ(black->color.a, 0);
    // The black screen rises no faster than fadeSpeed allows and never jumps.
    float lastAlpha = 0, biggestStep = 0;
    // The predicate is called after each frame, so it also records that frame's change in alpha on
    // the way to the cut.
    const double cut = c.TimeWhen([&] {
        biggestStep = std::max(biggestStep, std::abs(black->color.a - lastAlpha));
        lastAlpha = black->color.a;
        return c.Shown("Camera2");
    });
    // A wait of 6 s, then alpha from 0 to 1 at 1.5 per second, gives 6.67 s.
    EXPECT_NEAR(cut, 6 + 1 / 1.5, 0.1);  // each wait ends on a frame
    // At 0.02 s a frame and 1.5 per second, a step may be at most 0.03.
    EXPECT_LE(biggestStep, kDt * 1.5f + 1e-4f);
    EXPECT_FALSE(c.Shown("Camera1"));
    EXPECT_FLOAT_EQ(black->color.a, 1);

    const double cleared = c.TimeWhen([&] { return !c.Shown("Black"); });
    // Holding full black for 0.7 s and fading for 0.67 s puts this near 8.03 s.
    EXPECT_NEAR(cleared, cut + 0.7 + 1 / 1.5, 0.1);
    EXPECT_FLOAT_EQ(black->color.a, 0);
    const double scare = c.TimeWhen([&] { return c.Shown("Scare"); });
    EXPECT_NEAR(scare, cleared + 8, 0.1);
    const double over = c.TimeWhen([&] { return c.Shown("GameOver"); });
    // The speed here is 3 x 1.5 = 4.5 per second, so 3 + 0.22 + 1 after the scare at about 16 s
    // puts this near 20.3 s.
    EXPECT_NEAR(over, scare + 3 + 1 / 4.5 + 1, 0.1) << "the last cut is three times as fast";
    EXPECT_TRUE(c.Shown("Black"));
    EXPECT_FLOAT_EQ(black->color.a, 1);

    const double menu = c.TimeWhen([&] { return c.menuLoads > 0; });
    // Summed up, 6.67 + 1.37 + 8 + 4.22 + 5 = 25.26. The tolerance is wider than for the single
    // cuts because the frame rounding of the waits adds up.
    EXPECT_NEAR(menu, 25.3, 0.25);
    EXPECT_NEAR(menu, over + 5, 0.1);
    EXPECT_EQ(c.engine.scene().buildIndex(), 0);
    EXPECT_TRUE(c.Logged("切换到场景0"));
}

TEST(GameOverCinematic, WithoutASpawnPointTheHunterStaysWhereSheIsAndActive) {
    // Lacking a spot to park her on, the manager is expected to leave the AI script on as well.
    Cinematic c({.spawnPoint = false});
    c.TimeWhen([] { return false; }, 3);
    platform::GameObject& crone = c.Object("Crone");
    EXPECT_LT(Vector3::Distance(crone.transform().position(), {5, 0, 5}), 1e-4f);
    EXPECT_TRUE(crone.GetComponent<fixture::Crone_AI>()->enabled());
    EXPECT_FALSE(c.Logged("主敌人已传送到生成点"));
    EXPECT_GT(c.TimeWhen([&] { return c.menuLoads > 0; }), 25) << "the cinematic still runs to the menu";
}

TEST(GameOverCinematic, MissingPiecesAreReportedAndTheSequenceStillRuns) {
    Cinematic c({.blackImage = false, .idleClip = false});
    c.engine.RunFrame(kDt);
    EXPECT_TRUE(c.Logged("黑幕物体缺少Image组件！"));
    EXPECT_TRUE(c.Logged("未找到名为 'idle' 的动画剪辑，尝试播放默认动画"));
    EXPECT_TRUE(c.Logged("正在播放默认动画: walk"));
    auto* added = c.Object("Black").GetComponent<platform::Image>();
    ASSERT_NE(added, nullptr);
    EXPECT_TRUE(added->raycastTarget) << "it catches clicks while it covers the screen";
    EXPECT_NEAR(c.TimeWhen([&] { return c.menuLoads > 0; }), 25.3, 0.25);
}

TEST(GameOverCinematic, DestroyedMidwayItStopsAndNeverLoadsTheMenu) {
    Cinematic c({});
    c.TimeWhen([] { return false; }, 7);
    // At 7 s the cut to the second camera, due near 6.67 s, is over, while the scare near 16 s and
    // the menu near 25.3 s are still ahead; running on to 30 s passes both. The component is
    // destroyed here, not the panel that carries it.
    c.engine.scene().Destroy(*c.sequence);
    c.TimeWhen([] { return false; }, 30);
    EXPECT_EQ(c.menuLoads, 0);
    EXPECT_FALSE(c.Shown("Scare"));
}
