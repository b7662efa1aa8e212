#pragma once

namespace scenes {

class SettingsPanel;

// The picture: brightness with its calibration marks, field of view, render scale, frame cap, vertical sync,
// window or whole screen, and the window's size.
class PicturePage {
public:
    static void Build(SettingsPanel& panel);
};

}  // namespace scenes
