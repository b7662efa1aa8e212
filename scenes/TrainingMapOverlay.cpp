/*
 * Shows on the training map what Crone sees and hears and where she walks. The three noise events
 * feed OnNoise, which places a ring and starts its age; LateUpdate then grows and retires the
 * rings and moves the cone, the trail and the destination mark after her. Rings and trail dots are
 * fixed pools handed over by the scene and used again in turn, so no pieces are created while the
 * game runs. Both lists belong to the scene's set-up: the rings are copied in Awake, and later
 * additions to that list go unnoticed.
 */
#include "scenes/TrainingMapOverlay.h"

#include <cmath>
#include <numbers>

#include "hunter/Crone_AI.h"
#include "noise/ObjectSoundController.h"
#include "noise/SoundBell.h"
#include "noise/SoundFloor.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/render/Camera.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"

namespace scenes {

namespace {

using platform::Mesh;
using platform::Vector3;

// Just over the floor she stands on: walls and furniture cut the marks where they stand, as the map shows them.
constexpr float kConeLift = 0.03f, kRingLift = 0.05f, kTrailLift = 0.04f;

// Both faces, so that the marks show whichever way the map looks at them.
void Triangle(std::vector<Mesh::Vertex>& v, std::vector<std::uint32_t>& i, Vector3 a, Vector3 b, Vector3 c) {
    // Taken before the corners are added, so that the indices point at this triangle's own three
    // vertices. The second trio runs the other way round, 0 2 1 against 0 1 2, and makes the back
    // face.
    const auto first = static_cast<std::uint32_t>(v.size());
    for (Vector3 p : {a, b, c}) v.push_back({p, {0, 1, 0}, {0, 0}});
    i.insert(i.end(), {first, first + 1, first + 2, first, first + 2, first + 1});
}

// A flat fan from the origin along +z, `degrees` wide, one unit long.
std::shared_ptr<const Mesh> Fan(float degrees) {
    std::vector<Mesh::Vertex> v;
    std::vector<std::uint32_t> i;
    constexpr int kSlices = 24;
    // Half the angle in radians, as the fan opens equally to both sides of +z. For 90 degrees the
    // edges run from -45 to 45, in 24 slices of 3.75 degrees; edge(12) is straight ahead at (0, 0,
    // 1).
    const float half = degrees * 0.5f * std::numbers::pi_v<float> / 180;
    auto edge = [&](int k) {
        const float a = -half + 2 * half * static_cast<float>(k) / kSlices;
        return Vector3{std::sin(a), 0, std::cos(a)};
    };
    for (int k = 0; k < kSlices; ++k) Triangle(v, i, {}, edge(k), edge(k + 1));
    return Mesh::Create("ViewCone", std::move(v), std::move(i));
}

}  // namespace

void TrainingMapOverlay::Awake() {
    for (platform::GameObject* r : rings) rings_.push_back({r});
}

// Her cone is made once her tuning is final, the day's difficulty included.
void TrainingMapOverlay::Start() {
    if (platform::Alive(crone) && platform::Alive(cone)) {
        cone->GetComponent<platform::MeshRenderer>()->mesh = Fan(crone->detectionAngle);
        // The fan is one unit long, so the scale is her range in metres of the scene's own units;
        // its height is zero and needs no scaling.
        cone->transform().SetLocalScale({crone->detectionRange, 1, crone->detectionRange});
    }
    // Every other view of the house leaves the marks out.
    for (platform::Camera* camera : gameObject().scene().FindObjectsOfType<platform::Camera>(true))
        if (camera != mapCamera) camera->cullingMask &= ~(1 << overlayLayer);
}

void TrainingMapOverlay::OnEnable() {
    // The events are static and the handlers hold `this`, so OnDisable must drop the same three,
    // or a noise could reach an overlay that is gone.
    noise::SoundFloor::OnSoundPlayed.Subscribe(this, [this](Vector3 p) { OnNoise(p); });
    noise::SoundBell::OnBellSound.Subscribe(this, [this](Vector3 p) { OnNoise(p); });
    noise::ObjectSoundController::OnObjectFallenSound.Subscribe(this, [this](Vector3 p) { OnNoise(p); });
}

void TrainingMapOverlay::OnDisable() {
    noise::SoundFloor::OnSoundPlayed.Unsubscribe(this);
    noise::SoundBell::OnBellSound.Unsubscribe(this);
    noise::ObjectSoundController::OnObjectFallenSound.Unsubscribe(this);
}

void TrainingMapOverlay::OnNoise(Vector3 position) {
    if (rings_.empty()) return;
    // Takes the first unused ring, or else the one that has been out longest. With ages 0.2, 0.9
    // and 0.5 the second ring is moved to the new noise and its old mark is lost.
    Ring* oldest = &rings_.front();
    for (Ring& r : rings_) {
        if (r.age < 0) {
            oldest = &r;
            break;
        }
        if (r.age > oldest->age) oldest = &r;
    }
    oldest->at = position;
    oldest->age = 0;
    oldest->piece->SetActive(true);
}

void TrainingMapOverlay::PlaceFlat(platform::GameObject& piece, Vector3 at, float lift) {
    piece.transform().SetPosition(at + Vector3{0, lift, 0});
}

void TrainingMapOverlay::LateUpdate() {
    if (!platform::Alive(cone) || !platform::Alive(destination)) return;
    const bool present = platform::Alive(crone) && crone->gameObject().activeInHierarchy();
    if (cone->activeSelf() != present) cone->SetActive(present);
    const float dt = platform::Time::deltaTime();
    const float reach = present && crone->hearingRange > 0 ? crone->hearingRange : quietReach;
    // The rings come before the return below, so noises still spread and fade while she is away.
    for (Ring& r : rings_) {
        if (r.age < 0) continue;
        r.age += dt;
        if (r.age > ringSeconds) {
            r.age = -1;
            r.piece->SetActive(false);
            continue;
        }
        // It spreads out to its reach in the first part of its time and stays there.
        const float size = reach * std::min(1.0f, 0.3f + r.age / (ringSeconds * 0.5f));
        // With a reach of 4 and 1.5 seconds, a ring starts near 0.3 of its reach, is 2.8 wide in
        // radius at 0.3 s, and is full at 0.525 s.
        r.piece->transform().SetLocalScale({size, 1, size});
        PlaceFlat(*r.piece, r.at, kRingLift);
    }
    if (!present) return;
    const Vector3 her = crone->transform().position();
    PlaceFlat(*cone, her, kConeLift);
    Vector3 ahead = crone->transform().forward();
    // Flattened so that the cone stays level when she tilts. If nothing is left of the direction,
    // the cone keeps its last rotation, since a zero vector gives no heading.
    ahead.y = 0;
    if (ahead.sqrMagnitude() > 0) cone->transform().SetRotation(platform::Quaternion::LookRotation(ahead));

    trailTimer_ += dt;
    if (trailTimer_ >= trailInterval && !trail.empty()) {
        trailTimer_ = 0;
        platform::GameObject& dot = *trail[trailNext_];
        // The next dot is also the oldest one, so the trail covers the latest stretch of her walk:
        // 10 dots at half a second hold about 5 seconds.
        trailNext_ = (trailNext_ + 1) % static_cast<int>(trail.size());
        PlaceFlat(dot, her, kTrailLift);
        if (!dot.activeSelf()) dot.SetActive(true);
    }
    const platform::NavMeshAgent* agent = crone->agent;
    // An agent that is switched off or has no path has no destination worth marking, so it is
    // asked for one only when all three hold.
    const bool heading = agent && agent->enabled() && agent->hasPath();
    if (destination->activeSelf() != heading) destination->SetActive(heading);
    if (heading) PlaceFlat(*destination, agent->destination(), kTrailLift);
}

}  // namespace scenes
