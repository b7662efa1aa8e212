#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace platform {

class Mixer;

// An open SDL playback device (48 kHz, stereo, 32-bit float, 512 frames)
// whose callback runs the mixer.
class SdlAudioDevice {
public:
    // `driver` empty lets SDL choose; "dummy" and "disk" name SDL's silent and
    // file-writing drivers. nullptr and a reason in `error` on failure.
    static std::unique_ptr<SdlAudioDevice> Open(Mixer& mixer, const std::string& driver,
                                                std::string& error);
    ~SdlAudioDevice();
    SdlAudioDevice(const SdlAudioDevice&) = delete;
    SdlAudioDevice& operator=(const SdlAudioDevice&) = delete;

    const std::string& driver() const { return driver_; }
    static constexpr int kSampleRate = 48000;

private:
    SdlAudioDevice(std::uint32_t id, std::string driver) : id_(id), driver_(std::move(driver)) {}
    std::uint32_t id_;
    std::string driver_;
};

}  // namespace platform
