/*
 * Runs the Bullet world and keeps it in step with the scene's colliders, bodies and hinges.
 * Registration leaves shape work for later by marking things dirty; the next Sync has
 * ResolveMembership sort colliders into bodies or stand-alone objects, then pushes moved
 * transforms into Bullet. FixedStep syncs, steps, writes dynamic poses back and then compares this
 * step's trigger pairs with the last to call the handlers. Queries and IgnoreCollision sync first
 * too, so they see changes made since the last step. Bullet objects lead back to their component
 * through the user pointer.
 */
#include "platform/physics/internal/PhysicsWorld.h"

#include <algorithm>
#include <cmath>

#include <btBulletDynamicsCommon.h>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/Collider.h"
#include "platform/physics/HingeJoint.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/internal/BulletHeap.h"
#include "platform/physics/internal/BulletMath.h"
#include "platform/physics/internal/BulletObjects.h"
#include "platform/physics/internal/QueryFilter.h"

namespace platform {

using bullet::FromBt;
using bullet::Pose;
using bullet::ToBt;

namespace {

// User index of a Bullet object: a lone collider or a rigid body's compound.
constexpr int kColliderTag = 0;
constexpr int kBodyTag = 1;
constexpr float kFar = 1e5f;

bool IsTwoStatics(const btCollisionObject* a, const btCollisionObject* b) {
    return !a->isKinematicObject() && !b->isKinematicObject();
}

// Decides which broad-phase pairs get a narrow phase: anything with a
// dynamic body, and trigger volumes against anything that moves. Static
// level geometry never pairs with itself, and ignored pairs never pair.
class PairFilter : public btOverlapFilterCallback {
public:
    explicit PairFilter(const PhysicsWorld& world) : world_(world) {}
    bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override {
        auto* a = static_cast<const btCollisionObject*>(p0->m_clientObject);
        auto* b = static_cast<const btCollisionObject*>(p1->m_clientObject);
        bool dynamic = !a->isStaticOrKinematicObject() || !b->isStaticOrKinematicObject();
        if (!dynamic) {
            // Two solid objects that are both static or kinematic cannot push each other, so a
            // pair without a dynamic body goes on only if one side is a trigger.
            if (a->hasContactResponse() && b->hasContactResponse()) return false;
            if (IsTwoStatics(a, b)) return false;
        }
        return !world_.ObjectsIgnored(a, b);
    }

private:
    const PhysicsWorld& world_;
};

// Keeps the nearest accepted hit of a ray. Hits need not come in order of distance, so each is
// measured against the closest fraction so far, and a refused hit returns that fraction unchanged
// so that the ray still reaches what lies behind it.
class RayCallback : public btCollisionWorld::RayResultCallback {
public:
    RayCallback(const QueryFilter& filter, Vector3 origin) : filter_(filter), origin_(origin) {
        m_collisionFilterGroup = btBroadphaseProxy::AllFilter;
        m_collisionFilterMask = btBroadphaseProxy::AllFilter;
    }
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return filter_.AcceptsObject(static_cast<const btCollisionObject*>(proxy->m_clientObject));
    }
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
        if (r.m_hitFraction >= m_closestHitFraction) return m_closestHitFraction;
        // For a body's compound the triangle index carries the child index, which ColliderOf turns
        // into the collider; -1 stands for no child, and a stand-alone object ignores the value.
        int child = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
        Collider* c = PhysicsWorld::ColliderOf(r.m_collisionObject, child);
        // ContainsPoint is what lets a ray that starts inside a collider pass out of it and hit
        // the next one.
        if (!c || !filter_.Accepts(*c) || c->ContainsPoint(origin_)) return m_closestHitFraction;
        m_closestHitFraction = r.m_hitFraction;
        m_collisionObject = r.m_collisionObject;
        collider = c;
        normal = normalInWorldSpace ? r.m_hitNormalLocal
                                    : r.m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
        return m_closestHitFraction;
    }
    Collider* collider = nullptr;
    btVector3 normal;

private:
    const QueryFilter& filter_;
    Vector3 origin_;
};

// Collects the colliders that touch a probe object, each once however many contact points they
// give. With firstOnly no further object is tested after a find, though the object in hand can
// still add more of its colliders.
class OverlapCallback : public btCollisionWorld::ContactResultCallback {
public:
    OverlapCallback(const QueryFilter& filter, const btCollisionObject* probe, bool firstOnly)
        : filter_(filter), probe_(probe), firstOnly_(firstOnly) {
        m_collisionFilterGroup = btBroadphaseProxy::AllFilter;
        m_collisionFilterMask = btBroadphaseProxy::AllFilter;
    }
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        if (firstOnly_ && !found.empty()) return false;
        return filter_.AcceptsObject(static_cast<const btCollisionObject*>(proxy->m_clientObject));
    }
    btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int index0,
                             const btCollisionObjectWrapper* w1, int, int index1) override {
        // At zero or more the surfaces are apart or just meeting, so only real penetration counts.
        if (cp.getDistance() >= 0) return 0;
        bool probeFirst = w0->getCollisionObject() == probe_;
        const btCollisionObject* other = probeFirst ? w1->getCollisionObject() : w0->getCollisionObject();
        Collider* c = PhysicsWorld::ColliderOf(other, probeFirst ? index1 : index0);
        if (c && filter_.Accepts(*c) && std::find(found.begin(), found.end(), c) == found.end())
            found.push_back(c);
        return 0;
    }
    std::vector<Collider*> found;

