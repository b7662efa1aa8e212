/*
 * Flips between two panels as two buttons are clicked. Start shows the main panel, then hooks up
 * the clicks; a click plays its sound first and then sets both panels, so one hides as the other
 * shows. The buttons bound last are kept apart from the public fields, and OnDestroy releases
 * those.
 */
#include "menus/UIManager.h"

#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/ui/Button.h"

namespace menus {

namespace {

void Show(platform::GameObject* panel, bool on) {
    if (panel) panel->SetActive(on);
}

}  // namespace

void UIManager::Start() {
    ShowMainMenu();
    SetupButtons(settingsButton, backButton);
    if (!audioSource) audioSource = gameObject().GetComponent<platform::AudioSource>();
}

// A button may be gone before this manager, so each is checked before its handler, which captures
// this, is removed.
void UIManager::OnDestroy() {
    for (platform::Button* b : {boundSettings_, boundBack_})
        if (platform::Alive(b)) b->onClick.Unsubscribe(this);
}

// A null argument leaves that button's earlier binding in place.
void UIManager::SetupButtons(platform::Button* settingsBtn, platform::Button* backBtn) {
    if (settingsBtn) {
        settingsBtn->onClick.Unsubscribe(this);
        settingsBtn->onClick.Subscribe(this, [this] { OnSettingsButtonClick(); });
        boundSettings_ = settingsBtn;
    }
    if (backBtn) {
        backBtn->onClick.Unsubscribe(this);
        backBtn->onClick.Subscribe(this, [this] { OnBackButtonClick(); });
        boundBack_ = backBtn;
    }
}

void UIManager::OnSettingsButtonClick() {
    PlayClickSound();
    ShowSettingsPanel();
}

void UIManager::OnBackButtonClick() {
    PlayClickSound();
    ShowMainMenu();
}

void UIManager::PlayClickSound() {
    if (buttonClickSound && audioSource) audioSource->PlayOneShot(buttonClickSound);
}

void UIManager::ShowMainMenu() {
    Show(mainMenuPanel, true);
    Show(settingsPanel, false);
}

void UIManager::ShowSettingsPanel() {
    Show(mainMenuPanel, false);
    Show(settingsPanel, true);
}

}  // namespace menus
