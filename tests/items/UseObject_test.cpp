/*
 * Tests the use ray: UseObject looks along the camera's centre line, offers what it hits through a
 * prompt, and uses it on the E key or on a tap of the touch button. UseWorld builds the camera,
 * the ray and the prompts, then lets each test add its own targets through furnish. Usable stands
 * in for a real target and counts its uses. Set touch and furnish before calling Load, which reads
 * them; then run a frame, so that the ray has found its target, before using anything.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "items/IInteractable.h"
#include "items/UseObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Camera.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "support/SceneFixture.h"

namespace {

using platform::GameObject;
using platform::Key;
using platform::Vector3;
using items::UseObject;

// A layer index, not a mask; the ray's mask is made from it by shifting, 1 << 9 = 512.
constexpr int kUseLayer = 9;

// Counts its uses; `usable` stands for whatever state makes it accept one.
class Usable : public platform::Behaviour, public items::IInteractable {
public:
    bool usable = true;
    int uses = 0;
    bool CanInteract() const override { return usable; }
    void OnInteract() override { ++uses; }
};

// The box is 0.5 wide, so its near face lies 0.25 in front of the position given. One at z 3 is
// met by a ray from the origin plane at 2.75.
GameObject& Box(platform::Scene& s, const std::string& name, Vector3 at, int layer = kUseLayer,
                platform::Transform* parent = nullptr) {
    GameObject& o = s.CreateObject(name, parent);
    o.SetLayer(layer);
    o.transform().SetPosition(at);
    o.AddComponent<platform::BoxCollider>().SetSize({0.5f, 0.5f, 0.5f});
    return o;
}

// A camera at eye height looking along +Z with the use ray on it and its
// three prompts; what it can use stands in front of it.
struct UseWorld : test_support::SceneFixture {
    UseObject* use = nullptr;
    platform::Image* pcIcon = nullptr;
    platform::Image* touchIcon = nullptr;
    platform::Button* button = nullptr;
    bool touch = false;
    // Called during Load, after the ray and prompts exist. It runs again if the scene is loaded
    // again.
    std::function<void(platform::Scene&)> furnish;

    // Hides the fixture's own Load. A second call builds everything anew and points the members at
    // the new objects.
    void Load() {
        SceneFixture::Load([this](platform::Scene& s) {
            GameObject& eye = s.CreateObject("Main Camera");
            eye.SetTag("MainCamera");
            eye.transform().SetPosition({0, 1.5f, 0});
            eye.AddComponent<platform::Camera>();
            pcIcon = &s.CreateObject("PcIcon").AddComponent<platform::Image>();
            touchIcon = &s.CreateObject("TouchIcon").AddComponent<platform::Image>();
            button = &s.CreateObject("UseButton").AddComponent<platform::Button>();
            use = &eye.AddComponent<UseObject>();
            use->interactableLayer = 1 << kUseLayer;
            use->pcInteractIcon = pcIcon;
            use->mobileInteractIcon = touchIcon;
            use->mobileInteractButton = button;
            use->useMobileControls = touch;
            if (furnish) furnish(s);
        });
    }
    Usable& Put(platform::Scene& s, const std::string& name, Vector3 at) {
        return Box(s, name, at).AddComponent<Usable>();
    }
    // Sets the state of the key for one frame. Two calls in a row with true mean a key held down,
    // and a call with false releases it.
    void Frame(bool pressE = false) {
        engine.RunFrame(1.0f / 60, [&](platform::Input& in) { in.SetKey(Key::E, pressE); });
    }
    // Looks the object up by name at each call, and requires that it exists and carries a Usable.
    Usable& Target(const std::string& name) { return *Find(name).GetComponent<Usable>(); }
    bool Shown(const platform::Behaviour* widget) { return widget->gameObject().activeSelf(); }
};

TEST(UseObject, EUsesWhatTheCentreRayHitsOnceAndHidesThePrompt) {
    UseWorld w;
    w.furnish = [&](platform::Scene& s) { w.Put(s, "Safe", {0, 1.5f, 3}); };
    w.Load();
    // A frame without the key: the target is found and offered, but not used.
    w.Frame();
    EXPECT_TRUE(w.use->canShowUI);
    EXPECT_TRUE(w.Shown(w.pcIcon));
    EXPECT_FALSE(w.Shown(w.touchIcon));
    EXPECT_FALSE(w.Shown(w.button));
    EXPECT_TRUE(w.Logged("检测到可交互物体：Safe"));

    w.Frame(true);
    EXPECT_EQ(w.Target("Safe").uses, 1);
    EXPECT_FALSE(w.Shown(w.pcIcon)) << "hidden right after the use";
    EXPECT_TRUE(w.Logged("成功交互：Safe"));
    w.Frame(true);  // held, not pressed again
    EXPECT_EQ(w.Target("Safe").uses, 1);
}

TEST(UseObject, NothingIsOfferedOutOfReachOffItsLayersOnAParentOrWhileItRefuses) {
    struct Case {
        const char* name;
        std::function<void(platform::Scene&, UseWorld&)> furnish;
    };
    // Each row spoils one condition. The far box has its near face at 4.25, just past the ray's 4
    // units. In the parent row the ray does hit the child, but the Usable sits one level up and
    // must not be found.
    const Case cases[] = {
        {"beyond the ray's 4 units", [](platform::Scene& s, UseWorld& w) { w.Put(s, "Far", {0, 1.5f, 4.5f}); }},
        {"on a layer the ray skips",
         [](platform::Scene& s, UseWorld&) { Box(s, "OtherLayer", {0, 1.5f, 3}, 0).AddComponent<Usable>(); }},
        {"on the parent of the collider's object",
         [](platform::Scene& s, UseWorld&) {
             GameObject& parent = s.CreateObject("Parent");
             parent.AddComponent<Usable>();
             Box(s, "Child", {0, 1.5f, 3}, kUseLayer, &parent.transform());
         }},
        {"refusing", [](platform::Scene& s, UseWorld& w) { w.Put(s, "Refusing", {0, 1.5f, 3}).usable = false; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        UseWorld w;
        w.furnish = [&](platform::Scene& s) { c.furnish(s, w); };
        w.Load();
        // One frame to look and one with E pressed, so both the prompt and the use are put to the
        // test.
        w.Frame();
        w.Frame(true);
        EXPECT_FALSE(w.use->canShowUI);
        EXPECT_FALSE(w.Shown(w.pcIcon));
        // Searches by type, because the target has a different name in each row.
        for (Usable* u : w.engine.scene().FindObjectsOfType<Usable>()) EXPECT_EQ(u->uses, 0);
    }
}

TEST(UseObject, TheTouchButtonUsesLastFramesTargetOnlyIfItStillAccepts) {
    UseWorld w;
    w.touch = true;
    w.furnish = [&](platform::Scene& s) { w.Put(s, "Lock", {0, 1.5f, 2}); };
    w.Load();
    w.Frame(true);
    EXPECT_EQ(w.Target("Lock").uses, 0) << "E means nothing in the touch scheme";
    EXPECT_FALSE(w.Shown(w.pcIcon));
    EXPECT_TRUE(w.Shown(w.touchIcon));
    EXPECT_TRUE(w.Shown(w.button));

    // Raised between frames, so the handler works with the target found by the last frame's ray.
    w.button->onClick.Raise();
    EXPECT_EQ(w.Target("Lock").uses, 1);
    EXPECT_FALSE(w.Shown(w.button));

    // A new frame finds the lock again while it still accepts. The refusal below therefore comes
    // from asking the target once more at the tap, not from having no target.
    w.Frame();
    w.Target("Lock").usable = false;  // changed between the frame's look and the tap
    w.button->onClick.Raise();
    EXPECT_EQ(w.Target("Lock").uses, 1);
}

TEST(UseObject, ASecondUseRayRemovesItsOwnObject) {
    UseWorld w;
    w.furnish = [](platform::Scene& s) {
        GameObject& other = s.CreateObject("Second Camera");
        other.AddComponent<platform::Camera>();
        // The main camera's ray was added before furnish ran, so this one is the latecomer that
        // has to give way.
        other.AddComponent<UseObject>();
    };
    w.Load();
    // The removal is checked after a frame has run, and it takes the whole object, camera
    // included.
    w.Frame();
    EXPECT_EQ(w.engine.scene().Find("Second Camera"), nullptr);
    EXPECT_EQ(UseObject::Instance, w.use);
    EXPECT_FALSE(w.use->gameObject().destroyed());
}

TEST(UseObject, AnInstanceGoneWithItsSceneLeavesRoomForTheNext) {
    {
        UseWorld first;
        first.Load();
        first.Frame();
        // Instance is shared by all scenes. If it still counted the old ray as present, the new
        // one would take itself for a second and remove its own object.
        first.Load();  // the same scene again: a new camera and a new ray
        first.Frame();
        ASSERT_NE(UseObject::Instance, nullptr);
        EXPECT_EQ(UseObject::Instance, first.use);
        EXPECT_FALSE(first.use->gameObject().destroyed());
    }
    // The world has been destroyed by now, and the shared pointer must not outlive it, or the next
    // test would start with a stale one.
    EXPECT_EQ(UseObject::Instance, nullptr);
}

}  // namespace