private:
    const QueryFilter& filter_;
    const btCollisionObject* probe_;
    bool firstOnly_;
};

// Walks from the collider's own object up through its parents. A destroyed or unregistered body is
// passed over, so with a disabled body on the parent and an enabled one on the grandparent, the
// grandparent's is returned.
Rigidbody* NearestRegisteredBody(const Collider& c) {
    for (const Transform* t = &c.transform(); t; t = t->parent())
        for (const auto& component : t->gameObject().components())
            if (auto* b = dynamic_cast<Rigidbody*>(component.get()); b && !b->destroyed() && b->registered()) return b;
    return nullptr;
}

// Triggers, character controllers and mesh colliders are never merged into a body's compound; they
// keep a Bullet object of their own even below a Rigidbody, and DesiredFlags then makes that
// object kinematic.
bool JoinsBody(const Collider& c) {
    return !c.isTrigger() && !dynamic_cast<const CharacterController*>(&c) &&
           !dynamic_cast<const MeshCollider*>(&c);
}

// Components added by a handler hear from the next event on. Components are
// never taken out of the list mid-frame (destruction only marks them), so an
// index stays good while a handler grows it.
void Deliver(GameObject& target, Collider& other, void (Behaviour::*handler)(Collider&)) {
    const std::size_t count = target.components().size();
    for (std::size_t i = 0; i < count; ++i) {
        Behaviour* b = target.components()[i].get();
        if (!b->destroyed()) (b->*handler)(other);
    }
}

// Bullet's default pools hold 4,096 contact manifolds (3 MB) from the start; the house keeps at most some 160
// touching pairs, and past the pool Bullet takes each one from the heap.
btDefaultCollisionConstructionInfo PoolSizes() {
    btDefaultCollisionConstructionInfo info;
    info.m_defaultMaxPersistentManifoldPoolSize = 512;
    info.m_defaultMaxCollisionAlgorithmPoolSize = 512;
    return info;
}

}  // namespace

PhysicsWorld::PhysicsWorld()
    : config_(std::make_unique<btDefaultCollisionConfiguration>(PoolSizes())),
      dispatcher_(std::make_unique<btCollisionDispatcher>(config_.get())),
      broadphase_(std::make_unique<btDbvtBroadphase>()),
      solver_(std::make_unique<btSequentialImpulseConstraintSolver>()),
      world_(std::make_unique<btDiscreteDynamicsWorld>(dispatcher_.get(), broadphase_.get(), solver_.get(),
                                                       config_.get())),
      filter_(std::make_unique<PairFilter>(*this)),
      emptyShape_(std::make_unique<btEmptyShape>()) {
    BulletHeap();  // asked for here so that the program has it, and with it Bullet's memory from before main
    world_->setGravity(ToBt(gravity_));
    // Static colliders are refreshed by hand when they move; Bullet would
    // otherwise recompute every box of the house each step.
    world_->setForceUpdateAllAabbs(false);
    broadphase_->getOverlappingPairCache()->setOverlapFilterCallback(filter_.get());
}

PhysicsWorld::~PhysicsWorld() {
    SceneUnloading();
    // The pair cache holds a plain pointer to filter_, which must not be called once the members
    // start to be destroyed.
    broadphase_->getOverlappingPairCache()->setOverlapFilterCallback(nullptr);
}

PhysicsWorld& PhysicsWorld::Current() { return Engine::Current().System<PhysicsWorld>(); }

// ---- registration ------------------------------------------------------

void PhysicsWorld::Add(Collider& c) {
    // A second Add is ignored, so colliders_ holds each collider once. No Bullet object is made
    // here; the next Sync decides whether the collider joins a body or stands alone.
    if (c.registered_) return;
    c.registered_ = true;
    c.shapeDirty_ = true;
    colliders_.push_back(&c);
    membershipDirty_ = true;
}

void PhysicsWorld::Remove(Collider& c) {
    if (!c.registered_) return;
    c.registered_ = false;
    std::erase(colliders_, &c);
    if (c.body_) {
        std::erase(c.body_->children_, &c);
        // The erase shifts the children after this one, so the indexes in the old compound no
        // longer match children_ until RebuildBody has made a new one.
        c.body_->shapeDirty_ = true;
        c.body_ = nullptr;
    }
    RemoveObject(c);
    // A pair dropped here no longer ends in an Exit event: a removed collider simply goes quiet.
    DropPairsOf(c);
    membershipDirty_ = true;
}

