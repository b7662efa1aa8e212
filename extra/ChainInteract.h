#pragma once

#include "items/IInteractable.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Routine.h"

namespace platform {
class GameObject;
class Text;
}  // namespace platform

namespace extra {

// A chain across the exit door, cut with the pliers held in hand. The door
// sees it go only through the chain object's own active flag.
class ChainInteract : public platform::Behaviour, public items::IInteractable {
public:
    platform::GameObject* pliersObject = nullptr;  // the pliers' hand object
    platform::GameObject* hintPanel = nullptr;
    platform::Text* hintText = nullptr;
    float hintDisplayDuration = 3;
    bool isChainVisible = true;

    bool CanInteract() const override { return isChainVisible && pliersObject; }
    void OnInteract() override;
    void ResetChain();
    bool IsChainVisible() const { return isChainVisible; }

protected:
    void Start() override;

private:
    void ShowHint(const char* message);
    platform::Routine HideHintAfter(float seconds);
    platform::RoutineHandle hintSequence_;
};

}  // namespace extra
