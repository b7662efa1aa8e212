#pragma once

#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Vector3.h"

namespace platform {
class AudioSource;
class Image;
class RectTransform;
class Transform;
}  // namespace platform

namespace noise {

// The house's noises for a player who cannot hear them (or plays muted): each
// noise Crone can hear (a board, the bell, something falling) and each of her
// own steps and words puts a mark at the screen's edge toward its source,
// larger the louder it is where the player stands, fading as it dies away. A
// bar shows how loud the last noise was.
class NoiseDisplay : public platform::Behaviour {
public:
    platform::Transform* listener = nullptr;  // the player's eye: ahead is the screen's top
    // Her steps and voice: a mark each time one of them starts a clip.
    std::vector<platform::AudioSource*> watchedSources;
    // The marks, each an image on a full-screen canvas, hidden until used.
    std::vector<platform::Image*> marks;
    platform::Image* meter = nullptr;  // filled from the left by the last noise's loudness
    float fadeSeconds = 2;
    float audibleDistance = 25;  // loudness falls from 1 beside the player to nothing here

    // Puts a mark toward `source`; returns the loudness it was shown with.
    float Show(platform::Vector3 source);
    // Where a noise at `source` is marked, in the canvas's 0..1 anchors (0.5, 0.5 is the centre).
    platform::Vector3 EdgeAnchor(platform::Vector3 source) const;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    struct Watched {
        bool playing = false;
        float time = 0;
    };
    std::vector<Watched> watched_;
    std::vector<float> markAge_;
    std::vector<float> markLoudness_;
    float meterAge_ = 0;
    std::size_t nextMark_ = 0;
};

}  // namespace noise
