/*
 * Follows the held item's shadow through one pickup, one step and one putting away. Each change is
 * made directly on the objects and followed by a single frame, since the shadow is brought up to
 * date as the engine runs and would otherwise be read stale.
 */
#include <gtest/gtest.h>

#include "HouseRun.h"
#include "platform/render/MeshRenderer.h"
#include "scenes/HeldItemShadow.h"

TEST(HouseHeldItemShadow, LiesOnTheFloorUnderTheHeldItemAndGoesWithIt) {
    house_scenario::HouseRun house(1);
    ASSERT_TRUE(house.WaitForControl());
    platform::Scene& scene = house.engine.scene();
    auto* caster = scene.FindObjectOfType<scenes::HeldItemShadow>(true);
    ASSERT_TRUE(caster);
    platform::GameObject* shadow = &caster->gameObject();
    platform::GameObject* hammer = nullptr;
    // Taken from the shadow's own list, so the test switches on an item that the shadow watches.
    for (platform::GameObject* item : caster->heldItems)
        if (item->name() == "Hammer") hammer = item;
    ASSERT_TRUE(hammer);
    auto* blob = shadow->GetComponent<platform::MeshRenderer>();
    house.engine.RunFrame(house_scenario::kDt);
    EXPECT_FALSE(blob->enabled()) << "empty hands cast nothing";

    hammer->SetActive(true);  // as a pickup puts it in the hand
    house.engine.RunFrame(house_scenario::kDt);
    ASSERT_TRUE(blob->enabled());
    const platform::Vector3 held = hammer->transform().position(), under = shadow->transform().position();
    EXPECT_NEAR(under.x, held.x, 1e-3f);
    EXPECT_NEAR(under.z, held.z, 1e-3f);
    // The body's height stands for the floor here, with 3 cm allowed for lifting the shadow clear
    // of it.
    EXPECT_NEAR(under.y, house.body->transform().position().y, 0.03f) << "on the floor, not at the hand";

    // A step carries the item, and its shadow follows.
    house.body->transform().SetPosition(house.body->transform().position() + platform::Vector3{0.5f, 0, 0});
    house.engine.RunFrame(house_scenario::kDt);
    // The body moved 0.5 along x, so more than 0.3 shows that the shadow left its old place; the
    // next two checks show that it arrived under the hammer.
    EXPECT_GT(platform::Vector3::Distance(shadow->transform().position(), under), 0.3f);
    EXPECT_NEAR(shadow->transform().position().x, hammer->transform().position().x, 1e-3f);
    EXPECT_NEAR(shadow->transform().position().z, hammer->transform().position().z, 1e-3f);

    hammer->SetActive(false);
    house.engine.RunFrame(house_scenario::kDt);
    EXPECT_FALSE(blob->enabled());
}
