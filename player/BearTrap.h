#pragma once

#include <string>

#include "platform/core/Behaviour.h"

namespace platform {
class Animation;
class AudioClip;
class AudioSource;
class GameObject;
}  // namespace platform

namespace player {

// A leg trap on the floor. It snaps shut once on the player and opens once,
// then goes away; it never sets again.
class BearTrap : public platform::Behaviour {
public:
    enum class TrapState { Idle = 0, Triggered = 1, Released = 2 };

    platform::Animation* trapAnimation = nullptr;
    std::string trapAnimName = "Beartrap";
    platform::AudioSource* audioSource = nullptr;
    const platform::AudioClip* trapClipSound = nullptr;
    const platform::AudioClip* trapReleaseSound = nullptr;
    TrapState CurrentState = TrapState::Idle;
    platform::GameObject* TrappedPlayer = nullptr;

    void Trigger(platform::GameObject* player);
    void Release();

    // Unique within the run, for the log.
    int trapId() const { return trapId_; }

    void ExposeFields(platform::FieldSink& sink) const override;

protected:
    void Awake() override;

private:
    int trapId_ = 0;
};

}  // namespace player
