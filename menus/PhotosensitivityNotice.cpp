#include "menus/PhotosensitivityNotice.h"

#include "menus/GameSettings.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/render/Display.h"
#include "platform/ui/Button.h"

namespace menus {

void PhotosensitivityNotice::Start() {
    showing_ = platform::Display::WindowShown() && !GameSettings::kPhotosensitivityNoticeSeen.ReadOn();
    if (notice) notice->SetActive(showing_);
    if (okButton) okButton->onClick.Subscribe(this, [this] { Dismiss(); });
    Update();
}

// The menu's own panel switcher shows its front panel before the first frame, in no set order with this.
void PhotosensitivityNotice::Update() {
    if (showing_ && platform::Alive(menu) && menu->activeSelf()) menu->SetActive(false);
}

void PhotosensitivityNotice::Dismiss() {
    if (!showing_) return;
    showing_ = false;
    GameSettings::kPhotosensitivityNoticeSeen.Write(1);
    if (notice) notice->SetActive(false);
    if (platform::Alive(menu)) menu->SetActive(true);
}

void PhotosensitivityNotice::OnDestroy() {
    if (platform::Alive(okButton)) okButton->onClick.Unsubscribe(this);
}

}  // namespace menus
