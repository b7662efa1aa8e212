/*
 * Checks what a scene load does to the cursor and to the time scale. The fixture registers four
 * scenes and starts in scene 3, which has no manager, so the listener count taken there is the
 * level that leaving a managed scene must return to. The tests then load scenes by index and read
 * the static Cursor and Time values, and one calls the static show function directly.
 */
#include <gtest/gtest.h>

#include "menus/CursorManager.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "support/SceneFixture.h"

using menus::CursorManager;
using platform::Cursor;
using platform::CursorLockMode;

namespace {

// Scenes 0 to 3, each with its own cursor manager except scene 3.
struct ThreeScenes : test_support::SceneFixture {
    std::size_t listeners = 0;  // to scene loads before any manager

    ThreeScenes() {
        for (int i = 0; i <= 3; ++i)
            engine.scenes().Register(i, "Scene" + std::to_string(i), [i](platform::Scene& s) {
                // The index is captured by value because this builder runs again at each load,
                // after the loop variable is gone.
                if (i < 3) s.CreateObject("Cursor").AddComponent<CursorManager>();
            });
        engine.LoadSceneNow(3);
        listeners = platform::SceneManager::sceneLoaded().HandlerCount();
    }
    void Load(int index) {
        platform::SceneManager::LoadScene(index);
        Frames(2);
    }
};

}  // namespace

TEST(CursorPerScene, TheMenuShowsItTheHouseHidesAndLocksItOtherScenesShowIt) {
    struct Case {
        int scene;
        bool visible;
        CursorLockMode lock;
        const char* line;
    };
    // The order goes from hidden to shown and back, so each row has to change the cursor the row
    // before it left.
    const Case cases[] = {
        {1, false, CursorLockMode::Locked, "[CursorManager] 游戏场景：隐藏鼠标"},
        {0, true, CursorLockMode::None, "[CursorManager] 主菜单场景：显示鼠标"},
        {1, false, CursorLockMode::Locked, "[CursorManager] 游戏场景：隐藏鼠标"},
        {2, true, CursorLockMode::None, "[CursorManager] 其他场景：显示鼠标"},
    };
    ThreeScenes w;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scene);
        // Scene 1 is visited twice. Without clearing, its line would be counted twice on the
        // second visit.
        w.engine.log().ClearLines();
        w.Load(c.scene);
        EXPECT_EQ(Cursor::visible, c.visible);
        EXPECT_EQ(Cursor::lockState, c.lock);
        EXPECT_EQ(w.engine.log().Count(c.line), 1u);
    }
}

TEST(CursorPerScene, LoadingAnySceneUndoesAPause) {
    ThreeScenes w;
    for (int next : {0, 2, 1}) {
        SCOPED_TRACE(next);
        // Paused anew for each scene, since the load before has already set the scale back to 1.
        platform::Time::SetTimeScale(0);
        w.Load(next);
        EXPECT_EQ(platform::Time::timeScale(), 1);
    }
    // A manager gone with its scene hears no later load.
    w.Load(3);
    // Paused only once scene 1 and its manager are gone, so a scale still at 0 after the reload
    // shows that no handler ran.
    platform::Time::SetTimeScale(0);
    w.Load(3);
    EXPECT_EQ(platform::Time::timeScale(), 0);
    EXPECT_EQ(platform::SceneManager::sceneLoaded().HandlerCount(), w.listeners);
    platform::Time::SetTimeScale(1);
}

TEST(CursorPerScene, TheStaticShowAlsoUnpauses) {
    ThreeScenes w;
    // Scene 1 hides and locks the cursor, so the visible and unlocked state below has to come from
    // the call.
    w.Load(1);
    platform::Time::SetTimeScale(0);
    CursorManager::ShowCursorStatic();
    EXPECT_TRUE(Cursor::visible);
    EXPECT_EQ(Cursor::lockState, CursorLockMode::None);
    EXPECT_EQ(platform::Time::timeScale(), 1);
}
