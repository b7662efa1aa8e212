#pragma once

#include <array>

#include "menus/TouchLayout.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Event.h"
#include "platform/core/Key.h"
#include "platform/core/Vector3.h"

namespace platform {
class Button;
class CanvasGroup;
class GameObject;
class RectTransform;
class Slider;
class Toggle;
}  // namespace platform

namespace menus {

// The touch layout page: a stand-in for each control to drag where the thumbs want it, a size for the one last
// touched, the left-handed mirror, growing under the thumb, gyroscope look and its speed, and a reset. Done
// stores the layout, saves the store and raises onClosed.
class TouchLayoutEditor : public platform::Behaviour {
public:
    platform::GameObject* page = nullptr;
    // The panel the page opens from: hidden from sight and from the pointer while the page is open.
    platform::CanvasGroup* coveredPanel = nullptr;
    // One per control, children of the page's canvas, in the order of TouchLayout::Control.
    std::array<platform::RectTransform*, TouchLayout::kControls> handles{};
    platform::Slider* sizeSlider = nullptr;
    platform::Toggle* leftHandedToggle = nullptr;
    platform::Toggle* growToggle = nullptr;
    platform::Toggle* gyroToggle = nullptr;
    platform::Slider* gyroSensitivitySlider = nullptr;
    platform::Button* resetButton = nullptr;
    platform::Button* doneButton = nullptr;
    platform::Event<> onClosed;
    // Closes the page as Done does (the panel under it sees the key too and does what it does with it).
    platform::Key closeKey = platform::Key::Escape;

    void Open();
    void Close();
    bool isOpen() const { return open_; }
    void Select(TouchLayout::Control control);
    // Moves the control by a pointer's movement in screen pixels.
    void Drag(TouchLayout::Control control, platform::Vector2 screenDelta);
    const TouchLayout& layout() const { return layout_; }
    TouchLayout::Control selected() const { return selected_; }

protected:
    void Start() override;
    void Update() override;

private:
    platform::Vector2 CanvasSize() const;
    float CanvasScale() const;
    void ShowLayout();
    void Cover(bool covered);
    TouchLayout layout_;
    TouchLayout::Control selected_ = TouchLayout::Control::Joystick;
    bool open_ = false;
    platform::Vector2 shownOn_;  // the canvas size the stand-ins were placed on
};

}  // namespace menus
