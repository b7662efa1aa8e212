/*
 * Runs a scene's objects through their life: creation, enabling, frame steps, timed sequences,
 * delayed calls and destruction. A behaviour goes through Create, Activate and RunStarts before it
 * joins the update lists, and Deactivate takes it off again. Destroy only queues a request, which
 * RunDestruction carries out later. Destroyed objects are flagged but stay in objects_, so the raw
 * pointers in lists and records remain valid until the scene goes. Hooks may call back into the
 * scene at nearly every step, which is why flags are set before hooks and checked again after
 * them.
 */
#include "platform/core/Scene.h"

#include <algorithm>
#include <iterator>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"

namespace platform {

namespace {
// Waits end on the first frame whose time reaches them; the slack absorbs the
// rounding of summed frame times so that a 0.5 s wait at 60 fps takes 30 frames.
constexpr double kTimeSlack = 1e-7;

double Now() { return Engine::Current().time().gameTime(); }
std::uint64_t FrameNumber() { return Engine::Current().time().frame(); }
}  // namespace

Scene::Scene(int buildIndex, std::string name) : buildIndex_(buildIndex), name_(std::move(name)) {}

Scene::~Scene() {
    if (!unloading_) Unload();
}

Scene& Scene::Current() { return Engine::Current().scene(); }

Scene::BuildScope::~BuildScope() {
    // Scopes nest, and only the outermost one to close runs the postponed creation.
    if (--scene_.buildDepth_ == 0) scene_.FinishBuild();
}

GameObject& Scene::CreateObject(std::string name, Transform* parent) {
    objects_.push_back(std::make_unique<GameObject>(*this, std::move(name)));
    GameObject& o = *objects_.back();
    if (parent) o.transform().SetParent(parent, false);
    return o;
}

GameObject& Scene::Instantiate(const Prefab& prefab, Vector3 position, Quaternion rotation) {
    // Holds back Awake until the prefab is built and placed, so Awake already sees the final
    // position and rotation.
    BuildScope scope(*this);
    GameObject& o = CreateObject(prefab.name + "(Clone)");
    if (prefab.build) prefab.build(o);
    o.transform().SetPositionAndRotation(position, rotation);
    return o;
}

// ---- lifecycle ---------------------------------------------------------

void Scene::OnComponentAttached(Behaviour& b) {
    if (unloading_ || b.gameObject().destroyed()) return;
    if (buildDepth_ > 0) {
        pendingCreation_.push_back(&b);
        return;
    }
    if (b.gameObject().activeInHierarchy()) Create(b);
}

// An Awake that instantiates a prefab closes a scope of its own, and that nested call walks and
// clears the whole list. The outer loop then ends, as its index is past the size. Create skips
// awoken behaviours, so none wakes twice.
void Scene::FinishBuild() {
    // Creation steps may create more objects; those join the same pass.
    for (std::size_t i = 0; i < pendingCreation_.size(); ++i) {
        Behaviour* b = pendingCreation_[i];
        if (!b->destroyed_ && b->gameObject().activeInHierarchy()) Create(*b);
    }
    pendingCreation_.clear();
}

void Scene::Create(Behaviour& b) {
    if (b.awoken_ || b.destroyed_) return;
    // Set before the call so that anything Awake triggers cannot wake the behaviour again.
    b.awoken_ = true;
    b.Awake();
    // Awake may have disabled or destroyed the behaviour or switched off its object, so all three
    // are checked afterwards.
    if (b.enabled_ && !b.destroyed_ && b.gameObject().activeInHierarchy()) Activate(b);
}

void Scene::Activate(Behaviour& b) {
    if (b.onEnableCalled_ || b.destroyed_) return;
    b.onEnableCalled_ = true;
    b.OnEnable();
    // OnEnable may disable its own behaviour; Deactivate has then cleared the flag and nothing may
    // be listed.
    if (b.onEnableCalled_) AddToFrameLists(b);
}

void Scene::Deactivate(Behaviour& b) {
    if (!b.onEnableCalled_) return;
    // Cleared first, so a nested Deactivate from OnDisable returns at once.
    b.onEnableCalled_ = false;
    RemoveFromFrameLists(b);
    b.OnDisable();
}

void Scene::AddToFrameLists(Behaviour& b) {
    // Until Start has run, a behaviour waits in pendingStart_, and RunStarts calls this again
    // afterwards. The pendingStart_ flag prevents a second entry when it is disabled and
    // re-enabled in between.
    if (!b.started_) {
        if (!b.pendingStart_) {
            b.pendingStart_ = true;
            pendingStart_.push_back(&b);
        }
        return;
    }
    // A slot of -1 means not listed; otherwise it is the index in updates_, which makes removal
    // immediate.
    if (!b.skipsUpdate_ && b.updateSlot_ < 0) {
        b.updateSlot_ = static_cast<int>(updates_.size());
        updates_.push_back(&b);
    }
    if (!b.skipsLateUpdate_ && b.lateSlot_ < 0) {
        b.lateSlot_ = static_cast<int>(lateUpdates_.size());
        lateUpdates_.push_back(&b);
    }
}

void Scene::RemoveFromFrameLists(Behaviour& b) {
    if (b.updateSlot_ >= 0) {
        // Leaves a hole instead of erasing, because a pass may be walking the list and the other
        // behaviours' slots must stay correct.
        updates_[b.updateSlot_] = nullptr;
        b.updateSlot_ = -1;
        updatesHaveHoles_ = true;
    }
    if (b.lateSlot_ >= 0) {
        lateUpdates_[b.lateSlot_] = nullptr;
        b.lateSlot_ = -1;
        lateUpdatesHaveHoles_ = true;
    }
}

void Scene::OnEnabledChanged(Behaviour& b) {
    if (b.enabled_) {
        if (b.gameObject().activeInHierarchy()) Activate(b);
    } else {
        Deactivate(b);
    }
}

// Visits a parent before its children. With onlyActiveSelf, a child that is itself switched off is
// skipped with everything below it, since a change further up does not alter its state.
template <class F>
void Scene::ForSubtree(GameObject& root, bool onlyActiveSelf, F&& visit) {
    visit(root);
    // Index loops: a step may add children or components while we walk.
    for (std::size_t i = 0; i < root.transform().children().size(); ++i) {
        GameObject& child = root.transform().children()[i]->gameObject();
        if (onlyActiveSelf && !child.activeSelf()) continue;
        ForSubtree(child, onlyActiveSelf, visit);
    }
}

void Scene::OnActivationChanged(GameObject& root, bool nowActive) {
    ForSubtree(root, true, [&](GameObject& o) {
        for (std::size_t i = 0; i < o.components_.size(); ++i) {
            Behaviour& b = *o.components_[i];
            if (b.destroyed_) continue;
            if (nowActive) {
                // Behaviours not yet awoken wait for the end of an open build, like newly attached
                // ones.
                if (buildDepth_ > 0 && !b.awoken_)
                    pendingCreation_.push_back(&b);
                else if (!b.awoken_)
                    Create(b);
                else if (b.enabled_ && o.activeInHierarchy())
                    Activate(b);
            } else {
                Deactivate(b);
            }
        }
        // Sequences end with deactivation, and activating the object again does not bring them
        // back.
        if (!nowActive) EndRoutinesOf(o);
    });
}

// ---- frame steps --------------------------------------------------------

void Scene::RunStarts() {
    // Start may enable other behaviours; they are appended and started in this same pass.
    for (std::size_t i = 0; i < pendingStart_.size(); ++i) {
        Behaviour* b = pendingStart_[i];
        b->pendingStart_ = false;
        // A behaviour disabled since it was queued is dropped here. Its flag is already cleared,
        // so the next Activate can queue it again.
        if (b->started_ || !b->onEnableCalled_ || b->destroyed_) continue;
        b->started_ = true;
        b->Start();
        if (b->onEnableCalled_ && !b->destroyed_) AddToFrameLists(*b);
    }
    pendingStart_.clear();
}

// Closes the holes while keeping the order, and renumbers the slots: in [A, null, C], C moves from
// slot 2 to 1. Must not run while a pass is walking the list.
void Scene::CompactList(std::vector<Behaviour*>& list, bool late) {
    std::size_t out = 0;
    for (Behaviour* b : list) {
        if (!b) continue;
        (late ? b->lateSlot_ : b->updateSlot_) = static_cast<int>(out);
        list[out++] = b;
    }
    list.resize(out);
}

void Scene::RunUpdates() {
    // The count is taken up front, so behaviours added during the pass get their first Update in
    // the next one.
    const std::size_t count = updates_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Behaviour* b = updates_[i];
        if (!b) continue;
        b->Update();
        // The base step marks classes without one of their own; drop them for good.
        if (b->skipsUpdate_ && b->updateSlot_ >= 0) {
            updates_[b->updateSlot_] = nullptr;
            b->updateSlot_ = -1;
            updatesHaveHoles_ = true;
        }
    }
    if (updatesHaveHoles_) {
        CompactList(updates_, false);
        updatesHaveHoles_ = false;
    }
}

