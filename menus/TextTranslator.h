#pragma once

#include <vector>

#include "platform/core/Behaviour.h"

namespace menus {

class TranslatedText;

// Brings the scene's translated texts up to date once a frame, after the other late steps: a text that comes on
// screen for the first time in a frame has no late step of its own until the next, and would show its Chinese
// for that frame.
class TextTranslator : public platform::Behaviour {
public:
    std::vector<TranslatedText*> texts;

protected:
    void LateUpdate() override;
};

}  // namespace menus
