/*
 * Sets the cursor's visibility and lock from a scene's build index: once in Start for the current
 * scene, then at each sceneLoaded event until OnDestroy unsubscribes. The same rule puts the time
 * scale back to 1. The cursor state is global, so the last caller wins, and ShowCursorStatic frees
 * it without an instance.
 */
#include "menus/CursorManager.h"

#include <algorithm>

#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"

namespace menus {

void CursorManager::Start() {
    platform::SceneManager::sceneLoaded().Subscribe(this, [this](int buildIndex) { ApplyCursorRule(buildIndex); });
    // The current scene may have finished loading before the subscription above, so the rule is
    // applied to it directly.
    ApplyCursorRule(platform::Scene::Current().buildIndex());
}

void CursorManager::OnDestroy() { platform::SceneManager::sceneLoaded().Unsubscribe(this); }

void CursorManager::ApplyCursorRule(int buildIndex) {
    if (platform::Time::timeScale() != 1) platform::Time::SetTimeScale(1);
    const bool inGame = std::find(gameSceneIndices.begin(), gameSceneIndices.end(), buildIndex) != gameSceneIndices.end();
    // The menu is tested first, so it wins if its index is also in gameSceneIndices. With
    // forceShowOnMainMenu off and the default indices, scene 0 falls to the last branch and still
    // shows the cursor.
    if (buildIndex == mainMenuSceneIndex && forceShowOnMainMenu) {
        ForceShowCursor();
        platform::Log::Info("[CursorManager] 主菜单场景：显示鼠标");
    } else if (inGame && autoHideInGameScene) {
        ForceHideCursor();
        platform::Log::Info("[CursorManager] 游戏场景：隐藏鼠标");
    } else {
        ForceShowCursor();
        platform::Log::Info("[CursorManager] 其他场景：显示鼠标");
    }
}

void CursorManager::ForceShowCursor() { SetCursorState(true, platform::CursorLockMode::None); }

void CursorManager::ForceHideCursor() { SetCursorState(false, platform::CursorLockMode::Locked); }

void CursorManager::SetCursorState(bool visible, platform::CursorLockMode lockState) {
    platform::Cursor::visible = visible;
    platform::Cursor::lockState = lockState;
}

void CursorManager::ShowCursorStatic() {
    platform::Cursor::visible = true;
    platform::Cursor::lockState = platform::CursorLockMode::None;
    platform::Time::SetTimeScale(1);
}

}  // namespace menus
