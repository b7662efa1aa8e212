#include "content/sounds/Sounds.h"

#include <mutex>
#include <string>

#include "content/sounds/ChaseLayers.h"
#include "content/sounds/DaySounds.h"
#include "content/sounds/EscapeSounds.h"
#include "content/sounds/ExtraSounds.h"
#include "content/sounds/FootstepSounds.h"
#include "content/sounds/HouseSounds.h"
#include "content/sounds/HunterSounds.h"
#include "content/sounds/MusicSounds.h"
#include "content/sounds/RoomTones.h"
#include "content/sounds/Signal.h"
#include "platform/core/BackgroundThread.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"

namespace content {

// Clips that are synthesised together. Each family seeds its own noise, so
// its clips come out the same whenever, and on whichever thread, it is made.
struct Sounds::Family {
    using Add = void (*)(std::vector<platform::AudioClip>&, int);
    explicit Family(Add add) : add(add) {}

    const std::vector<platform::AudioClip>& Made() {
        std::call_once(once, [this] { add(made, kSampleRate); });
        return made;
    }

    Add add;
    std::once_flag once;
    std::vector<platform::AudioClip> made;
};

Sounds::Sounds() {
    for (Family::Add add : {AddHouseSounds, AddFootstepSounds, AddHunterSounds, AddChaseMusic, AddChaseLayers,
                            AddHouseAmbience, AddHallTone, AddKitchenTone, AddBathroomTone, AddCellarTone,
                            AddBedroomTone, AddMenuOriginal, AddMenuHorror, AddDaySounds, AddBedAndSafeSounds,
                            AddUnlockingSounds, AddExtraSounds}) {
        Family& family = *families_.emplace_back(std::make_unique<Family>(add));
        std::vector<platform::AudioClip> sized;
        {
            Signal::SizingOnly sizing;
            add(sized, kSampleRate);
        }
        for (std::size_t i = 0; i < sized.size(); ++i)
            clips_.emplace_back(sized[i].name(), sized[i].sampleRate(), sized[i].sampleCount(),
                                [&family, i] { return family.Made()[i].pcm(); });
    }
}

Sounds::~Sounds() = default;

// Never destroyed: the background thread may still be making one of its families as the program ends.
const Sounds& Sounds::Instance() {
    static const Sounds* sounds = new Sounds;
    return *sounds;
}

const platform::AudioClip* Sounds::Find(std::string_view name) const {
    for (const auto& c : clips_)
        if (c.name() == name) return &c;
    return nullptr;
}

const platform::AudioClip* Sounds::Get(std::string_view name) {
    const platform::AudioClip* clip = Instance().Find(name);
    if (!platform::Engine::HasCurrent()) return clip;
    if (!clip) {
        platform::Log::Warning("Sounds: no clip named '" + std::string(name) + "'");
        return nullptr;
    }
    // Made before it is played, mostly: a one-shot whose family is still being
    // made when it is played starts late.
    if (!platform::Engine::Current().headless() && !clip->pcmIfMade())
        platform::BackgroundThread::Run([samples = clip->sharedSamples()] { samples->pcm(); });
    return clip;
}

}  // namespace content
