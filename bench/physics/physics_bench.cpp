// Rays and controller moves in a house-sized world of about 200 static boxes,
// beside the same work done on raw Bullet in the same world.
#include <btBulletDynamicsCommon.h>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

#include "Figures.h"
#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/Physics.h"
#include "platform/physics/internal/PhysicsWorld.h"

using namespace platform;

namespace {

struct BoxSpec {
    Vector3 position, size;
};

// A 30 x 10 x 20 house: floor, ceiling, walls on a grid and furniture.
std::vector<BoxSpec> House() {
    std::vector<BoxSpec> boxes;
    boxes.push_back({{15, -0.5f, 10}, {30, 1, 20}});
    boxes.push_back({{15, 10.5f, 10}, {30, 1, 20}});
    for (int i = 0; i <= 6; ++i) boxes.push_back({{i * 5.0f, 5, 10}, {0.2f, 10, 20}});
    for (int i = 0; i <= 4; ++i) boxes.push_back({{15, 5, i * 5.0f}, {30, 10, 0.2f}});
    std::uint32_t seed = 7;
    auto next = [&] {
        seed = seed * 1664525u + 1013904223u;
        return (seed >> 8) / 16777216.0f;
    };
    while (boxes.size() < 200)
        boxes.push_back({{next() * 30, next() * 2, next() * 20}, {0.3f + next(), 0.3f + next(), 0.3f + next()}});
    return boxes;
}

struct Rays {
    std::vector<std::pair<Vector3, Vector3>> list;
    Rays() {
        std::uint32_t seed = 3;
        auto next = [&] {
            seed = seed * 1664525u + 1013904223u;
            return (seed >> 8) / 16777216.0f;
        };
        for (int i = 0; i < 256; ++i)
            list.push_back({{1 + next() * 28, 1.6f, 1 + next() * 18}, Vector3{next() - 0.5f, -0.1f, next() - 0.5f}.normalized()});
    }
};

void BuildHouse(Scene& s) {
    for (const BoxSpec& b : House()) {
        auto& o = s.CreateObject("Box");
        o.transform().SetPosition(b.position);
        o.AddComponent<BoxCollider>().SetSize(b.size);
    }
}

constexpr int kSamples = 3000;
constexpr int kRaysPerSample = 10;
constexpr float kStepOffset = 0.3f;

// The walk a player makes each frame: the move itself, then the move that keeps the feet on the floor.
Vector3 Heading(int i) {
    const float t = 0.02f * static_cast<float>(i);
    return Vector3{std::sin(t), 0, std::cos(t * 0.7f)} * (5.3f / 60);
}

}  // namespace

int main() {
    Engine engine({.headless = true, .seed = 1});
    CharacterController* cc = nullptr;
    engine.scenes().Register(0, "House", [&](Scene& s) {
        BuildHouse(s);
        auto& p = s.CreateObject("Player");
        p.transform().SetPosition({2.5f, 1.05f, 2.5f});
        cc = &p.AddComponent<CharacterController>();
        cc->radius = 0.4f;
        cc->stepOffset = kStepOffset;
    });
    engine.LoadSceneNow(0);
    for (int i = 0; i < 10; ++i) engine.RunFrame(1.0f / 60);
    // Both sides ask the same stepped world: ours through the layer, raw straight to Bullet.
    btCollisionWorld& world = PhysicsWorld::Current().bullet();
    const Rays rays;

    const bench::Figures oursRays = bench::TimeEach(kSamples, [&](int i) {
        for (int r = 0; r < kRaysPerSample; ++r) {
            const auto& [o, d] = rays.list[(i * kRaysPerSample + r) & 255];
            RaycastHit hit;
            benchmark::DoNotOptimize(Physics::Raycast(o, d, hit, 20));
        }
    });
    const bench::Figures rawRays = bench::TimeEach(kSamples, [&](int i) {
        for (int r = 0; r < kRaysPerSample; ++r) {
            const auto& [o, d] = rays.list[(i * kRaysPerSample + r) & 255];
            const btVector3 from(o.x, o.y, o.z), to = from + btVector3(d.x, d.y, d.z) * 20;
            btCollisionWorld::ClosestRayResultCallback cb(from, to);
            world.rayTest(from, to, cb);
            benchmark::DoNotOptimize(cb.m_closestHitFraction);
        }
    });

    const bench::Figures oursMoves = bench::TimeEach(kSamples, [&](int i) {
        cc->Move(Heading(i));
        cc->Move(Vector3::down() * (15.0f / 60));
    });
    // What those two moves ask of Bullet when nothing is in the way: each first looks for overlaps, the walk
    // then rises by the step, goes and comes down again, and the second goes down.
    btCapsuleShape capsule(0.4f, cc->height - 0.8f);
    btCollisionObject self;
    self.setCollisionShape(&capsule);
    btVector3 p(2.5f, 1.05f, 2.5f);
    auto sweep = [&](const btVector3& motion) {
        const btTransform a(btQuaternion::getIdentity(), p), b(btQuaternion::getIdentity(), p + motion);
        btCollisionWorld::ClosestConvexResultCallback cb(a.getOrigin(), b.getOrigin());
        world.convexSweepTest(&capsule, a, b, cb, 0);
        p += motion * cb.m_closestHitFraction;
    };
    auto overlaps = [&] {
        self.setWorldTransform(btTransform(btQuaternion::getIdentity(), p));
        struct Deepest : btCollisionWorld::ContactResultCallback {
            float depth = 0;
            btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper*, int, int,
                                     const btCollisionObjectWrapper*, int, int) override {
                depth = std::max(depth, -cp.getDistance());
                return 0;
            }
        } cb;
        world.contactTest(&self, cb);
        benchmark::DoNotOptimize(cb.depth);
    };
    const bench::Figures rawMoves = bench::TimeEach(kSamples, [&](int i) {
        const Vector3 walk = Heading(i);
        overlaps();
        sweep({0, kStepOffset, 0});
        sweep({walk.x, 0, walk.z});
        sweep({0, -kStepOffset, 0});
        overlaps();
        sweep({0, -15.0f / 60, 0});
    });

    std::printf("a house of %zu boxes, %d samples each\n", House().size(), kSamples);
    bench::PrintPair("raycast/raw", "ours: 10 rays through Physics::Raycast", oursRays, "raw: the same 10 btCollisionWorld::rayTest",
                     rawRays);
    bench::PrintPair("controller/raw", "ours: a walk and a ground-stick move", oursMoves,
                     "raw: their overlap tests and sweeps", rawMoves);
    return 0;
}
