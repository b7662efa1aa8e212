/*
 * Builds a small text panel on a canvas and fills it with frame timings and the exposed fields of
 * chosen objects. Awake creates the panel and its label, Update measures each frame, and Refresh
 * writes the report and copies it to the label. Measuring goes on while the panel is hidden, so
 * figures are ready when it opens. Times are unscaled or taken from the steady clock, so the
 * game's time scale does not bend them.
 */
#include "platform/ui/DebugOverlay.h"

#include <cstdio>

#include "platform/core/FieldSink.h"
#include "platform/core/GameObject.h"
#include "platform/core/Input.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace platform {

namespace {
// Seconds over which the rates are averaged, and seconds between two rewrites of the text while it
// is shown.
constexpr float kInterval = 0.5f;
constexpr float kRefresh = 0.25f;

std::string Number(float v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.2f", static_cast<double>(v));
    return buf;
}

// Receives a component's fields through ExposeFields and appends each to the report as a line such
// as "  Name.field = 1.50", with the class name as prefix. It holds a reference to the report, so
// it must not outlive it.
class OverlayLines : public FieldSink {
public:
    OverlayLines(std::string& out, std::string prefix) : out_(out), prefix_(std::move(prefix)) {}
    void Field(std::string_view name, bool value) override { Line(name, value ? "true" : "false"); }
    void Field(std::string_view name, int value) override { Line(name, std::to_string(value)); }
    void Field(std::string_view name, float value) override { Line(name, Number(value)); }
    void Field(std::string_view name, std::string_view value) override { Line(name, std::string(value)); }
    void Field(std::string_view name, Vector3 v) override {
        Line(name, "(" + Number(v.x) + ", " + Number(v.y) + ", " + Number(v.z) + ")");
    }

private:
    void Line(std::string_view name, const std::string& value) {
        out_ += "  " + prefix_ + "." + std::string(name) + " = " + value + "\n";
    }
    std::string& out_;
    std::string prefix_;
};
}  // namespace

void DebugOverlay::Awake() {
    // A canvas already on the object keeps its own order; a new one goes above even an open
    // dropdown list, which uses 30000.
    if (!gameObject().GetComponent<Canvas>()) gameObject().AddComponent<Canvas>().sortOrder = 32000;
    panel_ = &GameObject::Create("Debug Overlay Panel", &transform());
    auto& rect = panel_->AddComponent<RectTransform>();
    // Anchors and pivot sit at the top left corner, so the offset below means 8 units in and 8
    // down.
    rect.anchorMin = {0, 1};
    rect.anchorMax = {0, 1};
    rect.pivot = {0, 1};
    rect.sizeDelta = {520, 400};
    rect.anchoredPosition = {8, -8};
    auto& back = panel_->AddComponent<Image>();
    back.color = {0, 0, 0, 0.6f};
    // Neither the background nor the text takes the pointer, so clicks reach what lies beneath.
    back.raycastTarget = false;
    GameObject& label = GameObject::Create("Debug Overlay Text", &panel_->transform());
    label.AddComponent<RectTransform>().SetStretch(8, 8, 8, 8);
    text_ = &label.AddComponent<Text>();
    text_->fontSize = 14;
    text_->raycastTarget = false;
    // Applies a visibility that was set before the panel existed.
    panel_->SetActive(visible_);
}

void DebugOverlay::SetVisible(bool visible) {
    visible_ = visible;
    if (Alive(panel_)) panel_->SetActive(visible);
    // Refreshes at once, so the panel does not open with an old report.
    if (visible) Refresh();
}

void DebugOverlay::Update() {
    ++frames_;
    elapsed_ += Time::unscaledDeltaTime();
    const auto now = std::chrono::steady_clock::now();
    // The first frame has no earlier time stamp to measure from, so intervals are counted apart
    // from frames.
    if (hadFrame_) {
        realElapsed_ += std::chrono::duration<double>(now - lastFrame_).count();
        ++realIntervals_;
    }
    lastFrame_ = now;
    hadFrame_ = true;
    // Only whole intervals count: the first frames of a run (a scene load)
    // would otherwise show absurd rates until the first interval ends.
    if (elapsed_ >= kInterval) {
        // With 30 frames in 0.5 seconds this gives 60 FPS and 16.67 ms. frames_ was raised above,
        // so it is at least 1.
        fps_ = static_cast<float>(frames_) / elapsed_;
        frameMs_ = elapsed_ * 1000 / static_cast<float>(frames_);
        if (realIntervals_ > 0) realFrameMs_ = static_cast<float>(realElapsed_ * 1000 / realIntervals_);
        frames_ = 0;
        elapsed_ = 0;
        realElapsed_ = 0;
        realIntervals_ = 0;
    }
    if (Input::GetKeyDown(toggleKey)) SetVisible(!visible_);
    if (visible_ && Time::unscaledTime() - shownSince_ >= kRefresh) Refresh();
}

void DebugOverlay::Refresh() {
    shownSince_ = Time::unscaledTime();
    report_ = "FPS " + Number(fps_) + "   " + Number(frameMs_) + " ms   real " + Number(realFrameMs_) + " ms\n";
    const Scene& scene = gameObject().scene();
    std::vector<GameObject*> objects;
    if (tracedObjects.empty()) {
        if (GameObject* player = scene.FindWithTag("Player")) objects.push_back(player);
    } else {
        for (const auto& name : tracedObjects) {
            // Names are looked up at each refresh, so objects may come and go. Missing ones are
            // listed before the found ones, whose lines are written after this loop.
            GameObject* o = scene.Find(name);
            if (o)
                objects.push_back(o);
            else
                report_ += name + ": not found\n";
        }
    }
    for (GameObject* o : objects) {
        const Vector3 p = o->transform().position();
        report_ += o->name() + " (" + Number(p.x) + ", " + Number(p.y) + ", " + Number(p.z) + ")\n";
        for (const auto& c : o->components()) {
            if (c->destroyed()) continue;
            OverlayLines lines(report_, c->className());
            c->ExposeFields(lines);
        }
    }
    // The report is complete even if the label is gone, so report() still works.
    if (Alive(text_)) text_->text = report_;
}

}  // namespace platform