// Works as RunUpdates does, with its own list, slots and hole flag.
void Scene::RunLateUpdates() {
    const std::size_t count = lateUpdates_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Behaviour* b = lateUpdates_[i];
        if (!b) continue;
        b->LateUpdate();
        if (b->skipsLateUpdate_ && b->lateSlot_ >= 0) {
            lateUpdates_[b->lateSlot_] = nullptr;
            b->lateSlot_ = -1;
            lateUpdatesHaveHoles_ = true;
        }
    }
    if (lateUpdatesHaveHoles_) {
        CompactList(lateUpdates_, true);
        lateUpdatesHaveHoles_ = false;
    }
}

// ---- timed sequences ------------------------------------------------------

RoutineHandle Scene::StartRoutine(Behaviour& owner, Routine routine) {
    Routine::Handle handle = routine.Release();
    if (!handle) return {};
    // Release has already given up ownership, so a refused sequence must be destroyed here or its
    // frame would leak.
    if (unloading_ || owner.destroyed_ || !owner.gameObject().activeInHierarchy()) {
        Log::Warning("Cannot start a timed sequence on inactive object " + owner.gameObject().name());
        handle.destroy();
        return {};
    }
    auto record = std::make_unique<RoutineRecord>();
    record->id = nextRoutineId_++;
    record->owner = &owner;
    record->handle = handle;
    record->lastStepFrame = FrameNumber();
    // The record lives on the heap, so this reference survives routines_ growing when the first
    // step starts further sequences.
    RoutineRecord& r = *record;
    routines_.push_back(std::move(record));
    RoutineHandle result{r.id};
    // Runs at once up to the first wait, so a short sequence may be over before its handle is
    // returned.
    StepRoutine(r);
    return result;
}

