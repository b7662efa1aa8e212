/*
 * Builds the whole hunter in one pass and returns her object. The root carries the navigation
 * agent, the sound sources and the AI; below it hang the model, the floor patch and the empty
 * points from which sight and door checks start. The AI is then given pointers to these, to the
 * animation clips and to the sounds. Difficulty adjusts the AI's own starting figures, and markers
 * made from the house layout become her patrol and trap points.
 */
#include "scenes/HouseCrone.h"

#include <algorithm>
#include <string>

#include "content/clips/CroneClips.h"
#include "content/meshes/CroneModel.h"
#include "content/meshes/Meshes.h"
#include "content/textures/Textures.h"
#include "content/sounds/Sounds.h"
#include "hunter/Crone_AI.h"
#include "platform/animation/Animation.h"
#include "platform/animation/LookAtConstraint.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Scene.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/render/MeshRenderer.h"
#include "scenes/Difficulty.h"
#include "scenes/HouseLayout.h"
#include "scenes/Layers.h"

namespace scenes {

using platform::GameObject;
using platform::Vector3;

namespace {

// Each call adds a further source to the owner, so Crone ends up with four, each with its own
// reach. With linear rolloff a sound dies away towards maxDistance: her steps by 14 m, the detect
// source by 25 m.
platform::AudioSource& Voice3D(GameObject& owner, float maxDistance) {
    auto& source = owner.AddComponent<platform::AudioSource>();
    source.playOnAwake = false;
    source.spatialBlend = 1;
    source.rolloffMode = platform::AudioRolloffMode::Linear;
    source.maxDistance = maxDistance;
    return source;
}

// The object gets no parent, so patrol and trap points stay where they are put while Crone walks
// about.
GameObject& Marker(platform::Scene& scene, std::string name, Vector3 at, float yaw = 0) {
    GameObject& o = scene.CreateObject(std::move(name));
    o.transform().SetPosition(at);
    o.transform().SetEulerAngles({0, yaw, 0});
    return o;
}

}  // namespace

GameObject& AddHouseCrone(platform::Scene& scene, const HouseCroneRefs& refs) {
    const HouseLayout::SpawnPoint spawn = HouseLayout::HunterSpawn();
    GameObject& crone = Marker(scene, "Crone", spawn.position, spawn.yaw);
    crone.SetLayer(Layers::Enemy);

    auto& agent = crone.AddComponent<platform::NavMeshAgent>();
    agent.radius = 0.3f;
    agent.height = 1.9f;
    agent.stoppingDistance = 0.3f;
    agent.angularSpeed = 260;

    GameObject& model = content::CroneModel::Build(&crone.transform());
    // A soft dark patch on the floor under her: she stands in the room rather than floats in it.
    GameObject& shadow = GameObject::Create("CroneShadow", &crone.transform());
    // Lifted 1.5 cm, since a patch level with the floor would flicker against it.
    shadow.transform().SetLocalPosition({0, 0.015f, 0.12f});
    shadow.transform().SetLocalScale({0.95f, 1, 1.1f});
    shadow.AddComponent<platform::MeshRenderer>(
        content::Meshes::Plane(),
        platform::Material{.color = {0, 0, 0, 0.8f}, .texture = content::Textures::BlobTexture(), .roughness = 1});
    auto& animation = model.AddComponent<platform::Animation>();
    // The AI is handed the addresses of the clips that AddClip gives back, so what it refers to is
    // what this Animation holds.
    const platform::AnimationClip* walk = &animation.AddClip(content::CroneClips::Walk()).clip();
    const platform::AnimationClip* run = &animation.AddClip(content::CroneClips::Run()).clip();
    const platform::AnimationClip* idle = &animation.AddClip(content::CroneClips::Idle()).clip();
    const platform::AnimationClip* alert = &animation.AddClip(content::CroneClips::AlertIdle()).clip();
    const platform::AnimationClip* attack = &animation.AddClip(content::CroneClips::Attack()).clip();
    const platform::AnimationClip* lunge = &animation.AddClip(content::CroneClips::CrouchAttack()).clip();
    animation.clip = idle;

    // The head aims at whatever its one source names; she points it at the player during a chase.
    platform::Transform* head = model.transform().Find("Spine/Head");
    // A child of the head, 2 m in front, so this resting target moves with her.
    GameObject& lookRest = GameObject::Create("LookRest", head);
    lookRest.transform().SetLocalPosition({0, 0.1f, 2});
    // Relies on the model having a node at Spine/Head, so keep that path if the model's tree
    // changes.
    auto& look = head->gameObject().AddComponent<platform::LookAtConstraint>();
    look.sources.push_back({&lookRest.transform(), 1});

    GameObject& doorRay = GameObject::Create("DoorRay", &crone.transform());
    doorRay.transform().SetLocalPosition({0, 1.2f, 0.2f});

    auto& ai = crone.AddComponent<hunter::Crone_AI>();
    ai.enemyModel = &model.transform();
    ai.moveAnimation = walk;
    ai.runAnimation = run;
    ai.idleAnimation = idle;
    ai.alertIdleAnimation = alert;
    ai.attackAnimation = attack;
    ai.crouchAttackAnimation = lunge;
    ai.headLookAtConstraint = &look;
    // Sight starts at her eye height but inside her body's radius: the stooped
    // head's eyes reach past it, and standing against a wall she would look
    // through it with them.
    GameObject& sight = GameObject::Create("SightEyes", &crone.transform());
    const platform::Transform* eyes = model.transform().Find("Spine/Head/Eyes");
    // The height is measured once, in the pose the model is built in: with the root at y 3.0 and
    // the eyes at 4.6 it is 1.6. The point hangs from the root, so later head movement does not
    // shift it. A model without an Eyes node gets 1.75.
    sight.transform().SetLocalPosition({0, eyes ? eyes->position().y - crone.transform().position().y : 1.75f, 0.1f});
    ai.enemyEyeTransform = &sight.transform();
    ai.doorRayOrigin = &doorRay;
    // A bit mask of layers, not a layer number.
    ai.doorLayer = Layers::Mask(Layers::Doors);

    ai.footstepSource = &Voice3D(crone, 14);
    ai.voiceSource = &Voice3D(crone, 18);
    ai.attackAudioSource = &Voice3D(crone, 10);
    ai.detectSoundSource = &Voice3D(crone, 25);
    // Her murmurs and screams are a voice; her steps are among the house's sounds.
    for (platform::AudioSource* voice : {ai.voiceSource, ai.attackAudioSource, ai.detectSoundSource})
        voice->bus = platform::AudioBus::Voices;
    // Shares the attack source, so it is on the voices bus without being named in the loop above.
    ai.crouchAttackAudioSource = ai.attackAudioSource;
    for (const char* name : {"hunter_step_1", "hunter_step_2", "hunter_step_3"})
        ai.footstepClips.push_back(content::Sounds::Get(name));
    for (const char* name : {"hunter_murmur_1", "hunter_murmur_2", "hunter_murmur_3"})
        ai.voiceClips.push_back(content::Sounds::Get(name));
    ai.detectPlayerSound = content::Sounds::Get("detect_shriek");
    ai.attackSound1 = content::Sounds::Get("attack_swing_1");
    ai.attackSound2 = content::Sounds::Get("attack_swing_2");
    ai.hitSound = content::Sounds::Get("attack_hit");
    ai.crouchAttackSound = content::Sounds::Get("attack_swing_2");

    // Sight and speed are multiplied into the AI's defaults, so this must run just once for each
    // Crone; a second pass would scale them again. The hearing range is replaced outright.
    const DifficultyTuning& level = DifficultyLevels::Tuning(DifficultyLevels::Stored());
    ai.detectionRange *= level.sightRange;
    // The cap keeps the widened angle below a full circle: 300 degrees scaled by 1.5 would be 450
    // and becomes 359.
    ai.detectionAngle = std::min(ai.detectionAngle * level.sightAngle, 359.0f);
    ai.hearingRange = level.hearingRange;
    ai.moveSpeed *= level.speed;
    ai.chaseSpeed *= level.speed;

    // Her round: the house's suggestions on both floors, and the middle of the main stairs.
    int index = 0;
    // Appends in call order and numbers the names from the shared index.
    auto addPatrol = [&](Vector3 at) {
        ai.patrolPoints.push_back(&Marker(scene, "CronePatrol " + std::to_string(index++), at).transform());
    };
    for (const Vector3& at : HouseLayout::PatrolPoints()) addPatrol(at);
    const HouseLayout::Staircase& stairs = HouseLayout::MainStaircase();
    // Halfway between the two ends in height as well: from y 0 to y 3 the point is at 1.5. It goes
    // in after the layout's own points.
    addPatrol((stairs.bottom + stairs.top) * 0.5f);

    // Traps go just inside inner doorways, where a hurried player steps without looking.
    index = 0;
    for (const HouseLayout::Doorway& door : HouseLayout::Doorways()) {
        // Only roomB is tested, so the layout has to name the outdoors on that side of a doorway.
        if (door.roomB == "Outside") continue;
        // The normal picks the side: a centre at (4, 0, 2) with normal (0, 0, 1) gives (4, 0,
        // 2.8).
        const Vector3 at = door.centre + door.normal * 0.8f;
        ai.trapSpawnPoints.push_back(&Marker(scene, "CroneTrapPoint " + std::to_string(index++), at).transform());
    }
    // Passed on unchecked: an empty list or a null pointer reaches the AI as it is.
    ai.trapTemplate = refs.trapTemplate;
    ai.uiObjectsToHide = refs.uiObjectsToHide;
    ai.attackScreenEffect = refs.attackScreenEffect;
    return crone;
}

}  // namespace scenes
