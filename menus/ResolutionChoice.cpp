#include "menus/ResolutionChoice.h"

#include <string>

#include "menus/GameSettings.h"
#include "platform/core/Scene.h"
#include "platform/core/Screen.h"
#include "platform/core/StoredSettings.h"
#include "platform/ui/Dropdown.h"

namespace menus {

namespace {
std::string Text(platform::Display::Resolution r) { return std::to_string(r.width) + "x" + std::to_string(r.height); }
}  // namespace

void ResolutionChoice::OnEnable() {
    if (!dropdown) return;
    sizes_ = platform::Display::Resolutions();
    dropdown->ClearOptions();
    dropdown->interactable = !sizes_.empty();
    if (sizes_.empty()) {
        // No display to ask: the size the game draws at, which nothing here can change.
        const platform::Display::Resolution drawn{platform::Screen::width(), platform::Screen::height()};
        dropdown->AddOptions({drawn.width > 0 && drawn.height > 0 ? Text(drawn) : "—"});
        return;
    }
    std::vector<std::string> texts;
    for (const auto& r : sizes_) texts.push_back(Text(r));
    dropdown->AddOptions(texts);
    std::string current = platform::StoredSettings::GetString(GameSettings::kResolutionKey);
    if (current.empty()) current = Text({platform::Screen::width(), platform::Screen::height()});
    for (std::size_t i = 0; i < texts.size(); ++i)
        if (texts[i] == current) dropdown->SetValueWithoutNotify(static_cast<int>(i));
}

void ResolutionChoice::Start() {
    if (!dropdown) return;
    dropdown->onValueChanged.Subscribe(this, [this](int index) {
        if (index < 0 || index >= static_cast<int>(sizes_.size())) return;
        platform::StoredSettings::SetString(GameSettings::kResolutionKey, Text(sizes_[static_cast<std::size_t>(index)]));
        platform::StoredSettings::Save();
    });
}

void ResolutionChoice::OnDestroy() {
    if (platform::Alive(dropdown)) dropdown->onValueChanged.Unsubscribe(this);
}

}  // namespace menus