void Scene::StepRoutine(RoutineRecord& r) {
    // While this is set, EndRoutine only marks the record, because destroying a coroutine that is
    // executing is undefined.
    r.running = true;
    r.lastStepFrame = FrameNumber();
    r.handle.resume();
    r.running = false;
    if (r.handle.done()) r.dead = true;
    if (r.dead) EndRoutine(r);
}

void Scene::EndRoutine(RoutineRecord& r) {
    r.dead = true;
    routinesHaveDead_ = true;
    // A sequence that stops itself finishes its current step first.
    if (r.running || !r.handle) return;
    // Frees the coroutine and its locals but leaves the record in place, since a loop over
    // routines_ may be under way; RunRoutines sweeps it out later.
    r.handle.destroy();
    r.handle = {};
}

Scene::RoutineRecord* Scene::FindRoutine(std::uint64_t id) const {
    for (const auto& r : routines_)
        if (r->id == id && !r->dead) return r.get();
    return nullptr;
}

bool Scene::RoutineAlive(std::uint64_t id) const { return FindRoutine(id) != nullptr; }

void Scene::StopRoutine(RoutineHandle handle) {
    if (RoutineRecord* r = FindRoutine(handle.id)) EndRoutine(*r);
}

// Used when a component is destroyed. Merely disabling a behaviour goes through Deactivate, which
// leaves its sequences running.
void Scene::EndRoutinesOf(const Behaviour& b) {
    for (auto& r : routines_)
        if (r->owner == &b && !r->dead) EndRoutine(*r);
}

void Scene::EndRoutinesOf(const GameObject& o) {
    for (auto& r : routines_)
        if (!r->dead && &r->owner->gameObject() == &o) EndRoutine(*r);
}

std::size_t Scene::runningRoutineCount() const {
    return static_cast<std::size_t>(
        std::count_if(routines_.begin(), routines_.end(), [](const auto& r) { return !r->dead; }));
}

