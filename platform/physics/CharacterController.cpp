/*
 * Moves an upright capsule through the Bullet world by sweeps instead of by simulation. Move
 * refreshes the shape and syncs the world, then CharacterMover pushes the capsule out of overlaps,
 * and Run lifts it, slides it and lowers it, with the two callbacks choosing which contacts count.
 * Each run collects its result in a MoveState, so Move can try a second run without the step and
 * commit just the one it keeps. Only then are the transform and flags updated and the listeners
 * called.
 */
#include "platform/physics/CharacterController.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Mathf.h"
#include "platform/core/Time.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/internal/BulletMath.h"
#include "platform/physics/internal/BulletObjects.h"
#include "platform/physics/internal/PhysicsWorld.h"
#include "platform/physics/internal/QueryFilter.h"

namespace platform {

using bullet::FromBt;
using bullet::ToBt;

namespace {

// How far short of a surface a sweep stops, so the next sweep does not start touching.
constexpr float kContactOffset = 0.01f;
// Limits both Slide and Descend, and with them the size of the hits array: 1 + 2 * 4 = 9.
constexpr int kMaxSlides = 4;

Vector3 Flat(Vector3 v) { return {v.x, 0, v.z}; }

// Result of one Cast. Without a hit, moved is the whole length asked for and collider stays null.
struct Sweep {
    bool hit = false;
    float moved = 0;
    Vector3 point, normal;
    Collider* collider = nullptr;
};

// Keeps the nearest hit that blocks the move. A rejected hit returns the closest fraction
// unchanged, so the sweep goes on looking for others.
class SweepCallback : public btCollisionWorld::ConvexResultCallback {
public:
    SweepCallback(const QueryFilter& filter, const btVector3& direction) : filter_(filter), direction_(direction) {
        m_collisionFilterGroup = btBroadphaseProxy::AllFilter;
        m_collisionFilterMask = btBroadphaseProxy::AllFilter;
    }
    // Replaces the base class's group and mask test, so contact response and the filter decide
    // alone.
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        auto* o = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        return o->hasContactResponse() && filter_.AcceptsObject(o);
    }
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorldSpace) override {
        if (r.m_hitFraction >= m_closestHitFraction) return m_closestHitFraction;
        int child = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
        Collider* c = PhysicsWorld::ColliderOf(r.m_hitCollisionObject, child);
        if (!c || !filter_.Accepts(*c)) return m_closestHitFraction;
        // Normals may arrive in the hit object's frame and must be turned to world space before
        // the dot product. Walking along a flat floor gives a dot of 0, so the floor does not stop
        // the walk.
        btVector3 n = normalInWorldSpace ? r.m_hitNormalLocal
                                         : r.m_hitCollisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
        // A surface we move along or away from does not block the move.
        if (n.dot(direction_) > -1e-4f) return m_closestHitFraction;
        m_closestHitFraction = r.m_hitFraction;
        collider = c;
        normal = n.normalized();
        point = r.m_hitPointLocal;
        return m_closestHitFraction;
    }
    Collider* collider = nullptr;
    btVector3 normal, point;

private:
    const QueryFilter& filter_;
    btVector3 direction_;
};

// Finds the single deepest overlap of the capsule and the direction out of it; PushOut resolves
// one such contact a round.
class PushOutCallback : public btCollisionWorld::ContactResultCallback {
public:
    PushOutCallback(const QueryFilter& filter, const btCollisionObject* self) : filter_(filter), self_(self) {
        m_collisionFilterGroup = btBroadphaseProxy::AllFilter;
        m_collisionFilterMask = btBroadphaseProxy::AllFilter;
    }
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        auto* o = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        return o->hasContactResponse() && filter_.AcceptsObject(o);
    }
    btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int index0,
                             const btCollisionObjectWrapper* w1, int, int index1) override {
        // Bullet reports overlap as a negative distance, so a distance of -0.1 is a depth of 0.1.
        float depth = -cp.getDistance();
        if (depth <= deepest) return 0;
        // The capsule can be either object of the pair, so the other collider, its child index and
        // the sign of the normal all depend on this.
        bool selfFirst = w0->getCollisionObject() == self_;
        Collider* c = PhysicsWorld::ColliderOf(selfFirst ? w1->getCollisionObject() : w0->getCollisionObject(),
                                               selfFirst ? index1 : index0);
        if (!c || !filter_.Accepts(*c)) return 0;
        deepest = depth;
        // The normal points from the second object to the first.
        push = FromBt(selfFirst ? cp.m_normalWorldOnB : -cp.m_normalWorldOnB);
        return 0;
    }
    // Starts at the smallest depth worth resolving. PushOut compares with the same 1e-4 to see
    // that nothing deeper was found, so the two values must change together.
    float deepest = 1e-4f;
    Vector3 push;

