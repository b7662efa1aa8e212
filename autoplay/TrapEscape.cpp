#include "autoplay/TrapEscape.h"

#include "autoplay/Driver.h"
#include "autoplay/Senses.h"
#include "platform/core/GameObject.h"
#include "platform/core/Key.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/physics/Collider.h"

namespace autoplay {

namespace {

using platform::Vector3;

// A trap this near the feet has the body in its jaws, if it snapped: its box reaches half a metre from its
// middle at a corner, the body 0.3 m round its feet.
constexpr float kAtFeet = 0.9f;
// Looking down at an open trap offers no release; after this long it is one not stepped in.
constexpr float kNoOffer = 4;
constexpr float kPassOver = 3;
// A body held this long on the spot, a trap at its feet, is caught in it.
constexpr float kHeldFor = 0.3f;

Vector3 CentreOf(const platform::GameObject& o) {
    if (const platform::Collider* c = o.GetComponent<platform::Collider>()) return c->bounds().center;
    return o.transform().position();
}

}  // namespace

platform::GameObject* TrapEscape::TrapAtFeet(platform::Scene& scene, const Senses& senses, float now) const {
    const Vector3 feet = senses.pose().feet;
    for (platform::GameObject* o : scene.AllObjects()) {
        if (!o->activeInHierarchy() || !o->CompareTag("beartrap")) continue;
        if (auto passed = passed_.find(o); passed != passed_.end() && now < passed->second) continue;
        Vector3 off = o->transform().position() - feet;
        if (std::abs(off.y) > 0.5f) continue;
        off.y = 0;
        if (off.magnitude() < kAtFeet) return o;
    }
    return nullptr;
}

bool TrapEscape::Step(platform::Scene& scene, const Senses& senses, Driver& driver, float now) {
    if (!senses.pose().inBody) return false;
    const Vector3 feet = senses.pose().feet;
    if (Vector3::Distance(feet, lastFeet_) > 0.02f) {
        lastFeet_ = feet;
        stillSince_ = now;
    }
    platform::GameObject* trap = TrapAtFeet(scene, senses, now);
    if (!trap || (trap != trap_ && now - stillSince_ < kHeldFor)) {
        trap_ = nullptr;
        return false;
    }
    if (trap != trap_) {
        trap_ = trap;
        since_ = now;
        platform::Log::Info("Autoplay: works free of a trap");
    }
    driver.LookAt(CentreOf(*trap));
    if (Senses::OnScreen(scene, "ReleaseTrapButton")) {
        since_ = now;
        driver.Hold(platform::Key::F);
    } else if (now - since_ > kNoOffer) {
        passed_[trap] = now + kPassOver;
        trap_ = nullptr;
        return false;
    }
    return true;
}

}  // namespace autoplay
