/*
 * Picks a tagged object with rays from the view, takes it in hand and throws it back. With a ray
 * origin set, Update rescans, which rebuilds currentTargetItem, currentTag, the name label and the
 * prompts, and then reads keys if the control scheme has them. Pickup and drop find their row in
 * tagMappings by tag: currentTag for the object aimed at, heldItemTag for the one in hand. The
 * world object is destroyed on pickup, and a drop creates a new one from the row's template.
 */
#include "items/ItemPickupSystem.h"

#include "items/WorldPresses.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/FieldSink.h"
#include "platform/core/GameObject.h"
#include "platform/core/Input.h"
#include "platform/core/Log.h"
#include "platform/core/Quaternion.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Renderer.h"

namespace items {

using platform::GameObject;
using platform::Vector3;

namespace {

void SetShown(GameObject* object, bool shown) {
    if (platform::Alive(object)) object->SetActive(shown);
}

bool Exists(const GameObject* object) { return platform::Alive(object); }

}  // namespace

// Touch has a separate target icon and no keys; the PC scheme has no such icon, so ShowPrompt
// keeps pickupIcon hidden there.
const ItemPickupSystem::PromptScheme ItemPickupSystem::kTouchPrompts{
    &ItemPickupSystem::pickupIcon, &ItemPickupSystem::pickupButton, &ItemPickupSystem::dropButton, false};
const ItemPickupSystem::PromptScheme ItemPickupSystem::kPcPrompts{
    nullptr, &ItemPickupSystem::pcPickupButton, &ItemPickupSystem::pcDropIcon, true};

void ItemPickupSystem::Start() {
    // Chosen once: changing usePCControls later leaves the prompts and the key handling as they
    // are.
    prompts = usePCControls ? &kPcPrompts : &kTouchPrompts;
    for (GameObject* widget : {pickupIcon, pickupButton, dropButton, pcPickupButton, pcDropIcon})
        SetShown(widget, false);
    if (!raycastOrigin) platform::Log::Error("【物品拾取系统】射线起点 (raycastOrigin) 未设置！");
    for (const TagItemMapping& row : tagMappings) {
        SetShown(row.mainItem, false);
        SetShown(row.itemNameUI, false);
        // The label is shown and hidden through its active flag alone, so its renderer stays on.
        if (Exists(row.itemNameUI))
            if (auto* renderer = row.itemNameUI->GetComponent<platform::Renderer>()) renderer->SetEnabled(true);
    }
    if (!audioSource) {
        audioSource = gameObject().GetComponent<platform::AudioSource>();
        if (!audioSource) audioSource = &gameObject().AddComponent<platform::AudioSource>();
    }
}

void ItemPickupSystem::Update() {
    if (!raycastOrigin) return;
    Scan(isHoldingItem);
    if (!prompts->readsKeys) return;
    if (platform::Input::GetKeyDown(platform::Key::E) && Exists(currentTargetItem)) OnPickupButtonClick();
    if (platform::Input::GetKeyDown(platform::Key::Space) && isHoldingItem) OnDropButtonClick();
}

void ItemPickupSystem::OnDestroy() { nonKinematicUnlockTimes.clear(); }

void ItemPickupSystem::Scan(bool holding) {
    HideCurrentItemNameUI();
    // The prompts follow last frame's target; the icon below follows this frame's.
    UpdatePCPickupButton(true);
    UpdatePickupButton(true);
    // Cleared before the rays are cast, so a frame with no accepted hit ends with no target and no
    // tag.
    currentTargetItem = nullptr;
    currentTag.clear();
    ThickRay();
    UpdatePickupIcon();
    if (holding) {
        UpdatePCDropIcon(true);
        UpdateDropButton(true);
    }
}

// Centre first, then four rays tilted about the right and up axes, then four about the diagonals.
// At the default 0.3 degrees and 5 units, an outer ray ends about 0.026 units from the centre one.
std::array<Vector3, 9> ItemPickupSystem::RayDirections() const {
    const Vector3 f = raycastOrigin->forward();
    const Vector3 r = raycastOrigin->right();
    const Vector3 u = raycastOrigin->up();
    const float w = raycastWidth;
    auto turned = [&](float degrees, Vector3 axis) {
        // r + u and r - u are about 1.41 long, so the axis is brought to unit length for the
        // rotation.
        return platform::Quaternion::AngleAxis(degrees, axis.normalized()) * f;
    };
    return {f,
            turned(w, r),
            turned(-w, r),
            turned(w, u),
            turned(-w, u),
            turned(w, r + u),
            turned(-w, r - u),
            turned(w, r - u),
            turned(-w, r + u)};
}

// The first ray whose hit matches a row decides, so an object straight ahead wins over one at the
// edge. A hit that no row accepts does not end the search; the next ray is tried.
void ItemPickupSystem::ThickRay() {
    const Vector3 origin = raycastOrigin->position();
    for (const Vector3& direction : RayDirections()) {
        platform::RaycastHit hit;
        if (!platform::Physics::Raycast(origin, direction, hit, raycastDistance, layerMask)) continue;
        GameObject* object = hit.gameObject();
        if (!object) continue;
        for (const TagItemMapping& row : tagMappings) {
            if (!object->CompareTag(row.tag) || !Accepts(row, *object)) continue;
            currentTargetItem = object;
            currentTag = row.tag;
            ShowNameLabel(row.itemNameUI);
            return;
        }
    }
}

// For rows that need a loose body, the wait counts from the first time a ray meets it loose, not
// from when it came loose. First met at 10.0, it is accepted from 10.2 on. The entry stays when
// the player looks away, so looking back does not restart the wait.
bool ItemPickupSystem::Accepts(const TagItemMapping& row, GameObject& hit) {
    if (!row.requireNonKinematic) return true;
    auto* body = hit.GetComponent<platform::Rigidbody>();
    if (!body || body->isKinematic()) return false;
    auto entry = nonKinematicUnlockTimes.find(&hit);
    if (entry == nonKinematicUnlockTimes.end()) {
        // Seen loose for the first time: give it a moment to fall before it can be taken.
        nonKinematicUnlockTimes[&hit] = platform::Time::time() + pickupDelayAfterUnkinematic;
        return false;
    }
    return platform::Time::time() >= entry->second;
}

void ItemPickupSystem::ShowNameLabel(GameObject* label) {
    HideCurrentItemNameUI();
    if (!Exists(label)) return;
    label->SetActive(true);
    currentItemNameUI = label;
}

void ItemPickupSystem::HideCurrentItemNameUI() {
    SetShown(currentItemNameUI, false);
    currentItemNameUI = nullptr;
}

void ItemPickupSystem::UpdatePickupIcon() { UpdatePickupIcon(true); }

void ItemPickupSystem::ShowPrompt(Widget widget, bool shown) { SetShown(this->*widget, shown && prompts->Uses(widget)); }

void ItemPickupSystem::UpdatePickupIcon(bool show) {
    ShowPrompt(&ItemPickupSystem::pickupIcon, show && Exists(currentTargetItem));
}

void ItemPickupSystem::UpdateDropButton(bool show) { ShowPrompt(&ItemPickupSystem::dropButton, show && isHoldingItem); }

void ItemPickupSystem::UpdatePCDropIcon(bool show) { ShowPrompt(&ItemPickupSystem::pcDropIcon, show && isHoldingItem); }

void ItemPickupSystem::UpdatePickupButton(bool show) {
    ShowPrompt(&ItemPickupSystem::pickupButton, show && Exists(currentTargetItem));
}

void ItemPickupSystem::UpdatePCPickupButton(bool show) {
    ShowPrompt(&ItemPickupSystem::pcPickupButton, show && Exists(currentTargetItem));
}

// Returns the first row with the tag. ThickRay can match a later row, but pickup and drop go
// through here, so tags should not repeat across rows.
TagItemMapping* ItemPickupSystem::FindMappingByTag(std::string_view tag) {
    for (TagItemMapping& row : tagMappings)
        if (row.tag == tag) return &row;
    return nullptr;
}

void ItemPickupSystem::OnPickupButtonClick() {
    if (!PressesReachTheWorld() || !Exists(currentTargetItem)) return;
    // The throw has to come first: it reads heldItemTag, which PickUpTarget overwrites. With the
    // same kind in hand and in view, the other order would also hide the hand object just shown.
    if (isHoldingItem) ThrowHeldCopy();
    PickUpTarget();
}

void ItemPickupSystem::PickUpTarget() {
    TagItemMapping* row = FindMappingByTag(currentTag);
    if (!row || !Exists(row->mainItem)) return;
    row->mainItem->SetActive(true);
    heldItemTag = currentTag;
    isHoldingItem = true;

    // Erased before the object is destroyed, as the map is keyed by address and a later object
    // could get the same one.
    nonKinematicUnlockTimes.erase(currentTargetItem);
    gameObject().scene().Destroy(*currentTargetItem);
    currentTargetItem = nullptr;
    HideCurrentItemNameUI();

    SetShown(this->*prompts->pickupPrompt, false);
    SetShown(this->*prompts->dropPrompt, true);
    UpdatePickupIcon();
    if (row->pickupSound && audioSource) audioSource->PlayOneShot(row->pickupSound);
}

void ItemPickupSystem::OnDropButtonClick() {
    if (!PressesReachTheWorld() || !isHoldingItem) return;
    // Looks up the row by heldItemTag, so it runs before the tag is cleared.
    ThrowHeldCopy();
    isHoldingItem = false;
    heldItemTag.clear();
    HideCurrentItemNameUI();
    SetShown(this->*prompts->dropPrompt, false);
    UpdatePickupIcon();
}

void ItemPickupSystem::ThrowHeldCopy() {
    TagItemMapping* row = FindMappingByTag(heldItemTag);
    if (!row) return;
    if (row->dropItemTemplate) {
        const platform::Transform& place = dropPosition ? *dropPosition : raycastOrigin ? *raycastOrigin : transform();
        GameObject& copy =
            gameObject().scene().Instantiate(*row->dropItemTemplate, place.position(), place.rotation());
        // The push follows the view even when the drop point faces elsewhere. As an impulse it
        // depends on mass: a force of 5 adds a speed of 5 to a body of mass 1, and 2.5 to one of
        // mass 2.
        const Vector3 forward = raycastOrigin ? raycastOrigin->forward() : transform().forward();
        if (auto* body = copy.GetComponent<platform::Rigidbody>())
            body->AddForce(forward * dropForce, platform::ForceMode::Impulse);
    }
    // Also done when the row has no template; then the item leaves the hand and nothing appears in
    // the world.
    SetShown(row->mainItem, false);
}

void ItemPickupSystem::ExposeFields(platform::FieldSink& sink) const {
    sink.Field("isHoldingItem", isHoldingItem);
    sink.Field("heldItemTag", heldItemTag);
    sink.Field("currentTag", currentTag);
}

}  // namespace items