// Remove leaves the ignored pairs alone, so they outlast switching a collider off and on. Here
// they go too, because they are keyed by address and a later collider could be created at the same
// one.
void PhysicsWorld::Forget(Collider& c) {
    Remove(c);
    std::erase_if(ignored_, [&](const auto& k) { return k.first == &c || k.second == &c; });
}

void PhysicsWorld::Rebuild(Collider& c) {
    c.shapeDirty_ = true;
    if (c.body_) c.body_->shapeDirty_ = true;
    membershipDirty_ = true;
}

void PhysicsWorld::Add(Rigidbody& b) {
    if (b.registered_) return;
    b.registered_ = true;
    bodies_.push_back(&b);
    // The Bullet body is made on the first call and reused after that. It joins the world below
    // with the empty shape, and ResolveMembership gives it its colliders at the next Sync.
    if (!b.body_) {
        b.compound_ = std::make_unique<BulletCompound>();
        btRigidBody::btRigidBodyConstructionInfo info(b.mass_, nullptr, emptyShape_.get());
        b.body_ = std::make_unique<BulletBody>(info);
        b.body_->setUserPointer(&b);
        b.body_->setUserIndex(kBodyTag);
        b.body_->setLinearVelocity(ToBt(b.pendingVelocity_));
        b.body_->setAngularVelocity(ToBt(b.pendingAngular_));
    }
    const Transform& t = b.transform();
    b.body_->setWorldTransform(Pose(t.position(), t.rotation()));
    // Bullet works out a kinematic body's speed from the difference between these two poses;
    // making them equal keeps the jump to the start pose from counting as motion.
    b.body_->setInterpolationWorldTransform(b.body_->getWorldTransform());
    b.syncedVersion_ = t.version();
    b.shapeDirty_ = true;
    AddBodyToWorld(b);
    membershipDirty_ = true;
}

void PhysicsWorld::Remove(Rigidbody& b) {
    if (!b.registered_) return;
    RemoveBodyFromWorld(b);
    // Kept so that velocity() and angularVelocity() still answer with the last values while the
    // body is out.
    b.pendingVelocity_ = FromBt(b.body_->getLinearVelocity());
    b.pendingAngular_ = FromBt(b.body_->getAngularVelocity());
    for (HingeJoint* j : b.joints_) {
        j->constraint_.reset();
        // The joint stays in joints_ without a constraint, so ResolveMembership can build a new
        // one when the body is back.
        j->body_ = nullptr;
    }
    b.joints_.clear();
    for (Collider* c : b.children_) {
        c->body_ = nullptr;
        c->shapeDirty_ = true;
    }
    b.children_.clear();
    b.registered_ = false;
    std::erase(bodies_, &b);
    membershipDirty_ = true;
}

void PhysicsWorld::Add(HingeJoint& j) {
    if (std::find(joints_.begin(), joints_.end(), &j) == joints_.end()) joints_.push_back(&j);
    membershipDirty_ = true;
}

void PhysicsWorld::Remove(HingeJoint& j) {
    std::erase(joints_, &j);
    if (j.inWorld_) world_->removeConstraint(j.constraint_.get());
    j.inWorld_ = false;
    j.constraint_.reset();
    if (Rigidbody* b = j.body_) {
        std::erase(b->joints_, &j);
        // A resting body would otherwise hang in the air until something touched it.
        b->WakeUp();
    }
    j.body_ = nullptr;
}

void PhysicsWorld::FlagsChanged(Rigidbody& b) {
    if (!b.inWorld_) return;
    // Bullet reads mass, flags and filters when a body joins the world.
    RemoveBodyFromWorld(b);
    AddBodyToWorld(b);
}

