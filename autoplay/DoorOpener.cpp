#include "autoplay/DoorOpener.h"

#include "autoplay/Driver.h"
#include "autoplay/Senses.h"
#include "platform/core/GameObject.h"
#include "platform/core/Key.h"
#include "platform/core/Scene.h"
#include "platform/physics/Physics.h"
#include "platform/physics/RaycastHit.h"
#include "scenes/HouseLayout.h"
#include "scenes/Layers.h"

namespace autoplay {

namespace {

using platform::Vector3;

// Far enough ahead to stop before the leaf, near enough that the use ray reaches it.
constexpr float kLookAhead = 1.4f;
constexpr float kSwingTime = 1.2f;
constexpr float kAimTimeout = 2.5f;

// The doorway a hit on the doors' layer belongs to, if it is an ordinary door.
std::string DoorwayOf(const platform::GameObject* o) {
    for (const platform::Transform* t = o ? &o->transform() : nullptr; t; t = t->parent()) {
        const std::string& name = t->gameObject().name();
        if (scenes::HouseLayout::FindDoorway(name) && name != scenes::HouseLayout::FrontDoor().name) return name;
    }
    return "";
}

}  // namespace

void DoorOpener::Reset() {
    door_.clear();
    pressedAt_ = -1;
    tries_ = 0;
}

bool DoorOpener::Handle(const Senses& senses, Driver& driver, Vector3 heading, float now) {
    const Pose& pose = senses.pose();
    if (pressedAt_ >= 0) {
        // The leaf swings; keep still until it has.
        if (now - pressedAt_ < kSwingTime) return true;
        pressedAt_ = -1;
    }
    Vector3 ahead = heading - pose.feet;
    ahead.y = 0;
    if (ahead.magnitude() < 0.01f) return false;
    const Vector3 from = pose.eye + Vector3{0, -0.5f, 0};
    platform::RaycastHit hit;
    if (!platform::Physics::Raycast(from, ahead.normalized(), hit, kLookAhead,
                                    scenes::Layers::Mask(scenes::Layers::Doors), platform::QueryTriggers::Ignore)) {
        door_.clear();
        tries_ = 0;
        return false;
    }
    const std::string door = DoorwayOf(hit.gameObject());
    if (door.empty()) return false;
    // A shut leaf fills the doorway; an open one stands aside, and is left as it is.
    Vector3 off = hit.point - scenes::HouseLayout::FindDoorway(door)->centre;
    off.y = 0;
    if (off.magnitude() > 0.45f) return false;
    if (door != door_) {
        door_ = door;
        tries_ = 0;
        startedAt_ = now;
    }
    if (blocked()) return false;
    aim_ = hit.point;
    driver.LookAt(aim_);
    const bool onScreen = platform::Scene::Current().Find("DoorPromptE") != nullptr;
    if ((onScreen && Driver::AimError(pose, aim_) < 2) || now - startedAt_ > kAimTimeout) {
        if (onScreen) driver.Tap(platform::Key::E);
        pressedAt_ = now;
        startedAt_ = now + kSwingTime;
        ++tries_;
    }
    return true;
}

}  // namespace autoplay
