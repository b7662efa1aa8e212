/*
 * Keeps each object's pose relative to its parent and works out world values by walking up the
 * parent chain at every call, with nothing cached. World setters convert to local values and go
 * through the local setters, which refuse non-finite input and stamp the transform from one shared
 * counter. Followers compare those stamps to see whether anything above them has moved.
 */
#include "platform/core/Transform.h"

#include <algorithm>
#include <string>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"

namespace platform {

namespace {
// One counter for every transform, so a version read from any chain only grows.
unsigned g_versionCounter = 0;
}  // namespace

// A NaN or infinity, once in a transform, spreads to everything moved relative to it and never leaves;
// such a write is refused and the object stays where it was.
bool Transform::Refuse(bool finite, const char* what) {
    if (finite) return false;
    if (!warnedNonFinite_ && Engine::HasCurrent())
        Log::Warning("Transform: a non-finite " + std::string(what) + " for '" + gameObject_.name() + "' was ignored");
    // Never cleared, so a transform fed bad values every frame does not flood the log.
    warnedNonFinite_ = true;
    return true;
}

void Transform::SetLocalPosition(Vector3 p) {
    if (Refuse(p.finite(), "position")) return;
    localPosition_ = p;
    ownVersion_ = ++g_versionCounter;
}

void Transform::SetLocalRotation(Quaternion q) {
    if (Refuse(q.finite(), "rotation")) return;
    // Normalizing at each write keeps rounding errors from building up over many small turns.
    localRotation_ = q.normalized();
    ownVersion_ = ++g_versionCounter;
}

void Transform::SetLocalScale(Vector3 s) {
    if (Refuse(s.finite(), "scale")) return;
    localScale_ = s;
    ownVersion_ = ++g_versionCounter;
}

unsigned Transform::globalVersion() { return g_versionCounter; }

// The newest stamp in the chain wins: own 5 under a parent at 7 gives 7, and moving the parent
// again raises it.
unsigned Transform::version() const {
    unsigned v = ownVersion_;
    for (const Transform* t = parent_; t; t = t->parent_) v = std::max(v, t->ownVersion_);
    return v;
}

// Scale, then rotation, then offset, and the result is handed to the parent as a point in its
// space.
Vector3 Transform::TransformPoint(Vector3 local) const {
    Vector3 p = localRotation_ * Vector3::Scale(local, localScale_) + localPosition_;
    return parent_ ? parent_->TransformPoint(p) : p;
}

// Undoes TransformPoint in reverse, outermost ancestor first. An axis scaled to 0 cannot be undone
// and yields 0, where a division would give a non-finite value.
Vector3 Transform::InverseTransformPoint(Vector3 world) const {
    Vector3 p = parent_ ? parent_->InverseTransformPoint(world) : world;
    p = localRotation_.inverse() * (p - localPosition_);
    auto safeDiv = [](float a, float b) { return b != 0 ? a / b : 0.0f; };
    return {safeDiv(p.x, localScale_.x), safeDiv(p.y, localScale_.y), safeDiv(p.z, localScale_.z)};
}

Vector3 Transform::position() const {
    return parent_ ? parent_->TransformPoint(localPosition_) : localPosition_;
}

Quaternion Transform::rotation() const {
    return parent_ ? (parent_->rotation() * localRotation_).normalized() : localRotation_;
}

// Multiplies scales axis by axis and ignores rotation, so it is inexact for a turned child of an
// unevenly scaled parent.
Vector3 Transform::lossyScale() const {
    return parent_ ? Vector3::Scale(parent_->lossyScale(), localScale_) : localScale_;
}

void Transform::SetPosition(Vector3 p) {
    SetLocalPosition(parent_ ? parent_->InverseTransformPoint(p) : p);
}

void Transform::SetRotation(Quaternion q) {
    SetLocalRotation(parent_ ? parent_->rotation().inverse() * q : q);
}

void Transform::SetPositionAndRotation(Vector3 p, Quaternion q) {
    SetPosition(p);
    SetRotation(q);
}

void Transform::Rotate(Vector3 localAxis, float degrees) {
    // Multiplying on the right makes the axis the object's own; on the left it would be the
    // parent's.
    SetLocalRotation(localRotation_ * Quaternion::AngleAxis(degrees, localAxis));
}

void Transform::LookAt(Vector3 worldTarget, Vector3 worldUp) {
    Vector3 d = worldTarget - position();
    // A target closer than about 1e-6 gives no usable direction, so the rotation stays.
    if (d.sqrMagnitude() > 1e-12f) SetRotation(Quaternion::LookRotation(d, worldUp));
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    if (newParent == parent_ || newParent == this) return;
    if (newParent && newParent->IsChildOf(*this)) return;  // would make a cycle
    // Must be read before the parent changes, as both are computed through parent_. The local
    // scale is not adjusted, so the world size may change.
    Vector3 worldPos = position();
    Quaternion worldRot = rotation();
    if (parent_) {
        auto& siblings = parent_->children_;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    }
    parent_ = newParent;
    if (parent_) parent_->children_.push_back(this);
    if (worldPositionStays) {
        SetPosition(worldPos);
        SetRotation(worldRot);
    }
    // Leaving a parent stamped 9 for one stamped 4 could lower version(); a fresh stamp makes it
    // rise even when the local values are kept.
    ownVersion_ = ++g_versionCounter;
}

// Takes the first live child of that name at each level and never goes back to try a namesake. An
// empty path yields this transform.
Transform* Transform::Find(std::string_view path) const {
    const Transform* at = this;
    while (!path.empty()) {
        std::size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        const Transform* next = nullptr;
        for (const Transform* c : at->children_)
            if (c->gameObject_.name() == part && !c->gameObject_.destroyed()) {
                next = c;
                break;
            }
        if (!next) return nullptr;
        at = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<Transform*>(at);
}

// A transform counts as a child of itself.
bool Transform::IsChildOf(const Transform& ancestor) const {
    for (const Transform* t = this; t; t = t->parent_)
        if (t == &ancestor) return true;
    return false;
}

Transform& Transform::root() {
    Transform* t = this;
    while (t->parent_) t = t->parent_;
    return *t;
}

}  // namespace platform
