#include "platform/animation/ClipPlayer.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Mathf.h"
#include "platform/core/Transform.h"

namespace platform {

AnimationState& ClipPlayer::Add(AnimationClip clip, std::string name) {
    auto state = std::make_unique<AnimationState>(std::move(clip), std::move(name));
    // Room for the bindings and the blend of every track now, so that starting and sampling a clip later
    // (a door swinging open for the first time) allocates nothing.
    state->bindings_.reserve(state->clip_.tracks().size());
    blends_.reserve(blends_.capacity() + state->clip_.tracks().size());
    for (auto& s : states_)
        if (s->name() == state->name()) return *(s = std::move(state));
    states_.push_back(std::move(state));
    return *states_.back();
}

AnimationState* ClipPlayer::Find(std::string_view name) const {
    for (const auto& s : states_)
        if (s->name() == name) return s.get();
    return nullptr;
}

// Tracks are bound when a clip starts, so children made after the clip was
// added are found, and the per-frame sampling does no path look-ups.
void ClipPlayer::Start(AnimationState& state, Transform& root) {
    if (state.enabled) return;
    state.enabled = true;
    state.bindings_.clear();
    for (const auto& track : state.clip_.tracks())
        state.bindings_.push_back(track.path.empty() ? &root : root.Find(track.path));
}

void ClipPlayer::Play(AnimationState& state, Transform& root) {
    for (auto& s : states_)
        if (s.get() != &state) Stop(*s);
    Start(state, root);
    state.weight = 1;
    state.fadeTarget_ = 1;
    state.fadeRate_ = 0;
}

void ClipPlayer::CrossFade(AnimationState& state, Transform& root, float fadeLength) {
    if (fadeLength <= 0) {
        Play(state, root);
        return;
    }
    // Callers ask for their clip every frame. Starting the fade afresh each
    // time would shrink every rate with the weights, and the clips fading out
    // would only ever approach zero and never stop.
    if (state.enabled && state.fadeTarget_ == 1) return;
    Start(state, root);
    for (auto& s : states_) {
        if (!s->enabled) continue;
        s->fadeTarget_ = s.get() == &state ? 1.0f : 0.0f;
        // Every weight reaches its target together, after fadeLength.
        s->fadeRate_ = std::abs(s->fadeTarget_ - s->weight) / fadeLength;
    }
}

void ClipPlayer::Stop(AnimationState& state) {
    state.enabled = false;
    state.time = 0;
    state.weight = 0;
    state.fadeRate_ = 0;
}

void ClipPlayer::StopAll() {
    for (auto& s : states_) Stop(*s);
}

bool ClipPlayer::AnyPlaying() const {
    return std::any_of(states_.begin(), states_.end(), [](const auto& s) { return s->enabled; });
}

void ClipPlayer::Advance(AnimationState& s, float deltaTime, float& sampleTime, bool& finished) const {
    if (s.fadeRate_ > 0) {
        s.weight = Mathf::MoveTowards(s.weight, s.fadeTarget_, s.fadeRate_ * deltaTime);
        if (s.weight == s.fadeTarget_) s.fadeRate_ = 0;
    }
    s.time += deltaTime * s.speed;
    float length = s.clip_.length;
    finished = false;
    switch (s.wrapMode) {
        case WrapMode::Loop:
            sampleTime = length > 0 ? Mathf::Repeat(s.time, length) : 0;
            break;
        case WrapMode::ClampForever:
            sampleTime = Mathf::Clamp(s.time, 0.0f, length);
            break;
        case WrapMode::Once:
            finished = s.speed >= 0 ? s.time >= length : s.time <= 0;
            sampleTime = Mathf::Clamp(s.time, 0.0f, length);
            break;
    }
    if (s.fadeTarget_ == 0 && s.weight == 0 && s.fadeRate_ == 0 && !finished) finished = true;
}

void ClipPlayer::Step(float deltaTime) {
    blends_.clear();
    auto blendFor = [this](Transform* t) -> Blend& {
        for (Blend& b : blends_)
            if (b.target == t) return b;
        blends_.push_back(Blend{t, {}, 0, {0, 0, 0, 0}, 0, {}, 0, true, 0});
        return blends_.back();
    };
    for (auto& state : states_) {
        AnimationState& s = *state;
        if (!s.enabled) continue;
        float t = 0;
        bool finished = false;
        Advance(s, deltaTime, t, finished);
        float w = s.weight;
        const auto& tracks = s.clip_.tracks();
        for (std::size_t i = 0; i < tracks.size() && w > 0; ++i) {
            Transform* target = s.bindings_[i];
            if (!target || target->gameObject().destroyed()) continue;
            const auto& track = tracks[i];
            Blend& b = blendFor(target);
            if (!track.position.empty()) {
                b.position += AnimationClip::Sample(track.position, t) * w;
                b.positionWeight += w;
            }
            if (!track.rotation.empty()) {
                Quaternion q = AnimationClip::Sample(track.rotation, t);
                // Keep the sum on one hemisphere so opposite signs don't cancel.
                if (Quaternion::Dot(q, b.rotation) < 0) q = {-q.x, -q.y, -q.z, -q.w};
                b.rotation = {b.rotation.x + q.x * w, b.rotation.y + q.y * w, b.rotation.z + q.z * w,
                              b.rotation.w + q.w * w};
                b.rotationWeight += w;
            }
            if (!track.scale.empty()) {
                b.scale += AnimationClip::Sample(track.scale, t) * w;
                b.scaleWeight += w;
            }
            if (!track.active.empty() && w > b.activeWeight) {
                b.active = AnimationClip::Sample(track.active, t);
                b.activeWeight = w;
            }
        }
        if (finished) Stop(s);
    }
    for (const Blend& b : blends_) {
        Transform& t = *b.target;
        if (b.positionWeight > 0) t.SetLocalPosition(b.position / b.positionWeight);
        if (b.rotationWeight > 0) t.SetLocalRotation(b.rotation.normalized());
        if (b.scaleWeight > 0) t.SetLocalScale(b.scale / b.scaleWeight);
        if (b.activeWeight > 0 && t.gameObject().activeSelf() != b.active) t.gameObject().SetActive(b.active);
    }
}

}  // namespace platform
