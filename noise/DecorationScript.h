#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Quaternion.h"
#include "platform/core/Vector3.h"

namespace platform {
class Collider;
class Rigidbody;
}  // namespace platform

namespace noise {

// A prop on a shelf or table that the player knocks loose by walking into
// it: it falls for a while, freezes where it lies, and later stands back in
// its first place, ready to be knocked again. The hunter does not hear it.
class DecorationScript : public platform::Behaviour {
public:
    platform::Rigidbody* rb = nullptr;
    platform::Collider* col = nullptr;
    platform::Vector3 originalPosition;
    platform::Quaternion originalRotation;
    bool isKinematicDisabled = false;
    bool isWaitingToReset = false;
    float timer = 0;

    static constexpr float LOOSE_DURATION = 7.0f;
    static constexpr float RESET_DELAY = 20.0f;

    void OnTriggerEnter(platform::Collider& other) override;
    void ExposeFields(platform::FieldSink& sink) const override;

protected:
    void Start() override;
    void Update() override;

private:
    void Freeze();
    void PutBack();
};

}  // namespace noise
