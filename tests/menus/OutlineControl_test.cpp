/*
 * Checks that one on/off choice reaches every outline, whether it is present already, belongs to a
 * scene loaded later or is created while a scene runs. The menu toggle applies the choice and
 * stores it under "OutlineEnabled". The first OutlineControl reads that value, or its own default
 * when the store is empty, and from then on scene loads and newly created outlines are followed.
 * LoadMenu must come before LoadHouse, because it registers the house scene.
 */
#include <vector>

#include <gtest/gtest.h>

#include "menus/MainMenuOutlineToggle.h"
#include "menus/OutlineControl.h"
#include "platform/core/StoredSettings.h"
#include "platform/render/Outline.h"
#include "platform/ui/Toggle.h"
#include "support/SceneFixture.h"

// The outline state lives for the whole process, as it does in the game; each test runs in its own.
using menus::OutlineControl;
using platform::StoredSettings;

namespace {

// Loading the house replaces the menu scene, so the toggle and menuOutlines must not be used after
// LoadHouse.
struct OutlineWorld : test_support::SceneFixture {
    platform::Toggle* toggle = nullptr;
    std::vector<platform::Outline*> menuOutlines;
    std::vector<platform::Outline*> houseOutlines;

    // Scene 0: the menu with its toggle and an OutlineControl; scene 1: the house with one more and outlines
    // of its own, one on a hidden object.
    void LoadMenu(bool withControl = true) {
        engine.scenes().Register(1, "GameScene", [this](platform::Scene& s) {
            // The builder runs at each load, and pointers from an earlier house would belong to a
            // scene that is gone.
            houseOutlines.clear();
            for (const char* name : {"Door", "Key"}) houseOutlines.push_back(&s.CreateObject(name).AddComponent<platform::Outline>());
            auto& hidden = s.CreateObject("HiddenSafe");
            // Hidden before the outline is added, so this outline never sits on an active object.
            hidden.SetActive(false);
            houseOutlines.push_back(&hidden.AddComponent<platform::Outline>());
        });
        Load([this, withControl](platform::Scene& s) {
            auto& o = s.CreateObject("OutlineToggle");
            toggle = &o.AddComponent<platform::Toggle>();
            o.AddComponent<menus::MainMenuOutlineToggle>();
            menuOutlines = {&s.CreateObject("Lamp").AddComponent<platform::Outline>()};
            if (withControl) s.CreateObject("Outlines").AddComponent<OutlineControl>();
        });
        Frames(1);
    }
    void LoadHouse() {
        engine.LoadSceneNow(1);
        Frames(1);
    }
};

// Reads the component's own flag, which does not depend on whether its object is active, so the
// hidden safe counts too. An empty list passes for either value, so callers must have loaded the
// scene first.
bool AllEnabled(const std::vector<platform::Outline*>& outlines, bool enabled) {
    for (auto* o : outlines)
        if (o->enabled() != enabled) return false;
    return true;
}

}  // namespace

TEST(OutlineControl, SwitchedOffInTheMenuTheOutlinesOfALaterSceneAndNewOnesAreOffToo) {
    OutlineWorld w;
    w.LoadMenu();
    EXPECT_FALSE(w.toggle->isOn()) << "an empty store and defaultEnabled false";
    EXPECT_TRUE(w.Logged("OutlineControl: 监控系统已启动，当前状态 = 禁用"));
    // The toggle starts off, so it is switched on first to make the later switch to off a real
    // change.
    w.toggle->SetIsOn(true);
    EXPECT_TRUE(AllEnabled(w.menuOutlines, true));
    w.toggle->SetIsOn(false);
    EXPECT_TRUE(AllEnabled(w.menuOutlines, false));
    // The fallback of 7 is neither on nor off, so reading 0 proves that the choice was written.
    EXPECT_EQ(StoredSettings::GetInt("OutlineEnabled", 7), 0);
    EXPECT_TRUE(w.Logged("主菜单: 轮廓效果已禁用"));

    w.LoadHouse();  // the house has no OutlineControl of its own
    EXPECT_TRUE(AllEnabled(w.houseOutlines, false)) << "the scene-loaded step reaches hidden objects too";
}

TEST(OutlineControl, WhileOffAnOutlineCreatedLaterIsDisabledWithinAFrame) {
    OutlineWorld w;
    w.LoadMenu();
    w.toggle->SetIsOn(false);
    auto& late = w.engine.scene().CreateObject("LateProp").AddComponent<platform::Outline>();
    // Creation itself does not switch the outline off. The check that runs with each frame does,
    // hence one frame before the next look.
    EXPECT_TRUE(late.enabled());
    w.Frames(1);
    EXPECT_FALSE(late.enabled());
    // Destroyed outlines leave the watch list without harm.
    w.engine.scene().Destroy(late.gameObject());
    w.Frames(3);
    // The outline no longer exists here. Only its address is compared, and it must not be
    // dereferenced.
    EXPECT_FALSE(OutlineControl::allOutlines.contains(&late));
}

