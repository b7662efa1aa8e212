#pragma once

#include "menus/FloatSetting.h"
#include "menus/IntSetting.h"

namespace menus {

// The settings of the panel's picture, sound and comfort pages, each under its own key. Every default is
// the game as it plays without them; booleans are 1 and 0.
class GameSettings {
public:
    // Picture. Brightness is the gamma of the finished frame.
    static constexpr FloatSetting kBrightness{"Brightness", 1, 0.5f, 2};
    static constexpr IntSetting kFieldOfView{"FieldOfView", 60, 50, 100};
    static constexpr FloatSetting kRenderScale{"RenderScale", 1, 0.5f, 1};
    // 0: 30 frames a second, 1: 60, 2: as many as come.
    static constexpr IntSetting kFrameCap{"FrameCap", 1, 0, 2};
    static constexpr IntSetting kVSync{"VSync", 0, 0, 1};
    // 0: a window, 1: the whole screen. Until it is stored the command line decides.
    static constexpr IntSetting kFullscreen{"Fullscreen", 0, 0, 1};
    // "1280x720": the window's size; until it is stored the command line decides.
    static constexpr const char* kResolutionKey = "Resolution";

    // Sound: 0 to 1 each.
    static constexpr FloatSetting kMasterVolume{"MasterVolume", 1, 0, 1};
    static constexpr FloatSetting kMusicVolume{"MusicVolume", 1, 0, 1};
    static constexpr FloatSetting kEffectsVolume{"EffectsVolume", 1, 0, 1};
    static constexpr FloatSetting kVoicesVolume{"VoicesVolume", 1, 0, 1};
    // On by default with the touch scheme: a phone put aside should fall silent.
    static IntSetting MuteOnFocusLoss();

    // Comfort and safety.
    static constexpr IntSetting kPhotosensitivityNoticeSeen{"PhotosensitivityNoticeSeen", 0, 0, 1};
    static constexpr IntSetting kReduceFlashing{"ReduceFlashing", 0, 0, 1};
    // Percent of the camera's jolts (the hard landing's dip) and of the head's bob that reaches the eye.
    static constexpr IntSetting kCameraShake{"CameraShake", 100, 0, 100};
    static constexpr IntSetting kCrosshairDot{"CrosshairDot", 0, 0, 1};
    static constexpr IntSetting kNoiseDisplay{"NoiseDisplay", 0, 0, 1};
    static constexpr IntSetting kDifficulty{"Difficulty", 1, 0, 2};

    // The frame-rate target of a frame-cap choice (-1: no cap).
    static int FrameRateOf(int frameCap);
};

}  // namespace menus
