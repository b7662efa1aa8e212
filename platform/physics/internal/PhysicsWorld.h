#pragma once

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "platform/core/EngineSystem.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/Vector3.h"
#include "platform/physics/QueryTriggers.h"
#include "platform/physics/RaycastHit.h"

class btBroadphaseInterface;
class btCollisionConfiguration;
class btCollisionDispatcher;
class btCollisionObject;
class btConstraintSolver;
class btDiscreteDynamicsWorld;
class btOverlapFilterCallback;
class btCollisionShape;
class btEmptyShape;
class btTransform;

namespace platform {

class Collider;
class HingeJoint;
class Rigidbody;

// The Bullet world of the loaded scene. Steps at a fixed 0.02 s of game time,
// collects trigger begins and ends during the step and delivers them after it.
class PhysicsWorld : public EngineSystem {
public:
    PhysicsWorld();
    ~PhysicsWorld() override;

    static PhysicsWorld& Current();

    int order() const override { return 100; }
    void FixedStep(float step) override;
    void SceneUnloading() override;

    // Components register themselves as they are enabled and disabled.
    void Add(Collider& c);
    void Remove(Collider& c);
    void Forget(Collider& c);  // destroyed: drop every trace of it
    void Add(Rigidbody& b);
    void Remove(Rigidbody& b);
    void Add(HingeJoint& j);
    void Remove(HingeJoint& j);
    void Rebuild(Collider& c);
    void FlagsChanged(Rigidbody& b);

    // Brings Bullet up to date with every transform that changed.
    void Sync();

    bool Raycast(Vector3 origin, Vector3 direction, RaycastHit* hit, float maxDistance, int layerMask,
                 QueryTriggers triggers);
    std::vector<Collider*> OverlapBox(Vector3 center, Vector3 halfExtents, Quaternion orientation, int layerMask,
                                      QueryTriggers triggers, bool firstOnly);
    void IgnoreCollision(Collider& a, Collider& b, bool ignore);
    bool Ignored(const Collider& a, const Collider& b) const;
    bool ObjectsIgnored(const btCollisionObject* a, const btCollisionObject* b) const;
    Vector3 gravity() const { return gravity_; }
    void SetGravity(Vector3 g);

    // The character controller's collide-and-slide move.

    // The collider a Bullet object (and compound child index) stands for.
    static Collider* ColliderOf(const btCollisionObject* o, int childIndex);

    std::size_t colliderCount() const { return colliders_.size(); }
    btDiscreteDynamicsWorld& bullet() { return *world_; }
    // Records that Bullet matches every transform as they stand now.
    void MarkSynced();

private:
    struct Pair {
        Collider* trigger;
        Collider* other;
        bool operator==(const Pair&) const = default;
        bool operator<(const Pair& o) const;
    };
    int DesiredFlags(const Collider& c) const;
    void EnsureObject(Collider& c);
    void SetStandalonePose(Collider& c);
    static btTransform ChildPose(const Rigidbody& b, const Collider& c);
    btCollisionObject* ObjectOf(const Collider& c) const;
    void RemoveObject(Collider& c);
    void PlaceStandalone(Collider& c);
    void PlaceBody(Rigidbody& b);
    void RebuildBody(Rigidbody& b);
    void RemoveBodyFromWorld(Rigidbody& b);
    void AddBodyToWorld(Rigidbody& b);
    void ResolveMembership();
    void CollectTriggerPairs();
    void DispatchTriggers();
    void DropPairsOf(const Collider& c);
    void WriteBackBodies();
    bool TransformsChanged();

    std::unique_ptr<btCollisionConfiguration> config_;
    std::unique_ptr<btCollisionDispatcher> dispatcher_;
    std::unique_ptr<btBroadphaseInterface> broadphase_;
    std::unique_ptr<btConstraintSolver> solver_;
    std::unique_ptr<btDiscreteDynamicsWorld> world_;
    std::unique_ptr<btOverlapFilterCallback> filter_;
    std::unique_ptr<btEmptyShape> emptyShape_;  // the shape of a body without colliders

    std::vector<Collider*> colliders_;
    std::vector<Rigidbody*> bodies_;
    std::vector<HingeJoint*> joints_;
    bool membershipDirty_ = false;
    // Sorted, without repeats: a door switching the player's collision as it swings allocates nothing.
    std::vector<std::pair<const Collider*, const Collider*>> ignored_;
    // Sorted, without repeats; kept between ticks so a steady frame allocates nothing.
    std::vector<Pair> touching_;      // pairs of the last physics tick
    std::vector<Pair> tickTouching_;  // being gathered during this tick
    enum TriggerKind { Enter, Stay, Exit };
    struct TriggerEvent {
        TriggerKind kind;
        Pair pair;
    };
    std::vector<TriggerEvent> triggerEvents_;
    Vector3 gravity_{0, -9.81f, 0};

    // Any transform change anywhere moves the global version, so a query can
    // skip the scan when nothing moved since the last sync.
    unsigned syncedVersion_ = ~0u;
};

}  // namespace platform
