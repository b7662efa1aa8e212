/*
 * Shared ground for the physics tests: it steps the engine by frames or by physics steps, builds
 * box objects and records contact messages. A test loads a scene with the static builders,
 * advances it with Run or Steps, then reads a ContactLog added to one of the objects.
 */
#pragma once

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/physics/BoxCollider.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "support/SceneFixture.h"
#include "platform/physics/internal/PhysicsWorld.h"

class PhysicsFixture : public ::testing::Test, public test_support::SceneFixture {
public:
    void Run(int frames, float fps = 50) { Frames(frames, 1.0f / fps); }
    // Runs frames until `count` physics steps have passed.
    void Steps(int count) {
        // The target counts on from the steps already run, so a frame that brings no step only
        // leads to another frame.
        auto target = engine.fixedStepCount() + count;
        while (engine.fixedStepCount() < target) engine.RunFrame(1.0f / 50);
    }

    static platform::BoxCollider& Box(platform::Scene& s, const std::string& name, platform::Vector3 pos,
                                      platform::Vector3 size, int layer = 0) {
        auto& o = s.CreateObject(name);
        o.transform().SetPosition(pos);
        o.SetLayer(layer);
        auto& box = o.AddComponent<platform::BoxCollider>();
        box.SetSize(size);
        return box;
    }
    // One unit thick and centred at y = -0.5, so the walking surface is at y = 0.
    static platform::BoxCollider& Floor(platform::Scene& s) { return Box(s, "Floor", {0, -0.5f, 0}, {40, 1, 40}); }
};

// Records every contact event its object hears, by kind and other object's name.
class ContactLog : public platform::Behaviour {
public:
    std::vector<std::string> events;
    std::vector<platform::ControllerColliderHit> hits;
    void OnTriggerEnter(platform::Collider& c) override { events.push_back("enter " + c.gameObject().name()); }
    void OnTriggerStay(platform::Collider& c) override { events.push_back("stay " + c.gameObject().name()); }
    void OnTriggerExit(platform::Collider& c) override { events.push_back("exit " + c.gameObject().name()); }
    void OnControllerColliderHit(const platform::ControllerColliderHit& h) override { hits.push_back(h); }
    int Count(const std::string& e) const {
        int n = 0;
        // The comparison adds 1 for each event whose whole text matches, so "enter Door" does not
        // count "enter Door2".
        for (const auto& x : events) n += x == e;
        return n;
    }
};
