#pragma once

namespace platform {

class GameObject;
class Transform;

// Anything attached to a scene object. Platform components and game
// behaviours both derive from Behaviour; this base only knows its owner.
class Component {
public:
    virtual ~Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    GameObject& gameObject() const { return *gameObject_; }
    Transform& transform() const;

protected:
    Component() = default;

private:
    friend class GameObject;
    GameObject* gameObject_ = nullptr;
};

}  // namespace platform
