/*
 * Bakes lamp and ambient light into the meshes of the house's unmoving boxes. Bake gathers the
 * boxes and point lamps from the scene, and compares their numbers with those of the last bake to
 * see whether its meshes can be used again. Otherwise threads take objects one by one, and for
 * each surface point add dimmed ambient light to the light of the lamps in the same room, with
 * shadows tested by rays against world bounds. The new meshes are put in place once every thread
 * is done.
 */
#include "scenes/HouseLighting.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <future>
#include <memory>
#include <vector>

#include "content/meshes/BakedBox.h"
#include "content/meshes/Meshes.h"
#include "platform/core/Concurrency.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderSettings.h"
#include "scenes/HouseLayout.h"
#include "scenes/Layers.h"

namespace scenes {

namespace {

using platform::Color;
using platform::Vector3;

constexpr float kCell = 0.5f;         // size of the baked cells on every surface
constexpr float kOcclusionReach = 0.9f;
constexpr float kOcclusionDepth = 0.8f;  // how dark a fully closed-in corner gets
constexpr int kThreads = 4;
constexpr float kShadowLeft = 0.08f;     // of a lamp's light behind furniture

struct Box {
    Vector3 min, max;
};

// The colour is already multiplied by intensity. Rooms are compared by address, which works
// because the pointers lead into HouseLayout's one constant table.
struct Lamp {
    Vector3 position;
    Color colour;
    float range;
    const HouseLayout::Room* room;
    float shade;  // as Light::shade
    std::vector<int> near;  // the boxes within its reach
};

// Distance along the ray to the box, or `reach` when it misses within it. A start inside counts as a hit at 0.
float Hit(const Box& b, Vector3 from, Vector3 dir, float reach) {
    float t0 = 0, t1 = reach;
    const float o[3] = {from.x, from.y, from.z}, d[3] = {dir.x, dir.y, dir.z};
    const float lo[3] = {b.min.x, b.min.y, b.min.z}, hi[3] = {b.max.x, b.max.y, b.max.z};
    for (int a = 0; a < 3; ++a) {
        // A ray parallel to these planes would divide by nearly zero; it can only hit if it starts
        // between them.
        if (std::abs(d[a]) < 1e-6f) {
            if (o[a] < lo[a] || o[a] > hi[a]) return reach;
            continue;
        }
        float n = (lo[a] - o[a]) / d[a], f = (hi[a] - o[a]) / d[a];
        if (n > f) std::swap(n, f);
        t0 = std::max(t0, n);
        t1 = std::min(t1, f);
        if (t0 > t1) return reach;
    }
    return t0;
}

// Boxes that merely touch count as overlapping.
bool Overlaps(const Box& a, const Box& b) {
    return a.min.x <= b.max.x && b.min.x <= a.max.x && a.min.y <= b.max.y && b.min.y <= a.max.y &&
           a.min.z <= b.max.z && b.min.z <= a.max.z;
}

// The room whose air holds the point: no slack above a floor, so a ceiling belongs to the room below it.
const HouseLayout::Room* RoomOf(Vector3 p) {
    const HouseLayout::Room* best = nullptr;
    for (const HouseLayout::Room& r : HouseLayout::Rooms()) {
        if (!r.floor.Contains(p.x, p.z) || r.floorY > p.y + 0.05f) continue;
        if (!best || r.floorY > best->floorY) best = &r;
    }
    return best;
}

// As the lit shader fades a lamp: inverse square, eased to zero at its range.
float Falloff(float d2, float range) {
    // At range 4 and distance 2, q is 0.25, x is 0.9375 and the result 0.879 / 5 = 0.176. The 1
    // added to d2 keeps it finite at the lamp itself.
    const float q = d2 / (range * range);
    const float x = std::clamp(1 - q * q, 0.0f, 1.0f);
    return x * x / (1 + d2);
}

float SmoothStep(float from, float to, float x) {
    const float t = std::clamp((x - from) / (to - from), 0.0f, 1.0f);
    return t * t * (3 - 2 * t);
}

// A Rigidbody on the object or any ancestor may move it, which would leave baked light behind. The
// layer is read from the object alone.
bool IsStatic(const platform::GameObject& o) {
    for (const platform::Transform* t = &o.transform(); t; t = t->parent())
        if (t->gameObject().GetComponent<platform::Rigidbody>()) return false;
    return o.layer() == Layers::House || o.layer() == Layers::Furniture;
}

}  // namespace

void HouseLighting::Bake(platform::Scene& scene) {
    std::vector<platform::MeshRenderer*> targets;
    std::vector<Box> boxes;
    for (platform::MeshRenderer* r : scene.FindObjectsOfType<platform::MeshRenderer>(true)) {
        // What is skipped here neither receives baked light nor casts shadows. targets and boxes
        // grow together, so one index serves both.
        if (r->mesh != content::Meshes::Box() || !IsStatic(r->gameObject())) continue;
        const platform::Bounds b = r->worldBounds();
        targets.push_back(r);
        boxes.push_back({b.min(), b.max()});
    }
    std::vector<Lamp> lamps;
    for (platform::Light* l : scene.FindObjectsOfType<platform::Light>(true)) {
        if (l->type != platform::Light::Type::Point) continue;
        const Vector3 at = l->transform().position();
        // Clamping shade keeps the dimming in lightAt between 0.12 and 1.
        Lamp lamp{at, {l->color.r * l->intensity, l->color.g * l->intensity, l->color.b * l->intensity}, l->range,
                  RoomOf(at), std::clamp(l->shade, 0.0f, 1.0f), {}};
        const Box reach{at - Vector3::one() * l->range, at + Vector3::one() * l->range};
        for (int i = 0; i < static_cast<int>(boxes.size()); ++i)
            if (Overlaps(reach, boxes[i])) lamp.near.push_back(i);
        lamps.push_back(std::move(lamp));
    }
    const Color ambient = platform::RenderSettings::ambientLight;

    // The house comes back the same after every capture and every day: what was baked for it is kept and used
    // again while everything that went into it is unchanged, so a reload costs neither the time nor the memory.
    static std::vector<float> lastInputs;
    // Entry k belongs to target k of the bake that filled lastInputs. Both are used without a
    // lock, so only one Bake may run at a time.
    static std::vector<std::shared_ptr<const platform::Mesh>> lastBaked;
    std::vector<float> inputs{ambient.r, ambient.g, ambient.b};
    for (std::size_t k = 0; k < targets.size(); ++k) {
        // Turns are listed as well because a box can have equal bounds at different angles.
        const Vector3 turn = targets[k]->transform().eulerAngles();
        inputs.insert(inputs.end(), {boxes[k].min.x, boxes[k].min.y, boxes[k].min.z, boxes[k].max.x, boxes[k].max.y,
                                     boxes[k].max.z, turn.x, turn.y, turn.z});
    }
    for (const Lamp& l : lamps)
        inputs.insert(inputs.end(), {l.position.x, l.position.y, l.position.z, l.colour.r, l.colour.g, l.colour.b,
                                     l.range, l.shade});
    // The first call can't match, since inputs holds at least the ambient colour and lastInputs is
    // empty. Objects found in another order normally change the list too, and cause a new bake.
    if (inputs == lastInputs) {
        for (std::size_t k = 0; k < targets.size(); ++k) targets[k]->mesh = lastBaked[k];
        return;
    }

    // Every object is baked on its own from what is read above, so the work is shared out among threads.
    std::vector<std::shared_ptr<const platform::Mesh>> baked(targets.size());
    // Each index is handed out once, so no two threads write the same entry of baked and no lock
    // is needed.
    std::atomic<std::size_t> next{0};
    auto work = [&] {
        std::vector<int> near, close;
        for (std::size_t k; (k = next++) < targets.size();) {
            const int self = static_cast<int>(k);
            const Box grown{boxes[k].min - Vector3::one() * kOcclusionReach,
                            boxes[k].max + Vector3::one() * kOcclusionReach};
            near.clear();
            // The object itself is left out: a turned box's bounds reach past its faces, so its
            // own surface would start inside them and count as closed in.
            for (int i = 0; i < static_cast<int>(boxes.size()); ++i)
                if (i != self && Overlaps(grown, boxes[i])) near.push_back(i);

            // Sends five rays, one along the normal and four tilted 45 degrees from it, and
            // returns the share of ambient light left. A single hit at 0.45, half the reach, gives
            // 1 - 0.8 x 0.5 / 5 = 0.92; five hits at 0 give 0.2.
            auto occlusion = [&](Vector3 p, Vector3 n) {
                close.clear();
                const Box around{p - Vector3::one() * kOcclusionReach, p + Vector3::one() * kOcclusionReach};
                for (int i : near)
                    if (Overlaps(around, boxes[i])) close.push_back(i);
                if (close.empty()) return 1.0f;
                // The helper axis must not run along the normal, or the cross product would be
                // close to zero.
                const Vector3 side = std::abs(n.y) > 0.9f ? Vector3::right() : Vector3::up();
                const Vector3 t1 = Vector3::Cross(n, side).normalized(), t2 = Vector3::Cross(n, t1);
                const Vector3 dirs[5] = {n, (n + t1).normalized(), (n - t1).normalized(), (n + t2).normalized(),
                                         (n - t2).normalized()};
                const Vector3 from = p + n * 0.01f;
                float closed = 0;
                for (const Vector3& d : dirs) {
                    float t = kOcclusionReach;
                    // The nearest hit so far becomes the next reach, so a farther box or a miss
                    // leaves t as it is.
                    for (int i : close) t = std::min(t, Hit(boxes[i], from, d, t));
                    closed += 1 - t / kOcclusionReach;
                }
                return 1 - kOcclusionDepth * closed / 5;
            };
            auto lightAt = [&](Vector3 p, Vector3 n) {
                const float open = occlusion(p, n);
                Color c{ambient.r * open, ambient.g * open, ambient.b * open};
                // The step off the surface picks the room the face looks into. Outside every room,
                // only ambient light remains.
                const HouseLayout::Room* room = RoomOf(p + n * 0.05f);
                for (const Lamp& lamp : lamps) {
                    // Lamps light their own room only, even where a doorway stands open.
                    if (!room || lamp.room != room) continue;
                    const Vector3 d = lamp.position - p;
                    const float d2 = d.sqrMagnitude();
                    if (d2 >= lamp.range * lamp.range) continue;
                    const float distance = std::sqrt(d2);
                    const Vector3 l = d / distance;
                    const float facing = Vector3::Dot(n, l);
                    if (facing <= 0) continue;
                    const Vector3 from = p + n * 0.02f;
                    const Vector3 to = lamp.position;
                    const Box path{{std::min(from.x, to.x), std::min(from.y, to.y), std::min(from.z, to.z)},
                                   {std::max(from.x, to.x), std::max(from.y, to.y), std::max(from.z, to.z)}};
                    bool blocked = false;
                    // The bounds of the whole path weed out most boxes cheaply before the ray
                    // test. One hit is enough, as further ones don't darken the shadow more.
                    for (int i : lamp.near)
                        if (i != self && Overlaps(path, boxes[i]) && Hit(boxes[i], from, l, distance) < distance) {
                            blocked = true;
                            break;
                        }
                    // As the lit shader shades a lamp: the ceiling and the walls above it get only what the cloth
                    // lets through.
                    const float down = 1 + lamp.shade * (0.12f + 0.88f * SmoothStep(0.0f, 0.5f, l.y) - 1);
                    // Closed-in corners lose some lamp light too, but at most 0.4 of it, since
                    // open is never below 0.2.
                    const float k = facing * down * Falloff(d2, lamp.range) * (blocked ? kShadowLeft : 1) *
                                    (0.5f + 0.5f * open);
                    c = {c.r + lamp.colour.r * k, c.g + lamp.colour.g * k, c.b + lamp.colour.b * k};
                }
                return c;
            };
            const platform::MeshRenderer& r = *targets[k];
            baked[k] = content::BakedBox::Build(r.gameObject().name(), r.transform(), kCell, lightAt);
        }
    };
    // Declared after all that work refers to: if something throws, these futures are destroyed
    // first, and their destructors wait for the threads still using it.
    std::vector<std::future<void>> helpers;
    const int threads = platform::WorkRunsSideBySide() ? kThreads : 1;
    for (int i = 1; i < threads; ++i) helpers.push_back(std::async(std::launch::async, work));
    // The calling thread takes a share as well, so four threads need three helpers, and a single
    // one needs none.
    work();
    // Waits for each helper and passes on an exception it threw, before any mesh is replaced.
    for (auto& h : helpers) h.get();
    for (std::size_t k = 0; k < targets.size(); ++k) targets[k]->mesh = baked[k];
    // Moved only after the loop above has read baked, and together, so that the kept numbers match
    // the kept meshes.
    lastInputs = std::move(inputs);
    lastBaked = std::move(baked);
}

}  // namespace scenes
