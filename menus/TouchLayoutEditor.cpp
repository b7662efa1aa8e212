/*
 * Edits a working copy of the touch layout: Open loads it, the toggles, sliders and drags change
 * it, and Close stores it and raises onClosed. ShowLayout draws the handles and the size slider
 * from that copy, so a change to a place, a size or the mirror is followed by a call to it.
 * Opening and drawing set the widgets without notice, so that showing a value does not count as
 * the player choosing it.
 */
#include "menus/TouchLayoutEditor.h"

#include "platform/core/GameObject.h"
#include "platform/core/Input.h"
#include "platform/core/StoredSettings.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Toggle.h"

namespace menus {

using platform::Vector2;
using Control = TouchLayout::Control;

namespace {

constexpr platform::Color kHandle{0.85f, 0.82f, 0.78f, 0.45f};
constexpr platform::Color kChosen{0.95f, 0.78f, 0.3f, 0.7f};

}  // namespace

void TouchLayoutEditor::Start() {
    // If Open ran before Start, the page has to stay up.
    if (page && !open_) page->SetActive(false);
    if (sizeSlider) {
        // Both limits are set before subscribing, so nothing they do to the slider's value can
        // reach Resize.
        sizeSlider->SetMinValue(TouchLayout::kMinSize);
        sizeSlider->SetMaxValue(TouchLayout::kMaxSize);
        sizeSlider->onValueChanged.Subscribe(this, [this](float v) {
            layout_.Resize(selected_, v, CanvasSize());
            ShowLayout();
        });
    }
    if (gyroSensitivitySlider) {
        gyroSensitivitySlider->SetMinValue(TouchLayout::kMinGyroSensitivity);
        gyroSensitivitySlider->SetMaxValue(TouchLayout::kMaxGyroSensitivity);
        gyroSensitivitySlider->onValueChanged.Subscribe(this, [this](float v) { layout_.gyroSensitivity = v; });
    }
    // The pointer to member lets one lambda bind three toggles, each to its own field. The inner
    // lambda copies it, because flag's parameters are gone by the time a toggle fires.
    const auto flag = [this](platform::Toggle* toggle, bool TouchLayout::*choice) {
        if (toggle)
            toggle->onValueChanged.Subscribe(this, [this, choice](bool on) {
                layout_.*choice = on;
                ShowLayout();
            });
    };
    flag(leftHandedToggle, &TouchLayout::leftHanded);
    flag(growToggle, &TouchLayout::growUnderThumb);
    flag(gyroToggle, &TouchLayout::gyroLook);
    if (resetButton)
        resetButton->onClick.Subscribe(this, [this] {
            layout_.Reset();
            ShowLayout();
        });
    if (doneButton) doneButton->onClick.Subscribe(this, [this] { Close(); });
}

void TouchLayoutEditor::Update() {
    if (!open_) return;
    if (platform::Input::GetKeyDown(closeKey)) Close();
    else if (CanvasSize() != shownOn_) ShowLayout();  // the screen was turned
}

void TouchLayoutEditor::Open() {
    if (open_) return;
    open_ = true;
    layout_ = TouchLayout::Load();
    if (page) page->SetActive(true);
    Cover(true);
    if (leftHandedToggle) leftHandedToggle->SetIsOnWithoutNotify(layout_.leftHanded);
    if (growToggle) growToggle->SetIsOnWithoutNotify(layout_.growUnderThumb);
    if (gyroToggle) gyroToggle->SetIsOnWithoutNotify(layout_.gyroLook);
    if (gyroSensitivitySlider) gyroSensitivitySlider->SetValueWithoutNotify(layout_.gyroSensitivity);
    ShowLayout();
}

void TouchLayoutEditor::Close() {
    if (!open_) return;
    open_ = false;
    // Stored before onClosed is raised, since a listener may read the layout back from the store,
    // as TouchControls does.
    layout_.Store();
    platform::StoredSettings::Save();
    if (page) page->SetActive(false);
    Cover(false);
    onClosed.Raise();
}

void TouchLayoutEditor::Select(Control control) {
    selected_ = control;
    // Moves the highlight to the chosen handle and brings the size slider to its size.
    ShowLayout();
}

void TouchLayoutEditor::Drag(Control control, Vector2 screenDelta) {
    const Vector2 size = CanvasSize();
    // Starts from the place as the player sees it, mirrored if left-handed, because Move expects a
    // centre in that view. Dividing by the scale turns screen distance into canvas units: at scale
    // 2, a drag of 30 moves the control 15.
    const TouchLayout::Slot slot = layout_.Placed(control, size);
    const Vector2 centre = Vector2{slot.anchor.x * size.x, slot.anchor.y * size.y} + slot.position;
    layout_.Move(control, centre + screenDelta / CanvasScale(), size);
    ShowLayout();
}

void TouchLayoutEditor::Cover(bool covered) {
    if (!coveredPanel) return;
    // Alpha alone would leave an unseen panel catching touches, so raycasts and interaction go off
    // with it.
    coveredPanel->alpha = covered ? 0.0f : 1.0f;
    coveredPanel->blocksRaycasts = !covered;
    coveredPanel->interactable = !covered;
}

Vector2 TouchLayoutEditor::CanvasSize() const {
    return page ? platform::RectTransform::CanvasRectOf(*page).size() : Vector2{};
}

float TouchLayoutEditor::CanvasScale() const {
    const platform::Canvas* canvas = nullptr;
    if (page) platform::RectTransform::CanvasRectOf(*page, &canvas);
    // Falls back to 1 without a page or a canvas, so Drag still has a number to divide by.
    return canvas ? canvas->EffectiveScale() : 1;
}

void TouchLayoutEditor::ShowLayout() {
    const Vector2 size = CanvasSize();
    shownOn_ = size;
    for (int i = 0; i < TouchLayout::kControls; ++i) {
        platform::RectTransform* handle = handles[i];
        if (!handle) continue;
        // The index doubles as the Control, so handles must stand in the enum's order.
        const TouchLayout::Slot slot = layout_.Placed(static_cast<Control>(i), size);
        handle->SetFixed(slot.anchor, slot.size, slot.position);
        if (auto* image = handle->gameObject().GetComponent<platform::Image>())
            image->color = static_cast<Control>(i) == selected_ ? kChosen : kHandle;
    }
    // A notified value would reach Resize, which marks the layout as moved; merely showing the
    // page would then end the use of the form's defaults.
    if (sizeSlider) sizeSlider->SetValueWithoutNotify(layout_.Placed(selected_, size).size.x);
}

}  // namespace menus
