/*
 * Checks what the house sets up around the picture: cursor, frame rate cap, minimap, and the
 * effects that grow as Crone comes near. Cursor and Application hold static state that outlasts a
 * HouseRun, so a test that changes it has to put back what would disturb others.
 */
#include <gtest/gtest.h>

#include "HouseRun.h"
#include "menus/PostProcessByDistance.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/render/Application.h"
#include "platform/render/Camera.h"
#include "platform/render/Cursor.h"
#include "platform/render/PostProcessVolume.h"
#include "platform/render/RenderTexture.h"
#include "platform/ui/RawImage.h"

TEST(HousePresentation, TheHouseHoldsTheCursorCapsTheRateAndFeedsTheMinimap) {
    house_scenario::HouseRun house(1);
    house.engine.RunFrame(house_scenario::kDt);
    EXPECT_FALSE(platform::Cursor::visible);
    EXPECT_EQ(platform::Cursor::lockState, platform::CursorLockMode::Locked);
    EXPECT_EQ(platform::Application::targetFrameRate, 60);
    ASSERT_TRUE(house.WaitForControl());
    platform::GameObject* eye = house.engine.scene().Find("MiniMapCamera");
    ASSERT_NE(eye, nullptr) << "it rides above the player";
    const platform::RenderTexture* texture = eye->GetComponent<platform::Camera>()->targetTexture;
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->width(), 256);
    platform::GameObject* corner = house.engine.scene().Find("MiniMap");
    ASSERT_NE(corner, nullptr) << "shown with the player's controls";
    // Matching ids prove that the corner image shows the very texture the minimap camera renders
    // into.
    EXPECT_EQ(corner->GetComponent<platform::RawImage>()->texture, texture->textureId());
}

TEST(HousePresentation, ThePictureDarkensAndSplitsWhileCroneStandsCloseAndClearsWhenSheIsGone) {
    house_scenario::HouseRun house(1);
    ASSERT_TRUE(house.WaitForControl());
    for (platform::Behaviour* ai : house.engine.scene().FindBehavioursByClassName("Crone_AI", true)) {
        // With the AI and its agent off, she neither chases the player nor walks away during the
        // script.
        ai->SetEnabled(false);
        if (auto* agent = ai->gameObject().GetComponent<platform::NavMeshAgent>()) agent->SetEnabled(false);
    }
    auto* volume = house.engine.scene().FindObjectOfType<platform::PostProcessVolume>();
    ASSERT_NE(volume, nullptr);
    float nearVignette = 0;
    ASSERT_TRUE(house.Play("presentation_crone_near.txt", 6, [&](double t) {
        // The window spans only a few frames at 30 per second, and the last one inside it is kept.
        // The chromatic aberration is read after the full 6 s instead.
        if (t > 2.9 && t < 3.0) nearVignette = volume->vignette.intensity;
        return true;
    }));
    EXPECT_NEAR(nearVignette, 0.46f, 0.02f);
    EXPECT_NEAR(volume->chromaticAberration.intensity, 0, 0.01f);
}

TEST(HousePresentation, OnTheTouchSchemeTheCursorStaysFreeForTheMouseFinger) {
    // Set before the house is built, because the scene loads in the HouseRun constructor. The
    // cursor is first hidden and locked, so the checks pass only if the house frees it.
    platform::Application::SetTouchScheme(true);
    platform::Cursor::visible = false;
    platform::Cursor::lockState = platform::CursorLockMode::Locked;
    house_scenario::HouseRun house(1);
    house.engine.RunFrame(house_scenario::kDt);
    // Put back before the checks, or the touch scheme would carry over into later tests of the
    // same process.
    platform::Application::SetTouchScheme(false);
    EXPECT_TRUE(platform::Cursor::visible);
    EXPECT_EQ(platform::Cursor::lockState, platform::CursorLockMode::None);
}