TEST(OutlineControl, SwitchedOnAllPresentOutlinesLightAndLaterOnesKeepTheirOwnFlag) {
    OutlineWorld w;
    // Stored before the menu loads, because the control reads the choice while it starts.
    StoredSettings::SetInt("OutlineEnabled", 0);
    w.LoadMenu();
    EXPECT_TRUE(AllEnabled(w.menuOutlines, false));
    w.toggle->SetIsOn(true);
    EXPECT_TRUE(AllEnabled(w.menuOutlines, true));
    auto& late = w.engine.scene().CreateObject("LateProp").AddComponent<platform::Outline>();
    // With the choice on, the watch leaves new outlines alone. If it forced them as it does while
    // off, this one would be enabled again within the two frames.
    late.SetEnabled(false);
    w.Frames(2);
    EXPECT_FALSE(late.enabled());
}

namespace {

// Whether the one outline of a scene with an OutlineControl whose defaultEnabled is on ends up lit.
bool LitWithDefaultEnabled() {
    test_support::SceneFixture f;
    platform::Outline* outline = nullptr;
    f.Load([&](platform::Scene& s) {
        outline = &s.CreateObject("Lamp").AddComponent<platform::Outline>();
        // Starts unlit, so a lit outline at the end must have been switched on by the control.
        outline->SetEnabled(false);
        // Set while the scene is still being built. No frame runs in this function, so the control
        // has used the value by the time Load returns.
        s.CreateObject("Outlines").AddComponent<OutlineControl>().defaultEnabled = true;
    });
    EXPECT_EQ(OutlineControl::GetGlobalOutlineState(), outline->enabled());
    return outline->enabled();
}

}  // namespace

TEST(OutlineControl, AnEmptyStoreTakesDefaultEnabled) { EXPECT_TRUE(LitWithDefaultEnabled()); }

TEST(OutlineControl, AStoredChoiceOutweighsDefaultEnabledAndOnlyOneReadsAsOn) {
    test_support::SceneFixture f;
    // Only a stored 1 reads as on. Since a value is present, the default of true is not consulted,
    // and 2 ends up as off.
    StoredSettings::SetInt("OutlineEnabled", 2);
    platform::Outline* outline = nullptr;
    f.Load([&](platform::Scene& s) {
        outline = &s.CreateObject("Lamp").AddComponent<platform::Outline>();
        s.CreateObject("Outlines").AddComponent<OutlineControl>().defaultEnabled = true;
    });
    EXPECT_FALSE(outline->enabled());
    EXPECT_FALSE(OutlineControl::GetGlobalOutlineState());
}

TEST(OutlineControl, TheMenuToggleBeforeAnyControlStoresTheChoiceForTheFirstOneToRead) {
    OutlineWorld w;
    w.LoadMenu(false);
    // Switched on and off again, so that the toggle reports a change each time and 0 is the value
    // left in the store.
    w.toggle->SetIsOn(true);
    w.toggle->SetIsOn(false);
    EXPECT_TRUE(AllEnabled(w.menuOutlines, false)) << "reached every outline present";
    w.LoadHouse();
    EXPECT_TRUE(AllEnabled(w.houseOutlines, true)) << "nothing follows scene loads before a control initialises";
    // No frame runs before the check, so the control reads and applies the stored 0 as it is
    // added. The default of true has no effect, because the store is not empty.
    w.engine.scene().CreateObject("Outlines").AddComponent<OutlineControl>().defaultEnabled = true;
    EXPECT_TRUE(AllEnabled(w.houseOutlines, false)) << "the first control read back the stored off";
}

TEST(OutlineControl, ANewRunStartsFromItsOwnStoreNotFromTheRunBefore) {
    {
        OutlineWorld first;
        first.LoadMenu();
        // Leaves the state on when this world ends, so a value carried over would show up as true
        // below.
        first.toggle->SetIsOn(true);
        EXPECT_TRUE(OutlineControl::GetGlobalOutlineState());
    }
    OutlineWorld second;  // a store of its own, empty
    // Read before any scene is loaded here, so the reset cannot depend on a new control starting
    // up.
    EXPECT_FALSE(OutlineControl::GetGlobalOutlineState());
    second.LoadMenu();
    EXPECT_TRUE(second.Logged("OutlineControl: 监控系统已启动，当前状态 = 禁用"));
    EXPECT_TRUE(AllEnabled(second.menuOutlines, false));
}
