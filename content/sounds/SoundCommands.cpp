/*
 * Two command-line actions on the shared sound table, one listing the clips and one playing a
 * clip, each returning a status code. Messages about failures go to stderr.
 */
#include "content/sounds/SoundCommands.h"

#include <string>

#include "content/sounds/Sounds.h"
#include "platform/audio/Audio.h"

namespace content {

int ListSoundsCommand(std::FILE* out) {
    for (const auto& clip : Sounds::Instance().clips())
        std::fprintf(out, "%-18s %6.2f s\n", clip.name().c_str(), static_cast<double>(clip.length()));
    return 0;
}

int PlaySoundCommand(std::string_view name) {
    const platform::AudioClip* clip = Sounds::Instance().Find(name);
    if (!clip) {
        // A string_view need not end in a zero byte, so its length is passed along with it.
        std::fprintf(stderr, "No sound named '%.*s'; --list-sounds shows them all.\n", static_cast<int>(name.size()),
                     name.data());
        return 2;  // a bad argument, like any other
    }
    std::string error;
    if (!platform::Audio::PlayBlocking(*clip, error)) {
        std::fprintf(stderr, "Cannot play '%s': no audio device (%s).\n", clip->name().c_str(), error.c_str());
        return 1;
    }
    return 0;
}

}  // namespace content
