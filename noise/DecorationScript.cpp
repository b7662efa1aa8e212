/*
 * Moves a prop through three states: standing, loose and waiting. A touch by the player frees the
 * body, Update counts 7 seconds and freezes it, then counts 20 more and puts it back, about 27
 * seconds in all. Two flags hold the state and are not set together; timer serves both waits, so
 * it is zeroed as each begins.
 */
#include "noise/DecorationScript.h"

#include "platform/core/FieldSink.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"

namespace noise {

void DecorationScript::Start() {
    rb = gameObject().GetComponent<platform::Rigidbody>();
    col = gameObject().GetComponent<platform::Collider>();
    // PutBack returns to the pose held at this moment, so the prop must already stand in its
    // place.
    originalPosition = transform().position();
    originalRotation = transform().rotation();
    if (rb) {
        rb->SetKinematic(true);
        rb->SetUseGravity(true);
    }
    if (col) col->SetEnabled(true);
}

void DecorationScript::OnTriggerEnter(platform::Collider& other) {
    if (isKinematicDisabled || isWaitingToReset || !other.gameObject().CompareTag("Player")) return;
    if (rb) rb->SetKinematic(false);
    isKinematicDisabled = true;
    timer = 0;
}

void DecorationScript::Update() {
    if (isKinematicDisabled) {
        timer += platform::Time::deltaTime();
        if (timer >= LOOSE_DURATION) Freeze();
    } else if (isWaitingToReset) {
        timer += platform::Time::deltaTime();
        if (timer >= RESET_DELAY) PutBack();
    }
}

// It stays where it fell, out of the player's way, until it is put back.
void DecorationScript::Freeze() {
    if (rb) {
        rb->SetKinematic(true);
        rb->SetUseGravity(false);
    }
    isKinematicDisabled = false;
    isWaitingToReset = true;
    if (col) col->SetEnabled(false);
    timer = 0;
}

void DecorationScript::PutBack() {
    transform().SetPositionAndRotation(originalPosition, originalRotation);
    if (rb) {
        // The body is still kinematic from Freeze and stays so; clearing the speeds and turning
        // gravity back on readies it for the next knock, which only has to lift the kinematic
        // flag.
        rb->SetVelocity({});
        rb->SetAngularVelocity({});
        rb->SetUseGravity(true);
    }
    if (col) col->SetEnabled(true);
    isWaitingToReset = false;
}

void DecorationScript::ExposeFields(platform::FieldSink& sink) const {
    sink.Field("isKinematicDisabled", isKinematicDisabled);
    sink.Field("isWaitingToReset", isWaitingToReset);
    sink.Field("timer", timer);
}

}  // namespace noise
