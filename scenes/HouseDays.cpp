#include "scenes/HouseDays.h"

#include <string>

#include "content/sounds/Sounds.h"
#include "days/DayManager.h"
#include "days/WakeUpLanding.h"
#include "platform/animation/Animation.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "scenes/DayCardSprite.h"
#include "scenes/Difficulty.h"
#include "scenes/HouseDayCards.h"
#include "scenes/HouseLayout.h"
#include "scenes/Layers.h"

namespace scenes {

namespace {

using platform::Vector3;

platform::GameObject& FullScreen(platform::Scene& s, platform::GameObject& parent, const std::string& name) {
    auto& o = s.CreateObject(name, &parent.transform());
    o.AddComponent<platform::RectTransform>().SetStretch();
    return o;
}

// Lying in bed, sitting up, turning to get out at the side and standing up at the foot of the bed, where
// the player's own eyes are: the rig comes to rest exactly there two seconds before the clip ends, the
// moment the player takes over, and holds still to the end. Later days wake faster.
platform::AnimationClip WakeUp(const char* name, float length, Vector3 pillow, Vector3 bedside,
                               const HouseLayout::SpawnPoint& eye) {
    platform::AnimationClip clip(name, length);
    const float up = length - 2;
    const Vector3 sitting = pillow + Vector3{0, 0.35f, 0};
    const Vector3 standing = eye.position + Vector3{0, HouseLayout::kPlayerEyeHeight, 0};
    clip.Position("", 0, pillow);
    clip.Position("", up * 0.35f, sitting);
    clip.Position("", up * 0.7f, bedside);
    clip.Position("", up, standing);
    clip.Position("", length, standing);
    clip.EulerRotation("", 0, {-70, eye.yaw, 0});
    clip.EulerRotation("", up * 0.35f, {10, eye.yaw, 0});
    clip.EulerRotation("", up * 0.7f, {20, eye.yaw + 60, 0});
    clip.EulerRotation("", up, {0, eye.yaw, 0});
    clip.EulerRotation("", length, {0, eye.yaw, 0});
    return clip;
}

}  // namespace

void AddHouseDays(platform::Scene& scene, const HouseDaysRefs& refs) {
    auto& canvasObject = scene.CreateObject("DayCanvas");
    canvasObject.SetLayer(Layers::UI);
    canvasObject.AddComponent<platform::Canvas>().sortOrder = 50;

    auto& d = scene.CreateObject("DayManager").AddComponent<days::DayManager>();
    d.aiScriptName = "Crone_AI";

    // Drawn in order: the game-over panel under the blackout that fades away from it, the title cards
    // over the blackout they are shown on. The panel holds the game-over cinematic and its title.
    auto& panel = FullScreen(scene, canvasObject, "GameOverPanel");
    d.gameOverPanel = &panel;

    auto& blackout = FullScreen(scene, canvasObject, "Blackout");
    d.blackoutImage = &blackout.AddComponent<platform::Image>();
    d.blackoutImage->color = platform::Color::black();

    const Difficulty level = DifficultyLevels::Stored();
    d.maxDays = DifficultyLevels::Tuning(level).days;
    HouseDayCards::Lettering lettering{.days = d.maxDays};
    if (level != Difficulty::Normal) {
        d.difficultyName = DifficultyLevels::Name(level);
        lettering.level = "难度 " + d.difficultyName;
    }
    for (int day = 1; day <= d.maxDays; ++day) {
        auto& card = FullScreen(scene, canvasObject, "DayCard" + std::to_string(day));
        auto& image = card.AddComponent<platform::Image>();
        image.color = {1, 1, 1, 0};
        image.raycastTarget = false;
        card.SetActive(false);
        auto& painter = card.AddComponent<DayCardSprite>();
        painter.day = day;
        painter.lettering = lettering;
        painter.image = &image;
        d.dayImages.push_back(&image);
    }

    const auto& bed = HouseLayout::Beds()[0];
    auto& rig = scene.CreateObject("WakeUpCamera");
    rig.transform().SetPosition(bed.position + Vector3{0, 0.75f, 0});
    auto& camera = rig.AddComponent<platform::Camera>();
    // Under the player's camera while both are shown: the player sees through their own eyes from the
    // moment they take over.
    camera.depth = -1;
    auto& anim = rig.AddComponent<platform::Animation>();
    anim.playAutomatically = false;
    const Vector3 pillow = bed.position + Vector3{-0.75f, 0.75f, 0};
    const Vector3 bedside = bed.position + Vector3{0.4f, 1.2f, -0.85f};
    const auto spawn = HouseLayout::PlayerSpawn();
    anim.AddClip(WakeUp("PlayerInBed", 6.0f, pillow, bedside, spawn));
    anim.AddClip(WakeUp("PlayerInBed2", 5.0f, pillow, bedside, spawn));
    anim.AddClip(WakeUp("PlayerInBed3", 4.0f, pillow, bedside, spawn));
    d.wakeUpCamera = &rig;
    d.wakeUpCameraAnim = &anim;
    // The clips end on the eyes of a player fresh at the spawn point; a day that left them crouched or
    // looking down still lands on them.
    auto& landing = rig.AddComponent<days::WakeUpLanding>();
    landing.animation = &anim;
    landing.eye = refs.playerEye;

    auto& sounds = scene.CreateObject("DaySounds");
    d.dayAudioSource = &sounds.AddComponent<platform::AudioSource>();
    d.dayAudioSource->playOnAwake = false;
    d.dayAudioSource->clip = content::Sounds::Get("day_toll");
    d.dayAudioSource->volume = 0.8f;
    d.wakeUpAudioSource = &rig.AddComponent<platform::AudioSource>();
    d.wakeUpAudioSource->playOnAwake = false;
    d.wakeUpAudioSource->clip = content::Sounds::Get("wake_up");
    // The calm after a capture: under the blow that ended the day.
    d.wakeUpAudioSource->volume = 0.5f;

    auto& spawnPoint = scene.CreateObject("PlayerSpawnPoint");
    spawnPoint.transform().SetPosition(spawn.position);
    spawnPoint.transform().SetEulerAngles({0, spawn.yaw, 0});
    d.spawnPoint = &spawnPoint.transform();
    d.playerBody = refs.playerBody;
    d.playerMovementScript = refs.playerMovement;
    d.playerUIs = refs.playerUIs;
    d.enemyObjects = refs.enemies;
}

}  // namespace scenes
