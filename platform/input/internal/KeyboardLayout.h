#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/core/EngineSystem.h"
#include "platform/core/Key.h"

namespace platform {

// The run's own key names, for runs with no windowing system to ask.
class KeyboardLayout : public EngineSystem {
public:
    int order() const override { return 60; }
    std::vector<std::pair<Key, std::string>> names;
};

}  // namespace platform
