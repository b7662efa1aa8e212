/*
 * Drives a menu whose three buttons are wired in Start and released in OnDestroy. The start click
 * swaps the main panel for the text panel; the continue click swaps that for the loading panel and
 * starts a coroutine, which waits a second and then loads the scene asynchronously. Awake makes
 * sure there is a sound source for the clicks to play through.
 */
#include "menus/GameManager.h"

#include <memory>

#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "platform/render/Application.h"
#include "platform/ui/Button.h"

namespace menus {

namespace {

// An unassigned panel is skipped, so the click handlers need no checks.
void Show(platform::GameObject* panel, bool on) {
    if (panel) panel->SetActive(on);
}

}  // namespace

void GameManager::Awake() {
    audioSource = gameObject().GetComponent<platform::AudioSource>();
    if (!audioSource) audioSource = &gameObject().AddComponent<platform::AudioSource>();
    // Clicks go through PlayOneShot; the source must not start by itself.
    audioSource->playOnAwake = false;
}

void GameManager::Start() {
    if (startButton) startButton->onClick.Subscribe(this, [this] { OnStartClick(); });
    if (continueButton) continueButton->onClick.Subscribe(this, [this] { OnContinueClick(); });
    if (quitButton)
        quitButton->onClick.Subscribe(this, [this] {
            PlayClickSound();
            QuitGame();
        });
}

void GameManager::OnDestroy() {
    // A button may be gone before this behaviour, so each is tested for life, not just for null.
    for (platform::Button* b : {startButton, continueButton, quitButton})
        if (platform::Alive(b)) b->onClick.Unsubscribe(this);
}

void GameManager::OnStartClick() {
    PlayClickSound();
    Show(mainMenuPanel, false);
    Show(textPanel, true);
}

void GameManager::OnContinueClick() {
    PlayClickSound();
    Show(textPanel, false);
    Show(loadingPanel, true);
    StartCoroutine(LoadGameScene());
}

void GameManager::QuitGame() { platform::Application::Quit(); }

void GameManager::PlayClickSound() {
    if (clickSound && audioSource) audioSource->PlayOneShot(clickSound);
}

platform::Routine GameManager::LoadGameScene() {
    co_await platform::WaitForSeconds(1);
    std::shared_ptr<platform::SceneLoadOperation> load = platform::SceneManager::LoadSceneAsync(GAME_SCENE);
    // A plain loop, no condition lambda: with GCC 12 the load operation captured in one was freed too early
    // when the scene change destroyed this suspended sequence.
    while (!load->isDone) co_await platform::NextFrame();
}

}  // namespace menus
