#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "content/sounds/Sounds.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "scenes/SoundsAhead.h"

namespace {

constexpr float kDt = 1.0f / 60;

bool Made(const char* clip) { return content::Sounds::Instance().Find(clip)->pcmIfMade() != nullptr; }

// Nothing is made while the watched tool is put away; once it is taken, a
// windowed run makes its sounds on the background thread (this thread only
// runs frames and never asks for the samples itself), and a headless run,
// which hears nothing, never does.
TEST(SoundsAhead, AreMadeOnTheBackgroundThreadOnceTheToolIsTakenAndNeverHeadless) {
    for (bool headless : {true, false}) {
        SCOPED_TRACE(headless ? "headless" : "windowed");
        platform::Engine engine({.headless = headless, .seed = 1, .settingsPath = {}});
        platform::GameObject* tool = nullptr;
        scenes::SoundsAhead* ahead = nullptr;
        engine.scenes().Register(0, "Door", [&](platform::Scene& s) {
            tool = &s.CreateObject("Tool");
            tool->SetActive(false);
            ahead = &s.CreateObject("Door").AddComponent<scenes::SoundsAhead>();
            ahead->watched = {nullptr, tool};
            ahead->clips = {"wire_cut", "escape_door"};
        });
        engine.LoadSceneNow(0);
        for (int i = 0; i < 30; ++i) engine.RunFrame(kDt);
        EXPECT_FALSE(Made("wire_cut"));
        EXPECT_TRUE(ahead->enabled());

        tool->SetActive(true);
        for (int i = 0; i < (headless ? 30 : 2000) && !(Made("wire_cut") && Made("escape_door")); ++i) {
            engine.RunFrame(kDt);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        EXPECT_EQ(Made("wire_cut"), !headless);
        EXPECT_EQ(Made("escape_door"), !headless);
        EXPECT_FALSE(ahead->enabled()) << "asked once, then no more watching";
    }
}

}  // namespace
