#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Vector3.h"

namespace platform {
class Text;
class Transform;
struct PlayedSound;
}  // namespace platform

namespace menus {

// Written captions for the sounds that tell the player something (a board creaks, the bell, something falls, a
// door, Crone's steps and voice, a trap, the chase), each with the side it came from, fainter the farther it
// was, in the chosen language; the heart as it quickens and the room's own sound as the player comes in. Shown
// only while the player has them switched on; a sound already on screen is refreshed, not repeated.
class Captions : public platform::Behaviour {
public:
    static constexpr const char* kEnabledKey = "CaptionsEnabled";
    static constexpr const char* kLargeKey = "CaptionsLarge";

    platform::Transform* listener = nullptr;  // the player's eye
    std::vector<platform::Text*> lines;       // slots, top to bottom
    float showSeconds = 3;
    float fadeSeconds = 1;        // the last part of showSeconds
    float audibleDistance = 30;   // farther sounds get no caption
    // The farthest sound's words still stand out 4.5 to 1 from their dark box with a lamp shining through it.
    float faintestOpacity = 0.6f;
    int smallFontSize = 24;
    int largeFontSize = 34;

    // What the sound says, empty for one that says nothing.
    static std::string_view Describe(std::string_view clip, bool english);
    // The side of `source` seen from `eye`, flat on the floor ("左后方" / "behind, left"); empty beside the eye.
    static std::string_view Direction(const platform::Transform& eye, platform::Vector3 source, bool english);
    // The caption line for a play request as heard from the listener, in the chosen language; empty when it
    // gets none.
    std::string Line(const platform::PlayedSound& sound) const;
    void Heard(const platform::PlayedSound& sound);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    struct Shown {
        std::string what;  // the sound's description: the same sound refreshes its line
        float age = 0;
        float loudness = 0;
    };
    void ApplySize();
    // Whether the beat at `beatTime` is the one where the heart has begun to race.
    bool HeartQuickened(double beatTime);
    std::vector<Shown> shown_;
    std::optional<double> lastBeat_;
    bool racing_ = false;
    bool large_ = false;
};

}  // namespace menus