void PhysicsWorld::AddBodyToWorld(Rigidbody& b) {
    btRigidBody& body = *b.body_;
    body.setCollisionShape(b.children_.empty() ? static_cast<btCollisionShape*>(emptyShape_.get())
                                               : b.compound_.get());
    // setMassProps turns on the static flag for mass 0, so a body that was kinematic carries both
    // flags; they are cleared before the new kind is set.
    int flags = body.getCollisionFlags() & ~(btCollisionObject::CF_KINEMATIC_OBJECT | btCollisionObject::CF_STATIC_OBJECT);
    if (b.isKinematic_) {
        body.setCollisionFlags(flags | btCollisionObject::CF_KINEMATIC_OBJECT);
        body.setMassProps(0, btVector3(0, 0, 0));
        body.forceActivationState(DISABLE_DEACTIVATION);
    } else {
        body.setCollisionFlags(flags);
        // Without colliders there is no shape to compute inertia from, so a tenth of the mass is
        // used on each axis: mass 2 gives 0.2. Bullet takes zero inertia to mean that the body
        // cannot turn.
        btVector3 inertia(1, 1, 1);
        if (!b.children_.empty()) b.compound_->calculateLocalInertia(b.mass_, inertia);
        else inertia *= b.mass_ * 0.1f;
        body.setMassProps(b.mass_, inertia);
        // The force variant is needed because setActivationState will not leave
        // DISABLE_DEACTIVATION, the state a kinematic body has.
        body.forceActivationState(ACTIVE_TAG);
        body.setDeactivationTime(0);
    }
    // The flag has to be set before addRigidBody, which otherwise gives a dynamic body the world's
    // gravity.
    body.setFlags(b.useGravity_ ? body.getFlags() & ~BT_DISABLE_WORLD_GRAVITY : body.getFlags() | BT_DISABLE_WORLD_GRAVITY);
    body.updateInertiaTensor();
    world_->addRigidBody(&body, btBroadphaseProxy::AllFilter, btBroadphaseProxy::AllFilter);
    // With the flag set addRigidBody leaves the body's gravity as it was, so a value from an
    // earlier join is cleared by hand.
    if (!b.useGravity_) body.setGravity(btVector3(0, 0, 0));
    b.inWorld_ = true;
    for (HingeJoint* j : b.joints_)
        if (j->constraint_ && !j->inWorld_) {
            world_->addConstraint(j->constraint_.get(), true);
            j->inWorld_ = true;
        }
}

// Joints go first, because the solver must not meet a constraint whose body has left. Their
// constraint objects are kept, and AddBodyToWorld puts them back.
void PhysicsWorld::RemoveBodyFromWorld(Rigidbody& b) {
    if (!b.inWorld_) return;
    for (HingeJoint* j : b.joints_)
        if (j->inWorld_) {
            world_->removeConstraint(j->constraint_.get());
            j->inWorld_ = false;
        }
    world_->removeRigidBody(b.body_.get());
    b.inWorld_ = false;
}

// A trigger reports contacts without pushing. Upright colliders and those below a registered body
// count as kinematic, the rest as static, so a trigger on a body ends up with both the no-response
// and the kinematic flag.
int PhysicsWorld::DesiredFlags(const Collider& c) const {
    int flags = c.isTrigger_ ? btCollisionObject::CF_NO_CONTACT_RESPONSE : 0;
    bool moving = c.upright_ || NearestRegisteredBody(c);
    return flags | (moving ? btCollisionObject::CF_KINEMATIC_OBJECT : btCollisionObject::CF_STATIC_OBJECT);
}

// Builds the shape of a stand-alone collider anew and puts its object in the world. The object is
// taken out first because Bullet computes bounds and pairs when an object is added, which is also
// why the pose is set before the add.
void PhysicsWorld::EnsureObject(Collider& c) {
    RemoveObject(c);
    Vector3 scale = c.upright_ ? Vector3::one() : c.transform().lossyScale();
    if (!c.object_) {
        c.object_ = std::make_unique<BulletObject>();
        c.object_->setUserPointer(&c);
        c.object_->setUserIndex(kColliderTag);
    }
    // Replacing shape_ frees the old shape, so the object must stop pointing at it first.
    c.object_->setCollisionShape(nullptr);
    c.shape_ = c.BuildShape(scale);
    c.shapeScale_ = scale;
    c.shapeDirty_ = false;
    c.object_->setCollisionShape(c.shape_->shape.get());
    int flags = DesiredFlags(c);
    c.object_->setCollisionFlags(flags);
    // Moving objects must stay awake or Bullet skips their pairs; static
    // ones sleep so the step leaves their bounds alone.
    c.object_->forceActivationState((flags & btCollisionObject::CF_KINEMATIC_OBJECT) ? DISABLE_DEACTIVATION
                                                                                      : ISLAND_SLEEPING);
    SetStandalonePose(c);
    world_->addCollisionObject(c.object_.get(), btBroadphaseProxy::AllFilter, btBroadphaseProxy::AllFilter);
}

// The broadphase handle is set only while an object is in the world, so a second call does
// nothing.
void PhysicsWorld::RemoveObject(Collider& c) {
    if (c.object_ && c.object_->getBroadphaseHandle()) world_->removeCollisionObject(c.object_.get());
}

void PhysicsWorld::SetStandalonePose(Collider& c) {
    const Transform& t = c.transform();
    c.object_->setWorldTransform(Pose(t.TransformPoint(c.center_), c.upright_ ? Quaternion::identity() : t.rotation()));
    c.syncedVersion_ = t.version();
}

