#include "menus/ResolutionChoice.h"

#include <algorithm>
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
    using Size = platform::Display::Resolution;
    const Size window{platform::Screen::width(), platform::Screen::height()};
    const bool sized = window.width > 0 && window.height > 0;
    sizes_ = platform::Display::Resolutions();
    dropdown->ClearOptions();
    dropdown->interactable = !sizes_.empty();
    if (sizes_.empty()) {
        // No display to ask: the size the game draws at, which nothing here can change.
        dropdown->AddOptions({sized ? Text(window) : "—"});
        return;
    }
    const std::string stored = platform::StoredSettings::GetString(GameSettings::kResolutionKey);
    auto shown = std::find_if(sizes_.begin(), sizes_.end(), [&](const Size& r) { return Text(r) == stored; });
    if (shown == sizes_.end()) shown = std::find(sizes_.begin(), sizes_.end(), window);
    // A window of a size the display does not list (from the command line, say) is offered as it is, in the
    // display's largest-first order: the shown choice is then the window's, and every other one changes it.
    if (shown == sizes_.end() && sized) {
        const auto smaller = std::find_if(sizes_.begin(), sizes_.end(), [&](const Size& r) {
            return r.width < window.width || (r.width == window.width && r.height < window.height);
        });
        shown = sizes_.insert(smaller, window);
    }
    std::vector<std::string> texts;
    for (const Size& r : sizes_) texts.push_back(Text(r));
    dropdown->AddOptions(texts);
    if (shown != sizes_.end()) dropdown->SetValueWithoutNotify(static_cast<int>(shown - sizes_.begin()));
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
