#pragma once

namespace platform {
class GameObject;
class Scene;
class Transform;
}  // namespace platform

namespace scenes {

inline constexpr int kCaptionLines = 4;
// Anchors of the caption lines' centres (fractions of the screen's height) and their height in canvas units.
inline constexpr float kCaptionTop = 0.9f;
inline constexpr float kCaptionStep = 0.075f;
inline constexpr float kCaptionHeight = 50;

// The player's own controls in the house: the stored bindings kept on the input, prompts that name the bound
// key or the pad's button, and the captions canvas heard from `eye`. Call once the prompts are built.
// Returns the captions' canvas, one of the player's screens.
platform::GameObject& AddHouseControls(platform::Scene& scene, platform::Transform* eye);

}  // namespace scenes
