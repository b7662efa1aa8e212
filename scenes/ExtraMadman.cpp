/*
 * Assembles the madman: a navigating body with an animated figure, a camera on his face, the
 * overlays of his strikes and his three main sound sources. MadEnemyAI is added once the figure
 * and screens exist and is given pointers to them, so it drives parts that are built here. At the
 * end the AI is disabled and the screens are switched off; the caller gets the AI back and has to
 * enable it to start the chase.
 */
#include "scenes/ExtraMadman.h"

#include "content/clips/MadmanClips.h"
#include "content/meshes/MadmanModel.h"
#include "content/sounds/Sounds.h"
#include "content/textures/BloodScreen.h"
#include "extra/MadEnemyAI.h"
#include "menus/FlashFade.h"
#include "platform/animation/Animation.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/render/Camera.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "scenes/ChaseMusicLayers.h"
#include "scenes/ExtraLayout.h"
#include "scenes/ExtraWidgets.h"
#include "scenes/Layers.h"

namespace scenes {

using platform::GameObject;

namespace {

// Common setup for his sounds: silent until played, fading in a straight line out to
// `maxDistance`. `spatial` is 1 for a sound placed in the world and 0 for one heard the same
// everywhere.
platform::AudioSource& Source(GameObject& owner, float spatial, float maxDistance) {
    auto& source = owner.AddComponent<platform::AudioSource>();
    source.playOnAwake = false;
    source.spatialBlend = spatial;
    source.rolloffMode = platform::AudioRolloffMode::Linear;
    source.maxDistance = maxDistance;
    return source;
}

}  // namespace

extra::MadEnemyAI& AddExtraMadman(platform::Scene& scene, const ExtraMadmanRefs& refs) {
    GameObject& madman = scene.CreateObject("Madman");
    madman.SetLayer(Layers::Enemy);
    madman.transform().SetPosition(ExtraLayout::kMadmanEntrance);
    madman.transform().SetEulerAngles({0, 20, 0});
    auto& agent = madman.AddComponent<platform::NavMeshAgent>();
    agent.radius = 0.35f;
    agent.height = 2;
    agent.angularSpeed = 360;

    GameObject& model = content::MadmanModel::Build(&madman.transform());
    // The clips play on the figure, a child of the madman, so they leave alone the outer object
    // that the agent moves.
    auto& animation = model.AddComponent<platform::Animation>();
    animation.AddClip(content::MadmanClips::Walk());
    animation.AddClip(content::MadmanClips::Attack());

    // The view of the execution: his face, from where the player stood.
    GameObject& attackView = scene.CreateObject("MadmanAttackView", &madman.transform());
    attackView.transform().SetLocalPosition({0.2f, 1.65f, 1.1f});
    // The camera stands 1.1 in front of him and 0.2 to the side, so it must turn back by more than
    // 180 degrees to face him: the offset's angle, atan(0.2 / 1.1), is about 10, which gives 190.
    // Move the position and this yaw has to follow.
    attackView.transform().SetLocalEulerAngles({8, 190, 0});
    auto& viewCamera = attackView.AddComponent<platform::Camera>();
    viewCamera.depth = 5;
    viewCamera.fieldOfView = 55;

    // Sort order 40 against the item canvas's 10 puts his screens above the pickup labels and
    // prompts.
    GameObject& canvas = ExtraWidgets::Canvas("MadmanCanvas", 40);
    platform::Image& blood = ExtraWidgets::FullScreen(canvas, "MadmanBloodScreen");
    blood.sprite = content::BloodScreen::Texture();
    blood.gameObject().AddComponent<platform::CanvasGroup>();
    blood.gameObject().AddComponent<menus::FlashFade>();
    platform::Image& blackout = ExtraWidgets::FullScreen(canvas, "MadmanBlackout");
    blackout.color = {0, 0, 0, 1};
    GameObject& gameOver = ExtraWidgets::Fixed(canvas, "MadmanGameOver", {0.5f, 0.5f}, {900, 200});
    platform::Text& text = ExtraWidgets::Caption(gameOver, "你被疯子杀死了\nThe madman got you", 48);
    text.color = {0.75f, 0.08f, 0.06f, 1};

    auto& ai = madman.AddComponent<extra::MadEnemyAI>();
    // A little slower than the player's run: he can be outrun, never shaken off.
    ai.chaseSpeed = 4.4f;
    ai.enemyAnimation = &animation;
    ai.attackViewObject = &attackView;
    ai.bloodScreenObject = &blood.gameObject();
    ai.blackoutObject = &blackout.gameObject();
    ai.gameOverObject = &gameOver;
    ai.uiObjectsToHide = refs.uiObjectsToHide;
    // With no player the AI's two player pointers keep their defaults.
    if (refs.player) {
        ai.playerTransform = &refs.player->transform();
        ai.playerBodyObject = refs.player;
    }
    // Roar and slash have a source each, so one need not cut off the other. The yard is 18 by 30,
    // about 35 corner to corner, so a range of 40 carries the roar across all of it, while the
    // slash fades out at 15.
    ai.roarAudioSource = &Source(madman, 1, 40);
    ai.roarAudioSource->clip = content::Sounds::Get("madman_roar");
    ai.slashAudioSource = &Source(madman, 1, 15);
    ai.slashAudioSource->clip = content::Sounds::Get("attack_swing_2");
    // In the player's head, not in the yard.
    GameObject& music = scene.CreateObject("MadmanChaseMusic", &madman.transform());
    ai.chaseMusicSource = &Source(music, 0, 500);
    ai.chaseMusicSource->clip = content::Sounds::Get("chase_theme");
    // Set before AddChaseMusicLayers, which is passed this volume as an argument.
    ai.chaseMusicSource->volume = 0.7f;
    ai.chaseMusicSource->bus = platform::AudioBus::Music;
    // He chases from his release to the end without pause: the tune builds up as the house's does.
    AddChaseMusicLayers(music, *ai.chaseMusicSource, ai.chaseMusicSource->volume, &ai,
                        refs.player ? &refs.player->transform() : nullptr);
    // Held until the cutscene lets him loose: a first frame before that would start his chase at once.
    ai.SetEnabled(false);
    // Hidden only after the AI has its pointers to them, so it can switch each one on when needed.
    for (GameObject* screen : {&attackView, &blood.gameObject(), &blackout.gameObject(), &gameOver}) screen->SetActive(false);
    return ai;
}

}  // namespace scenes
