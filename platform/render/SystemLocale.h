#pragma once

#include <string>
#include <vector>

namespace platform {

// The user's preferred languages as the system reports them, most wanted first: lower-case language codes
// without the country ("zh", "en"). Read once a run of the process; empty when the system says nothing.
class SystemLocale {
public:
    static const std::vector<std::string>& PreferredLanguages();
};

}  // namespace platform
