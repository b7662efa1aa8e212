#include "scenes/HouseRoomTones.h"

#include <algorithm>

#include "content/sounds/Sounds.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "scenes/HouseLayout.h"

namespace scenes {

std::string_view HouseRoomTones::ToneOfRoom(std::string_view room) {
    if (room == "Hall" || room == "Landing" || room == "LivingRoom") return "room_tone_hall";
    if (room == "Kitchen") return "room_tone_kitchen";
    if (room == "Bathroom") return "room_tone_bathroom";
    if (room == "Cellar") return "room_tone_cellar";
    if (room.empty()) return {};
    return "room_tone_bedroom";
}

void HouseRoomTones::Update() {
    if (!player) return;
    const HouseLayout::Room* room = HouseLayout::RoomAt(player->position());
    const std::string_view here = room ? ToneOfRoom(room->name) : std::string_view{};
    // Real time: the rooms go on sounding while the game is paused.
    const float step = fadeSeconds > 0 ? volume * platform::Time::unscaledDeltaTime() / fadeSeconds : volume;
    for (Tone& tone : tones) {
        const float target = tone.clip == here ? volume : 0.0f;
        float& v = tone.source->volume;
        v = v < target ? std::min(target, v + step) : std::max(target, v - step);
        // A room's tone starts as the player comes in and rests once faded out: the silent rooms cost no
        // mixing, and the start tells the captions which room's sound is now heard.
        const bool playing = tone.source->isPlaying();
        if (v > 0 && !playing) tone.source->Play();
        if (v <= 0 && playing) tone.source->Stop();
    }
}

void AddHouseRoomTones(platform::Scene& scene, const platform::Transform* player) {
    platform::GameObject& o = scene.CreateObject("RoomTones");
    auto& tones = o.AddComponent<HouseRoomTones>();
    tones.player = player;
    for (std::string_view clip : {"room_tone_hall", "room_tone_kitchen", "room_tone_bathroom", "room_tone_cellar",
                                  "room_tone_bedroom"}) {
        auto& source = o.AddComponent<platform::AudioSource>();
        // Not asked for in advance: a room's loop is made as the player first comes in, while it fades in.
        source.clip = content::Sounds::Instance().Find(clip);
        source.loop = true;
        source.spatialBlend = 0;
        source.volume = 0;
        source.playOnAwake = false;
        tones.tones.push_back({clip, &source});
    }
}

}  // namespace scenes
