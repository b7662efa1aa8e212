#include "content/sounds/SoundCommands.h"

#include <chrono>
#include <string>
#include <thread>

#include "content/sounds/Sounds.h"
#include "platform/audio/Mixer.h"
#include "platform/audio/SdlAudioDevice.h"

namespace content {

int ListSoundsCommand(std::FILE* out) {
    for (const auto& clip : Sounds::Instance().clips())
        std::fprintf(out, "%-18s %6.2f s\n", clip.name().c_str(), static_cast<double>(clip.length()));
    return 0;
}

int PlaySoundCommand(std::string_view name) {
    const platform::AudioClip* clip = Sounds::Instance().Find(name);
    if (!clip) {
        std::fprintf(stderr, "No sound named '%.*s'; --list-sounds shows them all.\n", static_cast<int>(name.size()),
                     name.data());
        return 1;
    }
    platform::Mixer mixer(platform::SdlAudioDevice::kSampleRate);
    std::string error;
    auto device = platform::SdlAudioDevice::Open(mixer, "", error);
    // SDL only picks the dummy or disk driver when asked to; either way nothing is heard.
    if (!device || device->driver() == "dummy") {
        std::fprintf(stderr, "Cannot play '%s': no audio device (%s).\n", clip->name().c_str(),
                     device ? "only the silent dummy driver" : error.c_str());
        return 1;
    }
    platform::MixVoice voice;
    voice.id = 1;
    voice.samples = clip->sharedSamples();
    voice.step = static_cast<double>(clip->sampleRate()) / mixer.outputRate();
    mixer.Submit({voice});
    // The clip's length plus a little for the device's buffer to drain.
    std::this_thread::sleep_for(std::chrono::duration<double>(clip->length() + 0.25));
    return 0;
}

}  // namespace content
