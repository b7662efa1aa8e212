/*
 * Checks that the pause really stops the world: a use press made while paused does nothing and is
 * not kept for later, and Crone holds her attack on a player in reach. Input is wrapped as Press
 * functions, which Tap calls once for down and once for up, so keys, mouse, pad and touch run
 * through the same steps. World brings the house or the yard to the point where the player can
 * act, Place sets the positions, and small predicates read whether the thing was taken, opened or
 * pulled. The order matters: scheme, world, place, pause, press, resume, press again.
 */
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>

#include "ExtraRun.h"
#include "HouseRun.h"
#include "extra/LeverInteract.h"
#include "extra/MadEnemyAI.h"
#include "hunter/Crone_AI.h"
#include "items/DoorController.h"
#include "items/ItemPickupSystem.h"
#include "platform/core/Engine.h"
#include "platform/core/Input.h"
#include "platform/core/InputScript.h"
#include "platform/core/Scene.h"
#include "platform/core/Screen.h"
#include "platform/core/Time.h"
#include "platform/render/Application.h"
#include "platform/ui/RectTransform.h"
#include "player/Controls.h"
#include "player/HideUnderBedTrigger.h"

namespace {

using platform::Engine;
using platform::Input;
using platform::Key;
using platform::PadButton;

constexpr float kFps = house_scenario::kFps;
constexpr float kDt = house_scenario::kDt;

// One press of a key, a pad button or a finger, down in one frame and up in the next.
using Press = std::function<void(Engine&, Input&, bool down)>;

Press KeyPress(Key key) {
    return [key](Engine&, Input& in, bool down) { in.SetKey(key, down); };
}

Press MousePress(int button) {
    return [button](Engine&, Input& in, bool down) { in.SetMouseButton(button, down); };
}

Press PadPress(PadButton button) {
    return [button](Engine&, Input& in, bool down) {
        // Connecting on each call spares the pad cases a setup step of their own.
        in.SetPadConnected(true);
        in.SetPadButton(button, down);
    };
}

// Shown or not.
platform::GameObject* Named(Engine& engine, const std::string& name) {
    // Objects marked destroyed are passed over, so a live one of the same name further down the
    // list is still found.
    for (platform::GameObject* o : engine.scene().AllObjects())
        if (o->name() == name && !o->destroyed()) return o;
    return nullptr;
}

// A finger on the middle of the widget, where it stands whether it is shown or not.
Press TouchPress(std::string widget) {
    return [widget](Engine& engine, Input& in, bool down) {
        // Looked up when the press happens, not when it is made: the test builds its presses
        // before a world exists and uses them in several. Finger 3 goes down and up under the same
        // number, so the lift belongs to the touch.
        platform::GameObject* o = Named(engine, widget);
        ASSERT_NE(o, nullptr) << widget;
        const platform::Vector2 at = o->GetComponent<platform::RectTransform>()->worldRect().center();
        if (down) in.TouchDown(3, at);
        else in.TouchUp(3, at);
    };
}

// Both frames run whatever the time scale is, so this works during the pause as well.
void Tap(Engine& engine, const Press& press) {
    engine.RunFrame(kDt, [&](Input& in) { press(engine, in, true); });
    engine.RunFrame(kDt, [&](Input& in) { press(engine, in, false); });
}

void RunFor(Engine& engine, float seconds) {
    // Counts frames, not game time, and so comes to an end while the game is paused. A fraction of
    // a frame is dropped.
    for (int i = 0; i < static_cast<int>(seconds * kFps); ++i) engine.RunFrame(kDt);
}

// Script lines (`place`, `look`) all applied in one frame, whatever the game's clock.
void Place(Engine& engine, const std::string& lines) {
    std::string error;
    std::optional<platform::InputScript> script = platform::InputScript::Parse(lines, "placing", error);
    ASSERT_TRUE(script) << error;
    // The script is applied once, at time 0, which is why the lines given to it begin with 0.
    // Since it does not wait for the clock, positions can be changed during a pause.
    engine.RunFrame(kDt, [&](Input&) { script->Apply(0, engine); });
}

// The scheme is global: it goes back when the case ends.
struct Scheme {
    explicit Scheme(bool touch) { platform::Application::SetTouchScheme(touch); }
    ~Scheme() {
        platform::Application::SetTouchScheme(false);
        // The size goes back to this fixed value, not to whatever it was before the case.
        platform::Screen::SetSize(1280, 720);
    }
};

// The house handed to the player after the wake-up, or the yard once the cutscene has let the madman loose (he
// is then switched off, out of the way).
struct World {
    // One of the two is filled, chosen by the constructor; engine() relies on that and takes the
    // yard whenever the house is empty.
    std::optional<house_scenario::HouseRun> house;
    std::optional<extra_scenario::ExtraRun> yard;

