#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include "platform/core/Input.h"
#include "platform/render/Window.h"
#include "support/SceneFixture.h"

using namespace platform;

// A pad plugged in while the game runs: every button and stick arrives as the pad's own and as no key, through
// SDL's own virtual pad, so the device is opened the way a real one is; unplugged, it lets go of everything.
TEST(Window, AGamepadsButtonsArriveAsThePadsOwn) {
    std::string error;
    auto window = Window::Open({.width = 200, .height = 100, .visible = false}, error);
    if (!window) GTEST_SKIP() << error;
    test_support::SceneFixture world;
    world.Load([](Scene&) {});
    auto frame = [&] { world.engine.RunFrame(1.0f / 60, [&](Input& in) { window->PumpEvents(in); }); };

    // The offscreen window never has the focus, and SDL keeps a pad quiet for windows without it.
    SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    const int device = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                                SDL_CONTROLLER_BUTTON_MAX, 0);
    if (device < 0) GTEST_SKIP() << "no virtual pad: " << SDL_GetError();
    frame();  // the pad is opened on its arrival
    SDL_Joystick* pad = SDL_JoystickFromInstanceID(SDL_JoystickGetDeviceInstanceID(device));
    ASSERT_NE(pad, nullptr) << "the game did not open the pad";

    struct Case {
        SDL_GameControllerButton button;
        PadButton padButton;
        Key once;  // the key it stood for in the menus before they read the pad
    };
    for (Case c : {Case{SDL_CONTROLLER_BUTTON_DPAD_DOWN, PadButton::DpadDown, Key::DownArrow},
                   Case{SDL_CONTROLLER_BUTTON_A, PadButton::A, Key::Return},
                   Case{SDL_CONTROLLER_BUTTON_START, PadButton::Start, Key::Escape}}) {
        SDL_JoystickSetVirtualButton(pad, c.button, SDL_PRESSED);
        SDL_JoystickUpdate();
        frame();
        EXPECT_TRUE(Input::GetPadButtonDown(c.padButton)) << KeyName(c.once);
        EXPECT_FALSE(Input::GetKey(c.once)) << KeyName(c.once);
        SDL_JoystickSetVirtualButton(pad, c.button, SDL_RELEASED);
        SDL_JoystickUpdate();
        frame();
        EXPECT_TRUE(Input::GetPadButtonUp(c.padButton)) << KeyName(c.once);
    }
    EXPECT_TRUE(Input::padConnected());
    EXPECT_TRUE(Input::padInUse());

    SDL_JoystickSetVirtualButton(pad, SDL_CONTROLLER_BUTTON_B, SDL_PRESSED);
    SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_LEFTY, -32768);  // pushed up
    SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_RIGHTX, 32767);
    SDL_JoystickUpdate();
    frame();
    EXPECT_TRUE(Input::GetPadButtonDown(PadButton::B));
    EXPECT_FALSE(Input::GetKey(Key::Escape)) << "B is the pad's own, not the pause key";
    EXPECT_FLOAT_EQ(Input::GetAxis("Vertical"), 1) << "the left stick walks";
    EXPECT_FLOAT_EQ(Input::GetPadAxis(PadAxis::RightX), 1);

    SDL_JoystickDetachVirtual(device);
    frame();
    EXPECT_FALSE(Input::padConnected());
    EXPECT_TRUE(Input::GetPadButtonUp(PadButton::B));
    EXPECT_FLOAT_EQ(Input::GetAxis("Vertical"), 0);
}
