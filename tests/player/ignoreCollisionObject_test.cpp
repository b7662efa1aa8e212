/*
 * Walks a controller body against a thin solid sheet and checks on which side it ends. SheetWorld
 * builds the sheet with or without the pass-through behaviour and gives the body the tag under
 * test; Walk then moves the body and runs the engine in step, and z() tells how far it came.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/physics/BoxCollider.h"
#include "platform/physics/CharacterController.h"
#include "player/ignoreCollisionObject.h"
#include "scenes/Layers.h"
#include "support/SceneFixture.h"

namespace {

using platform::Vector3;

// A player body walking along +z into a thin sheet across z = 3, whose
// trigger reaches a unit in front of it.
struct SheetWorld : test_support::SceneFixture {
    platform::GameObject* body = nullptr;
    platform::GameObject* sheet = nullptr;

    SheetWorld(bool passThrough, const char* bodyTag) {
        Load([&](platform::Scene& s) {
            auto& floor = s.CreateObject("Floor");
            floor.transform().SetPosition({0, -0.5f, 0});
            floor.AddComponent<platform::BoxCollider>().SetSize({20, 1, 20});

            sheet = &s.CreateObject("Sheet");
            sheet->SetLayer(scenes::Layers::IgnoreRaycast);
            sheet->transform().SetPosition({0, 1.2f, 3});
            // This trigger must be added before the solid collider, because the test picks it out
            // as the first BoxCollider. It is 2 deep around z = 3, so it spans z 2 to 4, while the
            // solid sheet spans only 2.985 to 3.015.
            auto& reach = sheet->AddComponent<platform::BoxCollider>();
            reach.SetSize({3, 2.4f, 2});
            reach.SetTrigger(true);
            sheet->AddComponent<platform::BoxCollider>().SetSize({3, 2.4f, 0.03f});
            if (passThrough) sheet->AddComponent<player::ignoreCollisionObject>();

            body = &s.CreateObject("Body");
            body->SetTag(bodyTag);
            auto& c = body->AddComponent<platform::CharacterController>();
            c.radius = 0.3f;
            c.height = 1.7f;
            c.SetCenter({0, 0.85f, 0});
        });
    }

    // Two units a second for `seconds` along +z (along -z for negative seconds).
    void Walk(float seconds) {
        constexpr float dt = 1.0f / 60;
        const float step = seconds > 0 ? 2 * dt : -2 * dt;
        for (int i = 0; i < static_cast<int>(std::abs(seconds) / dt); ++i) {
            // The small downward part holds the body against the floor. Moving before the frame
            // lets that frame work with the new position.
            body->GetComponent<platform::CharacterController>()->Move({0, -0.1f, step});
            engine.RunFrame(dt, [](platform::Input&) {});
        }
    }
    float z() const { return body->transform().position().z; }
};

TEST(IgnoreCollisionObject, the_player_walks_through_the_sheet_and_stays_let_through) {
    SheetWorld w(true, "Player");
    w.Walk(3);
    // Three seconds unhindered cover about 6 units, well beyond the trigger's far side at z = 4;
    // the way back has to cross the sheet again.
    EXPECT_GT(w.z(), 4.5f);
    // With its reach switched off the sheet no longer hears the player, yet the way stays open.
    w.sheet->GetComponents<platform::BoxCollider>()[0]->SetEnabled(false);
    w.Walk(-3);
    EXPECT_LT(w.z(), 1.5f);
}

TEST(IgnoreCollisionObject, the_sheet_stops_what_it_does_not_let_through) {
    struct Case {
        const char* name;
        bool passThrough;
        const char* tag;
    };
    for (const Case& c : {Case{"no pass-through behaviour", false, "Player"},
                          Case{"a body not tagged Player", true, "Untagged"},
                          Case{"the tag compared exactly", true, "player"}}) {
        SCOPED_TRACE(c.name);
        SheetWorld w(c.passThrough, c.tag);
        w.Walk(3);
        // A body of radius 0.3 stopped at 2.985 has its centre near 2.69. The upper bound proves
        // it was held, the lower one that it did reach the sheet.
        EXPECT_LT(w.z(), 3 - 0.25f);
        EXPECT_GT(w.z(), 2.5f);
    }
}

}  // namespace
