// A headless frame of the real house against its floor: the raw Bullet and
// Detour calls such a frame makes, done by hand on the same world. The floor
// is what no engine layer can go below; the ratio is what ours costs on top.
#include <btBulletDynamicsCommon.h>

#include <DetourCrowd.h>

#include <cmath>
#include <cstdio>

#include "Figures.h"
#include "hunter/Crone_AI.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Input.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/navigation/internal/NavigationSystem.h"
#include "platform/physics/internal/PhysicsWorld.h"
#include "player/PlayerMovement.h"
#include "scenes/Scenes.h"

namespace {

constexpr float kDt = 1.0f / 60;
constexpr int kFrames = 3000;
// What a house frame asks of the libraries, counted on the real house: about
// nine rays (three long ones of sight, six short ones for stairs, ground and
// doors), one controller move of two sweeps,
// 0.83 fixed steps (a 0.02 s step at 60 frames a second) and one crowd update.
constexpr int kRays = 9;
constexpr int kSweeps = 2;

}  // namespace

int main() {
    platform::Engine engine({.headless = true, .seed = 3});
    scenes::RegisterAll(engine.scenes());
    engine.LoadSceneNow(1);
    auto* crone = engine.scene().FindObjectOfType<hunter::Crone_AI>(true);
    auto* player = engine.scene().FindObjectOfType<player::PlayerMovement>(true);
    auto started = [&] { return crone && crone->isActiveAndEnabled() && player && player->isActiveAndEnabled(); };
    auto walk = [&](int) {
        engine.RunFrame(kDt, [](platform::Input& in) {
            in.SetAxisOverride("Vertical", 1.0f);
            in.SetAxisOverride("Mouse X", 1.0f);
        });
    };
    int frame = 0;
    for (; frame < 60 * 5 && started(); ++frame) walk(frame);
    for (; frame < 60 * 30 && !started(); ++frame) walk(frame);
    for (int i = 0; i < 60; ++i) walk(i);

    const bool active = started();
    const bench::Figures ours = bench::TimeEach(kFrames, walk);

    // The same world, reached past our layer.
    btDiscreteDynamicsWorld& world = platform::PhysicsWorld::Current().bullet();
    dtCrowd& crowd = *engine.System<platform::NavigationSystem>().crowd();
    btCapsuleShape capsule(0.3f, 1.1f);
    const btVector3 eye(4.0f, 4.1f, 9.0f);
    double fixedDebt = 0;
    const bench::Figures floor = bench::TimeEach(kFrames, [&](int i) {
        for (int r = 0; r < kRays; ++r) {
            const float a = 0.7f * static_cast<float>(i + r);
            const float reach = r < 3 ? 20.0f : 1.5f;
            const btVector3 to = eye + btVector3(std::cos(a) * reach, -0.05f * reach, std::sin(a) * reach);
            btCollisionWorld::ClosestRayResultCallback hit(eye, to);
            world.rayTest(eye, to, hit);
        }
        for (int s = 0; s < kSweeps; ++s) {
            const btTransform from(btQuaternion::getIdentity(), eye);
            const btTransform to(btQuaternion::getIdentity(), eye + btVector3(0.08f, s == 0 ? 0.0f : -0.1f, 0.05f));
            btCollisionWorld::ClosestConvexResultCallback hit(from.getOrigin(), to.getOrigin());
            world.convexSweepTest(&capsule, from, to, hit, 0);
        }
        for (fixedDebt += kDt; fixedDebt >= platform::Time::fixedDeltaTime(); fixedDebt -= platform::Time::fixedDeltaTime())
            world.stepSimulation(platform::Time::fixedDeltaTime(), 0);
        crowd.update(kDt, nullptr);
    });

    // Her round, a chase, a capture and the next day's wake-up: frames as the game has them.
    std::printf("headless house frames from the hand-over on, player walking, Crone %s, %d frames each:\n",
                active ? "on her round" : "NOT ACTIVE", kFrames);
    bench::PrintPair("house/floor", "ours (the whole engine frame)", ours, "floor (raw Bullet and Detour calls)", floor);
    std::printf("(target <= 2.5)\n");
    return 0;
}
