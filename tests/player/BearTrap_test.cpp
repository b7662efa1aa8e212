/*
 * Plays a leg trap from the snap to the release, with the real manager, movement script, camera
 * and UI button in one scene. TrapWorld builds that scene and runs frames of a quarter of a
 * second, feeding input into each. A test usually lays a trap at the player's feet, gives it a
 * frame to catch, then holds F, the mouse or a pad button and reads the manager's progress. Three
 * seconds of holding while looking at the trap make a release, so frame counts stand for exact
 * fractions of the bar.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/input/internal/RumbleSystem.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CharacterController.h"
#include "platform/render/Camera.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "player/BearTrap.h"
#include "player/BearTrapManager.h"
#include "player/Controls.h"
#include "player/PlayerMovement.h"
#include "player/PlayerTrapDetector.h"
#include "support/SceneFixture.h"

namespace {

using platform::GameObject;
using platform::Key;
using platform::Vector3;
using player::BearTrap;
using player::BearTrapManager;
using State = BearTrap::TrapState;

constexpr float kDt = 0.25f;  // exact in binary, so 12 frames are exactly 3 s

// The player stands at the origin with its camera looking straight down at
// its own feet, where a trap can be laid; the release button fills the
// screen's centre.
struct TrapWorld : test_support::SceneFixture {
    // Filled in by Load and owned by the scene, so they mean nothing before it.
    BearTrapManager* manager = nullptr;
    player::PlayerMovement* movement = nullptr;
    GameObject* camera = nullptr;
    GameObject* playerObject = nullptr;
    // These switches shape the scene while Load builds it, so a test must set them first. A wrong
    // class takes precedence over a missing script.
    bool wrongMovementClass = false;
    bool noMovement = false;
    bool requiredReferences = true;

    void Load() {
        SceneFixture::Load([this](platform::Scene& s) {
            playerObject = &s.CreateObject("Player");
            playerObject->SetTag("Player");
            playerObject->transform().SetPosition({0, 1, 0});
            playerObject->AddComponent<platform::CharacterController>();
            movement = &playerObject->AddComponent<player::PlayerMovement>();
            movement->SetEnabled(false);  // only its walking switch matters here
            camera = &s.CreateObject("Camera", &playerObject->transform());
            camera->transform().SetLocalPosition({0, 0.6f, 0});
            // A pitch of 90 degrees points the camera straight down, so the aim ray passes through
            // a trap laid at the origin.
            camera->transform().SetLocalEulerAngles({90, 0, 0});
            auto& cam = camera->AddComponent<platform::Camera>();

            GameObject& managerObject = s.CreateObject("TrapManager");
            manager = &managerObject.AddComponent<BearTrapManager>();
            // The camera is a component like the movement script but of another class, which is
            // just what the manager has to detect.
            if (wrongMovementClass) manager->playerMovementScript = &cam;
            else if (!noMovement) manager->playerMovementScript = movement;
            playerObject->AddComponent<player::PlayerTrapDetector>().trapManager = manager;

            GameObject& canvas = s.CreateObject("Canvas");
            canvas.AddComponent<platform::Canvas>();
            GameObject& button = s.CreateObject("ReleaseButton", &canvas.transform());
            // The button is 200 units square around the screen's centre, so a press at (640, 360)
            // lands on it and one at (100, 100) does not.
            button.AddComponent<platform::RectTransform>().SetFixed({0.5f, 0.5f}, {200, 200});
            button.AddComponent<platform::Image>();
            auto& releaseButton = button.AddComponent<platform::Button>();
            GameObject& bar = s.CreateObject("ProgressBar", &canvas.transform());
            bar.AddComponent<platform::RectTransform>().SetFixed({0.5f, 0.1f}, {300, 20});
            auto& barImage = bar.AddComponent<platform::Image>();
            // The bar is only for show and must not catch the pointer.
            barImage.raycastTarget = false;
            if (requiredReferences) {
                manager->playerCamera = &cam;
                manager->releaseButton = &releaseButton;
                manager->progressBar = &barImage;
            }
        });
        // One frame lets the components start, so anything the manager logs at its start can be
        // checked as soon as Load returns.
        Frame();
    }

    static platform::Prefab TrapPrefab() {
        // The builder runs for each instance laid. The box is a trigger, so it notices the player
        // without blocking the way.
        return {"BearTrap", [](GameObject& o) {
                    o.SetTag("beartrap");
                    auto& box = o.AddComponent<platform::BoxCollider>();
                    box.SetSize({0.8f, 0.3f, 0.8f});
                    box.SetTrigger(true);
                    o.AddComponent<BearTrap>();
                }};
    }
    // The box is 0.3 high, so a centre at y = 0.15 rests its underside on y = 0.
    BearTrap& LayTrap(Vector3 at = {0, 0.15f, 0}) {
        GameObject& o = engine.scene().Instantiate(TrapPrefab(), at, {});
        return *o.GetComponent<BearTrap>();
    }

    // The feed may be left empty, and then the frame brings no new input.
    void Frame(std::function<void(platform::Input&)> feed = {}) {
        engine.RunFrame(kDt, [&](platform::Input& in) {
            if (feed) feed(in);
        });
    }
    void HoldF(int frames) {
        for (int i = 0; i < frames; ++i) Frame([](platform::Input& in) { in.SetKey(Key::F, true); });
    }
    void LetGoF() { Frame([](platform::Input& in) { in.SetKey(Key::F, false); }); }
    // Pitched 60 degrees above the horizon, the aim ray leaves the trap at the player's feet.
    void LookUp() { camera->transform().SetLocalEulerAngles({-60, 0, 0}); }
    void LookDown() { camera->transform().SetLocalEulerAngles({90, 0, 0}); }
};

TEST(LegTrap, SnapsOnThePlayerAndHoldingFForThreeSecondsFreesThemInThatFrame) {
    TrapWorld w;
    w.Load();
    BearTrap& trap = w.LayTrap();
    w.Frame();
    w.Frame();
    ASSERT_TRUE(w.manager->isPlayerTrapped);
    EXPECT_EQ(trap.CurrentState, State::Triggered);
    EXPECT_EQ(trap.TrappedPlayer, w.playerObject);
    EXPECT_FALSE(w.movement->GetCanMove());
    EXPECT_TRUE(w.Logged("玩家移动功能已禁用"));
    EXPECT_TRUE(w.Logged("玩家被新陷阱夹住！陷阱ID：" + std::to_string(trap.trapId())));
    EXPECT_TRUE(w.manager->isButtonVisible);
    EXPECT_TRUE(w.manager->releaseButton->gameObject().activeSelf());

    // Eleven frames are 2.75 s and fill the bar to 2.75 / 3, about 0.917. The twelfth reaches
    // exactly 3 s, and the release must come in that same frame, not the next.
    w.HoldF(11);
    EXPECT_TRUE(w.manager->isPlayerTrapped) << "2.75 s is not enough";
    EXPECT_NEAR(w.manager->progressBar->fillAmount(), 11 * kDt / 3, 1e-5f);
    w.HoldF(1);
    EXPECT_FALSE(w.manager->isPlayerTrapped) << "exactly 3 s frees the player";
    EXPECT_EQ(trap.CurrentState, State::Released);
    EXPECT_TRUE(w.movement->GetCanMove());
    EXPECT_TRUE(w.Logged("玩家移动功能已恢复"));
    EXPECT_TRUE(w.Logged("陷阱解除，玩家可再次被其他陷阱夹住"));
    EXPECT_FALSE(w.manager->releaseButton->gameObject().activeSelf());
    GameObject* trapObject = &trap.gameObject();
    // Two frames after the release, 0.5 s, the opened trap is still there; after four, a full
    // second, its object must be destroyed.
    w.Frame();
    w.Frame();
    EXPECT_FALSE(trapObject->destroyed());
    w.Frame();
    w.Frame();
    EXPECT_TRUE(trapObject->destroyed()) << "gone one second after opening";
}

TEST(LegTrap, LettingGoOrLookingAwayResetsTheProgress) {
    TrapWorld w;
    w.Load();
    w.LayTrap();
    w.Frame();
    w.HoldF(8);
    // Eight frames are 2 s of the 3 needed, so the bar stands at two thirds; a single frame
    // without F takes it back to 0.
    EXPECT_NEAR(w.manager->currentProgress, 2.0f / 3, 1e-5f);
    w.LetGoF();
    EXPECT_EQ(w.manager->currentProgress, 0);
    EXPECT_EQ(w.manager->progressBar->fillAmount(), 0);

    w.HoldF(8);
    // F stays down here. Losing sight of the trap for one frame is enough to clear the progress
    // and hide both the button and the bar.
    w.LookUp();
    w.HoldF(1);
    EXPECT_EQ(w.manager->currentProgress, 0);
    EXPECT_FALSE(w.manager->isButtonVisible);
    EXPECT_FALSE(w.manager->progressBar->gameObject().activeSelf());
    w.LookDown();
    // Had the earlier 2 s been kept, four more frames would have opened the trap, so still being
    // caught after eleven proves the restart.
    w.HoldF(11);
    EXPECT_TRUE(w.manager->isPlayerTrapped) << "the count started again from zero";
    w.HoldF(1);
    EXPECT_FALSE(w.manager->isPlayerTrapped);
}

TEST(LegTrap, PressOnTheButtonCountsAndDraggingOffKeepsProgressUntilLetGo) {
    TrapWorld w;
    w.Load();
    w.LayTrap();
    w.Frame();
    auto press = [&](platform::Vector2 at) {
        w.Frame([&](platform::Input& in) {
            in.SetMousePosition(at);
            in.SetMouseButton(0, true);
        });
    };
    // Four frames on the button are 1 s, a third of the time needed.
    for (int i = 0; i < 4; ++i) press({640, 360});
    EXPECT_NEAR(w.manager->currentProgress, 1.0f / 3, 1e-5f);
    // The mouse button stays down while the pointer leaves. Progress then neither grows nor falls,
    // unlike letting go, which clears it.
    press({100, 100});
    press({100, 100});
    EXPECT_NEAR(w.manager->currentProgress, 1.0f / 3, 1e-5f) << "off the button the progress waits";
    w.Frame([](platform::Input& in) { in.SetMouseButton(0, false); });
    EXPECT_EQ(w.manager->currentProgress, 0);
}

TEST(LegTrap, ASecondTrapEnteredWhileCaughtTakesOverAndTheFirstNeverOpens) {
    TrapWorld w;
    w.Load();
    BearTrap& first = w.LayTrap();
    w.Frame();
    // Six frames bring the first trap to 1.5 s, half way, so progress carried over to the second
    // would show clearly.
    w.HoldF(6);
    BearTrap& second = w.LayTrap({0, 0.15f, 0.1f});
    // F is held throughout. If the new capture starts from zero, two frames can give at most 0.5 /
    // 3, about 0.17, which is under the limit of 0.2 checked below.
    w.Frame([](platform::Input& in) { in.SetKey(Key::F, true); });
    w.Frame([](platform::Input& in) { in.SetKey(Key::F, true); });
    ASSERT_EQ(w.manager->currentTrappedTrap, &second);
    EXPECT_EQ(second.CurrentState, State::Triggered);
    EXPECT_LT(w.manager->currentProgress, 0.2f) << "the new capture starts from zero";
    // The aim ray meets whichever trap is on top; put the first one out of the way.
    first.gameObject().transform().SetPosition({5, 0.15f, 0});
    // Letting go clears what the second trap has gathered so far, so the twelve frames that follow
    // are a full count of their own.
    w.LetGoF();
    w.HoldF(12);
    EXPECT_FALSE(w.manager->isPlayerTrapped);
    EXPECT_EQ(second.CurrentState, State::Released);
    EXPECT_EQ(first.CurrentState, State::Triggered);
}

TEST(LegTrap, SwitchingTheManagerOffDuringACaptureGivesMovementBack) {
    TrapWorld w;
    w.Load();
    BearTrap& trap = w.LayTrap();
    w.Frame();
    ASSERT_FALSE(w.movement->GetCanMove());
    w.manager->SetEnabled(false);
    // No frame runs after the switch, so movement has to be given back while the manager is being
    // disabled.
    EXPECT_TRUE(w.movement->GetCanMove());
    EXPECT_FALSE(w.manager->isPlayerTrapped);
    EXPECT_EQ(w.manager->currentTrappedTrap, nullptr);
    // Giving up the capture does not open the trap: it stays shut under the player, and the next
    // frame must not start a new capture.
    EXPECT_EQ(trap.CurrentState, State::Triggered);
    w.Frame();
    EXPECT_EQ(trap.CurrentState, State::Triggered) << "a shut trap does not catch again";
}

TEST(LegTrap, MovementScriptOfAnotherClassOrMissingIsReportedAndLeavesWalking) {
    struct Case {
        bool wrongClass, missing;
        const char* warning;
    };
    for (Case c : {Case{true, false, "playerMovementScript 不是 PlayerMovement 类型！"},
                   Case{false, true, "未赋值玩家移动脚本！"}}) {
        // A new world for each case, so a warning found in the log belongs to that case.
        TrapWorld w;
        w.wrongMovementClass = c.wrongClass;
        w.noMovement = c.missing;
        w.Load();
        w.LayTrap();
        w.Frame();
        // The capture itself does not depend on the movement script; only the stop to walking is
        // lost.
        EXPECT_TRUE(w.manager->isPlayerTrapped);
        EXPECT_TRUE(w.Logged(c.warning));
        EXPECT_TRUE(w.movement->GetCanMove());
    }
}

TEST(LegTrap, MissingRequiredReferencesAreErrorsAtStart) {
    TrapWorld w;
    w.requiredReferences = false;
    w.Load();
    for (const char* e : {"必须赋值玩家摄像机！", "必须赋值解除按钮！", "必须赋值进度条！"}) EXPECT_TRUE(w.Logged(e)) << e;
    w.LayTrap();
    w.Frame();
    // Twenty frames are 5 s, well past the 3 s that would free the player if there were an aim.
    w.HoldF(20);
    EXPECT_TRUE(w.manager->isPlayerTrapped) << "without the camera there is no aim, hence no release";
}

}  // namespace

TEST(LegTrap, WithAPadTheSnapRumblesAndHoldingItsReleaseButtonFreesThePlayer) {
    TrapWorld w;
    w.Load();
    player::Controls::Apply(true);
    // The pad is connected a frame before the trap is laid, so it is already there when the jaws
    // shut.
    w.Frame([](platform::Input& in) { in.SetPadConnected(true); });
    w.LayTrap();
    w.Frame();
    w.Frame();
    ASSERT_TRUE(w.manager->isPlayerTrapped);
    const auto& rumbles = w.engine.System<platform::RumbleSystem>().requests();
    // Two frames have passed since the trap was laid, so a single request also shows that the
    // rumble is not asked for again each frame.
    ASSERT_EQ(rumbles.size(), 1u) << "the snap";
    EXPECT_GT(rumbles[0].low, 0.5f);
    // Twelve quarter seconds make the 3 s. The pad button is looked up through Controls, so the
    // test follows whatever the release action is set to.
    for (int i = 0; i < 12; ++i)
        w.Frame([](platform::Input& in) { in.SetPadButton(*player::Controls::PadButtonFor(player::Action::Release), true); });
    EXPECT_FALSE(w.manager->isPlayerTrapped) << "three seconds held on the pad free the player as F does";
}
