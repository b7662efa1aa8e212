/*
 * Polls Crone's capture counter and turns each change into a line of text that hides itself after
 * a set time. The builder at the end creates the canvas, the hidden text line and the component,
 * then links them.
 */
#include "scenes/CaptureCaption.h"

#include "hunter/Crone_AI.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "scenes/HouseLayout.h"
#include "scenes/Layers.h"

namespace scenes {

std::string CaptureCaption::Describe(const hunter::CaptureClue& clue) {
    // With no noise in the clue its position is not looked up; that case, and a position in no
    // room, pass empty room names on.
    const HouseLayout::Room* room =
        clue.noise == hunter::CaptureClue::Noise::None ? nullptr : HouseLayout::RoomAt(clue.noisePosition);
    return hunter::DescribeCapture(clue, room ? room->zh : "", room ? room->en : "");
}

void CaptureCaption::Update() {
    if (!platform::Alive(crone) || !platform::Alive(text)) return;
    // Comparing counts means a second capture during the display rewrites the line and restarts
    // its time.
    if (crone->captureCount != capturesTold_) {
        capturesTold_ = crone->captureCount;
        text->text = Describe(crone->lastCaptureClue);
        text->gameObject().SetActive(true);
        shownFor_ = 0;
    }
    // The timer doubles as the flag: -1 is idle, and a capture sets it to 0, so counting starts in
    // that same frame.
    if (shownFor_ < 0) return;
    shownFor_ += platform::Time::deltaTime();
    if (shownFor_ > showSeconds) {
        text->gameObject().SetActive(false);
        shownFor_ = -1;
    }
}

CaptureCaption& AddHouseCaptureCaption(platform::Scene& scene, hunter::Crone_AI* crone) {
    auto& canvasObject = scene.CreateObject("CaptureCaptionCanvas");
    canvasObject.SetLayer(Layers::UI);
    auto& canvas = canvasObject.AddComponent<platform::Canvas>();
    canvas.sortOrder = 45;
    canvas.referenceResolution = {1280, 720};
    auto& line = scene.CreateObject("CaptureCaptionText", &canvasObject.transform());
    line.SetLayer(Layers::UI);
    line.AddComponent<platform::RectTransform>().SetFixed({0.5f, 0.22f}, {1200, 90});
    auto& text = line.AddComponent<platform::Text>();
    text.fontSize = 26;
    text.color = {0.95f, 0.9f, 0.82f, 1};  // pale on the blood red
    text.alignment = platform::TextAnchor::MiddleCenter;
    text.raycastTarget = false;
    // Hidden from the start, to match the idle timer; Update switches it on at the first capture.
    line.SetActive(false);
    // Sits on the canvas object, not on the line, because hiding the line would also stop the
    // Update that has to show it again.
    auto& caption = canvasObject.AddComponent<CaptureCaption>();
    caption.crone = crone;
    caption.text = &text;
    return caption;
}

}  // namespace scenes
