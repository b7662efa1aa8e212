/*
 * Checks the on-screen controls of the touch scheme in the running game: where they lie, what a
 * finger on them does, and how the player's layout choices reach them. Tests put fingers down
 * through the frame's Input, as a screen would, then read boxes, hit lists and player state back.
 * The scheme has to be on before the house or engine is built, and a layout choice written
 * straight to StoredSettings is followed by ApplyStored. A restart is played by ending one house
 * and building another on the same settings file. Fixed positions are in pixels of a 1280 by 720
 * screen, with y growing upwards.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "HouseRun.h"
#include "items/ItemPickupSystem.h"
#include "menus/TouchControl.h"
#include "menus/TouchControls.h"
#include "menus/TouchLayout.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Input.h"
#include "platform/core/InputScript.h"
#include "platform/core/Mathf.h"
#include "platform/core/Scene.h"
#include "platform/core/Screen.h"
#include "platform/core/StoredSettings.h"
#include "platform/core/Time.h"
#include "platform/render/Application.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Ui.h"
#include "player/FixedTouchField.h"
#include "player/Joystick.h"
#include "scenes/Scenes.h"

using platform::GameObject;
using platform::Rect;
using platform::StoredSettings;
using platform::Vector2;

namespace {

// The screen size and the scheme are global: both go back when the test ends.
struct TouchScheme {
    TouchScheme() { platform::Application::SetTouchScheme(true); }
    // Runs after the house is gone: in TouchHouse the member dies before the base, and in the
    // other tests the scheme is declared ahead of the house or engine.
    ~TouchScheme() {
        platform::Application::SetTouchScheme(false);
        platform::Screen::SetSize(1280, 720);
    }
};

// The house built in the touch scheme (the base is made first).
struct TouchHouse : TouchScheme {
    house_scenario::HouseRun house{3};
};

// Goes through the scene's objects in order and returns the first with exactly this name, or null.
// Hidden objects are found too, which the tests rely on when they check that a closed page is
// inactive.
GameObject* Named(platform::Engine& engine, std::string_view name) {
    for (GameObject* o : engine.scene().AllObjects())
        if (o->name() == name) return o;
    return nullptr;
}

// A missing name is recorded as a failure and gives a default Rect, so the test runs on instead of
// stopping at a null pointer. An object that is found must carry a RectTransform.
Rect BoxOf(platform::Engine& engine, std::string_view name) {
    GameObject* o = Named(engine, name);
    EXPECT_NE(o, nullptr) << name;
    return o ? o->GetComponent<platform::RectTransform>()->worldRect() : Rect{};
}

Vector2 CentreOf(platform::Engine& engine, std::string_view name) { return BoxOf(engine, name).center(); }

// The stored layout, laid out again as the layout page's closing does.
void ApplyStored(platform::Engine& engine) {
    // Tests that write StoredSettings themselves call this afterwards, in place of opening and
    // closing the page.
    Named(engine, "Touch Control Places")->GetComponent<menus::TouchControls>()->Apply(menus::TouchLayout::Load());
}

bool IsControl(const GameObject& o) {
    return o.GetComponent<platform::Button>() || o.GetComponent<player::Joystick>();
}

// Shows the object and everything above it, as the game would while the control is in use.
void Show(GameObject& o) {
    // An object counts as active in the hierarchy only if all its parents are active as well, so
    // switching on the control alone would not be enough. Nothing is switched back afterwards.
    for (platform::Transform* t = &o.transform(); t; t = t->parent()) t->gameObject().SetActive(true);
}

// Each bed has its own hide button, shown only while the player stands by that bed: the beds lie apart, so
// their buttons share one place and are never on screen together.
bool SharePlace(const GameObject& a, const GameObject& b) {
    const auto isHide = [](const GameObject& o) { return o.name().ends_with("HideButton"); };
    return isHide(a) && isHide(b);
}

bool Overlap(const Rect& a, const Rect& b) {
    // The comparisons are strict, so boxes that merely touch do not overlap: one ending at x 110
    // and one starting at 110 are apart.
    return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

std::string Describe(const Rect& r) {
    return "(" + std::to_string(r.min.x) + ", " + std::to_string(r.min.y) + ")-(" + std::to_string(r.max.x) + ", " +
           std::to_string(r.max.y) + ")";
}

// Press and release go into separate frames, and one more frame without input follows, so the
// caller sees the game a frame after the release.
void Tap(platform::Engine& engine, Vector2 at) {
    engine.RunFrame(house_scenario::kDt, [&](platform::Input& in) { in.TouchDown(7, at); });
    engine.RunFrame(house_scenario::kDt, [&](platform::Input& in) { in.TouchUp(7, at); });
    engine.RunFrame(house_scenario::kDt);
}

void Drag(platform::Engine& engine, Vector2 from, Vector2 to) {
    engine.RunFrame(house_scenario::kDt, [&](platform::Input& in) { in.TouchDown(8, from); });
    // The path is cut into six equal moves, the last landing exactly on `to`, where the finger
    // then lifts. A drag by (-250, 150) moves about (-41.7, 25) a frame. The 6.0f in the loop has
    // to change together with kSteps, or the moves stop short of the target or run past it.
    constexpr int kSteps = 6;
    for (int i = 1; i <= kSteps; ++i)
        engine.RunFrame(house_scenario::kDt, [&](platform::Input& in) { in.TouchMove(8, from + (to - from) * (i / 6.0f)); });
    engine.RunFrame(house_scenario::kDt, [&](platform::Input& in) { in.TouchUp(8, to); });
    engine.RunFrame(house_scenario::kDt);
}

void ExpectAt(Vector2 actual, Vector2 expected, const std::string& what) {
    EXPECT_NEAR(actual.x, expected.x, 0.01f) << what;
    EXPECT_NEAR(actual.y, expected.y, 0.01f) << what;
}

// A settings file of the test's own, as a player's restarts find it.
struct SettingsFile {
    // The process id keeps test processes running side by side from sharing a file. Tests within
    // one process get the same path, so each must leave nothing behind for the next.
    std::string path = (std::filesystem::temp_directory_path() /
                        ("cronehouse-touch-layout-" + std::to_string(getpid()) + ".json"))
                           .string();
    // Declare this before the houses that use the path, so that it is destroyed after them.
    // Removing a file that was never written is no error.
    ~SettingsFile() { std::filesystem::remove(path); }
};

// Opens the pause panel and its touch layout page, does `edit` there, and goes back to the game.
template <class F>
void EditLayout(platform::Engine& engine, F&& edit) {
    // Everything is done by taps at the places where the buttons stand, so each step needs the one
    // before it to have opened its panel.
    Tap(engine, CentreOf(engine, "Settings Button"));
    Tap(engine, CentreOf(engine, "Touch Tab"));
    Tap(engine, CentreOf(engine, "Touch Layout Button"));
    // Leaves only EditLayout when it fails: `edit` is then not run, and the calling test goes on.
    ASSERT_TRUE(Named(engine, "Touch Layout Page")->activeSelf());
    // The panel under the page is out of the way: a press where its tabs are reaches the page or the game.
    const std::vector<GameObject*> under = platform::Ui::Raycast(CentreOf(engine, "Touch Tab"));
    // The first hit is the topmost. The name in the message is read only when the check fails, and
    // it can fail only with a hit in the list.
    EXPECT_TRUE(under.empty() || !under.front()->transform().IsChildOf(Named(engine, "Settings Panel")->transform()))
        << under.front()->name();
    edit();
    Tap(engine, CentreOf(engine, "Layout Done"));
    EXPECT_FALSE(Named(engine, "Touch Layout Page")->activeSelf());
    Tap(engine, CentreOf(engine, "Continue"));
    // The pause holds the time scale at 0, so 1 shows that the game runs again and not just that
    // the panel is gone.
    EXPECT_EQ(platform::Time::timeScale(), 1);
}

}  // namespace

// Phones held either way up and tablets either way up, for either hand: every control stays whole on the screen,
// clear of the others and above the look field, and on its own thumb's side within a thumb's reach of the
// lower corner that thumb holds.
TEST(HouseTouchControls, AtPhoneAndTabletSizesForEitherHandTheControlsSitApartOnScreenAndInTheThumbsReach) {
    TouchHouse touch;
    platform::Engine& engine = touch.house.engine;
    ASSERT_TRUE(touch.house.WaitForControl());

    std::vector<GameObject*> controls;
    GameObject* lookField = nullptr;
    // The pause panel's and the capture replay's controls show alone, and the layout page's stand-ins are no
    // controls.
    const GameObject* pausePanel = Named(engine, "Settings Panel");
    const GameObject* replayView = Named(engine, "CaptureReplayView");
    const GameObject* layoutPage = Named(engine, "Touch Layout Page");
    ASSERT_TRUE(pausePanel && replayView && layoutPage);
    for (GameObject* o : engine.scene().AllObjects()) {
        const bool apart = o->transform().IsChildOf(pausePanel->transform()) ||
                           o->transform().IsChildOf(replayView->transform()) ||
                           o->transform().IsChildOf(layoutPage->transform());
        if (IsControl(*o) && !apart) controls.push_back(o);
        if (o->GetComponent<player::FixedTouchField>()) lookField = o;
    }
    ASSERT_NE(lookField, nullptr);
    // Without this list a control that was renamed or dropped would just be missing from
    // `controls`, and the checks below would pass without it.
    for (const char* name : {"Joystick", "Crouch Button", "PickupButton", "DropButton", "DoorButton", "ReleaseTrapButton",
                             "PlayerBedHideButton", "UseButton"})
        EXPECT_TRUE(std::any_of(controls.begin(), controls.end(), [&](GameObject* o) { return o->name() == name; }))
            << name;

    // A thumb reaches about 72 mm from the corner it holds; the screens are a 6.1" phone and a 9.7" tablet.
    constexpr float kReachMm = 72;
    const struct {
        Vector2 size;
        float diagonalInches;  // 0: a desktop window, no hand holds it
    } screens[] = {{{390, 844}, 6.1f}, {{844, 390}, 6.1f}, {{1024, 768}, 9.7f}, {{768, 1024}, 9.7f}, {{1280, 720}, 0}};
    for (const bool leftHanded : {false, true}) {
        StoredSettings::SetInt("TouchLeftHanded", leftHanded ? 1 : 0);
        ApplyStored(engine);
        for (const auto& screen : screens) {
            const Vector2 size = screen.size;
            platform::Screen::SetSize(static_cast<int>(size.x), static_cast<int>(size.y));
            engine.RunFrame(house_scenario::kDt);  // the layout follows the screen's new shape
            // Done again for each screen, after the frame: no further frame runs before the
            // checks, so the game has no chance to hide a control in between.
            for (GameObject* o : controls) Show(*o);
            const std::string where = std::to_string(static_cast<int>(size.x)) + "x" +
                                      std::to_string(static_cast<int>(size.y)) + (leftHanded ? " left" : " right");
            const Rect field = lookField->GetComponent<platform::RectTransform>()->worldRect();
            // Right-handed, the field's centre must lie in the right half of the screen;
            // left-handed, in the left half.
            EXPECT_EQ(field.center().x < size.x / 2, leftHanded) << where << ": the look field is the free thumb's";
            // Diagonal in millimetres over diagonal in pixels. For 390x844 that is 154.94 / 929.8,
            // about 0.167 mm a pixel, so 72 mm is some 432 pixels; for 1024x768 it is 246.38 /
            // 1280, about 0.192, or some 374 pixels. The desktop window gives 0 and skips the
            // reach check below.
            const float mmPerPixel = screen.diagonalInches * 25.4f / size.magnitude();

            // Gathered before the loop, since each control is compared with the boxes of those
            // after it.
            std::vector<Rect> boxes;
            for (GameObject* o : controls) boxes.push_back(o->GetComponent<platform::RectTransform>()->worldRect());
            for (std::size_t i = 0; i < controls.size(); ++i) {
                const Rect& box = boxes[i];
                const std::string what = where + " " + controls[i]->name() + " " + Describe(box);
                EXPECT_TRUE(box.min.x >= 0 && box.min.y >= 0 && box.max.x <= size.x && box.max.y <= size.y)
                    << what << " leaves the screen";
                // A press anywhere on the control reaches the control, not the look field or a panel above it.
                const Vector2 inset = box.size() * 0.1f;
                // The centre and two opposite corners, each a tenth of the box inwards: for a 110
                // by 110 button, 11 pixels in from both edges.
                for (Vector2 p : {box.center(), box.min + inset, box.max - inset}) {
                    const std::vector<GameObject*> hits = platform::Ui::Raycast(p);
                    // An ASSERT, because front() on an empty list is undefined.
                    ASSERT_FALSE(hits.empty()) << what;
                    // The hit may be a child of the control, such as a label on a button, or
                    // another bed's hide button in the shared place.
                    EXPECT_TRUE(hits.front() == controls[i] ||
                                hits.front()->transform().IsChildOf(controls[i]->transform()) ||
                                SharePlace(*hits.front(), *controls[i]))
                        << what << ": a press lands on " << hits.front()->name();
                }
                // Starting at i + 1 takes each pair once and never sets a control against itself.
                for (std::size_t j = i + 1; j < controls.size(); ++j)
                    EXPECT_FALSE(!SharePlace(*controls[i], *controls[j]) && Overlap(box, boxes[j]))
                        << where << ": " << controls[i]->name() << " " << Describe(box) << " overlaps "
                        << controls[j]->name() << " " << Describe(boxes[j]);

                const auto* control = controls[i]->GetComponent<menus::TouchControl>();
                if (!control) continue;  // the pause button and the trap's release sit in the middle
                const bool stick = control->control == menus::TouchLayout::Control::Joystick;
                // True for the stick right-handed and for the buttons left-handed. Right-handed,
                // the stick gives true != false, so left; a button gives false != false, so right.
                // Left-handed flips both.
                const bool onLeft = stick != leftHanded;
                EXPECT_EQ(box.center().x < size.x / 2, onLeft) << what << " is on the other thumb's side";
                if (screen.diagonalInches == 0) continue;
                // The lower corner on the control's own side; y is 0 at the bottom edge.
                const Vector2 corner{onLeft ? 0.0f : size.x, 0};
                EXPECT_LE((box.center() - corner).magnitude() * mmPerPixel, kReachMm) << what << " is out of reach";
            }
        }
    }
}

TEST(HouseTouchControls, AControlMovedOnTheLayoutPageStaysMovedAfterARestartAndStillDoesItsAction) {
    TouchScheme scheme;
    SettingsFile file;
    // The button rests at (1150, 150), and the drag of (-250, 150) below brings it here.
    const Vector2 moved{900, 300};
    {
        // The block ends this house before the second one is built on the same file, so the move
        // can reach the second only through what was stored.
        house_scenario::HouseRun house{3, file.path};
        ASSERT_TRUE(house.WaitForControl());
        EditLayout(house.engine, [&] {
            const Vector2 handle = CentreOf(house.engine, "Crouch Handle");
            ExpectAt(handle, CentreOf(house.engine, "Crouch Button"), "the stand-in stands on the control");
            Drag(house.engine, handle, handle + Vector2{-250, 150});
            ExpectAt(CentreOf(house.engine, "Crouch Handle"), moved, "the stand-in follows the finger");
        });
        ExpectAt(CentreOf(house.engine, "Crouch Button"), moved, "the control follows its stand-in");
        ExpectAt(CentreOf(house.engine, "DropButton"), {1150, 290}, "the others stay");
    }
    house_scenario::HouseRun again{3, file.path};
    ASSERT_TRUE(again.WaitForControl());
    ExpectAt(CentreOf(again.engine, "Crouch Button"), moved, "after the restart");
    // Moving a control must change its place and leave its size alone.
    EXPECT_EQ(BoxOf(again.engine, "Crouch Button").size(), Vector2(110, 110));
    // Makes sure that the crouch seen below comes from the tap.
    ASSERT_FALSE(again.movement->isCrouching);
    Tap(again.engine, moved);
    EXPECT_TRUE(again.movement->isCrouching) << "a touch where the button now is crouches";
}

TEST(HouseTouchControls, TheMainMenusSettingsArrangeTheControlsBeforeTheGameStarts) {
    TouchScheme scheme;
    SettingsFile file;
    // Built directly and not through HouseRun, because the test has to begin in the menu, scene 0,
    // and reach the house by the script's own touches.
    platform::Engine engine({.headless = true, .seed = 1, .settingsPath = file.path});
    scenes::RegisterAll(engine.scenes());
    engine.LoadSceneNow(0);
    std::string error;
    std::optional<platform::InputScript> script =
        platform::InputScript::Load(std::string(CRONEHOUSE_SCENARIOS) + "/menu_touch_layout.txt", error);
    ASSERT_TRUE(script) << error;
    bool pageSeen = false;
    // Stops as soon as the house, scene 1, is loaded, or after four seconds of frames if the
    // script never gets there.
    for (int i = 0; i < 4 * house_scenario::kFps && engine.scene().buildIndex() == 0; ++i) {
        engine.RunFrame(house_scenario::kDt, [&](platform::Input&) { script->Apply(engine.time().gameTime(), engine); });
        // pageSeen stays true once the page has been open in some frame, though it is closed again
        // by the end. Named may return null here, hence the check.
        if (GameObject* page = Named(engine, "Touch Layout Page")) pageSeen |= page->activeSelf();
    }
    EXPECT_TRUE(pageSeen);
    ASSERT_EQ(engine.scene().buildIndex(), 1) << "the finger left the settings and started the game";
    // Nothing calls ApplyStored in this test: the house has to pick up the stored place by itself
    // when it starts.
    engine.RunFrame(house_scenario::kDt);
    ExpectAt(CentreOf(engine, "Crouch Button"), {900, 300}, "in the house");
}

TEST(HouseTouchControls, TheLeftHandedMirrorPutsTheJoystickLowerRightAndTheLookFieldLeftAndKeepsThemSoAfterARestart) {
    TouchScheme scheme;
    SettingsFile file;
    // The same checks serve before and after the restart. The mirror takes x to 1280 - x and keeps
    // y: the crouch button goes from 1150 to 130. The look field takes exactly the left half, 0 to
    // 640.
    const auto expectMirrored = [](platform::Engine& engine, const std::string& when) {
        ExpectAt(CentreOf(engine, "Joystick"), {1110, 170}, when);
        ExpectAt(CentreOf(engine, "Crouch Button"), {130, 150}, when);
        const Rect field = BoxOf(engine, "Look Field");
        EXPECT_TRUE(field.min.x == 0 && field.max.x == 640) << when << " " << Describe(field);
    };
    {
        house_scenario::HouseRun house{3, file.path};
        ASSERT_TRUE(house.WaitForControl());
        EditLayout(house.engine, [&] {
            Tap(house.engine, CentreOf(house.engine, "Left Handed"));
            ExpectAt(CentreOf(house.engine, "Joystick Handle"), {1110, 170}, "the page shows the mirror at once");
        });
        expectMirrored(house.engine, "after the page");
    }
    house_scenario::HouseRun again{3, file.path};
    ASSERT_TRUE(again.WaitForControl());
    expectMirrored(again.engine, "after the restart");
}

TEST(HouseTouchControls, TheLayoutPageFollowsATurnedScreenAndEscapeClosesItAndThePauseTogether) {
    TouchHouse touch;
    platform::Engine& engine = touch.house.engine;
    ASSERT_TRUE(touch.house.WaitForControl());
    Tap(engine, CentreOf(engine, "Settings Button"));
    Tap(engine, CentreOf(engine, "Touch Tab"));
    Tap(engine, CentreOf(engine, "Touch Layout Button"));
    ASSERT_TRUE(Named(engine, "Touch Layout Page")->activeSelf());
    ASSERT_EQ(platform::Time::timeScale(), 0);
    // A screen turned while the page is open (to a tablet's shape): the stand-ins follow as the controls do.
    platform::Screen::SetSize(768, 1024);
    engine.RunFrame(house_scenario::kDt);
    for (const char* name : {"Joystick", "Use"})
        ExpectAt(CentreOf(engine, std::string(name) + " Handle"),
                 CentreOf(engine, name == std::string("Use") ? "UseButton" : name), name);
    platform::Screen::SetSize(1280, 720);
    engine.RunFrame(house_scenario::kDt);
    // One press, down in this frame and up in the next, has to close both the page and the panel
    // under it.
    engine.RunFrame(house_scenario::kDt, [](platform::Input& in) { in.SetKey(platform::Key::Escape, true); });
    engine.RunFrame(house_scenario::kDt, [](platform::Input& in) { in.SetKey(platform::Key::Escape, false); });
    EXPECT_FALSE(Named(engine, "Touch Layout Page")->activeSelf());
    EXPECT_FALSE(Named(engine, "Settings Panel")->activeSelf());
    EXPECT_EQ(platform::Time::timeScale(), 1);
    // activeInHierarchy and not activeSelf: the joystick is back only if everything above it is
    // shown as well.
    EXPECT_TRUE(Named(engine, "Joystick")->activeInHierarchy());
    // Opened again, the panel is whole.
    Tap(engine, CentreOf(engine, "Settings Button"));
    // A page left lying over the panel would be hit here in place of the button.
    const std::vector<GameObject*> hits = platform::Ui::Raycast(CentreOf(engine, "Continue"));
    ASSERT_FALSE(hits.empty());
    EXPECT_TRUE(hits.front()->transform().IsChildOf(Named(engine, "Continue")->transform()) ||
                hits.front() == Named(engine, "Continue"));
}

// Growing on, a thumb that drifts off the button's resting edge before it lifts still presses it; growing off,
// the same drift lets the press go.
TEST(HouseTouchControls, AButtonGrowsUnderTheThumbSoThatADriftingReleaseStillCounts) {
    // Each pass builds a house of its own, so a crouch or a setting from the first cannot reach
    // the second.
    for (const bool grow : {true, false}) {
        TouchHouse touch;
        platform::Engine& engine = touch.house.engine;
        ASSERT_TRUE(touch.house.WaitForControl());
        StoredSettings::SetInt("TouchGrowUnderThumb", grow ? 1 : 0);
        ApplyStored(engine);
        const Vector2 centre = CentreOf(engine, "Crouch Button");
        // 62 lies between the two half heights: outside the resting button, which ends at 110 / 2
        // = 55, and inside the grown one, which ends at 137.5 / 2 = 68.75. Only growth can make
        // this release count.
        const Vector2 drifted = centre + Vector2{0, 62};  // the resting button ends 55 above its centre
        engine.RunFrame(house_scenario::kDt, [&](platform::Input& in) { in.TouchDown(3, centre); });
        // Measured while the finger is still down; grown, the button is 1.25 times its size.
        EXPECT_EQ(BoxOf(engine, "Crouch Button").size(), grow ? Vector2(137.5f, 137.5f) : Vector2(110, 110)) << grow;
        engine.RunFrame(house_scenario::kDt, [&](platform::Input& in) { in.TouchMove(3, drifted); });
        engine.RunFrame(house_scenario::kDt, [&](platform::Input& in) { in.TouchUp(3, drifted); });
        engine.RunFrame(house_scenario::kDt);
        EXPECT_EQ(touch.house.movement->isCrouching, grow) << grow;
        EXPECT_EQ(BoxOf(engine, "Crouch Button").size(), Vector2(110, 110)) << grow << ": back to its size";
    }
}

TEST(HouseTouchControls, GyroLookTurnsTheViewByTheDevicesTurnAtItsOwnSpeedAndOnlyWhenChosen) {
    // The script's turn is worth 90 degrees at sensitivity 1, so half the sensitivity gives 45,
    // and with the gyro off the view must stay put.
    const struct {
        bool on;
        float sensitivity;
        float turned;
    } cases[] = {{true, 0.5f, 45}, {true, 1, 90}, {false, 1, 0}};
    for (const auto& c : cases) {
        TouchHouse touch;
        ASSERT_TRUE(touch.house.WaitForControl());
        StoredSettings::SetInt("TouchGyroLook", c.on ? 1 : 0);
        StoredSettings::SetFloat("TouchGyroSensitivity", c.sensitivity);
        ApplyStored(touch.house.engine);
        const float before = touch.house.body->transform().eulerAngles().y;
        ASSERT_TRUE(touch.house.Play("touch_gyro_turn.txt", 1.5f, [](double) { return true; }));
        // The shortest signed turn between the two headings, so passing 360 does no harm: from 350
        // to 35 reads as 45, not -315.
        const float turned = platform::Mathf::DeltaAngle(before, touch.house.body->transform().eulerAngles().y);
        EXPECT_NEAR(turned, c.turned, 3.1f) << c.on << " " << c.sensitivity;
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
    // The item is in reach and offered, so the key press above was ignored and did not merely
    // miss.
    ASSERT_TRUE(system->pickupButton->activeInHierarchy());

    // A tap at the button's place on screen, not a call to its handler, so the button must also be
    // the one that gets the press.
    Tap(engine, system->pickupButton->GetComponent<platform::RectTransform>()->worldRect().center());
    EXPECT_TRUE(system->isHoldingItem);
    EXPECT_TRUE(system->dropButton->activeInHierarchy());
    // The keyboard scheme's drop icon must stay hidden while the touch button is shown.
    EXPECT_FALSE(system->pcDropIcon->activeInHierarchy());

    Tap(engine, system->dropButton->GetComponent<platform::RectTransform>()->worldRect().center());
    EXPECT_FALSE(system->isHoldingItem);
    EXPECT_FALSE(system->dropButton->activeInHierarchy());
}
