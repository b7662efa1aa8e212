/*
 * Registers a listener with the audio system on enabling and withdraws it on disabling.
 */
#include "platform/audio/AudioListener.h"

#include "platform/audio/internal/AudioSystem.h"
#include "platform/core/Engine.h"

namespace platform {

void AudioListener::OnEnable() { Engine::Current().System<AudioSystem>().SetListener(this); }

void AudioListener::OnDisable() {
    auto& audio = Engine::Current().System<AudioSystem>();
    // With A then B enabled, disabling A must leave B hearing.
    if (audio.listener() == this) audio.SetListener(nullptr);
}

}  // namespace platform
