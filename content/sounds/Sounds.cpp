#include "content/sounds/Sounds.h"

#include <string>

#include "content/sounds/DaySounds.h"
#include "content/sounds/HouseSounds.h"
#include "content/sounds/HunterSounds.h"
#include "content/sounds/MusicSounds.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"

namespace content {

Sounds::Sounds() {
    AddHouseSounds(clips_, kSampleRate);
    AddHunterSounds(clips_, kSampleRate);
    AddMusicSounds(clips_, kSampleRate);
    AddDaySounds(clips_, kSampleRate);
}

const Sounds& Sounds::Instance() {
    static const Sounds sounds;
    return sounds;
}

const platform::AudioClip* Sounds::Find(std::string_view name) const {
    for (const auto& c : clips_)
        if (c.name() == name) return &c;
    return nullptr;
}

const platform::AudioClip* Sounds::Get(std::string_view name) {
    const platform::AudioClip* clip = Instance().Find(name);
    if (!clip && platform::Engine::HasCurrent())
        platform::Log::Warning("Sounds: no clip named '" + std::string(name) + "'");
    return clip;
}

}  // namespace content
