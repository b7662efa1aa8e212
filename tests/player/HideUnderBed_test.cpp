/*
 * Drives a bed's hiding volume through a small scene and checks how it swaps the player's body for
 * the under-bed view. BedWorld builds the scene and runs a few frames so that the trigger has
 * noticed the body; the tests then press R or raise the button's click and read the public state
 * back. Hiding turns the body off and the view on, emerging does the reverse, and the button's
 * picture follows. Staying in the volume is tracked apart from hiding, because the hidden body is
 * inactive.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "platform/physics/BoxCollider.h"
#include "platform/physics/CharacterController.h"
#include "platform/render/Camera.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "player/HideUnderBedTrigger.h"
#include "player/MouseLookBed.h"
#include "support/SceneFixture.h"

namespace {

using platform::GameObject;
using platform::Key;
using platform::Vector3;
using player::HideUnderBedTrigger;

constexpr float kDt = 1.0f / 30;
// The numbers are arbitrary; they need only differ, so that Picture() can tell the two states
// apart.
constexpr platform::TextureId kHidePicture = 11, kEmergePicture = 12;

// Maps an angle from the 0 to 360 range onto -180 to 180, so that 270 reads as -90 and can be
// compared directly.
float Yaw(const platform::Transform& t) {
    const float y = t.localEulerAngles().y;
    return y > 180 ? y - 360 : y;
}

// A floor, a bed's hiding volume around (0, 0, 5), its under-bed view (off)
// and a player body standing at `start`, with two on-screen controls.
struct BedWorld : test_support::SceneFixture {
    // These pointers are borrowed from the scene and filled in by the constructor; nothing here
    // deletes them.
    GameObject* body = nullptr;
    GameObject* rig = nullptr;
    GameObject* joystick = nullptr;
    GameObject* crouchButton = nullptr;
    platform::Button* button = nullptr;
    HideUnderBedTrigger* bed = nullptr;

    explicit BedWorld(Vector3 start) {
        Load([this, start](platform::Scene& s) {
            auto& floor = s.CreateObject("Floor");
            floor.transform().SetPosition({0, -0.5f, 0});
            // One unit thick and centred at -0.5, so its top lies at y = 0, the height at which
            // the tests place the body.
            floor.AddComponent<platform::BoxCollider>().SetSize({40, 1, 40});
            body = &s.CreateObject("Player");
            body->SetTag("Player");
            body->transform().SetPosition(start);
            auto& c = body->AddComponent<platform::CharacterController>();
            c.radius = 0.3f;
            c.height = 1.7f;
            // Half of the 1.7 height, which puts the body's origin at its feet.
            c.SetCenter({0, 0.85f, 0});
            joystick = &s.CreateObject("Joystick");
            crouchButton = &s.CreateObject("Crouch Button");
            button = &s.CreateObject("Hide Button").AddComponent<platform::Button>();
            button->gameObject().AddComponent<platform::Image>();

            rig = &s.CreateObject("UnderBedView");
            rig->transform().SetPosition({0, 0.3f, 5});
            GameObject& eye = s.CreateObject("UnderBedCamera", &rig->transform());
            eye.AddComponent<platform::Camera>();
            rig->AddComponent<player::MouseLookBed>();
            rig->SetActive(false);

            GameObject& volume = s.CreateObject("BedVolume");
            volume.SetLayer(2);
            volume.transform().SetPosition({0, 1, 5});
            // Around (0, 1, 5) this spans x from -1.5 to 1.5 and z from 3.5 to 6.5. A body at x =
            // 0.5 is inside; those at x = 6 and x = 8 are well outside.
            volume.AddComponent<platform::BoxCollider>().SetSize({3, 2, 3});
            volume.GetComponent<platform::BoxCollider>()->SetTrigger(true);
            bed = &volume.AddComponent<HideUnderBedTrigger>();
            bed->hideButton = button;
            bed->hideSprite = kHidePicture;
            bed->emergeSprite = kEmergePicture;
            bed->playerBody = body;
            bed->underBedObject = rig;
            // The null entry stands for an empty slot in the list, which hiding and emerging must
            // both get past.
            bed->uiObjectsToHide = {joystick, nullptr};
        });
        // Gives the trigger time to report the body, since tests read playerInTrigger straight
        // after construction.
        Run(3);
    }
    void Run(int frames, const std::function<void(platform::Input&)>& feed = {}) {
        for (int i = 0; i < frames; ++i)
            engine.RunFrame(kDt, [&](platform::Input& in) {
                // Calling an empty std::function would throw, and frames without input pass none.
                if (feed) feed(in);
            });
    }
    // Press and release take a frame each, so that the next TapR counts as a new press instead of
    // a key still held.
    void TapR() {
        Run(1, [](platform::Input& in) { in.SetKey(Key::R, true); });
        Run(1, [](platform::Input& in) { in.SetKey(Key::R, false); });
    }
    bool ButtonShown() const { return button->gameObject().activeSelf(); }
    platform::TextureId Picture() const { return button->gameObject().GetComponent<platform::Image>()->sprite; }
};

TEST(HideUnderBed, ROutsideTheVolumeDoesNothing) {
    BedWorld w({6, 0, 5});
    w.TapR();
    EXPECT_FALSE(w.bed->playerInTrigger);
    EXPECT_FALSE(w.bed->isUnderBed);
    EXPECT_TRUE(w.body->activeSelf());
    EXPECT_FALSE(w.rig->activeSelf());
    EXPECT_FALSE(w.ButtonShown());
}

TEST(HideUnderBed, RInsideHidesAndEmergesByTurnsAndTheBodyOffIsNoLeaving) {
    BedWorld w({0.5f, 0, 5});
    ASSERT_TRUE(w.bed->playerInTrigger);
    EXPECT_TRUE(w.ButtonShown());
    EXPECT_EQ(w.Picture(), kHidePicture);

    w.TapR();
    EXPECT_TRUE(w.bed->isUnderBed);
    EXPECT_FALSE(w.body->activeSelf());
    EXPECT_TRUE(w.rig->activeSelf());
    EXPECT_FALSE(w.joystick->activeSelf());
    EXPECT_TRUE(w.crouchButton->activeSelf()) << "only this bed's list is hidden";
    // Ten frames with the body inactive leave time for a false exit to show up, which would clear
    // the flag and hide the button needed to get out.
    w.Run(10);
    EXPECT_TRUE(w.bed->playerInTrigger) << "switching the body off is not leaving the volume";
    EXPECT_TRUE(w.ButtonShown());
    EXPECT_EQ(w.Picture(), kEmergePicture);

    // Read while the body is still off, so the comparison after emerging covers the switch back
    // on.
    const Vector3 before = w.body->transform().position();
    w.TapR();
    EXPECT_FALSE(w.bed->isUnderBed);
    EXPECT_TRUE(w.body->activeSelf());
    EXPECT_FALSE(w.rig->activeSelf());
    EXPECT_TRUE(w.joystick->activeSelf());
    EXPECT_EQ(w.Picture(), kHidePicture);
    EXPECT_EQ(w.body->transform().position(), before) << "hiding never moves the player";
    w.Run(3);
    EXPECT_TRUE(w.bed->playerInTrigger);
}

TEST(HideUnderBed, EveryHidingFacesTheViewAndEveryEmergingTheBodyMinusNinety) {
    BedWorld w({0.5f, 0, 5});
    // A yaw of 40 differs from the expected -90, so neither the view nor the body can pass by
    // keeping its old angle.
    w.body->transform().SetEulerAngles({0, 40, 0});
    w.TapR();
    EXPECT_NEAR(Yaw(w.rig->transform()), -90, 0.01f);
    // Half a second of the mouse moving right turns the view by 100 degrees a second per unit.
    w.Run(15, [](platform::Input& in) { in.SetAxisOverride("Mouse X", 1); });
    // 15 frames of 1/30 s at 100 degrees a second make 50 degrees, from -90 to -40.
    EXPECT_NEAR(Yaw(w.rig->transform()), -90 + 50, 1.0f);
    // An axis override outlasts the frame that set it; left in place, it would keep turning the
    // view during the taps below.
    w.Run(1, [](platform::Input& in) { in.ClearAxisOverride("Mouse X"); });
    w.TapR();
    EXPECT_NEAR(Yaw(w.body->transform()), -90, 0.01f);
    w.TapR();
    EXPECT_NEAR(Yaw(w.rig->transform()), -90, 0.01f) << "the turn made last time is gone";
}

TEST(HideUnderBed, TheButtonActsOnlyWhileThePlayerIsInTheVolume) {
    BedWorld w({0.5f, 0, 5});
    // Raises the click directly, without a pointer; the state must change at once, before another
    // frame runs.
    w.button->onClick.Raise();
    EXPECT_TRUE(w.bed->isUnderBed);
    w.button->onClick.Raise();
    EXPECT_FALSE(w.bed->isUnderBed);
    w.Run(3);
    EXPECT_TRUE(w.bed->playerInTrigger);

    w.body->transform().SetPosition({8, 0, 5});
    w.Run(3);
    EXPECT_FALSE(w.bed->playerInTrigger);
    EXPECT_FALSE(w.ButtonShown());
    // The button is hidden by now, but raising its event still reaches the listeners, so the
    // trigger itself has to refuse.
    w.button->onClick.Raise();
    EXPECT_FALSE(w.bed->isUnderBed);
}

}  // namespace