private:
    const QueryFilter& filter_;
    const btCollisionObject* self_;
};

// Outcome of one run, kept apart from the controller so that a discarded run leaves no flags and
// reports no hits.
struct MoveState {
    Vector3 p;
    int flags = CollisionNone;
    bool grounded = false;
    // Stays set even if the slide down steep ground later reaches a walkable floor.
    bool landedSteep = false;
    // At most one hit rising, then one a slide and one a descent step: a move never allocates.
    std::array<ControllerColliderHit, 1 + 2 * kMaxSlides> hits;
    int hitCount = 0;
};

// Works on capsule centres, not object positions. Run leaves the Bullet object alone, so it can be
// repeated from the same start.
class CharacterMover {
public:
    CharacterMover(CharacterController& cc, btCollisionObject& self, btConvexShape& shape, Vector3 delta)
        : cc_(cc),
          self_(self),
          shape_(shape),
          world_(PhysicsWorld::Current()),
          filter_{Physics::AllLayers, false, &self, &cc, &world_},
          delta_(delta),
          cosLimit_(std::cos(Mathf::Clamp(cc.slopeLimit, 0.0f, 90.0f) * Mathf::Deg2Rad)) {}

    // Resolves overlaps in up to four rounds, since leaving one obstacle can press the capsule
    // into another. The object is placed anew each round because contactTest reads its transform.
    Vector3 PushOut(Vector3 p) {
        for (int i = 0; i < 4; ++i) {
            self_.setWorldTransform(btTransform(btQuaternion::getIdentity(), ToBt(p)));
            PushOutCallback cb(filter_, &self_);
            world_.bullet().contactTest(&self_, cb);
            if (cb.deepest <= 1e-4f) break;
            // A depth of 0.1 moves the capsule 0.105, leaving a small gap for the sweeps that
            // follow.
            p += cb.push * (cb.deepest + kContactOffset * 0.5f);
        }
        return p;
    }

    // Rises by the upward motion plus the step, slides horizontally, then descends. With delta (1,
    // -0.1, 0) and a step of 0.3 it rises 0.3 if nothing is overhead and then descends up to 0.4.
    MoveState Run(Vector3 start, float stepUp) {
        startBottom_ = start.y - std::max(cc_.height * 0.5f, cc_.radius);
        MoveState s;
        s.p = start;
        float up = std::max(delta_.y, 0.0f);
        float risen = 0;
        if (up + stepUp > 0) {
            Sweep r = Cast(s.p, Vector3::up() * (up + stepUp));
            s.p += Vector3::up() * r.moved;
            risen = r.moved;
            if (r.hit) Record(s, r, CollisionAbove);
        }
        Slide(s, {delta_.x, 0, delta_.z});
        // Takes back only the rise beyond the requested upward motion. Rising 0.5 for a jump of
        // 0.2 and a step of 0.3 gives 0.3 down; a ceiling that stopped the rise below 0.2 gives 0.
        float down = std::max(risen - up, 0.0f) + std::max(-delta_.y, 0.0f);
        if (down > 0) Descend(s, down);
        return s;
    }

private:
    // Sweeps kContactOffset further than asked and stops that much short of a hit. For a length of
    // 1 and a surface 0.5 away, the fraction is about 0.495 of 1.01, so moved is 0.49. A surface
    // nearer than the offset gives 0, never a step back.
    Sweep Cast(Vector3 from, Vector3 motion) {
        Sweep out;
        float length = motion.magnitude();
        if (length < 1e-6f) return out;
        Vector3 dir = motion / length;
        float reach = length + kContactOffset;
        SweepCallback cb(filter_, ToBt(dir));
        btTransform a(btQuaternion::getIdentity(), ToBt(from));
        btTransform b(btQuaternion::getIdentity(), ToBt(from + dir * reach));
        world_.bullet().convexSweepTest(&shape_, a, b, cb, 0);
        if (!cb.collider) {
            out.moved = length;
            return out;
        }
        out.hit = true;
        out.moved = std::clamp(cb.m_closestHitFraction * reach - kContactOffset, 0.0f, length);
        out.point = FromBt(cb.point);
        out.normal = FromBt(cb.normal);
        out.collider = cb.collider;
        return out;
    }

    // A limit of 45 degrees needs a normal with y of about 0.707: a 30 degree slope has 0.866 and
    // passes, a 60 degree one has 0.5 and does not.
    bool Walkable(Vector3 n) const { return n.y >= cosLimit_ - 1e-4f; }

