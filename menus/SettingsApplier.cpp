/*
 * Copies the stored settings to display, frame pacing and audio every frame, so a change takes
 * effect without any notification. Window mode and size go through ApplyWindow, which remembers
 * what it last handled and acts only when the stored choice changes.
 */
#include "menus/SettingsApplier.h"

#include <cstdio>

#include "menus/GameSettings.h"
#include "platform/audio/Audio.h"
#include "platform/core/Log.h"
#include "platform/core/StoredSettings.h"
#include "platform/render/Application.h"
#include "platform/render/Display.h"

namespace menus {

using platform::Audio;
using platform::AudioBus;
using G = GameSettings;

namespace {

// The trailing %c catches leftovers: "1280x720" converts two items and passes, "1280x720p"
// converts three and fails. out is written only on success.
bool ParseResolution(const std::string& text, platform::Display::Resolution& out) {
    int w = 0, h = 0;
    char rest = 0;
    if (std::sscanf(text.c_str(), "%dx%d%c", &w, &h, &rest) != 2 || w < 320 || h < 240 || w > 16384 || h > 16384)
        return false;
    out = {w, h};
    return true;
}

}  // namespace

void SettingsApplier::Update() {
    platform::Display::gamma = G::kBrightness.Read();
    platform::Display::renderScale = G::kRenderScale.Read();
    platform::Application::targetFrameRate = G::FrameRateOf(G::kFrameCap.Read());
    platform::Application::vSyncCount = G::kVSync.Read();
    Audio::SetMasterVolume(G::kMasterVolume.Read());
    Audio::SetBusVolume(AudioBus::Music, G::kMusicVolume.Read());
    Audio::SetBusVolume(AudioBus::Effects, G::kEffectsVolume.Read());
    Audio::SetBusVolume(AudioBus::Voices, G::kVoicesVolume.Read());
    // Worked out afresh each frame, so regaining focus lifts the mute.
    Audio::SetMuted(!platform::Application::focused && G::MuteOnFocusLoss().ReadOn());
    ApplyWindow();
}

void SettingsApplier::ApplyWindow() {
    if (!platform::Display::HasWindow()) return;
    // With no stored choice the window keeps its present mode.
    if (G::kFullscreen.Stored()) {
        const int fullscreen = G::kFullscreen.Read();
        // Compared with the last applied setting, not the window, so a mode changed by other means
        // is not undone each frame.
        if (fullscreen != appliedFullscreen_) {
            appliedFullscreen_ = fullscreen;
            if (platform::Display::Fullscreen() != (fullscreen == 1)) platform::Display::SetFullscreen(fullscreen == 1);
        }
    }
    const std::string resolution = platform::StoredSettings::GetString(G::kResolutionKey);
    if (resolution.empty() || resolution == appliedResolution_) return;
    // Remembered before parsing, so unreadable text is tried once and not again until it changes.
    appliedResolution_ = resolution;
    platform::Display::Resolution size;
    if (!ParseResolution(resolution, size)) {
        platform::Log::WarningOnce("Settings: \"" + std::string(G::kResolutionKey) + "\" holds \"" + resolution +
                                   "\", which is no window size; keeping the window as it is");
        return;
    }
    platform::Display::SetResolution(size);
}

// The next scene's settings arrive with its own applier; a scene without one draws as the platform does.
void SettingsApplier::OnDestroy() {
    // Only these two are put back; the volumes and frame pacing keep their last values.
    platform::Display::gamma = 1;
    platform::Display::renderScale = 1;
}

}  // namespace menus
