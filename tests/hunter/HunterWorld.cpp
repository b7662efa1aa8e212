/*
 * Builds the scene the hunter tests share and moves it forward in fixed steps. Objects are made in
 * a set order: floor, player, the test's extra objects, then the hunter, whose fields are filled
 * before tune gets the last word. The scene owns them all, and crone_ only points at the hunter
 * inside it.
 */
#include "HunterWorld.h"

#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"

using platform::Vector3;

platform::GameObject& AddBox(platform::Scene& s, const char* name, Vector3 centre, Vector3 size, int layer,
                             const char* tag) {
    auto& o = s.CreateObject(name);
    o.transform().SetPosition(centre);
    o.SetLayer(layer);
    o.SetTag(tag);
    auto& box = o.AddComponent<platform::BoxCollider>();
    box.SetSize(size);
    box.navigationGeometry = true;
    return o;
}

HunterWorld::HunterWorld(HunterSetup setup) {
    world_.Load([this, &setup](platform::Scene& s) {
        // The box is one high around y = -0.5, so the floor's surface lies at y = 0 and reaches 20
        // each way from the origin.
        AddBox(s, "Floor", {0, -0.5f, 0}, {40, 1, 40}, 0, setup.floorTag);
        if (setup.withPlayer) {
            auto& p = s.CreateObject("Player");
            p.SetTag("Player");
            p.SetLayer(3);
            p.transform().SetPosition(setup.playerAt);
            if (setup.playerCollider) {
                auto& capsule = p.AddComponent<platform::CapsuleCollider>();
                capsule.SetRadius(0.3f);
                capsule.SetHeight(1.8f);
            }
        }
        // The player already exists here, so a test can hang its own objects on it, while the
        // hunter does not and can only be reached through tune.
        if (setup.extra) setup.extra(s);

        auto& o = s.CreateObject("Crone");
        o.SetLayer(10);
        o.transform().SetPosition(setup.hunterAt);
        auto& agent = o.AddComponent<platform::NavMeshAgent>();
        agent.stoppingDistance = 0.3f;
        auto& eye = s.CreateObject("Eye", &o.transform());
        eye.transform().SetLocalPosition({0, setup.eyeHeight, 0});
        crone_ = &o.AddComponent<hunter::Crone_AI>();
        crone_->enemyEyeTransform = &eye.transform();
        for (std::size_t i = 0; i < setup.patrol.size(); ++i) {
            auto& point = s.CreateObject("Patrol " + std::to_string(i));
            point.transform().SetPosition(setup.patrol[i]);
            crone_->patrolPoints.push_back(&point.transform());
        }
        if (setup.tune) setup.tune(*crone_);
    });
}

bool HunterWorld::RunUntil(const std::function<bool()>& done, float seconds) {
    // The condition is tested before each frame and once more after the last, so one that already
    // holds costs no frame. The cast drops a partial frame, unlike Seconds, which rounds.
    for (int i = 0; i < static_cast<int>(seconds / kDt); ++i) {
        if (done()) return true;
        world_.engine.RunFrame(kDt);
    }
    return done();
}

void HunterWorld::PutPlayer(Vector3 at) { player().transform().SetPosition(at); }
