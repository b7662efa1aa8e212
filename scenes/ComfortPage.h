#pragma once

namespace scenes {

class SettingsPanel;

// What eases playing: flashing softened, the camera's jolts scaled, a dot in the middle of the view, and
// the noises shown at the screen's edge.
class ComfortPage {
public:
    static void Build(SettingsPanel& panel);
};

}  // namespace scenes
