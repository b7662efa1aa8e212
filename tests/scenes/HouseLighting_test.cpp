#include <gtest/gtest.h>

#include <limits>

#include "HouseRun.h"
#include "platform/render/MeshRenderer.h"
#include "scenes/Layers.h"

namespace {

using platform::Vector3;

// Brightness baked into the upward face of `renderer` nearest to the floor point (x, z).
float FloorLightAt(const platform::MeshRenderer& renderer, float x, float z) {
    float best = std::numeric_limits<float>::max(), light = -1;
    for (const platform::Mesh::Vertex& v : renderer.mesh->vertices()) {
        if (v.normal.y < 0.9f) continue;
        const Vector3 at = renderer.transform().TransformPoint(v.position);
        const float d = (at.x - x) * (at.x - x) + (at.z - z) * (at.z - z);
        if (d < best) best = d, light = v.light.r + v.light.g + v.light.b;
    }
    return light;
}

}  // namespace

TEST(HouseLighting, WhatStandsStillCarriesItsLightAndWhatMovesIsLitLive) {
    house_scenario::HouseRun house(1);
    platform::Scene& scene = house.engine.scene();
    int fixed = 0, moving = 0;
    for (platform::MeshRenderer* r : scene.FindObjectsOfType<platform::MeshRenderer>(true)) {
        const int layer = r->gameObject().layer();
        if (layer == scenes::Layers::House && r->gameObject().name().starts_with("Wall")) {
            EXPECT_TRUE(r->mesh->baked()) << r->gameObject().name();
            ++fixed;
        }
        if (layer == scenes::Layers::Doors || layer == scenes::Layers::Props || layer == scenes::Layers::Items) {
            EXPECT_FALSE(r->mesh->baked()) << r->gameObject().name() << " moves, and its light with it";
            ++moving;
        }
    }
    EXPECT_GT(fixed, 20);
    EXPECT_GT(moving, 10);
    for (platform::MeshRenderer* r : scene.Find("Crone")->GetComponentsInChildren<platform::MeshRenderer>())
        EXPECT_FALSE(r->mesh->baked()) << r->gameObject().name();
}

TEST(HouseLighting, ALampLeavesAPoolOnTheFloorDarkerInTheCornersAndUnderTheTable) {
    house_scenario::HouseRun house(1);
    const auto* floor = house.engine.scene().Find("Ground Floor")->GetComponent<platform::MeshRenderer>();
    ASSERT_TRUE(floor && floor->mesh->baked());
    // The living room's lamp hangs over its table at (3, 3).
    const float open = FloorLightAt(*floor, 4.4f, 4.4f);
    const float corner = FloorLightAt(*floor, 5.9f, 0.1f);
    const float underTable = FloorLightAt(*floor, 3.2f, 2.8f);
    EXPECT_GT(open, 2 * corner);
    EXPECT_LT(underTable, 0.6f * open) << "the table top stands between the lamp and the floor";
    EXPECT_GT(corner, 0) << "the ambient still reaches the corner";
}

// The cold rim of light that picks a figure out of the dark is hers alone: nothing in the house has it but her
// figure (herself, and the copies of her that the replay, the scare and the carving show).
TEST(HouseLighting, OnlyCroneCarriesARimOfColdLight) {
    house_scenario::HouseRun house(3);
    platform::GameObject* crone = house.engine.scene().Find("Crone");
    ASSERT_NE(crone, nullptr);
    int hers = 0;
    for (const platform::MeshRenderer* r : house.engine.scene().FindObjectsOfType<platform::MeshRenderer>(true)) {
        bool onHer = false, onHerself = false;
        for (const platform::Transform* t = &r->transform(); t; t = t->parent()) {
            onHer = onHer || t->gameObject().name() == "CroneModel";
            onHerself = onHerself || t == &crone->transform();
        }
        if (r->material.rim > 0) {
            EXPECT_TRUE(onHer) << r->gameObject().name() << " has a rim of light";
        }
        hers += onHerself && r->material.rim > 0;
    }
    EXPECT_GT(hers, 10) << "her dress, apron, skin and hair all carry the rim";
}
