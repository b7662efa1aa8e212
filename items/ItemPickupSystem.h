#pragma once

#include <array>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "items/TagItemMapping.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Vector3.h"

namespace platform {
class AudioSource;
class GameObject;
class Transform;
}  // namespace platform

namespace items {

// Lets the player carry one item at a time: a bundle of rays from the view
// finds a tagged world object, pick up swaps it for the item's hand object,
// drop throws a fresh copy of the item back into the world.
class ItemPickupSystem : public platform::Behaviour {
public:
    std::vector<TagItemMapping> tagMappings;
    platform::GameObject* pickupIcon = nullptr;
    platform::GameObject* pickupButton = nullptr;
    platform::GameObject* dropButton = nullptr;
    platform::GameObject* pcPickupButton = nullptr;
    platform::GameObject* pcDropIcon = nullptr;
    float raycastDistance = 5;
    float raycastWidth = 0.3f;  // degrees between the centre ray and each outer ray
    platform::Transform* raycastOrigin = nullptr;
    int layerMask = 1 << 8;
    platform::Transform* dropPosition = nullptr;
    float dropForce = 5;
    platform::AudioSource* audioSource = nullptr;
    bool usePCControls = false;
    std::map<platform::GameObject*, float> nonKinematicUnlockTimes;
    static constexpr float pickupDelayAfterUnkinematic = 0.2f;

    platform::GameObject* currentTargetItem = nullptr;
    std::string currentTag;
    bool isHoldingItem = false;
    platform::GameObject* currentItemNameUI = nullptr;
    std::string heldItemTag;

    bool IsHoldingItem() const { return isHoldingItem; }
    void SetIsHoldingItem(bool holding) { isHoldingItem = holding; }
    const std::string& HeldItemTag() const { return heldItemTag; }
    void SetHeldItemTag(std::string tag) { heldItemTag = std::move(tag); }
    platform::GameObject* CurrentTargetItem() const { return currentTargetItem; }
    void SetCurrentTargetItem(platform::GameObject* item) { currentTargetItem = item; }
    const std::string& CurrentTag() const { return currentTag; }
    void SetCurrentTag(std::string tag) { currentTag = std::move(tag); }
    bool UsePCControls() const { return usePCControls; }

    void OnPickupButtonClick();
    void OnDropButtonClick();
    void HideCurrentItemNameUI();
    void UpdatePickupIcon();
    void UpdatePickupIcon(bool show);
    void UpdateDropButton(bool show);
    void UpdatePCDropIcon(bool show);
    TagItemMapping* FindMappingByTag(std::string_view tag);

    // The nine ray directions from the origin's pose, in the order they are tried.
    std::array<platform::Vector3, 9> RayDirections() const;

    void ExposeFields(platform::FieldSink& sink) const override;

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    using Widget = platform::GameObject* ItemPickupSystem::*;
    // The prompts of one control scheme, named by the widget fields they use;
    // a widget of the other scheme is only ever hidden.
    struct PromptScheme {
        Widget targetIcon;    // this frame's target; the touch scheme only
        Widget pickupPrompt;  // last frame's target
        Widget dropPrompt;
        bool readsKeys;       // E picks up, Space drops
        bool Uses(Widget widget) const {
            return widget == targetIcon || widget == pickupPrompt || widget == dropPrompt;
        }
    };
    static const PromptScheme kTouchPrompts;
    static const PromptScheme kPcPrompts;
    // Chosen from `usePCControls` at start.
    const PromptScheme* prompts = &kTouchPrompts;

    // Shows `widget` when `shown` and the scheme in use has it; hides it otherwise.
    void ShowPrompt(Widget widget, bool shown);
    void Scan(bool holding);
    void ThickRay();
    bool Accepts(const TagItemMapping& row, platform::GameObject& hit);
    void ShowNameLabel(platform::GameObject* label);
    void UpdatePickupButton(bool show);
    void UpdatePCPickupButton(bool show);
    void PickUpTarget();
    // Leaves a new world copy of the held item and hides its hand object.
    void ThrowHeldCopy();
};

}  // namespace items
