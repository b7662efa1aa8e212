#include "platform/render/SystemLocale.h"

#include <SDL2/SDL.h>

#include <cctype>

namespace platform {

const std::vector<std::string>& SystemLocale::PreferredLanguages() {
    // SDL reads the environment (or the OS's list) anew on each call and allocates; the answer does not change.
    static const std::vector<std::string> languages = [] {
        std::vector<std::string> out;
        SDL_Locale* locales = SDL_GetPreferredLocales();
        if (!locales) return out;
        for (const SDL_Locale* l = locales; l->language; ++l) {
            std::string code = l->language;
            for (char& c : code) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
            out.push_back(code);
        }
        SDL_free(locales);
        return out;
    }();
    return languages;
}

}  // namespace platform