    explicit World(int scene) {
        if (scene == 1) {
            house.emplace(3);
            EXPECT_TRUE(house->WaitForControl());
            return;
        }
        // Has to come before the first call of engine(), which would otherwise reach into an empty
        // optional.
        yard.emplace(1);
        auto* madman = engine().scene().FindObjectOfType<extra::MadEnemyAI>(true);
        for (int i = 0; i < 10 * kFps && !madman->enabled(); ++i) engine().RunFrame(kDt);
        EXPECT_TRUE(madman->enabled());
        madman->SetEnabled(false);
    }
    Engine& engine() { return house ? house->engine : yard->engine; }
};

bool Holding(Engine& e) { return e.scene().FindObjectOfType<items::ItemPickupSystem>()->isHoldingItem; }
bool KitchenDoorSwung(Engine& e) {
    auto* door = Named(e, "KitchenLivingDoor")->GetComponent<items::DoorController>();
    // A door still on its way counts too, because the test looks only 0.2 seconds after the press.
    return door->IsOpen() || door->IsDoorMoving();
}
bool UnderABed(Engine& e) {
    for (auto* bed : e.scene().FindObjectsOfType<player::HideUnderBedTrigger>(true))
        if (bed->isUnderBed) return true;
    return false;
}
bool LeverPulled(Engine& e) { return e.scene().FindObjectOfType<extra::LeverInteract>(true)->HasInteracted(); }

// The house placements also move Crone far from the player, 13 against about 3 on the first axis,
// so she does not interfere. The yard needs no such line, since World has switched the madman off.
constexpr const char* kAtTheKey = "0 place Crone 13 -1.2 5 90\n0 place Player 2.85 0 1.7 0\n0 look 0 24\n";
constexpr const char* kAtTheKitchenDoor = "0 place Crone 13 -1.2 5 90\n0 place Player 3.0 0 4.8 0\n0 look 0 0\n";
constexpr const char* kAtTheGuestBed = "0 place Crone 13 -1.2 5 90\n0 place Player 2.6 3.2 3.0 30\n";
constexpr const char* kAtTheSword = "0 place Player 3.5 0 11.9 0\n0 look 0 50\n";
constexpr const char* kAtTheLever = "0 place Player 7.2 0 27 90\n0 look 90 0\n";

// Paused with the thing in reach, the use press takes, opens or pulls nothing; the pause's own key goes on,
// and the same press then acts.
TEST(PausedWorld, WhilePausedTheUsePressTakesOpensAndPullsNothingAndOnceResumedTheSamePressActs) {
    struct Case {
        const char* name;
        int scene;
        bool touch;
        const char* place;
        Press pause, use;
        std::function<bool(Engine&)> acted;
        bool useOnTheRightButton = false;
    };
    const Press escape = KeyPress(Key::Escape), start = PadPress(PadButton::Start);
    const Press settingsButton = TouchPress("Settings Button"), continueButton = TouchPress("Continue");
    const Case cases[] = {
        {"house: E on the storeroom key", 1, false, kAtTheKey, escape, KeyPress(Key::E), Holding},
        {"house: the pad's A on the storeroom key", 1, false, kAtTheKey, start, PadPress(PadButton::A), Holding},
        {"house: the pickup button on the storeroom key", 1, true, kAtTheKey, settingsButton, TouchPress("PickupButton"), Holding},
        {"house: the right button bound to use, on the storeroom key", 1, false, kAtTheKey, escape, MousePress(1), Holding,
         true},
        {"house: E at the kitchen door", 1, false, kAtTheKitchenDoor, escape, KeyPress(Key::E), KitchenDoorSwung},
        {"house: the pad's A at the kitchen door", 1, false, kAtTheKitchenDoor, start, PadPress(PadButton::A), KitchenDoorSwung},
        {"house: R at the guest bed", 1, false, kAtTheGuestBed, escape, KeyPress(Key::R), UnderABed},
        {"house: the pad's Y at the guest bed", 1, false, kAtTheGuestBed, start, PadPress(PadButton::Y), UnderABed},
        {"yard: E on the sword", 2, false, kAtTheSword, escape, KeyPress(Key::E), Holding},
        {"yard: the pad's A on the sword", 2, false, kAtTheSword, start, PadPress(PadButton::A), Holding},
        {"yard: E at the lever", 2, false, kAtTheLever, escape, KeyPress(Key::E), LeverPulled},
        {"yard: the pad's A at the lever", 2, false, kAtTheLever, start, PadPress(PadButton::A), LeverPulled},
        {"yard: the right button bound to use, at the lever", 2, false, kAtTheLever, escape, MousePress(1), LeverPulled, true},
        {"yard: the use button at the lever", 2, true, kAtTheLever, settingsButton, TouchPress("UseButton"), LeverPulled},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Declared before the world, so the scheme is set when the scene is built and is put back
        // only after the world is gone.
        const Scheme scheme(c.touch);
        World world(c.scene);
        Engine& engine = world.engine();
        if (c.useOnTheRightButton) {
            // The result must convert to false for the case to go on. Button 1 is the one
            // MousePress(1) works later.
            ASSERT_FALSE(player::Controls::RebindMouse(player::Action::Use, 1));
        }
        Place(engine, c.place);
        RunFor(engine, 0.5f);
        // Rules out that arriving there already did it; otherwise the last check would pass
        // without a press.
        ASSERT_FALSE(c.acted(engine));

        Tap(engine, c.pause);
        ASSERT_EQ(platform::Time::timeScale(), 0);
        Tap(engine, c.use);
        RunFor(engine, 0.5f);
        EXPECT_FALSE(c.acted(engine)) << "nothing moves while the game is paused";
        EXPECT_EQ(platform::Time::timeScale(), 0) << "and the press left the pause alone";

        // Touch has one button to pause and another to go on, while the key and the pad's Start do
        // both.
        Tap(engine, c.touch ? continueButton : c.pause);
        ASSERT_EQ(platform::Time::timeScale(), 1);
        // Gives a press remembered from the pause time to come out before the real one is made.
        RunFor(engine, 0.2f);
        EXPECT_FALSE(c.acted(engine)) << "the press made while paused is not kept for later";
        Tap(engine, c.use);
        RunFor(engine, 0.2f);
        EXPECT_TRUE(c.acted(engine)) << "the same press once the game goes on";
    }
}

// She stands in the hall facing the player two and a half units away when the game is paused: no attack, no
// capture counted, until the game goes on.
TEST(PausedWorld, CroneWithThePlayerInReachHoldsHerAttackUntilTheGameGoesOn) {
    World world(1);
    Engine& engine = world.engine();
    auto* crone = engine.scene().FindObjectOfType<hunter::Crone_AI>(true);
    // Waiting at a door she looks for no one: let her through first.
    for (int i = 0; i < 10 * kFps && crone->isOpeningDoor; ++i) engine.RunFrame(kDt);
    ASSERT_FALSE(crone->isOpeningDoor);
    // She is put in reach only after the pause has begun, so no attack can have started
    // beforehand.
    Tap(engine, KeyPress(Key::Escape));
    ASSERT_EQ(platform::Time::timeScale(), 0);
    Place(engine, "0 place Crone 7.2 0 10.5 180\n0 place Player 7.2 0 8.0 0\n");
    RunFor(engine, 2);
    EXPECT_EQ(crone->captureCount, 0);
    EXPECT_NE(crone->currentState, hunter::AIState::Attacking);
    // The log is searched as well as the state: an attack that began and ended within the two
    // seconds would leave the state looking untouched.
    EXPECT_FALSE(engine.log().Contains("Crone_AI: 开始普通攻击玩家！"));

    Tap(engine, KeyPress(Key::Escape));
    ASSERT_EQ(platform::Time::timeScale(), 1);
    // Stops at the first capture, so the count is expected to be exactly 1; without one it gives
    // up after five seconds of frames.
    for (int i = 0; i < 5 * kFps && crone->captureCount == 0; ++i) engine.RunFrame(kDt);
    EXPECT_EQ(crone->captureCount, 1);
    EXPECT_TRUE(engine.log().Contains("Crone_AI: 开始普通攻击玩家！"));
}

}  // namespace
