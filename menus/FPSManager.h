#pragma once

#include "platform/core/Behaviour.h"

namespace platform {
class Text;
}

namespace menus {

// Caps the frame rate and shows the frames per second, averaged over a short interval. One lives at a time.
class FPSManager : public platform::Behaviour {
public:
    platform::Text* fpsText = nullptr;
    float updateInterval = 0.5f;
    bool showOnStart = true;
    bool lockFrameRate = true;
    int targetFrameRate = 60;
    float _accumulatedTime = 0;
    int _frameCount = 0;
    float _timeLeft = 0;
    bool _isShowing = false;

    static inline FPSManager* Instance = nullptr;

    void ToggleFPSDisplay();
    void SetFPSDisplay(bool show);
    void SetTargetFrameRate(int newFrameRate);
    void ExposeFields(platform::FieldSink& sink) const override;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void ApplyFrameRate();
};

}  // namespace menus
