#include "platform/input/Keyboard.h"

#include <SDL2/SDL.h>

#include "platform/core/Engine.h"
#include "platform/input/internal/KeyboardLayout.h"

namespace platform {

std::string Keyboard::KeyName(Key key) {
    Engine& engine = Engine::Current();
    if (KeyboardLayout* layout = engine.FindSystem<KeyboardLayout>())
        for (const auto& [k, name] : layout->names)
            if (k == key) return name;
    // SDL knows the layout only once its video is up; a headless run must not ask the desktop's.
    if (!engine.headless() && SDL_WasInit(SDL_INIT_VIDEO)) {
        const SDL_Keycode code = SDL_GetKeyFromScancode(static_cast<SDL_Scancode>(KeyScancode(key)));
        const char* name = code == SDLK_UNKNOWN ? "" : SDL_GetKeyName(code);
        if (name && *name) return name;
    }
    return std::string(platform::KeyName(key));
}

void Keyboard::UseLayoutNames(std::vector<std::pair<Key, std::string>> names) {
    Engine::Current().System<KeyboardLayout>().names = std::move(names);
}

}  // namespace platform