bool Scene::WaitOver(const RoutineWait& w) const {
    switch (w.kind) {
        // Always over, because RunRoutines has already skipped whatever was stepped in this frame.
        case RoutineWait::Kind::NextFrame: return true;
        case RoutineWait::Kind::GameSeconds: return Now() + kTimeSlack >= w.until;
        case RoutineWait::Kind::RealSeconds: return Engine::Current().time().realTime() + kTimeSlack >= w.until;
        // An empty condition counts as fulfilled, so it cannot block a sequence forever.
        case RoutineWait::Kind::Condition: return !w.condition || w.condition();
        // If the other one ends during RunRoutines, a waiter further down the list resumes in the
        // same frame and one further up in the next.
        case RoutineWait::Kind::Routine: return !RoutineAlive(w.other.id);
    }
    return true;
}

void Scene::RunRoutines() {
    const std::uint64_t frame = FrameNumber();
    // Sequences started during this pass are left out; they have had their first step.
    const std::size_t count = routines_.size();
    for (std::size_t i = 0; i < count; ++i) {
        RoutineRecord& r = *routines_[i];
        // A sequence started this frame already ran its first step.
        if (r.dead || r.lastStepFrame == frame) continue;
        if (WaitOver(r.handle.promise().wait)) StepRoutine(r);
    }
    if (routinesHaveDead_) {
        std::erase_if(routines_, [](const auto& r) { return r->dead && !r->running && !r->handle; });
        routinesHaveDead_ = std::any_of(routines_.begin(), routines_.end(), [](const auto& r) { return r->dead; });
    }

    const double now = Now();
    // The list is sorted by due time, so everything that is due sits at its front.
    std::size_t due = 0;
    while (due < invocations_.size() && invocations_[due].due <= now + kTimeSlack) ++due;
    if (due == 0) return;
    // Due calls are moved out before any runs, because a call may add an invocation and shift
    // invocations_. A call therefore no longer finds itself through HasInvocation.
    dueInvocations_.clear();
    std::move(invocations_.begin(), invocations_.begin() + static_cast<std::ptrdiff_t>(due),
              std::back_inserter(dueInvocations_));
    invocations_.erase(invocations_.begin(), invocations_.begin() + static_cast<std::ptrdiff_t>(due));
    // Checked just before each call, as an earlier one may have destroyed the owner. Being
    // disabled or inactive does not hold a call back.
    for (auto& inv : dueInvocations_)
        if (!inv.owner->destroyed_ && !inv.owner->gameObject().destroyed()) inv.call();
    dueInvocations_.clear();
}

void Scene::AddInvocation(Behaviour& owner, std::string name, float seconds, std::function<void()> call) {
    if (unloading_ || owner.destroyed_) return;
    Invocation inv{Now() + std::max(0.0f, seconds), nextInvocationOrder_++, &owner, std::move(name), std::move(call)};
    // upper_bound inserts after entries with the same due time, so calls due together run in the
    // order they were added.
    auto at = std::upper_bound(invocations_.begin(), invocations_.end(), inv,
                               [](const Invocation& a, const Invocation& b) { return a.due < b.due; });
    invocations_.insert(at, std::move(inv));
}

bool Scene::HasInvocation(const Behaviour& owner, std::string_view name) const {
    return std::any_of(invocations_.begin(), invocations_.end(),
                       [&](const Invocation& i) { return i.owner == &owner && i.name == name; });
}

// ---- destruction --------------------------------------------------------

void Scene::Destroy(GameObject& object, float delay) {
    if (object.destroyed_ || (object.destroyQueued_ && delay <= 0)) return;
    // Only immediate requests set the flag, so an object with a delayed request can still be
    // destroyed sooner; DestroyNow ignores the later one.
    if (delay <= 0) object.destroyQueued_ = true;
    // A due time of -1 lies before any game time from 0 up, so the request is ready at the next
    // RunDestruction.
    pendingDestroy_.push_back({delay > 0 ? Now() + delay : -1.0, &object, nullptr});
}

void Scene::Destroy(Behaviour& component) {
    if (component.destroyed_) return;
    pendingDestroy_.push_back({-1.0, nullptr, &component});
}

void Scene::RunDestruction() {
    if (pendingDestroy_.empty()) return;
    const double now = Now();
    // Requests are taken out first, since OnDestroy may queue more; those wait for the next
    // RunDestruction.
    std::vector<PendingDestroy> ready;
    std::erase_if(pendingDestroy_, [&](const PendingDestroy& p) {
        if (p.due > now + kTimeSlack) return false;
        ready.push_back(p);
        return true;
    });
    for (const PendingDestroy& p : ready) {
        if (p.object)
            DestroyNow(*p.object);
        else
            DestroyComponentNow(*p.component);
    }
}

