#pragma once

#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "scenes/CaptureRecording.h"

namespace hunter {
class Crone_AI;
}
namespace platform {
class Transform;
}

namespace scenes {

// Keeps the last seconds of the house going, and when Crone strikes keeps them as the last capture, with what
// gave the player away and when: what the replay of "how she found you" shows.
class CaptureRecorder : public platform::Behaviour {
public:
    hunter::Crone_AI* crone = nullptr;
    platform::Transform* player = nullptr;
    std::vector<platform::Transform*> doors;
    std::vector<platform::Transform*> props;
    float keptSeconds = 15;
    float sampleInterval = 0.1f;
    int keptNoises = 32;

    struct Capture {
        CaptureRecording recording;
        float time = -1;       // below zero: no capture yet
        float causeTime = -1;  // when she heard the noise that led her, else first saw the player
        std::string cause;     // as the capture's caption says it
    };
    const Capture& lastCapture() const { return last_; }
    bool hasCapture() const { return last_.time >= 0; }
    const CaptureRecording& live() const { return live_; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void Record(float now);
    void Keep(float now);
    CaptureRecording live_;
    Capture last_;
    std::vector<CaptureRecording::Pose> doorPoses_, propPoses_;
    float nextSample_ = 0;
    int capturesKept_ = 0;
};

}  // namespace scenes
