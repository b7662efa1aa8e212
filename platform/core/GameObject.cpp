/*
 * Keeps an object's active state and hands its components to the scene. Whether an object is
 * active is worked out by walking up its parents, not stored. SetActive and Attach change the
 * object first and tell the scene last, so the scene is called with the new state in place.
 */
#include "platform/core/GameObject.h"

#include "platform/core/Scene.h"

namespace platform {

GameObject::GameObject(Scene& scene, std::string name)
    : scene_(scene), name_(std::move(name)), transform_(*this) {}

GameObject::~GameObject() = default;

GameObject& GameObject::Create(std::string name, Transform* parent) {
    return Scene::Current().CreateObject(std::move(name), parent);
}

void GameObject::SetLayer(int layer) { layer_ = layer < 0 ? 0 : (layer > 31 ? 31 : layer); }

bool GameObject::activeInHierarchy() const {
    for (const Transform* t = &transform_; t; t = t->parent())
        if (!t->gameObject().activeSelf_) return false;
    return !destroyed_;
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active || destroyed_) return;
    // Compared before and after because under an inactive parent only the flag changes, and the
    // scene is not told.
    bool was = activeInHierarchy();
    activeSelf_ = active;
    bool now = activeInHierarchy();
    if (was != now) scene_.OnActivationChanged(*this, now);
}

void GameObject::Attach(std::unique_ptr<Behaviour> component) {
    component->gameObject_ = this;
    // Taken before the move, which leaves component null.
    Behaviour& b = *component;
    components_.push_back(std::move(component));
    scene_.OnComponentAttached(b);
}

void GameObject::RemoveComponent(Behaviour& component) { scene_.Destroy(component); }

}  // namespace platform
