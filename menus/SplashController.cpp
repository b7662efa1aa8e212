/*
 * Hides an object, shows it after one wait and loads scene 0 after a second; the waits run in
 * sequence, so by default the load comes 7 seconds after the start.
 */
#include "menus/SplashController.h"

#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"

namespace menus {

void SplashController::Start() {
    if (endingObject) endingObject->SetActive(false);
    StartCoroutine(ShowThenLoad());
}

platform::Routine SplashController::ShowThenLoad() {
    co_await platform::WaitForSeconds(waitBeforeShow);
    if (endingObject) endingObject->SetActive(true);
    co_await platform::WaitForSeconds(waitBeforeLoad);
    platform::SceneManager::LoadScene(MAIN_MENU_SCENE);
}

}  // namespace menus
