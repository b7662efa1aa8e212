/*
 * Checks the order in which the engine calls a behaviour's callbacks, how activity and enabling
 * hold them back, when copies and destroyed objects come and go, and how events treat handlers
 * that change during a raise. Most tests fill a scene through Load, run frames through the fixture
 * and then compare positions or counts in a Journal, whose entries read "name.Callback". Calls
 * made by the test between frames matter too: some callbacks run inside the call itself and others
 * wait for the next frame.
 */
#include <gtest/gtest.h>

#include "CoreFixture.h"
#include "platform/core/Event.h"

using platform::GameObject;
using platform::Scene;

// The callbacks run in rounds over all objects, not object by object. Awake and OnEnable of B come
// before Start of A, and Start of B before Update of A, so a Start may rely on every object loaded
// with it.
TEST(Lifecycle, ObjectsActiveAtLoadAreAllCreatedBeforeAnyStart) {
    Journal j;  // outlives the engine, whose teardown still writes to it
    CoreFixture f;
    f.Load([&](Scene& s) {
        s.CreateObject("A").AddComponent<Recorder>(j, "a");
        s.CreateObject("B").AddComponent<Recorder>(j, "b");
    });
    f.Frames(1);
    EXPECT_LT(j.IndexOf("a.Awake"), j.IndexOf("a.OnEnable"));
    EXPECT_LT(j.IndexOf("b.OnEnable"), j.IndexOf("a.Start"));
    EXPECT_LT(j.IndexOf("a.Start"), j.IndexOf("a.Update"));
    EXPECT_LT(j.IndexOf("b.Start"), j.IndexOf("a.Update"));
    EXPECT_LT(j.IndexOf("a.Update"), j.IndexOf("a.LateUpdate"));
    f.Frames(2);
    EXPECT_EQ(j.Count("a.Start"), 1);
    EXPECT_EQ(j.Count("a.Update"), 3);
}

// The child is active in itself but its parent is not, so nothing runs for it. Activating the
// parent runs Awake and OnEnable inside the SetActive call, while Start waits for the next frame.
TEST(Lifecycle, InactiveObjectIsCreatedOnFirstActivation) {
    Journal j;
    CoreFixture f;
    GameObject* child = nullptr;
    f.Load([&](Scene& s) {
        GameObject& parent = s.CreateObject("Parent");
        child = &s.CreateObject("Child", &parent.transform());
        child->AddComponent<Recorder>(j, "c");
        parent.SetActive(false);
    });
    f.Frames(2);
    EXPECT_TRUE(j.entries.empty());
    child->transform().parent()->gameObject().SetActive(true);
    EXPECT_TRUE(j.Has("c.Awake"));
    EXPECT_TRUE(j.Has("c.OnEnable"));
    EXPECT_FALSE(j.Has("c.Start"));
    f.Frames(1);
    EXPECT_LT(j.IndexOf("c.Start"), j.IndexOf("c.Update"));
    child->transform().parent()->gameObject().SetActive(false);
    EXPECT_TRUE(j.Has("c.OnDisable"));
    EXPECT_FALSE(child->activeInHierarchy());
    // Switching the parent off changes what the child counts as in the hierarchy, not its own
    // flag. That flag is what brings it back when the parent returns.
    EXPECT_TRUE(child->activeSelf());
}

// Disabling the behaviour, unlike deactivating its object, does not hold back Awake. OnEnable
// follows inside SetEnabled(true), and the next frame runs both Start and the first Update.
TEST(Lifecycle, DisabledAtLoadIsCreatedButStartsOnlyWhenEnabled) {
    Journal j;
    CoreFixture f;
    Recorder* r = nullptr;
    f.Load([&](Scene& s) {
        r = &s.CreateObject("A").AddComponent<Recorder>(j, "a");
        r->SetEnabled(false);
    });
    f.Frames(3);
    EXPECT_TRUE(j.Has("a.Awake"));
    EXPECT_FALSE(j.Has("a.OnEnable"));
    EXPECT_FALSE(j.Has("a.Start"));
    r->SetEnabled(true);
    EXPECT_TRUE(j.Has("a.OnEnable"));
    f.Frames(1);
    EXPECT_EQ(j.Count("a.Start"), 1);
    EXPECT_EQ(j.Count("a.Update"), 1);
    r->SetEnabled(false);
    f.Frames(2);
    EXPECT_EQ(j.Count("a.Update"), 1);
    EXPECT_EQ(j.Count("a.OnDisable"), 1);
}

// Places one copy from inside its own Update and brackets the call with journal entries, so
// anything the copy logs between them ran inside Instantiate. It keeps references, so the journal
// and prefab must live as long as it updates.
class Spawner : public platform::Behaviour {
public:
    Spawner(Journal& j, platform::Prefab& p) : journal(j), prefab(p) {}
    Journal& journal;
    platform::Prefab& prefab;
    bool done = false;

protected:
    void Update() override {
        if (done) return;
        // Later frames find this set and place no second copy, which would blur the order the test
        // checks.
        done = true;
        journal.Add("spawner", "before");
        gameObject().scene().Instantiate(prefab, {1, 2, 3}, {});
        journal.Add("spawner", "after");
    }
};

