#pragma once

#include "platform/core/Behaviour.h"

namespace platform {
class Animation;
class AudioClip;
class AudioSource;
}  // namespace platform

namespace items {

// A trap on display: clicked or tapped, it snaps shut once with a click, and
// an enemy's model starts looking round.
class ClickTriggerAnimation : public platform::Behaviour {
public:
    static constexpr const char* BEAR_TRAP_ANIM = "Beartrap";
    static constexpr const char* ENEMY_LOOK_ANIM = "Look";

    const platform::AudioClip* clickSound = nullptr;
    platform::AudioSource* audioSource = nullptr;
    platform::Animation* _objectAnimation = nullptr;
    platform::Animation* enemyAnimation = nullptr;
    bool isTriggered = false;

    // Lets it fire once more.
    void ResetTriggerState() { isTriggered = false; }

    void OnMouseDown() override;
    void ExposeFields(platform::FieldSink& sink) const override;

protected:
    void Awake() override;
};

}  // namespace items
