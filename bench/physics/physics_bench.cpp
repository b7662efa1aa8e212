// Rays and controller moves in a house-sized world of about 200 static boxes,
// beside the same work done on raw Bullet.
#include <btBulletDynamicsCommon.h>

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/Random.h"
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

void BM_RaycastOurs(benchmark::State& state) {
    Engine engine({.headless = true, .seed = 1});
    engine.scenes().Register(0, "House", BuildHouse);
    engine.LoadSceneNow(0);
    Rays rays;
    std::size_t i = 0, hits = 0;
    for (auto _ : state) {
        const auto& [o, d] = rays.list[i++ & 255];
        RaycastHit hit;
        hits += Physics::Raycast(o, d, hit, 20);
        benchmark::DoNotOptimize(hit);
    }
    benchmark::DoNotOptimize(hits);
}
BENCHMARK(BM_RaycastOurs);

// The same boxes in a bare Bullet collision world, for the raw figures.
struct RawHouse {
    btDefaultCollisionConfiguration config;
    btCollisionDispatcher dispatcher{&config};
    btDbvtBroadphase broadphase;
    btCollisionWorld world{&dispatcher, &broadphase, &config};
    std::vector<std::unique_ptr<btBoxShape>> shapes;
    std::vector<std::unique_ptr<btCollisionObject>> objects;

    RawHouse() {
        for (const BoxSpec& b : House()) {
            shapes.push_back(std::make_unique<btBoxShape>(btVector3(b.size.x, b.size.y, b.size.z) * 0.5f));
            objects.push_back(std::make_unique<btCollisionObject>());
            objects.back()->setCollisionShape(shapes.back().get());
            objects.back()->getWorldTransform().setOrigin({b.position.x, b.position.y, b.position.z});
            world.addCollisionObject(objects.back().get());
        }
        world.updateAabbs();
    }
    ~RawHouse() {
        for (auto& o : objects) world.removeCollisionObject(o.get());
    }
};

void BM_RaycastRawBullet(benchmark::State& state) {
    RawHouse raw;
    btCollisionWorld& world = raw.world;
    Rays rays;
    std::size_t i = 0, hits = 0;
    for (auto _ : state) {
        const auto& [o, d] = rays.list[i++ & 255];
        btVector3 from(o.x, o.y, o.z), to = from + btVector3(d.x, d.y, d.z) * 20;
        btCollisionWorld::ClosestRayResultCallback cb(from, to);
        world.rayTest(from, to, cb);
        hits += cb.hasHit();
        benchmark::DoNotOptimize(cb.m_hitPointWorld);
    }
    benchmark::DoNotOptimize(hits);
}
BENCHMARK(BM_RaycastRawBullet);

// One walking move and one ground-stick move, as the player makes each frame,
// counted as two moves.
void BM_ControllerMove(benchmark::State& state) {
    Engine engine({.headless = true, .seed = 1});
    CharacterController* cc = nullptr;
    engine.scenes().Register(0, "House", [&](Scene& s) {
        BuildHouse(s);
        auto& p = s.CreateObject("Player");
        p.transform().SetPosition({2.5f, 1.05f, 2.5f});
        cc = &p.AddComponent<CharacterController>();
        cc->radius = 0.4f;
    });
    engine.LoadSceneNow(0);
    float t = 0;
    for (auto _ : state) {
        t += 0.02f;
        Vector3 dir{std::sin(t), 0, std::cos(t * 0.7f)};
        cc->Move(dir * (5.3f / 60));
        cc->Move(Vector3::down() * (15.0f / 60));
    }
    state.SetItemsProcessed(state.iterations() * 2);
}
BENCHMARK(BM_ControllerMove);

void BM_RawCapsuleSweep(benchmark::State& state) {
    RawHouse raw;
    btCollisionWorld& world = raw.world;
    btCapsuleShape capsule(0.4f, 1.2f);
    float t = 0;
    for (auto _ : state) {
        t += 0.02f;
        btTransform a(btQuaternion::getIdentity(), {2.5f, 1.05f, 2.5f});
        btTransform b(btQuaternion::getIdentity(), btVector3(2.5f, 1.05f, 2.5f) + btVector3(std::sin(t), 0, std::cos(t)) * 0.09f);
        btCollisionWorld::ClosestConvexResultCallback cb(a.getOrigin(), b.getOrigin());
        world.convexSweepTest(&capsule, a, b, cb);
        benchmark::DoNotOptimize(cb.m_closestHitFraction);
    }
}
BENCHMARK(BM_RawCapsuleSweep);

}  // namespace
