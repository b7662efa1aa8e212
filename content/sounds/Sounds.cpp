#include "content/sounds/Sounds.h"

#include <array>
#include <string>
#include <thread>

#include "content/sounds/ChaseLayers.h"
#include "content/sounds/DaySounds.h"
#include "content/sounds/EscapeSounds.h"
#include "content/sounds/ExtraSounds.h"
#include "content/sounds/FootstepSounds.h"
#include "content/sounds/HouseSounds.h"
#include "content/sounds/HunterSounds.h"
#include "content/sounds/MusicSounds.h"
#include "content/sounds/RoomTones.h"
#include "platform/core/Concurrency.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"

namespace content {

// The families are synthesised side by side where threads can run them: each
// seeds its own noise, so the clips come out the same, in the same order, as
// one after the other.
Sounds::Sounds() {
    using Family = void (*)(std::vector<platform::AudioClip>&, int);
    constexpr std::array<Family, 12> families{AddHouseSounds,  AddFootstepSounds, AddHunterSounds, AddChaseMusic,
                                              AddChaseLayers,  AddHouseAmbience,  AddRoomTones,    AddMenuOriginal,
                                              AddMenuHorror,   AddDaySounds,      AddEscapeSounds, AddExtraSounds};
    std::array<std::vector<platform::AudioClip>, families.size()> made;
    std::vector<std::thread> workers;
    const bool sideBySide = platform::WorkRunsSideBySide();
    for (std::size_t i = 1; i < families.size(); ++i) {
        if (sideBySide)
            workers.emplace_back([&, i] { families[i](made[i], kSampleRate); });
        else
            families[i](made[i], kSampleRate);
    }
    families[0](made[0], kSampleRate);
    for (std::thread& w : workers) w.join();
    for (auto& family : made)
        for (auto& clip : family) clips_.push_back(std::move(clip));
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
