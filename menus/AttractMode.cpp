#include "menus/AttractMode.h"

#include "platform/core/Input.h"
#include "platform/core/Log.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"

namespace menus {

bool AttractMode::PersonActed() {
    using platform::Input;
    for (int k = 0; k < static_cast<int>(platform::Key::Count); ++k)
        if (Input::GetKeyDown(static_cast<platform::Key>(k))) return true;
    for (int b = 0; b < 3; ++b)
        if (Input::GetMouseButtonDown(b)) return true;
    for (const platform::Touch& touch : Input::touches())
        if (touch.phase == platform::Touch::Phase::Began) return true;
    for (int b = 0; b < static_cast<int>(platform::PadButton::Count); ++b)
        if (Input::GetPadButtonDown(static_cast<platform::PadButton>(b))) return true;
    // A stick pushed off its rest is someone at the pad.
    return Input::GetPadAxis(platform::PadAxis::RightX) != 0 || Input::GetPadAxis(platform::PadAxis::RightY) != 0 ||
           Input::GetPadAxis(platform::PadAxis::LeftX) != 0 || Input::GetPadAxis(platform::PadAxis::LeftY) != 0;
}

void AttractMode::End() {
    if (!playing_) return;
    playing_ = false;
    platform::Log::Info("AttractMode: back to the menu");
    platform::SceneManager::LoadScene(0);
}

void AttractMode::OnEnable() {
    idleTime = 0;
    // Back on the menu, the menu is what plays: a run that ended brings the next one after a rest.
    playing_ = false;
}

void AttractMode::Update() {
    // A moving mouse is someone at the menu too.
    if (PersonActed() || platform::Input::GetAxisRaw("Mouse X") != 0 || platform::Input::GetAxisRaw("Mouse Y") != 0) {
        idleTime = 0;
        return;
    }
    idleTime += platform::Time::unscaledDeltaTime();
    if (idleTime < idleSeconds) return;
    idleTime = 0;
    playing_ = true;
    platform::Log::Info("AttractMode: the house plays itself");
    platform::SceneManager::LoadScene(1);
}

}  // namespace menus
