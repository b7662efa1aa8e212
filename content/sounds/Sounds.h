#pragma once

#include <string_view>
#include <vector>

#include "platform/audio/AudioClip.h"

namespace content {

// Every sound of the game, synthesised once on first use and then looked up
// by name. Clips live for the whole run, so a pointer from Get stays valid.
class Sounds {
public:
    static const Sounds& Instance();
    // nullptr (and a warning in the log) when there is no clip of that name.
    static const platform::AudioClip* Get(std::string_view name);

    const std::vector<platform::AudioClip>& clips() const { return clips_; }
    const platform::AudioClip* Find(std::string_view name) const;

    static constexpr int kSampleRate = 44100;

private:
    Sounds();
    std::vector<platform::AudioClip> clips_;
};

}  // namespace content
