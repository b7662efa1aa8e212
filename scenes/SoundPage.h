#pragma once

namespace scenes {

class SettingsPanel;

// The volumes of everything, the music, the effects and the voices, and silence in the background.
class SoundPage {
public:
    static void Build(SettingsPanel& panel);
};

}  // namespace scenes