void PhysicsWorld::PlaceStandalone(Collider& c) {
    // Scale is baked into the shape, so a change of scale needs a new one. A plain move needs just
    // the pose and new bounds, which the step does not refresh for static objects.
    if (!c.upright_ && !(c.transform().lossyScale() == c.shapeScale_)) {
        EnsureObject(c);
        return;
    }
    SetStandalonePose(c);
    world_->updateSingleAabb(c.object_.get());
}

// The collider's pose seen from its body. With the body at (10, 0, 0), unrotated, and the
// collider's centre at (12, 1, 0), the offset is (2, 1, 0).
btTransform PhysicsWorld::ChildPose(const Rigidbody& b, const Collider& c) {
    const Transform& bt = b.transform();
    const Transform& ct = c.transform();
    btTransform body = Pose(bt.position(), bt.rotation());
    return body.inverse() * Pose(ct.TransformPoint(c.center_), ct.rotation());
}

// Makes a new compound from children_, reusing child shapes whose scale and settings have not
// changed. The body is out of the world meanwhile, because its shape, mass and inertia are taken
// in again at the join.
void PhysicsWorld::RebuildBody(Rigidbody& b) {
    bool wasIn = b.inWorld_;
    RemoveBodyFromWorld(b);
    auto compound = std::make_unique<BulletCompound>();
    for (std::size_t i = 0; i < b.children_.size(); ++i) {
        Collider& c = *b.children_[i];
        Vector3 scale = c.transform().lossyScale();
        if (c.shapeDirty_ || !c.shape_ || !(scale == c.shapeScale_)) {
            c.shape_ = c.BuildShape(scale);
            c.shapeScale_ = scale;
            c.shapeDirty_ = false;
        }
        // ColliderOf uses a compound's child number as an index into children_, so the shapes must
        // be added in exactly this order.
        c.childIndex_ = static_cast<int>(i);
        c.syncedVersion_ = c.transform().version();
        compound->addChildShape(ChildPose(b, c), c.shape_->shape.get());
    }
    // The move below frees the old compound, so the body is pointed at the empty shape first.
    b.body_->setCollisionShape(emptyShape_.get());
    b.compound_ = std::move(compound);
    b.shapeDirty_ = false;
    const Transform& t = b.transform();
    b.body_->setWorldTransform(Pose(t.position(), t.rotation()));
    b.syncedVersion_ = t.version();
    if (wasIn || b.registered_) AddBodyToWorld(b);
}

// Runs in three passes whose order matters: colliders choose their bodies, then bodies with
// changed children are rebuilt once each, then hinges are attached to the bodies.
void PhysicsWorld::ResolveMembership() {
    membershipDirty_ = false;
    for (Collider* c : colliders_) {
        Rigidbody* want = JoinsBody(*c) ? NearestRegisteredBody(*c) : nullptr;
        if (want != c->body_) {
            if (c->body_) {
                std::erase(c->body_->children_, c);
                c->body_->shapeDirty_ = true;
            } else {
                RemoveObject(*c);
            }
            c->body_ = want;
            c->shapeDirty_ = true;
            if (want) {
                want->children_.push_back(c);
                want->shapeDirty_ = true;
            }
        }
        if (c->body_) {
            if (c->shapeDirty_) c->body_->shapeDirty_ = true;
        } else if (c->shapeDirty_ || !c->object_ || !c->object_->getBroadphaseHandle() ||
                   c->object_->getCollisionFlags() != DesiredFlags(*c)) {
            // Reached also when only the flags differ, for example when a body above a trigger was
            // enabled and the trigger has to turn from static to kinematic.
            EnsureObject(*c);
        }
    }
    for (Rigidbody* b : bodies_)
        if (b->shapeDirty_) RebuildBody(*b);
    for (HingeJoint* j : joints_) {
        if (j->constraint_) continue;
        Rigidbody* b = j->gameObject().GetComponent<Rigidbody>();
        // The joint is left in the list, so it is tried again, with the same warning if need be,
        // whenever membership is next resolved.
        if (!b || !b->registered_) {
            Log::Warning("HingeJoint on " + j->gameObject().name() + " needs an enabled Rigidbody on the same object");
            continue;
        }
        // A Bullet body has no scale, so the anchor is scaled here: (0.5, 0, 0) under scale 2
        // becomes (1, 0, 0).
        Vector3 scale = j->transform().lossyScale();
        j->constraint_ = std::make_unique<BulletHinge>(*b->body_, ToBt(Vector3::Scale(j->anchor, scale)),
                                                             ToBt(j->axis.normalized()));
        j->body_ = b;
        b->joints_.push_back(j);
        if (b->inWorld_) {
            world_->addConstraint(j->constraint_.get(), true);
            j->inWorld_ = true;
        }
    }
}

// ---- keeping Bullet in step with the transforms -------------------------

bool PhysicsWorld::TransformsChanged() {
    unsigned v = Transform::globalVersion();
    bool changed = v != syncedVersion_;
    syncedVersion_ = v;
    return changed;
}

