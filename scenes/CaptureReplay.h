#pragma once

#include <functional>
#include <vector>

#include "platform/core/Behaviour.h"
#include "scenes/CaptureRecording.h"

namespace platform {
class Camera;
class GameObject;
class RectTransform;
class Text;
class Transform;
}  // namespace platform

namespace scenes {

class CaptureRecorder;

// Plays the last capture again over a stopped game: from above on the left, through Crone's eyes on the
// right, her state and the clock under them, and a time bar marking the moment she was led to the player and
// the capture. Figures stand in for the two; the doors and props take the poses they had and get their own
// back at the end. Runs on unscaled time, so the game stays stopped underneath.
class CaptureReplay : public platform::Behaviour {
public:
    CaptureRecorder* recorder = nullptr;
    platform::GameObject* view = nullptr;  // the canvas group shown while playing
    platform::GameObject* ghostCrone = nullptr;
    platform::GameObject* ghostPlayer = nullptr;
    platform::GameObject* croneModel = nullptr;  // the real one, hidden meanwhile
    platform::Camera* aboveCamera = nullptr;
    platform::Camera* eyeCamera = nullptr;
    platform::Text* causeText = nullptr;
    platform::Text* stateText = nullptr;
    platform::RectTransform* playhead = nullptr;
    platform::RectTransform* causeMark = nullptr;
    std::vector<platform::GameObject*> noiseMarks;  // flat discs that spread where a noise was made
    float noiseShowSeconds = 1.5f;
    float barWidth = 800;  // canvas units, the time bar's length
    float aboveHeight = 9;
    float eyeHeight = 1.55f;
    float holdAtEnd = 2;  // seconds the capture stays on screen before the replay starts over

    // False, and nothing shown, while no capture has been kept.
    bool Open(std::function<void()> whenClosed = {});
    void Close();
    bool isOpen() const { return open_; }
    // Seconds into the recording being shown.
    float playTime() const { return time_; }

protected:
    void Update() override;

private:
    void Show(float time);
    void Pose(platform::Transform& t, const CaptureRecording::Pose& pose);
    void ShowNoises(const CaptureRecording& r, float time);
    float BarX(float time) const;
    bool open_ = false;
    float time_ = 0;
    std::function<void()> whenClosed_;
    std::vector<CaptureRecording::Pose> doorsBefore_, propsBefore_;
};

}  // namespace scenes