// Awake and OnEnable of the copy and of its child run before Instantiate returns, so the caller
// gets an object ready for use. Start waits for the following frame even though the placing frame
// is still under way.
TEST(Lifecycle, CopyPlacedDuringAFrameIsCreatedAtOnceAndStartsNextFrame) {
    Journal j;
    CoreFixture f;
    // The build function runs for the copy and adds a child beneath it, so the test also covers
    // objects nested in a prefab.
    platform::Prefab prefab{"Crate", [&](GameObject& o) {
                                o.AddComponent<Recorder>(j, "copy");
                                GameObject& lid = GameObject::Create("Lid", &o.transform());
                                lid.AddComponent<Recorder>(j, "lid");
                            }};
    f.Load([&](Scene& s) { s.CreateObject("S").AddComponent<Spawner>(j, prefab); });
    f.Frames(1);
    EXPECT_LT(j.IndexOf("spawner.before"), j.IndexOf("copy.Awake"));
    EXPECT_LT(j.IndexOf("lid.OnEnable"), j.IndexOf("spawner.after"));
    EXPECT_FALSE(j.Has("copy.Start"));
    GameObject* copy = f.scene().Find("Crate(Clone)");
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->transform().position(), (platform::Vector3{1, 2, 3}));
    EXPECT_EQ(copy->transform().parent(), nullptr);
    f.Frames(1);
    EXPECT_LT(j.IndexOf("copy.Start"), j.IndexOf("copy.Update"));
}

// Destroy only files a request: until a frame has run the object is still found and alive, so code
// holding a pointer to it can finish its work. Children go with their parent, each getting
// OnDisable before OnDestroy.
TEST(Lifecycle, DestructionWaitsForTheEndOfTheFrameAndHonoursTheDelay) {
    Journal j;
    CoreFixture f;
    GameObject* a = nullptr;
    GameObject* b = nullptr;
    f.Load([&](Scene& s) {
        a = &s.CreateObject("A");
        a->AddComponent<Recorder>(j, "a");
        GameObject::Create("AChild", &a->transform()).AddComponent<Recorder>(j, "achild");
        b = &s.CreateObject("B");
        b->AddComponent<Recorder>(j, "b");
    });
    f.Frames(1);
    f.scene().Destroy(*a);
    f.scene().Destroy(*b, 0.5f);
    EXPECT_FALSE(a->destroyed());
    EXPECT_NE(f.scene().Find("A"), nullptr);
    f.Frames(1);
    EXPECT_TRUE(a->destroyed());
    EXPECT_EQ(f.scene().Find("A"), nullptr);
    EXPECT_EQ(f.scene().Find("AChild"), nullptr);
    EXPECT_LT(j.IndexOf("achild.OnDisable"), j.IndexOf("achild.OnDestroy"));
    EXPECT_TRUE(j.Has("a.OnDestroy"));
    f.Frames(28);  // 0.483 s after the request
    EXPECT_FALSE(b->destroyed());
    // With the frame at line start this makes 31 frames since the request, about 0.517 s, past the
    // 0.5 s asked for.
    f.Frames(2);
    EXPECT_TRUE(b->destroyed());
    EXPECT_EQ(j.Count("b.OnDestroy"), 1);
}

// Hidden is inactive itself, while Kid is an inactive child of an active object; both kinds are
// skipped unless inactive ones are asked for. Class names are matched with case, so "recorder"
// finds nothing.
TEST(Lifecycle, LookUpsSkipInactiveObjectsUnlessAsked) {
    Journal j;
    CoreFixture f;
    f.Load([&](Scene& s) {
        GameObject& hidden = s.CreateObject("Hidden");
        hidden.SetTag("Player");
        hidden.AddComponent<Recorder>(j, "h");
        hidden.SetActive(false);
        GameObject& shown = s.CreateObject("Shown");
        GameObject& kid = GameObject::Create("Kid", &shown.transform());
        kid.AddComponent<Recorder>(j, "k");
        kid.SetActive(false);
    });
    EXPECT_EQ(f.scene().Find("Hidden"), nullptr);
    EXPECT_EQ(f.scene().FindWithTag("Player"), nullptr);
    EXPECT_EQ(f.scene().FindObjectsOfType<Recorder>().size(), 0u);
    EXPECT_EQ(f.scene().FindObjectsOfType<Recorder>(true).size(), 2u);
    EXPECT_EQ(f.scene().FindBehavioursByClassName("Recorder", true).size(), 2u);
    EXPECT_EQ(f.scene().FindBehavioursByClassName("recorder", true).size(), 0u);
    GameObject* shown = f.scene().Find("Shown");
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->GetComponentInChildren<Recorder>(), nullptr);
    EXPECT_NE(shown->GetComponentInChildren<Recorder>(true), nullptr);
    // The search upwards begins at the object itself, so Kid's own Recorder is the answer even
    // though Kid is inactive. Transform's Find reaches inactive children too.
    EXPECT_EQ(shown->transform().Find("Kid")->gameObject().GetComponentInParent<Recorder>(), shown->transform().Find("Kid")->gameObject().GetComponent<Recorder>());
}

// The handlers of a raise are settled when it starts. Removing b does not keep it from this call,
// and c, added meanwhile, waits for the next one.
TEST(Events, AHandlerThatUnsubscribesDuringARaiseDoesNotDisturbIt) {
    platform::Event<int> event;
    std::vector<std::string> calls;
    int a = 0, b = 0, c = 0;
    // Subscriptions are keyed by the owner's address; the integers serve as owners and their
    // values do not matter. This handler goes on using its captures after unsubscribing itself, so
    // the event has to keep it alive until it returns.
    event.Subscribe(&a, [&](int v) {
        calls.push_back("a" + std::to_string(v));
        event.Unsubscribe(&a);
        event.Unsubscribe(&b);
        event.Subscribe(&c, [&](int w) { calls.push_back("c" + std::to_string(w)); });
    });
    event.Subscribe(&b, [&](int v) { calls.push_back("b" + std::to_string(v)); });
    event.Raise(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"a1", "b1"}));
    event.Raise(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"a1", "b1", "c2"}));
    EXPECT_EQ(event.HandlerCount(), 1u);
}
