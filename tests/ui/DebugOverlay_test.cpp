/*
 * Runs the debug overlay in a headless scene and searches its text report for expected pieces. One
 * test toggles it with a key and checks the figures and the fields of a traced object; the other
 * makes frames slow in real time and checks that both times are shown.
 */
#include "UiFixture.h"

#include <chrono>
#include <string>
#include <thread>

#include "platform/core/FieldSink.h"
#include "platform/ui/DebugOverlay.h"
#include "platform/ui/Text.h"

using namespace platform;

namespace {

// Exposes one float and one bool, so the report has to format both kinds.
class Stamina : public Behaviour {
public:
    float stamina = 0.75f;
    void ExposeFields(FieldSink& sink) const override {
        sink.Field("stamina", stamina);
        sink.Field("isCrouching", true);
    }
};

TEST_F(UiFixture, F3ShowsFrameRateAndTheTracedObjectsFields) {
    DebugOverlay* overlay = nullptr;
    Load([&](Scene& s) {
        auto& player = s.CreateObject("Player");
        player.SetTag("Player");
        player.transform().SetPosition({1, 2, 3});
        player.AddComponent<Stamina>();
        overlay = &s.CreateObject("Overlay").AddComponent<DebugOverlay>();
    });
    for (int i = 0; i < 40; ++i) Frame();
    EXPECT_FALSE(overlay->visible());
    EXPECT_TRUE(DrawFrame().empty());

    // Press and release get a frame each; the overlay must still be visible after the release, so
    // only the press may toggle it.
    Frame([](Input& in) { in.SetKey(Key::F3, true); });
    Frame([](Input& in) { in.SetKey(Key::F3, false); });
    ASSERT_TRUE(overlay->visible());
    const std::string& report = overlay->report();
    // Both figures follow from the fixed step: 1/60 s is 16.67 ms, whatever the machine's speed.
    EXPECT_NE(report.find("FPS 60.00"), std::string::npos) << report;
    EXPECT_NE(report.find("16.67 ms"), std::string::npos) << report;
    EXPECT_NE(report.find("Player (1.00, 2.00, 3.00)"), std::string::npos) << report;
    EXPECT_NE(report.find("Stamina.stamina = 0.75"), std::string::npos) << report;
    EXPECT_NE(report.find("Stamina.isCrouching = true"), std::string::npos) << report;
    EXPECT_FALSE(DrawFrame().empty());

    overlay->tracedObjects = {"Ghost"};
    // No frame runs after the list changes, so this call on an already visible overlay has to
    // rebuild the report.
    overlay->SetVisible(true);
    EXPECT_NE(overlay->report().find("Ghost: not found"), std::string::npos);
}

TEST_F(UiFixture, UnderAFixedStepTheOverlayAlsoShowsTheRealFrameTime) {
    DebugOverlay* overlay = nullptr;
    Load([&](Scene& s) { overlay = &s.CreateObject("Overlay").AddComponent<DebugOverlay>(); });
    // Each frame takes at least 4 ms of wall-clock time to make, though the game steps 1/60 s.
    for (int i = 0; i < 40; ++i) Frame([](Input&) { std::this_thread::sleep_for(std::chrono::milliseconds(4)); });
    overlay->SetVisible(true);
    const std::string& report = overlay->report();
    EXPECT_NE(report.find("16.67 ms"), std::string::npos) << report;
    const std::size_t real = report.find("real ");
    ASSERT_NE(real, std::string::npos) << report;
    // "real " is five characters long, so the number starts at real + 5; stof stops at the first
    // character that is not part of it.
    EXPECT_GE(std::stof(report.substr(real + 5)), 4.0f) << report;
}

}  // namespace