    // A capsule resting on a step's edge sees the edge's rounded normal;
    // the face it stands on is read with a short ray just past the edge.
    Vector3 FaceBelow(const Sweep& r) {
        // An edge higher than a step above where the move began is no floor,
        // however flat its top.
        if (r.point.y > startBottom_ + std::max(cc_.stepOffset, 0.0f) + kContactOffset) return r.normal;
        // The ray starts 0.02 past the edge and 0.05 above the contact, and ends 0.05 below it.
        // Only a walkable face replaces the edge's normal.
        Vector3 inward = Vector3{-r.normal.x, 0, -r.normal.z}.normalized();
        RaycastHit hit;
        Vector3 origin = r.point + inward * 0.02f + Vector3::up() * 0.05f;
        if (world_.Raycast(origin, Vector3::down(), &hit, 0.1f, Physics::AllLayers, QueryTriggers::Ignore) &&
            hit.collider != &cc_ && Walkable(hit.normal))
            return hit.normal;
        return r.normal;
    }

    // Needs a sweep that hit, since it reads the collider. Direction and length describe the whole
    // requested move, not the part being swept.
    void Record(MoveState& s, const Sweep& r, int flag) {
        s.flags |= flag;
        ControllerColliderHit hit;
        hit.point = r.point;
        hit.normal = r.normal;
        hit.moveDirection = delta_.normalized();
        hit.moveLength = delta_.magnitude();
        hit.collider = r.collider;
        hit.rigidbody = r.collider->attachedRigidbody();
        hit.gameObject = &r.collider->gameObject();
        if (s.hitCount < static_cast<int>(s.hits.size())) s.hits[s.hitCount++] = hit;
    }

    // Walkable ground comes first; of the rest, surfaces facing within about 45 degrees of
    // straight down count as overhead.
    int SideFlag(Vector3 n) const {
        if (Walkable(n)) return CollisionBelow;
        return n.y < -0.7f ? CollisionAbove : CollisionSides;
    }

    // Moves until blocked, then turns what is left along the surface. With (1, 0, 0) left against
    // a wall of normal (-0.707, 0, 0.707), (0.5, 0, 0.5) remains. On a walkable slope the normal
    // keeps its y, so the remainder climbs. A third blocking surface ends the slide.
    void Slide(MoveState& s, Vector3 motion) {
        Vector3 wanted = motion.normalized();
        Vector3 remaining = motion;
        Vector3 planes[2];
        int planeCount = 0;
        for (int i = 0; i < kMaxSlides && remaining.sqrMagnitude() > 1e-12f; ++i) {
            Vector3 dir = remaining.normalized();
            Sweep r = Cast(s.p, remaining);
            s.p += dir * r.moved;
            if (!r.hit) break;
            Record(s, r, SideFlag(r.normal));
            Vector3 n = r.normal;
            // Too steep to walk: it stops us like a wall instead of lifting us.
            if (!Walkable(n)) {
                Vector3 flat{n.x, 0, n.z};
                if (flat.sqrMagnitude() > 1e-8f) n = flat.normalized();
            }
            Vector3 rest = dir * (remaining.magnitude() - r.moved);
            if (planeCount == 2) break;
            if (planeCount == 1) {
                // Between two walls only their crease is left to follow.
                Vector3 crease = Vector3::Cross(planes[0], n).normalized();
                remaining = crease * Vector3::Dot(rest, crease);
            } else {
                remaining = rest - n * Vector3::Dot(rest, n);
            }
            planes[planeCount++] = n;
            // Stops when the remainder no longer advances in the wanted direction, so a corner
            // cannot send the capsule back.
            if (Vector3::Dot(remaining, wanted) <= 0) break;
        }
    }

    // The one place that sets grounded, so a run with nothing to descend, such as for a zero
    // delta, ends ungrounded.
    void Descend(MoveState& s, float distance) {
        Vector3 remaining = Vector3::down() * distance;
        for (int i = 0; i < kMaxSlides && remaining.sqrMagnitude() > 1e-12f; ++i) {
            Vector3 dir = remaining.normalized();
            Sweep r = Cast(s.p, remaining);
            s.p += dir * r.moved;
            if (!r.hit) break;
            // Replaced before Record, so flags and listeners get the normal of the face, not of
            // its edge.
            if (!Walkable(r.normal)) r.normal = FaceBelow(r);
            Record(s, r, SideFlag(r.normal));
            if (Walkable(r.normal)) {
                s.grounded = true;
                break;
            }
            // Steep ground: keep sliding down along it.
            s.landedSteep = true;
            Vector3 rest = dir * (remaining.magnitude() - r.moved);
            // With (0, -1, 0) left on a normal of (0.8, 0.6, 0), (0.48, -0.64, 0) remains: down
            // and away from the slope.
            remaining = rest - r.normal * Vector3::Dot(rest, r.normal);
        }
    }

