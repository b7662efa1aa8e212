#include "scenes/HouseGameOver.h"

#include <string>

#include "content/clips/CroneClips.h"
#include "content/meshes/CroneModel.h"
#include "days/SceneSequenceManager.h"
#include "platform/animation/Animation.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/render/Camera.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace scenes {

namespace {

using platform::Vector3;

constexpr Vector3 kParkedAt{8.0f, 0, 3.0f};  // in the hall, facing the living room's doorway
constexpr float kParkedYaw = 270;

platform::GameObject& FullScreen(platform::Scene& s, platform::GameObject& parent, const std::string& name,
                                 platform::Color color) {
    auto& o = s.CreateObject(name, &parent.transform());
    o.AddComponent<platform::RectTransform>().SetStretch();
    o.AddComponent<platform::Image>().color = color;
    return o;
}

// In the day cards' colours: the title bone white, the words under it a worn red, light enough to read.
constexpr platform::Color kBone{0.86f, 0.8f, 0.7f, 1}, kWornRed{0.82f, 0.32f, 0.26f, 1};

void Caption(platform::Scene& s, platform::GameObject& parent, const std::string& text, int size, float y,
             platform::Color color) {
    auto& o = s.CreateObject(parent.name() + "Text", &parent.transform());
    o.AddComponent<platform::RectTransform>().SetFixed({0.5f, y}, {900, 140});
    auto& t = o.AddComponent<platform::Text>();
    t.text = text;
    t.fontSize = size;
    t.color = color;
    t.alignment = platform::TextAnchor::MiddleCenter;
    t.raycastTarget = false;
}

// Hidden until the cinematic shows it, so that it never draws over the game before.
platform::Camera& Shot(platform::Scene& s, const std::string& name, Vector3 at, Vector3 euler) {
    auto& o = s.CreateObject(name);
    o.transform().SetPosition(at);
    o.transform().SetEulerAngles(euler);
    auto& camera = o.AddComponent<platform::Camera>();
    camera.depth = 2;  // over the player's and the wake-up cameras
    camera.fieldOfView = 50;
    o.SetActive(false);
    return camera;
}

}  // namespace

void AddHouseGameOverCinematic(platform::Scene& scene, platform::GameObject& gameOverPanel,
                               platform::GameObject& crone) {
    auto& spot = scene.CreateObject("GameOverSpot");
    spot.transform().SetPosition(kParkedAt);
    spot.transform().SetEulerAngles({0, kParkedYaw, 0});

    // Drawn in order over the cinematic: the black cut, then the title that comes up on it.
    auto& black = FullScreen(scene, gameOverPanel, "CinematicBlack", platform::Color::clear());
    auto& title = FullScreen(scene, gameOverPanel, "GameOverTitle", {0.05f, 0.028f, 0.024f, 0.9f});
    // Pictures only: a press goes through them to the replay's button on the title.
    for (platform::GameObject* picture : {&black, &title}) picture->GetComponent<platform::Image>()->raycastTarget = false;
    Caption(scene, title, "游戏结束", 80, 0.6f, kBone);
    Caption(scene, title, "你没能逃出这座房子", 30, 0.48f, kWornRed);
    // What comes next, so the player is never left wondering whether to press something.
    Caption(scene, title, "片刻后回到主菜单", 24, 0.38f, kBone);

    auto& scare = scene.CreateObject("JumpScareCrone");
    scare.transform().SetPosition(kParkedAt + Vector3{-0.45f, 0, 0});
    scare.transform().SetEulerAngles({0, kParkedYaw, 0});
    auto& lunge = content::CroneModel::Build(&scare.transform()).AddComponent<platform::Animation>();
    lunge.AddClip(content::CroneClips::Attack());  // plays as soon as she is shown
    scare.SetActive(false);

    auto& m = gameOverPanel.AddComponent<days::SceneSequenceManager>();
    m.mainEnemy = &crone;
    m.mainEnemyScriptName = "Crone_AI";
    m.spawnPoint = &spot.transform();
    m.blackScreen = &black;
    m.camera1 = &Shot(scene, "GameOverCamera1", {3.2f, 1.7f, 3.1f}, {4, 90, 0});
    m.camera2 = &Shot(scene, "GameOverCamera2", {6.9f, 1.5f, 3.0f}, {-3, 90, 0});
    m.jumpScareEnemy = &scare;
    m.gameOverObject = &title;
    m.doorToHide = scene.Find("LivingRoomDoor");
    if (platform::Transform* model = crone.transform().Find("CroneModel")) {
        m.enemyModel = &model->gameObject();
        if (auto* animation = m.enemyModel->GetComponent<platform::Animation>())
            animation->AddClip(content::CroneClips::Idle(), "idle");
    }
}

}  // namespace scenes
