#include "platform/render/internal/PointerClickSystem.h"

#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Input.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"

namespace platform {

bool PointerClickSystem::ClickAt(Vector2 screenPoint) {
    Camera* camera = Camera::main();
    if (!camera) return false;
    const Ray ray = camera->ScreenPointToRay(screenPoint);
    RaycastHit hit;
    if (!Physics::Raycast(ray.origin, ray.direction, hit, camera->farClipPlane)) return false;
    GameObject* object = hit.gameObject();
    if (!Alive(object)) return false;
    // Copy first: a handler may add or remove components of the object.
    std::vector<Behaviour*> targets;
    for (const auto& c : object->components())
        if (c->isActiveAndEnabled()) targets.push_back(c.get());
    for (Behaviour* b : targets)
        if (!b->destroyed()) b->OnMouseDown();
    return true;
}

void PointerClickSystem::BeforeUpdate() {
    auto press = [](Vector2 p) {
        if (widgetFilter_ && widgetFilter_(p)) return;
        ClickAt(p);
    };
    if (Input::GetMouseButtonDown(0)) press(Input::mousePosition());
    for (const Touch& t : Input::touches())
        // With the touch scheme a mouse press also arrives as touch 0; it must not click twice.
        if (t.phase == Touch::Phase::Began && !(t.fingerId == 0 && Input::GetMouseButtonDown(0))) press(t.position);
}

}  // namespace platform
