#pragma once

#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Routine.h"

namespace platform {
class GameObject;
class Image;
}  // namespace platform

namespace extra {

// The ending, on a trigger volume: when the player walks in, the controls go,
// the screen fades to black, the player is swapped for the ending object and
// the black fades away to show it. It loads no scene.
class EscapeSequence : public platform::Behaviour {
public:
    platform::GameObject* blackScreenObject = nullptr;  // required by the ending
    platform::Image* blackImage = nullptr;
    platform::GameObject* playerObject = nullptr;
    platform::GameObject* endingObject = nullptr;  // required by the ending
    std::vector<platform::GameObject*> uiObjectsToHide;
    float fadeInDuration = 1;
    float holdDuration = 0.3f;
    float fadeOutDuration = 1;
    bool isPlaying = false;

    void ShowAllUIObjects();

    void OnTriggerEnter(platform::Collider& other) override;

protected:
    void Start() override;

private:
    void SetAlpha(float alpha);
    platform::Routine Ending();
};

}  // namespace extra
