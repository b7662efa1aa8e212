/*
 * Turns the scene into what the player could notice, refreshed by one call to Update. The body and
 * view are read first, because the look round for items and the watch for the hunter both measure
 * from that pose. The look round runs about five times a second and keeps its list in between,
 * while the pose, the held thing and the threat are worked out anew on each call. Sight needs both
 * a place in the view cone and a clear ray.
 */
#include "autoplay/Senses.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Mathf.h"
#include "platform/core/Scene.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/RaycastHit.h"
#include "scenes/Layers.h"

namespace autoplay {

namespace {

using platform::GameObject;
using platform::Vector3;

// Half the width of what the eyes take in, and how far small things show.
constexpr float kViewHalfAngle = 55;
constexpr float kItemSightRange = 9;
constexpr float kHunterSightRange = 20;
// A sound is made out when well inside its reach.
constexpr float kHearingShare = 0.85f;
constexpr float kLookRoundEvery = 0.2f;

// Everything that stops a look, but not the player's own body.
constexpr int kSightMask =
    platform::Physics::DefaultRaycastLayers & ~scenes::Layers::Mask(scenes::Layers::Player);

// Climbs the parents, so a ray that strikes a child collider still counts as striking the target.
// A null object or target gives false.
bool IsOrUnder(const GameObject* object, const GameObject* target) {
    for (const platform::Transform* t = object ? &object->transform() : nullptr; t; t = t->parent())
        if (&t->gameObject() == target) return true;
    return false;
}

bool InView(const Pose& pose, Vector3 point, float range) {
    const Vector3 to = point - pose.eye;
    const float distance = to.magnitude();
    // At under a centimetre the direction means nothing, so the angle is skipped. Otherwise a
    // point 50 degrees off the view is in and one 60 degrees off is out.
    return distance < range && (distance < 0.01f || Vector3::Angle(pose.forward, to) < kViewHalfAngle);
}

}  // namespace

bool Senses::CanSee(Vector3 eye, Vector3 point, const GameObject* target) {
    const Vector3 to = point - eye;
    const float distance = to.magnitude();
    if (distance < 0.01f) return true;
    platform::RaycastHit hit;
    if (!platform::Physics::Raycast(eye, to / distance, hit, distance, kSightMask, platform::QueryTriggers::Ignore))
        return true;
    // A hit in the last 5 cm counts as reaching the point: for a point 4 m off, a hit at 3.97 m
    // passes, one at 3.5 m only if it belongs to the target.
    return IsOrUnder(hit.gameObject(), target) || hit.distance > distance - 0.05f;
}

bool Senses::OnScreen(platform::Scene& scene, std::string_view widget) { return scene.Find(widget) != nullptr; }

void Senses::Update(platform::Scene& scene, std::span<const std::string_view> itemTags, std::string_view hunterName,
                    float now) {
    FeelBody(scene);
    held_.clear();
    // With several tags found, the last one in the list wins.
    for (std::string_view tag : itemTags)
        if (scene.Find(tag)) held_ = tag;
    // The second test catches a clock that has gone back: with the next look due at 50.2 and now
    // at 0, waiting would blind the player for 50 seconds.
    if (now >= nextLook_ || now < nextLook_ - 1) {
        nextLook_ = now + kLookRoundEvery;
        LookRound(scene, itemTags);
    }
    WatchFor(scene, hunterName);
}

void Senses::FeelBody(platform::Scene& scene) {
    pose_.inBody = pose_.hasEyes = false;
    GameObject* body = scene.FindWithTag("Player");
    GameObject* eye = scene.FindWithTag("MainCamera");
    // Without a view both flags stay false and the other pose fields keep their old values, so
    // check the flags first. With eyes but no body, feet, yaw and pitch are the stale ones.
    if (!eye) return;
    pose_.hasEyes = true;
    pose_.eye = eye->transform().position();
    pose_.forward = eye->transform().forward();
    if (!body) return;
    pose_.inBody = true;
    pose_.feet = body->transform().position();
    pose_.yaw = body->transform().eulerAngles().y;
    // Brings the angle into the signed range: 350 becomes -10, a look slightly upward.
    pose_.pitch = platform::Mathf::DeltaAngle(0, eye->transform().localEulerAngles().x);
}

void Senses::LookRound(platform::Scene& scene, std::span<const std::string_view> itemTags) {
    inSight_.clear();
    if (!pose_.inBody) return;
    for (GameObject* o : scene.AllObjects()) {
        if (!o->activeInHierarchy() || o->layer() != scenes::Layers::Items) continue;
        if (std::find(itemTags.begin(), itemTags.end(), o->tag()) == itemTags.end()) continue;
        const platform::Collider* box = o->GetComponent<platform::Collider>();
        if (!box || !box->enabled()) continue;
        const Vector3 at = box->bounds().center;
        // The ray is cast only for things already in the cone. Passing the item itself keeps its
        // own collider from hiding its centre.
        if (InView(pose_, at, kItemSightRange) && CanSee(pose_.eye, at, o))
            inSight_.push_back({std::string(o->tag()), at, o});
    }
    // Nearest is measured from the feet, though the sight range is measured from the eyes.
    std::sort(inSight_.begin(), inSight_.end(), [&](const Sighting& a, const Sighting& b) {
        return Vector3::Distance(a.position, pose_.feet) < Vector3::Distance(b.position, pose_.feet);
    });
}

void Senses::WatchFor(platform::Scene& scene, std::string_view hunterName) {
    threat_ = {};
    GameObject* hunter = hunterName.empty() ? nullptr : scene.Find(hunterName);
    if (!hunter || !pose_.hasEyes) return;
    const Vector3 at = hunter->transform().position();
    const Vector3 head = at + Vector3{0, 1.5f, 0};
    // Filled in even when the hunter is neither seen nor heard, so readers must check those flags
    // before using it, as Kite::Step does.
    threat_.position = at;
    threat_.distance = Vector3::Distance(at, pose_.eye);
    threat_.seen = InView(pose_, head, kHunterSightRange) && CanSee(pose_.eye, head, hunter);
    // One playing source near enough will do, walls or not: a maxDistance of 20 is heard within
    // 17.
    for (const platform::AudioSource* source : hunter->GetComponents<platform::AudioSource>())
        if (source->isPlaying() && threat_.distance < source->maxDistance * kHearingShare) threat_.heard = true;
}

}  // namespace autoplay
