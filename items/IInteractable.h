#pragma once

namespace items {

// Something the player uses through the interaction ray. It must sit on the
// object that owns the collider the ray hits; its parents are not searched.
class IInteractable {
public:
    virtual ~IInteractable() = default;
    // Asked every frame while under the ray: cheap and without side effects.
    virtual bool CanInteract() const = 0;
    virtual void OnInteract() = 0;
};

}  // namespace items
