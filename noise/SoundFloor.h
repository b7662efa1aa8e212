#pragma once

#include <memory>

#include "noise/ObjectPool.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Event.h"
#include "platform/core/Vector3.h"

namespace platform {
class AudioClip;
class AudioSource;
class GameObject;
}  // namespace platform

namespace noise {

// A creaking floor volume: the player's foot entering it plays a creak from a
// pool shared by every floor and tells the hunter where it was.
class SoundFloor : public platform::Behaviour {
public:
    template <class T>
    using ObjectPool = noise::ObjectPool<T>;
    using Handler = platform::Event<platform::Vector3>::Handler;

    const platform::AudioClip* stepSound = nullptr;
    platform::GameObject* playerFootObject = nullptr;
    float volume = 1;
    // Made by the first floor and kept for the whole run.
    static inline std::unique_ptr<ObjectPool<platform::AudioSource*>> audioPool;
    platform::Collider* floorCol = nullptr;
    platform::Collider* footCol = nullptr;

    static inline platform::Event<platform::Vector3> OnSoundPlayed;

    void OnTriggerEnter(platform::Collider& other) override;
    void PlaySound();

    // Floors alive in the loaded scene (the pool's sources live only as long as they do).
    static int liveFloorCount() { return liveFloors_; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    platform::Routine ReleaseAfter(platform::AudioSource* source, float seconds);
    static platform::AudioSource* TakeSource();
    static inline int liveFloors_ = 0;
};

}  // namespace noise
