#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/core/Component.h"
#include "platform/core/Routine.h"

namespace platform {

class Collider;
struct ControllerColliderHit;
class FieldSetter;
class FieldSink;

// A component with an enabled flag and the lifecycle steps the scene runs:
// Awake once at creation, OnEnable/OnDisable as it becomes (in)active,
// Start before its first frame, Update and LateUpdate each frame, OnDestroy.
// Only behaviours that override Update or LateUpdate are visited each frame.
class Behaviour : public Component {
public:
    bool enabled() const { return enabled_; }
    void SetEnabled(bool on);
    // Enabled and its object active in the scene.
    bool isActiveAndEnabled() const;
    // Removed with Destroy or with its object.
    bool destroyed() const { return destroyed_; }

    // Class name without namespaces, as used by look-ups by class name.
    std::string className() const;
    // One of the platform's own components (collider, agent, audio source...)
    // rather than a behaviour of the game.
    bool isPlatformComponent() const;

    // Timed sequences owned by this behaviour. The first step runs inside
    // this call; later steps resume after the frame's Update steps. They keep
    // running while the behaviour is disabled and end when its object stops
    // being active or is destroyed.
    RoutineHandle StartCoroutine(Routine routine);
    void StopCoroutine(RoutineHandle handle);
    void StopAllCoroutines();

    // Runs `call` once after `seconds` of game time. Never cancelled while the
    // object exists; the name serves IsInvoking and the log.
    void Invoke(std::string name, float seconds, std::function<void()> call);
    bool IsInvoking(std::string_view name) const;

    // Run-time fields shown in traces and the debug overlay.
    virtual void ExposeFields(FieldSink&) const {}
    // Public fields an input script may set (`set`), each named to the setter.
    virtual void SettableFields(FieldSetter&) {}

protected:
    Behaviour() = default;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() { skipsUpdate_ = true; }
    virtual void LateUpdate() { skipsLateUpdate_ = true; }
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

public:
    // Contacts, delivered between frames on the main thread.
    virtual void OnTriggerEnter(Collider&) {}
    virtual void OnTriggerStay(Collider&) {}
    virtual void OnTriggerExit(Collider&) {}
    virtual void OnControllerColliderHit(const ControllerColliderHit&) {}
    // A click or tap on this object's collider through the active camera.
    virtual void OnMouseDown() {}

private:
    friend class Scene;
    friend class GameObject;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool onEnableCalled_ = false;  // between OnEnable and OnDisable
    bool skipsUpdate_ = false;
    bool skipsLateUpdate_ = false;
    bool destroyed_ = false;
    int updateSlot_ = -1;
    int lateSlot_ = -1;
    bool pendingStart_ = false;
};

}  // namespace platform
