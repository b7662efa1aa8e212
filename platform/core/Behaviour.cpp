/*
 * Forwards a behaviour's timed work and enabled changes to the scene of its object, which keeps
 * the routines and invocations. Class names come from run-time type information, so they follow
 * the most derived class. The calls that reach the scene need the behaviour to be attached to an
 * object.
 */
#include "platform/core/Behaviour.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"

namespace platform {

void Behaviour::SetEnabled(bool on) {
    if (enabled_ == on) return;
    enabled_ = on;
    // Before Awake and after destruction only the flag changes, and the scene is not told.
    if (awoken_ && !destroyed_) gameObject().scene().OnEnabledChanged(*this);
}

bool Behaviour::isActiveAndEnabled() const {
    return enabled_ && !destroyed_ && gameObject().activeInHierarchy();
}

std::string Behaviour::className() const {
    int status = 0;
    const char* mangled = typeid(*this).name();
    // The demangler allocates its result with malloc, hence free as the deleter.
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                                     std::free);
    std::string name = status == 0 && demangled ? demangled.get() : mangled;
    // Cuts after the last "::", so "platform::Camera" gives "Camera"; a name without one is
    // returned whole.
    std::size_t colon = name.rfind("::");
    return colon == std::string::npos ? name : name.substr(colon + 2);
}

bool Behaviour::isPlatformComponent() const {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(typeid(*this).name(), nullptr, nullptr, &status),
                                                     std::free);
    // A failed demangling counts as not a platform component.
    return status == 0 && demangled && std::string_view(demangled.get()).starts_with("platform::");
}

RoutineHandle Behaviour::StartCoroutine(Routine routine) {
    return gameObject().scene().StartRoutine(*this, std::move(routine));
}

void Behaviour::StopCoroutine(RoutineHandle handle) { gameObject().scene().StopRoutine(handle); }

void Behaviour::StopAllCoroutines() { gameObject().scene().EndRoutinesOf(*this); }

void Behaviour::Invoke(std::string name, float seconds, std::function<void()> call) {
    gameObject().scene().AddInvocation(*this, std::move(name), seconds, std::move(call));
}

bool Behaviour::IsInvoking(std::string_view name) const { return gameObject().scene().HasInvocation(*this, name); }

}  // namespace platform
