#pragma once

namespace scenes {

class SettingsPanel;

// The touch controls' page of the settings panel: it opens the touch layout page over the panel.
class TouchPage {
public:
    static void Build(SettingsPanel& panel);
};

}  // namespace scenes
