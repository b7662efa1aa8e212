/*
 * Builds the boss, his music, the brick pile and the fight's screen controls, then ties them
 * together in one BossBattleSystem on the player. The helpers make the figure, the blood prefab
 * and the health bar; AddExtraBoss makes the rest and fills the fight's fields with pointers to
 * it. The returned struct is filled in before the check for a player, so its objects are there
 * even when no fight is set up.
 */
#include "scenes/ExtraBoss.h"

#include <cmath>

#include "content/meshes/Meshes.h"
#include "content/meshes/Models.h"
#include "content/sounds/Sounds.h"
#include "content/textures/Textures.h"
#include "extra/BossBattleSystem.h"
#include "platform/animation/Animation.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "scenes/ExtraLayout.h"
#include "scenes/ExtraWidgets.h"
#include "scenes/ExtraYard.h"
#include "scenes/Layers.h"

namespace scenes {

using content::Meshes;
using content::Models;
using platform::GameObject;
using platform::Material;
using platform::Vector3;

namespace {

// A hulking butcher: its own renderer is the body, so the flash of a hit shows on it.
GameObject& BossFigure(platform::Scene& scene) {
    const Material flesh{.color = {0.45f, 0.22f, 0.2f, 1}, .roughness = 0.9f};
    const Material apron{.color = {0.5f, 0.46f, 0.4f, 1}, .roughness = 1};
    const Material dark{.color = {0.08f, 0.06f, 0.06f, 1}, .roughness = 1};
    const Material eyes{.color = {1, 0.9f, 0.5f, 1}, .emission = {0.9f, 0.7f, 0.3f, 1}};
    GameObject& boss = scene.CreateObject("Boss");
    boss.SetLayer(Layers::Enemy);
    // The figure is placed by its middle, 1.3 above the spot on the ground.
    boss.transform().SetPosition(ExtraLayout::kBoss + Vector3{0, 1.3f, 0});
    boss.transform().SetEulerAngles({0, -120, 0});
    boss.transform().SetLocalScale({1.3f, 1.6f, 0.9f});
    boss.AddComponent<platform::MeshRenderer>(Meshes::Capsule(), flesh);
    boss.AddComponent<platform::BoxCollider>().SetSize({0.9f, 1.6f, 0.9f});
    // Positive z is the figure's front: the apron and the eyes are set forward along it, and the
    // yaw above turns the whole figure.
    Models::Part(boss, "Apron", Meshes::Box(), {0, -0.15f, 0.42f}, {0.7f, 0.7f, 0.05f}, apron);
    Models::Part(boss, "Head", Meshes::Sphere(), {0, 0.78f, 0.05f}, {0.4f, 0.3f, 0.45f}, flesh);
    Models::Part(boss, "Sack", Meshes::Sphere(), {0, 0.82f, 0}, {0.44f, 0.28f, 0.48f}, dark);
    for (float x : {-0.08f, 0.08f}) Models::Part(boss, "Eye", Meshes::Sphere(), {x, 0.8f, 0.22f}, {0.05f, 0.03f, 0.03f}, eyes);
    for (float x : {-0.55f, 0.55f}) Models::Part(boss, "Arm", Meshes::Capsule(), {x, 0, 0}, {0.22f, 0.45f, 0.22f}, flesh);
    return boss;
}

// Dark blood splashed over the ground where the boss fell.
const platform::Prefab& BloodSplash() {
    // Static, so the prefab is built once and the pointer the fight keeps to it stays valid after
    // this function returns.
    static const platform::Prefab splash{"BossBlood", [](GameObject& o) {
        const Material blood{.color = {0.35f, 0.02f, 0.02f, 1}, .roughness = 0.2f};
        // The heights answer the boss's own 1.3: a splash placed at his middle has its pool 0.02
        // above his ground spot and its drops 0.01 higher. Changing his height means changing
        // these too.
        Models::Part(o, "Pool", Meshes::Cylinder(), {0, -1.28f, 0}, {2.2f, 0.02f, 1.8f}, blood);
        for (int i = 0; i < 5; ++i) {
            // Steps of 1.25 radians put five drops at 0, 1.25, 2.5, 3.75 and 5, nearly even round
            // the full turn of 6.28. They lie on an oval of 1.4 by 1.2.
            const float a = 1.25f * static_cast<float>(i);
            Models::Part(o, "Drop", Meshes::Sphere(), {1.4f * std::cos(a), -1.27f, 1.2f * std::sin(a)},
                         {0.25f, 0.03f, 0.2f}, blood);
        }
    }};
    return splash;
}

platform::Slider& HealthBar(GameObject& canvas) {
    // Under the top's middle, which holds the pause button on the touch scheme (its lower edge 62 below the top).
    GameObject& bar = ExtraWidgets::Fixed(canvas, "BossHealthBar", {0.5f, 1}, {560, 26}, {0, -118});
    auto& back = bar.AddComponent<platform::Image>();
    back.color = {0.05f, 0.02f, 0.02f, 0.8f};
    // Neither the back nor the fill is a target for the pointer, so the bar doesn't take presses
    // meant for something else.
    back.raycastTarget = false;
    GameObject& fill = GameObject::Create("Fill", &bar.transform());
    fill.SetLayer(Layers::UI);
    auto& fillRect = fill.AddComponent<platform::RectTransform>();
    // Inset by 3 on each side, which leaves the dark back showing as a frame round the fill.
    fillRect.SetStretch(3, 3, 3, 3);
    auto& fillImage = fill.AddComponent<platform::Image>();
    fillImage.color = {0.65f, 0.05f, 0.04f, 1};
    fillImage.raycastTarget = false;
    // An anchor above 1 lies over the bar: 1.6 times its height of 26 is 41.6 from the bottom
    // edge, or 15.6 above the top one.
    GameObject& label = ExtraWidgets::Fixed(bar, "BossName", {0.5f, 1.6f}, {400, 36});
    ExtraWidgets::Caption(label, "屠夫 The Butcher", 26);
    auto& slider = bar.AddComponent<platform::Slider>();
    slider.fillRect = &fillRect;
    // For display only: the player cannot drag the boss's health.
    slider.interactable = false;
    return slider;
}

}  // namespace

ExtraBoss AddExtraBoss(platform::Scene& scene, const ExtraBossRefs& refs) {
    ExtraBoss out;
    GameObject& boss = BossFigure(scene);
    // The music switch works on the yard's music, the fight's end on the boss's piece within it: switching the
    // music back on after the fight leaves the piece silent.
    GameObject& yardMusic = scene.CreateObject("Yard Music");
    out.music = &yardMusic;
    GameObject& music = scene.CreateObject("BossMusic", &yardMusic.transform());
    // The source stands at the boss's spot and is fully spatial, so the drone comes from him and
    // not from everywhere in the yard.
    music.transform().SetPosition(ExtraLayout::kBoss);
    auto& musicSource = music.AddComponent<platform::AudioSource>();
    musicSource.clip = content::Sounds::Get("boss_drone");
    musicSource.loop = true;
    musicSource.bus = platform::AudioBus::Music;
    musicSource.spatialBlend = 1;
    musicSource.rolloffMode = platform::AudioRolloffMode::Linear;
    musicSource.maxDistance = 14;

    const Material brick{.color = {0.45f, 0.2f, 0.14f, 1}, .texture = content::Textures::PlasterTexture(),
                         .textureScale = {3, 2}, .roughness = 1};
    // A heap 2.2 wide, 1.6 high and 0.9 deep, ending 0.3 short of the yard's far end. The same
    // object goes two ways: to the fight below, and through the result to the exit door, which
    // lists it among its locks.
    GameObject& bricks = ExtraYard::Block(nullptr, "BrickPile", {-1.1f, 0, ExtraLayout::kYardLength - 1.2f},
                                          {1.1f, 1.6f, ExtraLayout::kYardLength - 0.3f}, brick, Layers::Furniture, false);
    out.brickPile = &bricks;

    GameObject& canvas = ExtraWidgets::Canvas("BossCanvas", 20);
    platform::Slider& slider = HealthBar(canvas);
    GameObject& hint = ExtraWidgets::Prompt(canvas, "AttackHint", {0.5f, 0.12f}, {340, 48}, "[鼠标左键] 挥剑 Swing");
    GameObject& button = ExtraWidgets::Fixed(canvas, "AttackButton", {0.78f, 0.2f}, {130, 130});
    auto& buttonImage = button.AddComponent<platform::Image>();
    buttonImage.color = {0.8f, 0.2f, 0.15f, 0.5f};
    ExtraWidgets::Caption(button, "砍", 40);
    // Both start hidden and are handed to the fight, along with the flag that tells it whether the
    // touch scheme is in use.
    hint.SetActive(false);
    button.SetActive(false);
    // The whole canvas, so hiding the attack controls hides the health bar, the hint and the
    // button together.
    out.attackControls = &canvas;

    // Without a player there is nothing to carry the fight: the boss, the music, the bricks and
    // the canvas stay, while the hint and the button remain hidden.
    if (!refs.player) return out;
    auto& fight = refs.player->AddComponent<extra::BossBattleSystem>();
    fight.swordObject = refs.sword;
    // The sword may be missing; the animation is then null as well and nothing is looked up on it.
    fight.swordAnimation = refs.sword ? refs.sword->GetComponent<platform::Animation>() : nullptr;
    // A child of the player, so the slash and hurt sounds move along with him.
    GameObject& voice = scene.CreateObject("Sword Sound", &refs.player->transform());
    fight.audioSource = &voice.AddComponent<platform::AudioSource>();
    fight.audioSource->playOnAwake = false;
    fight.slashSound = content::Sounds::Get("sword_slash");
    fight.hurtSound = content::Sounds::Get("boss_hurt");
    fight.attackUIPanel = &hint;
    fight.attackButton = &button;
    fight.useMobileControls = refs.touchControls;
    fight.bossHealthSlider = &slider;
    fight.bossEnemy = &boss;
    fight.bloodTemplate = &BloodSplash();
    // The inner piece, not the yard's music: the fight must not get hold of the object the pause
    // panel switches.
    fight.musicObject = &music;
    fight.healthBarObject = &slider.gameObject();
    fight.brickObject = &bricks;
    auto& click = button.AddComponent<platform::Button>();
    click.targetGraphic = &buttonImage;
    // The fight is a component on the player and not a local, so the captured reference still
    // holds after this function returns. It does rely on the component living as long as the
    // button can be pressed.
    click.onClick.Subscribe(&fight, [&fight] { fight.OnAttackButtonPressed(); });
    return out;
}

}  // namespace scenes
