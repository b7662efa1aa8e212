#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include "platform/core/Input.h"
#include "platform/render/Window.h"
#include "support/SceneFixture.h"

using namespace platform;

// A pad plugged in while the game runs works the menus: its arrows, A, B and Start arrive as the keys they
// stand for, through SDL's own virtual pad, so the device is opened the way a real one is.
TEST(Window, AGamepadsButtonsArriveAsTheKeysTheyStandFor) {
    std::string error;
    auto window = Window::Open({.width = 200, .height = 100, .visible = false}, error);
    if (!window) GTEST_SKIP() << error;
    test_support::SceneFixture world;
    world.Load([](Scene&) {});
    auto frame = [&] { world.engine.RunFrame(1.0f / 60, [&](Input& in) { window->PumpEvents(in); }); };

    // The offscreen window never has the focus, and SDL keeps a pad quiet for windows without it.
    SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    const int device = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, 0, SDL_CONTROLLER_BUTTON_MAX, 0);
    if (device < 0) GTEST_SKIP() << "no virtual pad: " << SDL_GetError();
    frame();  // the pad is opened on its arrival
    SDL_Joystick* pad = SDL_JoystickFromInstanceID(SDL_JoystickGetDeviceInstanceID(device));
    ASSERT_NE(pad, nullptr) << "the game did not open the pad";

    struct Case {
        SDL_GameControllerButton button;
        Key key;
    };
    for (Case c : {Case{SDL_CONTROLLER_BUTTON_DPAD_DOWN, Key::DownArrow}, Case{SDL_CONTROLLER_BUTTON_DPAD_UP, Key::UpArrow},
                   Case{SDL_CONTROLLER_BUTTON_A, Key::Return}, Case{SDL_CONTROLLER_BUTTON_B, Key::Escape},
                   Case{SDL_CONTROLLER_BUTTON_START, Key::Escape}}) {
        SDL_JoystickSetVirtualButton(pad, c.button, SDL_PRESSED);
        SDL_JoystickUpdate();
        frame();
        EXPECT_TRUE(Input::GetKeyDown(c.key)) << KeyName(c.key);
        SDL_JoystickSetVirtualButton(pad, c.button, SDL_RELEASED);
        SDL_JoystickUpdate();
        frame();
        EXPECT_TRUE(Input::GetKeyUp(c.key)) << KeyName(c.key);
    }
    SDL_JoystickDetachVirtual(device);
}