    CharacterController& cc_;
    btCollisionObject& self_;
    btConvexShape& shape_;
    PhysicsWorld& world_;
    // Must stay declared after world_, because its initializer takes the address of the world
    // through that reference.
    QueryFilter filter_;
    Vector3 delta_;
    float cosLimit_;
    float startBottom_ = 0;
};

}  // namespace

// Ignores the object's scale. Radius 0.5 and height 2 give a straight part of 1; a height below
// two radii gives a sphere.
std::unique_ptr<BulletShape> CharacterController::BuildShape(Vector3) const {
    float r = std::max(radius, 0.01f);
    return BulletShape::Of(std::make_unique<btCapsuleShape>(r, std::max(height - 2 * r, 0.0f)));
}

int CharacterController::Move(Vector3 delta) {
    // An unregistered controller keeps the grounded, flags and velocity values of its previous
    // move.
    if (!registered_) return CollisionNone;
    // Bullet sweeps a NaN into the capsule's position for good; such a move stays where it is.
    if (!delta.finite()) delta = Vector3::zero();
    PhysicsWorld& world = PhysicsWorld::Current();
    // radius and height are plain fields with no setter, so a change is noticed here, before
    // shape_ is used below.
    if (radius != builtRadius_ || height != builtHeight_) {
        builtRadius_ = radius;
        builtHeight_ = height;
        world.Rebuild(*this);
    }
    // Also takes up any teleport made through the transform since the last move.
    world.Sync();
    Transform& t = transform();
    // The move changes position only, so this offset still leads from the capsule's centre back to
    // the object at the end.
    Vector3 offset = t.TransformPoint(center_) - t.position();
    Vector3 start = t.TransformPoint(center_);

    CharacterMover mover(*this, *object_, static_cast<btConvexShape&>(*shape_->shape), delta);
    Vector3 free = mover.PushOut(start);
    bool horizontal = delta.x * delta.x + delta.z * delta.z > 1e-12f;
    // Without horizontal motion no step is tried, so standing still or falling does not lift the
    // capsule.
    float step = horizontal ? std::max(stepOffset, 0.0f) : 0.0f;
    MoveState s = mover.Run(free, step);
    // A step that ends on ground too steep to stand on was no step at all.
    if (step > 0 && s.landedSteep) {
        s = mover.Run(free, 0);
    } else if (step > 0 && (s.flags & (CollisionSides | CollisionAbove)) &&
               Flat(s.p - free).sqrMagnitude() < 0.98f * Flat(delta).sqrMagnitude()) {
        // Lifted by the step the capsule can catch on something overhead (a
        // crouched player at a table's edge); where going on at its own height
        // gets further, there was no step to climb.
        MoveState flat = mover.Run(free, 0);
        if (Flat(flat.p - free).sqrMagnitude() > Flat(s.p - free).sqrMagnitude() + 1e-8f) s = std::move(flat);
    }

    object_->setWorldTransform(btTransform(btQuaternion::getIdentity(), ToBt(s.p)));
    world.bullet().updateSingleAabb(object_.get());
    t.SetPosition(s.p - offset);
    // Read after SetPosition, so the move's own change counts as already synced.
    syncedVersion_ = t.version();
    grounded_ = s.grounded;
    flags_ = s.flags;
    float dt = Time::deltaTime();
    // Measured from before the push-out, so being pushed out of an obstacle counts as travel. A
    // zero time step gives zero.
    velocity_ = dt > 0 ? (s.p - start) / dt : Vector3::zero();

    // Components a listener adds hear from the next move on.
    const std::size_t listeners = gameObject().components().size();
    for (int h = 0; h < s.hitCount; ++h)
        for (std::size_t i = 0; i < listeners; ++i) {
            // Fetched by index each time, because a listener that adds a component can reallocate
            // the list.
            Behaviour* b = gameObject().components()[i].get();
            if (!b->destroyed()) b->OnControllerColliderHit(s.hits[h]);
        }
    return flags_;
}

Bounds CharacterController::bounds() const {
    float r = std::max(radius, 0.01f);
    return {transform().TransformPoint(center_), {r, std::max(height * 0.5f, r), r}};
}

// Measures along world Y, not the object's up axis, because the capsule stays upright.
bool CharacterController::ContainsPoint(Vector3 world) const {
    float r = std::max(radius, 0.01f);
    float half = std::max(height * 0.5f - r, 0.0f);
    Vector3 c = transform().TransformPoint(center_);
    float along = std::clamp(world.y - c.y, -half, half);
    return (world - (c + Vector3::up() * along)).sqrMagnitude() < r * r;
}

}  // namespace platform