void PhysicsWorld::MarkSynced() { TransformsChanged(); }

void PhysicsWorld::Sync() {
    // Membership comes first, even when no transform has moved: the loops below rely on objects,
    // compounds and child indexes being up to date.
    if (membershipDirty_) ResolveMembership();
    if (!TransformsChanged()) return;
    for (Collider* c : colliders_)
        if (!c->body_ && c->object_ && c->transform().version() != c->syncedVersion_) PlaceStandalone(*c);
    for (Rigidbody* b : bodies_) {
        if (!b->inWorld_) continue;
        bool childMoved = false;
        for (Collider* c : b->children_) {
            if (c->transform().version() == c->syncedVersion_) continue;
            // The false puts off the compound's own bounds, which are then recalculated once after
            // all its children have moved.
            b->compound_->updateChildTransform(c->childIndex_, ChildPose(*b, *c), false);
            c->syncedVersion_ = c->transform().version();
            childMoved = true;
        }
        if (childMoved) b->compound_->recalculateLocalAabb();
        if (b->transform().version() != b->syncedVersion_) PlaceBody(*b);
        else if (childMoved) world_->updateSingleAabb(b->body_.get());
    }
    MarkSynced();
}

void PhysicsWorld::PlaceBody(Rigidbody& b) {
    const Transform& t = b.transform();
    btTransform pose = Pose(t.position(), t.rotation());
    b.body_->setWorldTransform(pose);
    // A kinematic body keeps its previous pose so Bullet can tell its speed.
    if (!b.isKinematic_) {
        b.body_->setInterpolationWorldTransform(pose);
        b.body_->activate(true);
    }
    b.syncedVersion_ = t.version();
    world_->updateSingleAabb(b.body_.get());
}

void PhysicsWorld::WriteBackBodies() {
    for (Rigidbody* b : bodies_) {
        if (!b->inWorld_ || b->isKinematic_ || !b->body_->isActive()) continue;
        const btTransform& pose = b->body_->getWorldTransform();
        Transform& t = b->transform();
        t.SetPositionAndRotation(FromBt(pose.getOrigin()), FromBt(pose.getRotation()));
        // Marking the new versions as seen keeps the next Sync from treating Bullet's own result
        // as a move by the game.
        b->syncedVersion_ = t.version();
        for (Collider* c : b->children_) c->syncedVersion_ = c->transform().version();
    }
}

// ---- stepping and triggers --------------------------------------------

void PhysicsWorld::FixedStep(float step) {
    Sync();
    // One fixed step exactly: the engine already keeps the accumulator.
    world_->stepSimulation(step, 0);
    // Poses are written back before the triggers are dispatched, so handlers see where this step
    // left the bodies.
    WriteBackBodies();
    CollectTriggerPairs();
    DispatchTriggers();
}

Collider* PhysicsWorld::ColliderOf(const btCollisionObject* o, int childIndex) {
    if (!o) return nullptr;
    if (o->getUserIndex() == kBodyTag) {
        auto* b = static_cast<const Rigidbody*>(o->getUserPointer());
        if (childIndex < 0 || childIndex >= static_cast<int>(b->children_.size())) return nullptr;
        return b->children_[childIndex];
    }
    return static_cast<Collider*>(o->getUserPointer());
}

// Serials rather than addresses set the order of events. The binary searches in DispatchTriggers
// depend on this same order.
bool PhysicsWorld::Pair::operator<(const Pair& o) const {
    if (trigger->serial_ != o.trigger->serial_) return trigger->serial_ < o.trigger->serial_;
    return other->serial_ < o.other->serial_;
}

void PhysicsWorld::CollectTriggerPairs() {
    tickTouching_.clear();
    int n = dispatcher_->getNumManifolds();
    for (int i = 0; i < n; ++i) {
        btPersistentManifold* m = dispatcher_->getManifoldByIndexInternal(i);
        const btCollisionObject* a = m->getBody0();
        const btCollisionObject* b = m->getBody1();
        if (a->hasContactResponse() && b->hasContactResponse()) continue;
        for (int k = 0; k < m->getNumContacts(); ++k) {
            const btManifoldPoint& p = m->getContactPoint(k);
            // Bullet keeps contact points for surfaces that are near but still apart; those do not
            // count as touching.
            if (p.getDistance() > 0) continue;
            Collider* ca = ColliderOf(a, p.m_index0);
            Collider* cb = ColliderOf(b, p.m_index1);
            if (!ca || !cb) continue;
            // Two triggers make one pair, whichever order Bullet keeps them in.
            if (ca->isTrigger() && cb->isTrigger()) tickTouching_.push_back(ca->serial_ < cb->serial_ ? Pair{ca, cb} : Pair{cb, ca});
            else if (ca->isTrigger()) tickTouching_.push_back({ca, cb});
            else tickTouching_.push_back({cb, ca});
        }
    }
    // Each contact point added a pair, so four points between a crate and a trigger become one
    // pair here.
    std::sort(tickTouching_.begin(), tickTouching_.end());
    tickTouching_.erase(std::unique(tickTouching_.begin(), tickTouching_.end()), tickTouching_.end());
}

