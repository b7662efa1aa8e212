#pragma once

#include <string>

#include "hunter/CaptureClue.h"
#include "platform/core/Behaviour.h"

namespace hunter {
class Crone_AI;
}
namespace platform {
class Scene;
class Text;
}  // namespace platform

namespace scenes {

// Says over the blood screen what gave the player away ("她听见了大厅的地板响，又在 6 米外看见了你 · ..."):
// written the moment she strikes, from what led her to them, and taken down a few seconds later.
class CaptureCaption : public platform::Behaviour {
public:
    hunter::Crone_AI* crone = nullptr;
    platform::Text* text = nullptr;
    float showSeconds = 5;

    // What gave the player away, in the words the caption uses.
    static std::string Describe(const hunter::CaptureClue& clue);

protected:
    void Update() override;

private:
    int capturesTold_ = 0;
    float shownFor_ = -1;  // below zero: not showing
};

// The caption on its own canvas, over the blood screen and under the day's black screen and cards.
CaptureCaption& AddHouseCaptureCaption(platform::Scene& scene, hunter::Crone_AI* crone);

}  // namespace scenes
