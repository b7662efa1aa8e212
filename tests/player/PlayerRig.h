/*
 * Builds a small scene with a floor, an optional table and a controller-driven player carrying a
 * camera, then steps it frame by frame. The constructor hands Load the code that fills the scene
 * and keeps pointers to the player's parts; Run advances the engine, and the two counters read the
 * log those frames leave behind.
 */
#pragma once

#include <string>

#include "platform/physics/BoxCollider.h"
#include "platform/physics/CharacterController.h"
#include "player/PlayerMovement.h"
#include "scenes/Layers.h"
#include "support/SceneFixture.h"

// A floor, an optional low table, and a bare player body: the smallest world the controller walks in.
struct PlayerRig : test_support::SceneFixture {
    static constexpr float kDt = 1.0f / 30;

    platform::GameObject* body = nullptr;
    platform::GameObject* camera = nullptr;
    player::PlayerMovement* movement = nullptr;

    struct Options {
        platform::Vector3 start{0, 0, 0};
        bool table = false;  // a table top over (0, 0.95..1.0, 5)
        float floorY = 0;
    };

    explicit PlayerRig(Options o) {
        Load([this, o](platform::Scene& s) {
            auto& floor = s.CreateObject("Floor");
            // The floor box is one unit thick, so its centre sits half a unit down: with floorY 0
            // it spans -1 to 0 and the walking surface is at floorY.
            floor.transform().SetPosition({0, o.floorY - 0.5f, 0});
            floor.AddComponent<platform::BoxCollider>().SetSize({60, 1, 60});
            if (o.table) {
                auto& top = s.CreateObject("Table Top");
                top.SetLayer(scenes::Layers::Furniture);
                top.transform().SetPosition({0, 0.975f, 5});
                top.AddComponent<platform::BoxCollider>().SetSize({2, 0.05f, 2});
            }
            body = &s.CreateObject("Player");
            body->SetTag("Player");
            body->transform().SetPosition(o.start);
            auto& c = body->AddComponent<platform::CharacterController>();
            c.radius = 0.3f;
            c.height = 0.8f;  // crouch-sized from the start: the clips are not what these tests check
            // Half the height, so the capsule's foot is at the body's origin and `start` says
            // where the feet go.
            c.SetCenter({0, 0.4f, 0});
            camera = &platform::GameObject::Create("Main Camera", &body->transform());
            camera->SetTag("MainCamera");
            camera->transform().SetLocalPosition({0, 1.5f, 0});
            movement = &body->AddComponent<player::PlayerMovement>();
            movement->obstacleLayer = scenes::Layers::Mask(scenes::Layers::Furniture);
        });
    }

    template <class F>
    void Run(int frames, F&& feed, float dt = kDt) {
        for (int i = 0; i < frames; ++i) engine.RunFrame(dt, feed);
    }
    void Run(int frames, float dt = kDt) {
        Run(frames, [](platform::Input&) {}, dt);
    }
    int CountLog(const std::string& text) {
        int n = 0;
        // The comparison adds 1 for a line equal to the whole text; a line that merely contains it
        // does not count.
        for (const auto& line : engine.log().lines()) n += line.text == text;
        return n;
    }
    int Warnings() {
        int n = 0;
        // Everything above or beside Info counts, errors included.
        for (const auto& line : engine.log().lines()) n += line.level != platform::Log::Level::Info;
        return n;
    }
};