void Scene::DestroyComponentNow(Behaviour& b) {
    if (b.destroyed_) return;
    Deactivate(b);
    EndRoutinesOf(b);
    // A behaviour that never woke gets no OnDestroy.
    if (b.awoken_) b.OnDestroy();
    b.destroyed_ = true;
    // Repeated because OnDestroy could enable the behaviour again and put it back on a list.
    RemoveFromFrameLists(b);
}

void Scene::DestroyNow(GameObject& o) {
    if (o.destroyed_) return;
    // Separate walks, so every OnDisable in the subtree comes before the first OnDestroy, and the
    // objects are marked destroyed only after all hooks have run.
    ForSubtree(o, false, [&](GameObject& each) {
        for (std::size_t i = 0; i < each.components_.size(); ++i) Deactivate(*each.components_[i]);
    });
    ForSubtree(o, false, [&](GameObject& each) {
        EndRoutinesOf(each);
        for (std::size_t i = 0; i < each.components_.size(); ++i) {
            Behaviour& b = *each.components_[i];
            if (b.destroyed_) continue;
            if (b.awoken_) b.OnDestroy();
            b.destroyed_ = true;
            RemoveFromFrameLists(b);
        }
    });
    ForSubtree(o, false, [&](GameObject& each) { each.destroyed_ = true; });
    // Off its parent's list so look-ups and children() no longer see it; the
    // memory stays until the scene goes.
    o.transform().SetParent(nullptr, false);
}

void Scene::Unload() {
    if (unloading_) return;
    // Set before the hooks, so that they can no longer start sequences, add invocations or have
    // new components created.
    unloading_ = true;
    for (auto& o : objects_)
        for (auto& b : o->components_) Deactivate(*b);
    for (auto& o : objects_)
        for (auto& b : o->components_)
            if (b->awoken_ && !b->destroyed_) {
                b->OnDestroy();
                b->destroyed_ = true;
            }
    // A coroutine handle does not free its frame by itself, so frames still alive are destroyed
    // before the records go.
    for (auto& r : routines_)
        if (r->handle) {
            r->handle.destroy();
            r->handle = {};
        }
    routines_.clear();
    invocations_.clear();
    pendingDestroy_.clear();
    pendingStart_.clear();
    updates_.clear();
    lateUpdates_.clear();
    for (auto& o : objects_) o->destroyed_ = true;
}

// ---- look-ups -------------------------------------------------------------

GameObject* Scene::Find(std::string_view name) const {
    // The object created first wins when several share a name; inactive ones are passed over.
    for (const auto& o : objects_)
        if (!o->destroyed_ && o->name() == name && o->activeInHierarchy()) return o.get();
    return nullptr;
}

GameObject* Scene::FindWithTag(std::string_view tag) const {
    for (const auto& o : objects_)
        if (!o->destroyed_ && o->tag() == tag && o->activeInHierarchy()) return o.get();
    return nullptr;
}

std::vector<GameObject*> Scene::FindAllWithTag(std::string_view tag) const {
    std::vector<GameObject*> out;
    FindAllWithTag(tag, out);
    return out;
}

// Clears and refills the caller's vector, so repeated look-ups can reuse its memory.
void Scene::FindAllWithTag(std::string_view tag, std::vector<GameObject*>& out) const {
    out.clear();
    for (const auto& o : objects_)
        if (!o->destroyed_ && o->tag() == tag && o->activeInHierarchy()) out.push_back(o.get());
}

std::vector<GameObject*> Scene::AllObjects() const {
    std::vector<GameObject*> out;
    for (const auto& o : objects_)
        if (!o->destroyed_) out.push_back(o.get());
    return out;
}

// The switch concerns the objects' activity only; disabled behaviours are returned either way.
std::vector<Behaviour*> Scene::AllBehaviours(bool includeInactive) const {
    std::vector<Behaviour*> out;
    for (const auto& o : objects_) {
        if (o->destroyed_ || (!includeInactive && !o->activeInHierarchy())) continue;
        for (const auto& b : o->components_)
            if (!b->destroyed_) out.push_back(b.get());
    }
    return out;
}

std::vector<Behaviour*> Scene::FindBehavioursByClassName(std::string_view className, bool includeInactive) const {
    std::vector<Behaviour*> out;
    for (Behaviour* b : AllBehaviours(includeInactive))
        if (b->className() == className) out.push_back(b);
    return out;
}

}  // namespace platform