// Compares the pairs of this step with those of the last. If pairs P and Q touched before and Q
// and R do now, Q gets Stay, R Enter and P Exit, with the exits after the rest.
void PhysicsWorld::DispatchTriggers() {
    auto has = [](const std::vector<Pair>& pairs, const Pair& p) {
        return std::binary_search(pairs.begin(), pairs.end(), p);
    };
    std::vector<TriggerEvent>& events = triggerEvents_;
    events.clear();
    for (const Pair& p : tickTouching_) events.push_back({has(touching_, p) ? Stay : Enter, p});
    for (const Pair& p : touching_)
        if (!has(tickTouching_, p)) events.push_back({Exit, p});
    // The swap comes before the handlers run, since removing a collider in one calls DropPairsOf,
    // and that must act on the list the next step will compare with.
    touching_.swap(tickTouching_);
    for (const auto& event : events) {
        const TriggerKind kind = event.kind;
        const Pair& p = event.pair;
        void (Behaviour::*handler)(Collider&) = kind == Enter  ? &Behaviour::OnTriggerEnter
                                                : kind == Stay ? &Behaviour::OnTriggerStay
                                                               : &Behaviour::OnTriggerExit;
        // A handler may switch either collider off; it then hears nothing more.
        auto live = [&] { return p.trigger->registered_ && p.other->registered_; };
        auto deliverTo = [&](Collider& side, Collider& other) {
            if (!live()) return;
            Deliver(side.gameObject(), other, handler);
            // The body's object hears the event as well, unless the collider sits on that very
            // object, which would then hear it twice.
            Rigidbody* b = side.attachedRigidbody();
            if (b && &b->gameObject() != &side.gameObject() && live()) Deliver(b->gameObject(), other, handler);
        };
        deliverTo(*p.trigger, *p.other);
        deliverTo(*p.other, *p.trigger);
    }
}

void PhysicsWorld::DropPairsOf(const Collider& c) {
    auto involves = [&](const Pair& p) { return p.trigger == &c || p.other == &c; };
    std::erase_if(touching_, involves);
    std::erase_if(tickTouching_, involves);
}

// ---- per-pair ignoring ------------------------------------------------

namespace {
std::pair<const Collider*, const Collider*> IgnoreKey(const Collider& a, const Collider& b) {
    return &a < &b ? std::pair{&a, &b} : std::pair{&b, &a};
}
}  // namespace

bool PhysicsWorld::Ignored(const Collider& a, const Collider& b) const {
    return !ignored_.empty() && std::binary_search(ignored_.begin(), ignored_.end(), IgnoreKey(a, b));
}

// True if any collider of one object is ignored with any collider of the other, because the broad
// phase handles whole objects and not a body's children.
bool PhysicsWorld::ObjectsIgnored(const btCollisionObject* a, const btCollisionObject* b) const {
    if (ignored_.empty()) return false;
    auto each = [](const btCollisionObject* o, auto&& f) {
        if (o->getUserIndex() == kBodyTag) {
            for (Collider* c : static_cast<const Rigidbody*>(o->getUserPointer())->children_)
                if (f(c)) return true;
            return false;
        }
        auto* c = static_cast<const Collider*>(o->getUserPointer());
        return c && f(c);
    };
    return each(a, [&](const Collider* ca) { return each(b, [&](const Collider* cb) { return Ignored(*ca, *cb); }); });
}

btCollisionObject* PhysicsWorld::ObjectOf(const Collider& c) const {
    btCollisionObject* o = c.body_ ? static_cast<btCollisionObject*>(c.body_->body_.get()) : c.object_.get();
    return o && o->getBroadphaseHandle() ? o : nullptr;
}

