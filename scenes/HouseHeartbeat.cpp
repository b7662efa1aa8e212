#include "scenes/HouseHeartbeat.h"

#include <algorithm>

#include "content/sounds/Sounds.h"
#include "hunter/Crone_AI.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"

namespace scenes {

namespace {
constexpr float kHeardWithin = 12;
constexpr float kRacingWithin = 2;
constexpr float kChaseNearness = 0.35f;
constexpr float kRestingRate = 72;
constexpr float kRacingRate = 150;
}  // namespace

HouseHeartbeat::Pulse HouseHeartbeat::PulseFor(float distance, bool chasing) {
    float nearness = std::clamp((kHeardWithin - distance) / (kHeardWithin - kRacingWithin), 0.0f, 1.0f);
    if (chasing) nearness = std::max(nearness, kChaseNearness);
    if (nearness <= 0) return {kRestingRate, 0};
    // At its loudest still under a creaking board: the house's warnings must carry over it.
    return {kRestingRate + (kRacingRate - kRestingRate) * nearness, 0.12f + 0.28f * nearness};
}

void HouseHeartbeat::Update() {
    if (!source || !beat || !player || !platform::Alive(crone) || !crone->isActiveAndEnabled()) {
        sinceBeat_ = 0;
        return;
    }
    const float distance = platform::Vector3::Distance(crone->transform().position(), player->position());
    const Pulse pulse = PulseFor(distance, crone->currentState == hunter::AIState::ChasingPlayer);
    if (pulse.volume <= 0) {
        sinceBeat_ = 0;
        return;
    }
    // The first beat comes a beat after she is near, not on the very frame.
    sinceBeat_ += platform::Time::deltaTime();
    if (sinceBeat_ < 60 / pulse.beatsPerMinute) return;
    sinceBeat_ = 0;
    source->PlayOneShot(beat, pulse.volume);
}

void AddHouseHeartbeat(platform::Scene& scene, hunter::Crone_AI* crone, const platform::Transform* player) {
    platform::GameObject& o = scene.CreateObject("Heartbeat");
    // In the player's chest, not in the house.
    auto& source = o.AddComponent<platform::AudioSource>();
    source.spatialBlend = 0;
    source.playOnAwake = false;
    auto& heart = o.AddComponent<HouseHeartbeat>();
    heart.crone = crone;
    heart.player = player;
    heart.source = &source;
    heart.beat = content::Sounds::Get("heartbeat");
}

}  // namespace scenes
