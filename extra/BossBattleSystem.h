#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Routine.h"

namespace platform {
class Animation;
class AudioClip;
class AudioSource;
class GameObject;
class Slider;
struct Prefab;
}  // namespace platform

namespace extra {

// The sword fight with the boss: while the sword is shown the player can
// swing it, and a swing within reach of the boss takes one point of health.
// At zero the boss vanishes in a splash of blood and its music, health bar
// and brick go with it.
class BossBattleSystem : public platform::Behaviour {
public:
    platform::GameObject* swordObject = nullptr;
    platform::Animation* swordAnimation = nullptr;
    platform::AudioSource* audioSource = nullptr;
    const platform::AudioClip* slashSound = nullptr;
    platform::GameObject* attackUIPanel = nullptr;
    platform::GameObject* attackButton = nullptr;
    bool useMobileControls = false;
    float bossMaxHealth = 20;
    float currentBossHealth = 0;
    platform::Slider* bossHealthSlider = nullptr;
    platform::GameObject* bossEnemy = nullptr;
    const platform::Prefab* bloodTemplate = nullptr;
    const platform::AudioClip* hurtSound = nullptr;
    platform::GameObject* musicObject = nullptr;
    platform::GameObject* healthBarObject = nullptr;
    platform::GameObject* brickObject = nullptr;
    float attackCooldown = 1;
    bool isAttackCooldown = false;
    bool isSwordVisible = false;
    bool isBossDefeated = false;

    // Bound to the on-screen attack button.
    void OnAttackButtonPressed();

    void ExposeFields(platform::FieldSink& sink) const override;

    static constexpr float ATTACK_RANGE = 4.5f;
    static constexpr float BLOOD_SECONDS = 2;
    static constexpr float FLASH_SECONDS = 0.1f;
    static constexpr const char* CHOP_CLIP = "砍";

protected:
    void Start() override;
    void Update() override;

private:
    void RefreshAttackControls();
    void PerformAttack();
    void Swing();
    void DefeatBoss();
    platform::Routine Cooldown();
    platform::Routine Flash();
    platform::Routine ClearBlood(platform::GameObject& blood);
};

}  // namespace extra
