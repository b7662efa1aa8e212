#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Quaternion.h"
#include "platform/core/Routine.h"

namespace platform {

// A template for copies placed at run time: a function that fills a fresh
// top-level object (components, children) as the scene builder would.
struct Prefab {
    std::string name;
    std::function<void(GameObject&)> build;
};

// The objects of the loaded scene and the lifecycle that drives them.
class Scene {
public:
    Scene(int buildIndex, std::string name);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    static Scene& Current();

    int buildIndex() const { return buildIndex_; }
    const std::string& name() const { return name_; }

    GameObject& CreateObject(std::string name, Transform* parent = nullptr);
    // A new top-level object "<name>(Clone)" built by the prefab; its
    // behaviours are created at once (after the whole copy is built).
    GameObject& Instantiate(const Prefab& prefab, Vector3 position, Quaternion rotation);
    GameObject& Instantiate(const Prefab& prefab) { return Instantiate(prefab, {}, {}); }

    // Destruction happens at the end of the frame, or once `delay` seconds of
    // game time have passed.
    void Destroy(GameObject& object, float delay = 0);
    void Destroy(Behaviour& component);

    // Look-ups. Name and tag find active objects only.
    GameObject* Find(std::string_view name) const;
    GameObject* FindWithTag(std::string_view tag) const;
    std::vector<GameObject*> FindAllWithTag(std::string_view tag) const;
    // Into `out`, emptied first, so that a caller that asks often can keep its storage.
    void FindAllWithTag(std::string_view tag, std::vector<GameObject*>& out) const;
    template <class T>
    T* FindObjectOfType(bool includeInactive = false) const {
        for (Behaviour* b : AllBehaviours(includeInactive))
            if (auto* t = dynamic_cast<T*>(b)) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
        std::vector<T*> out;
        for (Behaviour* b : AllBehaviours(includeInactive))
            if (auto* t = dynamic_cast<T*>(b)) out.push_back(t);
        return out;
    }
    // Behaviours whose class name (without namespaces) matches exactly.
    std::vector<Behaviour*> FindBehavioursByClassName(std::string_view className,
                                                      bool includeInactive = false) const;
    // Live objects in creation order, active or not.
    std::vector<GameObject*> AllObjects() const;
    std::vector<Behaviour*> AllBehaviours(bool includeInactive) const;

    // Engine side: one frame's steps in their order.
    void RunStarts();
    void RunUpdates();
    void RunRoutines();
    void RunLateUpdates();
    void RunDestruction();
    // Runs creation and enabling for everything the builder made.
    void FinishBuild();
    void Unload();

    // Groups object creation so that creation steps run once the group ends.
    class BuildScope {
    public:
        explicit BuildScope(Scene& s) : scene_(s) { ++scene_.buildDepth_; }
        ~BuildScope();
        BuildScope(const BuildScope&) = delete;
        BuildScope& operator=(const BuildScope&) = delete;

    private:
        Scene& scene_;
    };

    std::size_t runningRoutineCount() const;

private:
    friend class GameObject;
    friend class Behaviour;

    struct RoutineRecord {
        std::uint64_t id;
        Behaviour* owner;
        Routine::Handle handle;
        std::uint64_t lastStepFrame;
        bool running = false;
        bool dead = false;
    };
    RoutineRecord* FindRoutine(std::uint64_t id) const;
    struct Invocation {
        double due;
        std::uint64_t order;
        Behaviour* owner;
        std::string name;
        std::function<void()> call;
    };
    struct PendingDestroy {
        double due;
        GameObject* object;
        Behaviour* component;
    };

    void OnComponentAttached(Behaviour& b);
    void OnActivationChanged(GameObject& root, bool nowActive);
    void OnEnabledChanged(Behaviour& b);
    void Activate(Behaviour& b);
    void Deactivate(Behaviour& b);
    void Create(Behaviour& b);
    void AddToFrameLists(Behaviour& b);
    void RemoveFromFrameLists(Behaviour& b);
    void DestroyNow(GameObject& o);
    void DestroyComponentNow(Behaviour& b);
    void EndRoutinesOf(const GameObject& o);
    void EndRoutinesOf(const Behaviour& b);
    void EndRoutine(RoutineRecord& r);
    template <class F>
    void ForSubtree(GameObject& root, bool onlyActiveSelf, F&& visit);

    RoutineHandle StartRoutine(Behaviour& owner, Routine routine);
    void StopRoutine(RoutineHandle handle);
    void StepRoutine(RoutineRecord& r);
    bool RoutineAlive(std::uint64_t id) const;
    bool WaitOver(const RoutineWait& w) const;
    void AddInvocation(Behaviour& owner, std::string name, float seconds, std::function<void()> call);
    bool HasInvocation(const Behaviour& owner, std::string_view name) const;
    void CompactList(std::vector<Behaviour*>& list, bool late);

    int buildIndex_;
    std::string name_;
    std::vector<std::unique_ptr<GameObject>> objects_;
    std::vector<Behaviour*> pendingCreation_;
    int buildDepth_ = 0;
    std::vector<Behaviour*> pendingStart_;
    std::vector<Behaviour*> updates_;
    std::vector<Behaviour*> lateUpdates_;
    bool updatesHaveHoles_ = false;
    bool lateUpdatesHaveHoles_ = false;
    // Records stay put while sequences start others, hence the pointers.
    std::vector<std::unique_ptr<RoutineRecord>> routines_;
    bool routinesHaveDead_ = false;
    std::vector<Invocation> dueInvocations_;
    std::uint64_t nextRoutineId_ = 1;
    std::vector<Invocation> invocations_;
    std::uint64_t nextInvocationOrder_ = 0;
    std::vector<PendingDestroy> pendingDestroy_;
    bool unloading_ = false;
};

inline bool Alive(const Behaviour* b) { return b && !b->destroyed(); }

}  // namespace platform
