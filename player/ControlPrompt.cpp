/*
 * Fills a text widget from a format, putting the control's current name in place of each {key}.
 */
#include "player/ControlPrompt.h"

#include "platform/core/Scene.h"
#include "platform/ui/Text.h"

namespace player {

std::string ControlPrompt::Shown() const {
    std::string shown = format;
    const std::string name = Controls::PromptName(action);
    // Searching on from behind the inserted name means the name itself is never searched for
    // {key}.
    for (std::size_t at = shown.find("{key}"); at != std::string::npos; at = shown.find("{key}", at + name.size()))
        shown.replace(at, 5, name);
    return shown;
}

void ControlPrompt::OnEnable() { LateUpdate(); }

void ControlPrompt::LateUpdate() {
    if (!platform::Alive(text)) return;
    // Text equal to shown_ is this prompt's own last output and must not become the format.
    if (text->text != shown_ && text->text.find("{key}") != std::string::npos) format = text->text;
    std::string shown = Shown();
    if (shown != text->text) text->text = shown;
    shown_ = std::move(shown);
}

}  // namespace player
