#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "HouseRun.h"
#include "items/ItemPickupSystem.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Input.h"
#include "platform/core/Scene.h"
#include "platform/core/Screen.h"
#include "platform/render/Application.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Ui.h"
#include "player/FixedTouchField.h"
#include "player/Joystick.h"

using platform::GameObject;
using platform::Rect;
using platform::Vector2;

namespace {

// The screen size and the scheme are global: both go back when the test ends.
struct TouchScheme {
    TouchScheme() { platform::Application::SetTouchScheme(true); }
    ~TouchScheme() {
        platform::Application::SetTouchScheme(false);
        platform::Screen::SetSize(1280, 720);
    }
};

// The house built in the touch scheme (the base is made first).
struct TouchHouse : TouchScheme {
    house_scenario::HouseRun house{3};
};

bool IsControl(const GameObject& o) {
    return o.GetComponent<platform::Button>() || o.GetComponent<player::Joystick>();
}

// Shows the object and everything above it, as the game would while the control is in use.
void Show(GameObject& o) {
    for (platform::Transform* t = &o.transform(); t; t = t->parent()) t->gameObject().SetActive(true);
}

// Each bed has its own hide button, shown only while the player stands by that bed: the beds lie apart, so
// their buttons share one place and are never on screen together.
bool SharePlace(const GameObject& a, const GameObject& b) {
    const auto isHide = [](const GameObject& o) { return o.name().ends_with("HideButton"); };
    return isHide(a) && isHide(b);
}

bool Overlap(const Rect& a, const Rect& b) {
    return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

std::string Describe(const Rect& r) {
    return "(" + std::to_string(r.min.x) + ", " + std::to_string(r.min.y) + ")-(" + std::to_string(r.max.x) + ", " +
           std::to_string(r.max.y) + ")";
}

void Tap(platform::Engine& engine, Vector2 at) {
    engine.RunFrame(house_scenario::kDt, [&](platform::Input& in) { in.TouchDown(7, at); });
    engine.RunFrame(house_scenario::kDt, [&](platform::Input& in) { in.TouchUp(7, at); });
    engine.RunFrame(house_scenario::kDt);
}

}  // namespace

TEST(HouseTouchControls, NoTwoControlsOverlapAndEachLiesOnScreenAboveTheLookFieldAtEveryScreenSize) {
    TouchHouse touch;
    platform::Engine& engine = touch.house.engine;
    ASSERT_TRUE(touch.house.WaitForControl());

    std::vector<GameObject*> controls;
    GameObject* lookField = nullptr;
    // The pause panel's controls show alone: the rest go while it is open.
    const std::vector<GameObject*> all = engine.scene().AllObjects();
    const auto panel = std::find_if(all.begin(), all.end(), [](GameObject* o) { return o->name() == "Settings Panel"; });
    const GameObject* pausePanel = panel == all.end() ? nullptr : *panel;
    for (GameObject* o : all) {
        const bool onPausePanel = pausePanel && o->transform().IsChildOf(pausePanel->transform());
        if (IsControl(*o) && !onPausePanel) controls.push_back(o);
        if (o->GetComponent<player::FixedTouchField>()) lookField = o;
    }
    ASSERT_NE(lookField, nullptr);
    for (const char* name : {"Joystick", "Crouch Button", "PickupButton", "DropButton", "DoorButton", "ReleaseTrapButton",
                             "PlayerBedHideButton", "UseButton"})
        EXPECT_TRUE(std::any_of(controls.begin(), controls.end(), [&](GameObject* o) { return o->name() == name; }))
            << name;
    for (GameObject* o : controls) Show(*o);

    const Vector2 sizes[] = {{390, 844}, {844, 390}, {1024, 768}, {1280, 720}};
    for (Vector2 size : sizes) {
        platform::Screen::SetSize(static_cast<int>(size.x), static_cast<int>(size.y));
        const std::string screen = std::to_string(static_cast<int>(size.x)) + "x" + std::to_string(static_cast<int>(size.y));
        std::vector<Rect> boxes;
        for (GameObject* o : controls) boxes.push_back(o->GetComponent<platform::RectTransform>()->worldRect());
        for (std::size_t i = 0; i < controls.size(); ++i) {
            const Rect& box = boxes[i];
            const std::string what = screen + " " + controls[i]->name() + " " + Describe(box);
            EXPECT_TRUE(box.min.x >= 0 && box.min.y >= 0 && box.max.x <= size.x && box.max.y <= size.y)
                << what << " leaves the screen";
            // A press anywhere on the control reaches the control, not the look field or a panel above it.
            const Vector2 inset = box.size() * 0.1f;
            for (Vector2 p : {box.center(), box.min + inset, box.max - inset}) {
                const std::vector<GameObject*> hits = platform::Ui::Raycast(p);
                ASSERT_FALSE(hits.empty()) << what;
                EXPECT_TRUE(hits.front() == controls[i] || hits.front()->transform().IsChildOf(controls[i]->transform()) ||
                            SharePlace(*hits.front(), *controls[i]))
                    << what << ": a press lands on " << hits.front()->name();
            }
            for (std::size_t j = i + 1; j < controls.size(); ++j)
                EXPECT_FALSE(!SharePlace(*controls[i], *controls[j]) && Overlap(box, boxes[j]))
                    << screen << ": " << controls[i]->name() << " " << Describe(box) << " overlaps "
                    << controls[j]->name() << " " << Describe(boxes[j]);
        }
    }
}

TEST(HouseTouchControls, ThePickupButtonTakesTheItemAndTheDropButtonAppearsWhileTheKeysTakeNothing) {
    TouchHouse touch;
    platform::Engine& engine = touch.house.engine;
    ASSERT_TRUE(touch.house.WaitForControl());
    auto* system = touch.house.body->GetComponent<items::ItemPickupSystem>();
    ASSERT_NE(system, nullptr);
    // Looking down at the storeroom key on the living-room table; E as the keyboard scheme would take it.
    ASSERT_TRUE(touch.house.Play("capture_held_item.txt", 1.0f, [](double) { return true; }));
    EXPECT_FALSE(system->isHoldingItem) << "the touch scheme reads no keys";
    ASSERT_TRUE(system->pickupButton->activeInHierarchy());

    Tap(engine, system->pickupButton->GetComponent<platform::RectTransform>()->worldRect().center());
    EXPECT_TRUE(system->isHoldingItem);
    EXPECT_TRUE(system->dropButton->activeInHierarchy());
    EXPECT_FALSE(system->pcDropIcon->activeInHierarchy());

    Tap(engine, system->dropButton->GetComponent<platform::RectTransform>()->worldRect().center());
    EXPECT_FALSE(system->isHoldingItem);
    EXPECT_FALSE(system->dropButton->activeInHierarchy());
}
