/*
 * Parses the arguments, then does the one thing they ask for and returns its exit code. Help wins
 * over the sound commands, and those over a game run; bad arguments end with 2 before any of them.
 */
#include <cstdio>
#include <string>
#include <vector>

#include "app/GameRunner.h"
#include "app/Options.h"
#include "content/sounds/SoundCommands.h"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    std::string error;
    std::optional<app::Options> options = app::ParseOptions(args, error);
    if (!options) {
        std::fprintf(stderr, "cronehouse: %s\n", error.c_str());
        return 2;
    }
    if (options->help) {
        std::fputs(app::HelpText().c_str(), stdout);
        return 0;
    }
    if (options->listSounds) return content::ListSoundsCommand(stdout);
    if (!options->playSound.empty()) return content::PlaySoundCommand(options->playSound);
    return app::RunGame(*options);
}
