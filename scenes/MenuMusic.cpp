/*
 * Makes a child object whose audio source loops its clip from the moment it wakes, so a caller can
 * silence a piece by switching its object off.
 */
#include "scenes/MenuMusic.h"

#include "content/sounds/Sounds.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"

namespace scenes {

platform::GameObject& AddMenuMusicPiece(platform::GameObject& parent, const std::string& name, const char* clip,
                                        float volume, bool likelyHeard) {
    auto& o = platform::GameObject::Create(name, &parent.transform());
    auto& source = o.AddComponent<platform::AudioSource>();
    source.clip = likelyHeard ? content::Sounds::Get(clip) : content::Sounds::Instance().Find(clip);
    source.loop = true;
    // Zero means plain 2D sound, so the object needs no position.
    source.spatialBlend = 0;
    source.bus = platform::AudioBus::Music;
    source.volume = volume;
    source.playOnAwake = true;
    return o;
}

}  // namespace scenes
