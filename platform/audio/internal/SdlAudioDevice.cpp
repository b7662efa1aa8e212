/*
 * Opens and closes SDL playback devices and feeds them from a mixer. Open readies the audio
 * subsystem with the wanted driver, then starts a device whose callback pulls frames from the
 * mixer. The callback keeps a plain pointer to that mixer, so the mixer must outlive the device.
 */
#include "platform/audio/internal/SdlAudioDevice.h"

#include <SDL.h>

#include "platform/audio/internal/Mixer.h"

namespace platform {

namespace {

// Devices open in the whole process; the subsystem shuts down when this returns to zero.
int openDevices = 0;

// A stereo frame takes 8 bytes, so a 4096-byte buffer asks for 512 frames.
void Callback(void* userdata, Uint8* stream, int bytes) {
    // Every byte is written: the mixer fills all frames, silence included.
    static_cast<Mixer*>(userdata)->Mix(reinterpret_cast<float*>(stream),
                                       bytes / static_cast<int>(2 * sizeof(float)));
}

}  // namespace

std::unique_ptr<SdlAudioDevice> SdlAudioDevice::Open(Mixer& mixer, const std::string& driver, std::string& error) {
    const char* current = SDL_GetCurrentAudioDriver();
    if (!current || (!driver.empty() && driver != current)) {
        // Switching drivers restarts the whole subsystem, which would cut off devices still
        // playing.
        if (current && openDevices > 0) {
            error = "another audio driver (" + std::string(current) + ") is in use";
            return nullptr;
        }
        if (current) SDL_AudioQuit();
        if (SDL_AudioInit(driver.empty() ? nullptr : driver.c_str()) != 0) {
            error = SDL_GetError();
            return nullptr;
        }
    }
    SDL_AudioSpec want{};
    want.freq = kSampleRate;
    want.format = AUDIO_F32SYS;
    want.channels = 2;
    want.samples = 512;
    want.callback = Callback;
    want.userdata = &mixer;
    SDL_AudioSpec have{};
    // No changes allowed: SDL converts to whatever the hardware wants, so the
    // mixer always writes 48 kHz stereo float.
    SDL_AudioDeviceID id = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (id == 0) {
        error = SDL_GetError();
        if (openDevices == 0) SDL_AudioQuit();
        return nullptr;
    }
    ++openDevices;
    // SDL opens devices paused; the callback runs only from here.
    SDL_PauseAudioDevice(id, 0);
    return std::unique_ptr<SdlAudioDevice>(new SdlAudioDevice(id, SDL_GetCurrentAudioDriver()));
}

SdlAudioDevice::~SdlAudioDevice() {
    SDL_CloseAudioDevice(id_);
    if (--openDevices == 0) SDL_AudioQuit();
}

}  // namespace platform
