/*
 * Plays a step sound when the player enters a floor's trigger, using audio sources drawn from one
 * pool that the floors share. A trigger hit leads to PlaySound, which borrows a source, parents it
 * to the floor, raises OnSoundPlayed with the position and starts a coroutine that returns the
 * source after the clip's length. Awake has to run first, since it builds the pool and looks up
 * the colliders.
 */
#include "noise/SoundFloor.h"

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/physics/Collider.h"

namespace noise {

namespace {

void MakePool() {
    SoundFloor::audioPool = std::make_unique<SoundFloor::ObjectPool<platform::AudioSource*>>(
        [] {
            auto& object = platform::GameObject::Create("StepSound");
            auto& source = object.AddComponent<platform::AudioSource>();
            source.spatialBlend = 1;
            source.dopplerLevel = 0;
            source.playOnAwake = false;
            return &source;
        },
        [](platform::AudioSource*& s) {
            if (platform::Alive(s)) s->gameObject().SetActive(true);
        },
        [](platform::AudioSource*& s) {
            if (platform::Alive(s)) s->gameObject().SetActive(false);
        },
        [](platform::AudioSource*& s) {
            if (platform::Alive(s)) s->gameObject().scene().Destroy(s->gameObject());
        },
        5);
}

}  // namespace

void SoundFloor::Awake() {
    ++liveFloors_;
    // The pool is static, so the first floor to wake builds it and later ones find it set.
    if (!audioPool) MakePool();
    floorCol = gameObject().GetComponent<platform::Collider>();
    if (floorCol) floorCol->SetTrigger(true);
    if (playerFootObject)
        footCol = playerFootObject->GetComponent<platform::Collider>();
    else
        platform::Log::Error("未指定玩家脚部!");
    if (!footCol) platform::Log::Error("脚部无碰撞器!");
}

void SoundFloor::OnDestroy() {
    // The free sources are objects of this scene; once its last floor is gone
    // (the scene is unloading) they must never be handed out again.
    if (--liveFloors_ == 0 && audioPool) audioPool->Forget();
}

void SoundFloor::OnTriggerEnter(platform::Collider& other) {
    // Either test is enough, so a floor whose footCol is null still reacts to objects tagged as
    // the player.
    const bool counts = other.gameObject().CompareTag("Player") || (footCol && &other == footCol);
    if (counts && stepSound) PlaySound();
}

platform::AudioSource* SoundFloor::TakeSource() {
    // A free source can have died with the floor it was left under; such
    // ones are dropped and the next is taken.
    for (;;) {
        platform::AudioSource* source = audioPool->Get();
        if (platform::Alive(source) && !source->gameObject().destroyed()) return source;
    }
}

// Needs stepSound to be set, because its length times the release; OnTriggerEnter checks that
// before calling.
void SoundFloor::PlaySound() {
    platform::AudioSource* source = TakeSource();
    auto& t = source->gameObject().transform();
    t.SetParent(&transform());
    // Set after parenting, so a reused source drops whatever offset it had under its previous
    // floor.
    t.SetPosition(transform().position());
    source->clip = stepSound;
    source->volume = volume;
    source->Play();
    if (OnSoundPlayed.HandlerCount() > 0) OnSoundPlayed.Raise(transform().position());
    StartCoroutine(ReleaseAfter(source, stepSound->length()));
}

platform::Routine SoundFloor::ReleaseAfter(platform::AudioSource* source, float seconds) {
    co_await platform::WaitForSeconds(seconds);
    audioPool->Release(source);
}

}  // namespace noise
