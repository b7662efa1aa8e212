#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/core/Screen.h"
#include "platform/render/Draw2D.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/IPointerHandler.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/internal/UiSystem.h"
#include "support/SceneFixture.h"

// The scene fixture with mouse and touch helpers that run one frame each.
class UiFixture : public ::testing::Test, public test_support::SceneFixture {
protected:
    // The screen size is process-wide and a closed window leaves its own behind.
    UiFixture() { platform::Screen::SetSize(1280, 720); }

    void Frame(std::function<void(platform::Input&)> feed = {}) {
        engine.RunFrame(1.0f / 60, [&](platform::Input& in) {
            if (feed) feed(in);
        });
    }
    void MouseDown(platform::Vector2 p) {
        Frame([&](platform::Input& in) { in.SetMousePosition(p); in.SetMouseButton(0, true); });
    }
    void MouseMove(platform::Vector2 p) {
        Frame([&](platform::Input& in) { in.SetMousePosition(p); });
    }
    void MouseUp(platform::Vector2 p) {
        Frame([&](platform::Input& in) { in.SetMousePosition(p); in.SetMouseButton(0, false); });
    }
    void Click(platform::Vector2 p) {
        MouseDown(p);
        MouseUp(p);
    }
    // Runs a frame, then the widget drawing step once more to catch the quads it hands the renderer (which
    // draws and clears them within the frame).
    std::vector<platform::Draw2D::QuadRecord> DrawFrame() {
        Frame();
        platform::Draw2D::ClearFrame();
        ui().Render();
        auto quads = platform::Draw2D::frameQuads();
        platform::Draw2D::ClearFrame();
        return quads;
    }
    platform::UiSystem& ui() { return platform::UiSystem::Current(); }
};

// A canvas object at scale 1, so canvas units are pixels.
inline platform::GameObject& MakeCanvas(platform::Scene& s, const std::string& name = "Canvas", int sortOrder = 0) {
    auto& o = s.CreateObject(name);
    o.AddComponent<platform::Canvas>().sortOrder = sortOrder;
    return o;
}

// A widget object whose rectangle is the given pixels, measured from its parent's lower-left corner.
inline platform::GameObject& MakeWidget(platform::Scene& s, const std::string& name, platform::GameObject& parent,
                                        platform::Vector2 min, platform::Vector2 size) {
    auto& o = s.CreateObject(name, &parent.transform());
    auto& r = o.AddComponent<platform::RectTransform>();
    r.anchorMin = r.anchorMax = r.pivot = {0, 0};
    r.anchoredPosition = min;
    r.sizeDelta = size;
    return o;
}

// Records every pointer event it receives.
class PointerRecorder : public platform::Behaviour, public platform::IPointerHandler {
public:
    struct Entry {
        std::string kind;
        platform::PointerEventData data;
    };
    std::vector<Entry> events;

    void OnPointerDown(const platform::PointerEventData& e) override { events.push_back({"down", e}); }
    void OnDrag(const platform::PointerEventData& e) override { events.push_back({"drag", e}); }
    void OnPointerUp(const platform::PointerEventData& e) override { events.push_back({"up", e}); }
    void OnPointerClick(const platform::PointerEventData& e) override { events.push_back({"click", e}); }

    std::string Kinds() const {
        std::string out;
        for (const auto& e : events) out += (out.empty() ? "" : " ") + e.kind;
        return out;
    }
};
