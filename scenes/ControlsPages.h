#pragma once

namespace scenes {

class SettingsPanel;

// Two pages of the settings panel: the key bindings, and the look, the pad and the captions.
class ControlsPages {
public:
    static void Build(SettingsPanel& panel);
};

}  // namespace scenes
