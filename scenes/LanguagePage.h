#pragma once

namespace scenes {

class SettingsPanel;

// The language of every text a player reads.
class LanguagePage {
public:
    static void Build(SettingsPanel& panel);
};

}  // namespace scenes
