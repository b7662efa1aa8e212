#pragma once

#include <cstdio>
#include <string_view>

namespace content {

// `--list-sounds`: every clip with its length in seconds. Returns 0.
int ListSoundsCommand(std::FILE* out);
// `--play-sound NAME`: plays the clip on the sound device and waits for it to
// end. 2 with a message when there is no such clip (a bad argument), 1 when
// there is no device.
int PlaySoundCommand(std::string_view name);

}  // namespace content
