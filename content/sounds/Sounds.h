#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "platform/audio/AudioClip.h"

namespace content {

// Every sound of the game, looked up by name. The clips are known (names and
// lengths) from the first look-up on, but a family of them is synthesised
// only when one of its clips is first needed: on the background thread as
// soon as a windowed run asks for it, or where it is played, and never in a
// headless run, which hears nothing. Clips live for the whole run, so a
// pointer from Get stays valid.
class Sounds {
public:
    static const Sounds& Instance();
    // nullptr (and a warning in the log) when there is no clip of that name.
    static const platform::AudioClip* Get(std::string_view name);

    const std::vector<platform::AudioClip>& clips() const { return clips_; }
    const platform::AudioClip* Find(std::string_view name) const;

    // What the families are synthesised at; a clip with nothing to hear in the top octave is kept at half.
    static constexpr int kSampleRate = 44100;

private:
    struct Family;
    Sounds();
    ~Sounds();
    std::vector<std::unique_ptr<Family>> families_;
    std::vector<platform::AudioClip> clips_;
};

}  // namespace content