void PhysicsWorld::IgnoreCollision(Collider& a, Collider& b, bool ignore) {
    if (&a == &b) return;
    const auto key = IgnoreKey(a, b);
    // Inserting at the lower bound keeps ignored_ sorted, as the binary search in Ignored
    // requires.
    const auto at = std::lower_bound(ignored_.begin(), ignored_.end(), key);
    const bool listed = at != ignored_.end() && *at == key;
    if (ignore && !listed) ignored_.insert(at, key);
    if (!ignore && listed) ignored_.erase(at);
    // Colliders added or moved a moment ago need their object and current bounds before the
    // proxies are read below.
    Sync();
    btCollisionObject* oa = ObjectOf(a);
    btCollisionObject* ob = ObjectOf(b);
    if (!oa || !ob || oa == ob) return;
    // The broad phase only asks the filter about new pairs: separate a
    // touching pair now, or bring back one that overlaps already.
    btOverlappingPairCache* cache = broadphase_->getOverlappingPairCache();
    btBroadphaseProxy* pa = oa->getBroadphaseHandle();
    btBroadphaseProxy* pb = ob->getBroadphaseHandle();
    if (ignore) {
        cache->removeOverlappingPair(pa, pb, dispatcher_.get());
    } else if (TestAabbAgainstAabb2(pa->m_aabbMin, pa->m_aabbMax, pb->m_aabbMin, pb->m_aabbMax) &&
               !cache->findPair(pa, pb)) {
        // The cache asks the filter again here, so two bodies with another ignored pair between
        // them stay apart.
        cache->addOverlappingPair(pa, pb);
    }
    // A resting body would not notice the change, for example that it no longer has a floor under
    // it.
    if (!oa->isStaticOrKinematicObject()) oa->activate(true);
    if (!ob->isStaticOrKinematicObject()) ob->activate(true);
}

void PhysicsWorld::SetGravity(Vector3 g) {
    gravity_ = g;
    world_->setGravity(ToBt(g));
    // Bullet's setGravity passes over sleeping bodies, so each dynamic one using gravity is set by
    // hand and woken to feel the change.
    for (Rigidbody* b : bodies_)
        if (b->inWorld_ && b->useGravity_ && !b->isKinematic_) {
            b->body_->setGravity(ToBt(g));
            b->body_->activate(true);
        }
}

// ---- queries -----------------------------------------------------------

bool PhysicsWorld::Raycast(Vector3 origin, Vector3 direction, RaycastHit* hit, float maxDistance, int layerMask,
                           QueryTriggers triggers) {
    float length = direction.magnitude();
    if (length < 1e-6f || !(maxDistance > 0)) return false;
    Sync();
    Vector3 dir = direction / length;
    // The default maxDistance is infinite, which would give the ray an end point that is not
    // finite.
    float reach = std::min(maxDistance, kFar);
    QueryFilter filter{layerMask, triggers == QueryTriggers::Collide, nullptr, nullptr, this};
    RayCallback cb(filter, origin);
    world_->rayTest(ToBt(origin), ToBt(origin + dir * reach), cb);
    if (!cb.collider) return false;
    if (hit) {
        // The fraction is of the shortened ray: 0.25 with a reach of 40 gives a distance of 10.
        hit->distance = cb.m_closestHitFraction * reach;
        hit->point = origin + dir * hit->distance;
        hit->normal = FromBt(cb.normal.normalized());
        hit->collider = cb.collider;
        hit->rigidbody = cb.collider->attachedRigidbody();
    }
    return true;
}

std::vector<Collider*> PhysicsWorld::OverlapBox(Vector3 center, Vector3 halfExtents, Quaternion orientation,
                                                int layerMask, QueryTriggers triggers, bool firstOnly) {
    Sync();
    Vector3 half = bullet::Abs(halfExtents);
    btBoxShape box(ToBt(half));
    // The margin is half the thinnest half-extent, kept between 0.0001 and 0.04, so that a thin
    // box does not get one thicker than itself: 0.02 gives 0.01, while 1 gives 0.04.
    box.setMargin(std::min(0.04f, std::max(std::min({half.x, half.y, half.z}) * 0.5f, 0.0001f)));
    btCollisionObject probe;
    probe.setCollisionShape(&box);
    probe.setWorldTransform(Pose(center, orientation.normalized()));
    QueryFilter filter{layerMask, triggers == QueryTriggers::Collide, nullptr, nullptr, this};
    OverlapCallback cb(filter, &probe, firstOnly);
    world_->contactTest(&probe, cb);
    return std::move(cb.found);
}

// ---- scene changes -----------------------------------------------------

void PhysicsWorld::SceneUnloading() {
    // Joints go first, while their bodies are still in the world; with inWorld_ cleared,
    // RemoveBodyFromWorld then skips the constraints already freed here.
    for (HingeJoint* j : joints_) {
        if (j->inWorld_) world_->removeConstraint(j->constraint_.get());
        j->inWorld_ = false;
        j->constraint_.reset();
        j->body_ = nullptr;
    }
    joints_.clear();
    for (Rigidbody* b : bodies_) {
        RemoveBodyFromWorld(*b);
        b->registered_ = false;
        b->children_.clear();
        b->joints_.clear();
    }
    bodies_.clear();
    for (Collider* c : colliders_) {
        RemoveObject(*c);
        c->registered_ = false;
        c->body_ = nullptr;
    }
    colliders_.clear();
    // Cleared without Exit events, so handlers hear nothing of the unload.
    touching_.clear();
    tickTouching_.clear();
    ignored_.clear();
    membershipDirty_ = false;
}

}  // namespace platform
