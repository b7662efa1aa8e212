#include "menus/FPSManager.h"

#include <cmath>
#include <string>

#include "platform/core/FieldSink.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/render/Application.h"
#include "platform/ui/Text.h"

namespace menus {

void FPSManager::Awake() {
    if (Instance && Instance != this) {
        SetEnabled(false);  // gone at the end of the frame; it must not count or show before
        gameObject().scene().Destroy(gameObject());
        return;
    }
    Instance = this;
    if (lockFrameRate) ApplyFrameRate();
}

void FPSManager::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

void FPSManager::Start() {
    _timeLeft = updateInterval;
    _isShowing = showOnStart;
    if (!fpsText) {
        platform::Log::Warning("FPSManager: 请指定显示帧率的Text组件，帧率显示已关闭");
        _isShowing = false;
        return;
    }
    fpsText->gameObject().SetActive(_isShowing);
}

void FPSManager::Update() {
    const float dt = platform::Time::deltaTime();
    // A paused frame has no length to count; the shown figure holds until the game runs again.
    if (!_isShowing || dt <= 0) return;
    _timeLeft -= dt;
    _accumulatedTime += platform::Time::timeScale() / dt;
    ++_frameCount;
    if (_timeLeft > 0) return;
    // Halves go to the even neighbour.
    const long fps = std::lrint(_accumulatedTime / static_cast<float>(_frameCount));
    fpsText->text = "FPS: " + std::to_string(fps);
    _accumulatedTime = 0;
    _frameCount = 0;
    _timeLeft = updateInterval;
}

void FPSManager::ToggleFPSDisplay() { SetFPSDisplay(!_isShowing); }

void FPSManager::SetFPSDisplay(bool show) {
    if (!fpsText) return;
    _isShowing = show;
    fpsText->gameObject().SetActive(show);
}

void FPSManager::SetTargetFrameRate(int newFrameRate) {
    targetFrameRate = newFrameRate;
    ApplyFrameRate();
}

// Vertical sync would override the cap.
void FPSManager::ApplyFrameRate() {
    platform::Application::vSyncCount = 0;
    platform::Application::targetFrameRate = targetFrameRate;
}

void FPSManager::ExposeFields(platform::FieldSink& sink) const {
    sink.Field("_isShowing", _isShowing);
    sink.Field("_frameCount", _frameCount);
}

}  // namespace menus
