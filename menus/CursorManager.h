#pragma once

#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/render/Cursor.h"

namespace menus {

// The mouse cursor per scene: shown and free on the main menu, hidden and held in the window's centre in the
// house. Every scene load also undoes a pause left behind (a menu loaded from the paused settings panel).
class CursorManager : public platform::Behaviour {
public:
    bool forceShowOnMainMenu = true;
    int mainMenuSceneIndex = 0;
    bool autoHideInGameScene = true;
    std::vector<int> gameSceneIndices = {1};

    void ForceShowCursor();
    void ForceHideCursor();
    void SetCursorState(bool visible, platform::CursorLockMode lockState);
    static void ShowCursorStatic();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void ApplyCursorRule(int buildIndex);
};

}  // namespace menus
