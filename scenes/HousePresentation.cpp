#include "scenes/HousePresentation.h"

#include "menus/CursorManager.h"
#include "menus/FPSManager.h"
#include "menus/Map.h"
#include "menus/PostProcessByDistance.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/render/Camera.h"
#include "platform/render/PostProcessVolume.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "scenes/Layers.h"

namespace scenes {

namespace {

// Just under the ceiling of the player's storey, so the map shows the rooms the player walks in, not the roof,
// and close enough to the floor for the house's fog to leave it clear.
constexpr float kMapCameraHeight = 2.85f;
constexpr float kMapSize = 200;  // on screen, canvas units

}  // namespace

void AddCursorAndFrameRate(platform::Scene& s, bool touchControls) {
    auto& canvasObject = s.CreateObject("FpsCanvas");
    canvasObject.SetLayer(Layers::UI);
    canvasObject.AddComponent<platform::Canvas>().sortOrder = 45;  // under the day cycle's black screens and cards
    auto& textObject = s.CreateObject("FpsText", &canvasObject.transform());
    textObject.AddComponent<platform::RectTransform>().SetFixed({0, 1}, {160, 28}, {88, -20});
    auto& text = textObject.AddComponent<platform::Text>();
    text.fontSize = 16;
    text.color = {0.7f, 0.7f, 0.65f, 0.8f};
    text.raycastTarget = false;

    auto& managers = s.CreateObject("PresentationManagers");
    // On the touch scheme the mouse stands in for a finger, so it must stay free.
    auto& cursor = managers.AddComponent<menus::CursorManager>();
    cursor.autoHideInGameScene = !touchControls;
    cursor.gameSceneIndices = {1, 2};
    managers.AddComponent<menus::FPSManager>().fpsText = &text;
}

namespace {

platform::GameObject& AddMiniMap(platform::Scene& s, platform::GameObject* playerBody) {
    auto& canvasObject = s.CreateObject("MiniMapCanvas");
    canvasObject.SetLayer(Layers::UI);
    canvasObject.AddComponent<platform::Canvas>().sortOrder = 4;
    const platform::Vector2 corner{-kMapSize / 2 - 16, -kMapSize / 2 - 16};
    auto& frame = s.CreateObject("MiniMapFrame", &canvasObject.transform());
    frame.AddComponent<platform::RectTransform>().SetFixed({1, 1}, {kMapSize + 8, kMapSize + 8}, corner);
    auto& frameImage = frame.AddComponent<platform::Image>();
    frameImage.color = {0.1f, 0.08f, 0.07f, 0.85f};
    frameImage.raycastTarget = false;
    auto& mapObject = s.CreateObject("MiniMap", &canvasObject.transform());
    mapObject.AddComponent<platform::RectTransform>().SetFixed({1, 1}, {kMapSize, kMapSize}, corner);
    auto& picture = mapObject.AddComponent<platform::RawImage>();
    picture.raycastTarget = false;
    // The map turns with the player, who always stands in its middle, looking up.
    auto& dot = s.CreateObject("MiniMapPlayer", &canvasObject.transform());
    dot.AddComponent<platform::RectTransform>().SetFixed({1, 1}, {8, 8}, corner);
    auto& dotImage = dot.AddComponent<platform::Image>();
    dotImage.color = {0.9f, 0.75f, 0.3f, 1};
    dotImage.raycastTarget = false;

    auto& eye = s.CreateObject("MiniMapCamera", playerBody ? &playerBody->transform() : nullptr);
    eye.transform().SetLocalPosition({0, kMapCameraHeight, 0});
    eye.transform().SetLocalEulerAngles({90, 0, 0});
    auto& camera = eye.AddComponent<platform::Camera>();
    camera.orthographic = true;
    camera.orthographicSize = 5;
    camera.nearClipPlane = 0.05f;
    camera.farClipPlane = kMapCameraHeight + 1.5f;
    camera.depth = -1;
    camera.backgroundColor = {0.02f, 0.02f, 0.025f, 1};
    camera.cullingMask = ~Layers::Mask(Layers::UI);

    // Beside the canvas, not on it: the day cycle hides the canvas before the first frame, and the camera must
    // have its texture from the start.
    auto& map = s.CreateObject("MiniMapFeed").AddComponent<menus::Map>();
    map.MiniMap = &picture;
    map.TargetCam = &camera;
    return canvasObject;
}

}  // namespace

platform::GameObject& AddHousePresentation(platform::Scene& scene, const HousePresentationRefs& refs) {
    AddCursorAndFrameRate(scene, refs.touchControls);
    scene.CreateObject("PostProcessVolume").AddComponent<platform::PostProcessVolume>();
    if (refs.playerCamera) refs.playerCamera->gameObject().AddComponent<menus::PostProcessByDistance>();
    return AddMiniMap(scene, refs.playerBody);
}

void AimHouseNearnessEffects(platform::Scene& scene, platform::Transform& crone) {
    if (auto* effects = scene.FindObjectOfType<menus::PostProcessByDistance>(true)) effects->targetEnemy = &crone;
}

}  // namespace scenes
