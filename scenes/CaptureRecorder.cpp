/*
 * Feeds a rolling recording with poses, Crone's state and noises, and copies it aside when her
 * capture counter changes. Awake sizes the storage, the noise events write into the live recording
 * while the component is enabled, and Update adds the samples. Keep then works out the cause and
 * its time from the copy and her last clue, so later sampling does not disturb the kept capture.
 */
#include "scenes/CaptureRecorder.h"

#include <cmath>

#include "hunter/Crone_AI.h"
#include "noise/ObjectSoundController.h"
#include "noise/SoundBell.h"
#include "noise/SoundFloor.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "scenes/CaptureCaption.h"

namespace scenes {

namespace {

using Noise = hunter::CaptureClue::Noise;

// A missing or destroyed object yields a default pose, so the entries after it keep their index.
CaptureRecording::Pose PoseOf(const platform::Transform* t) {
    if (!t || !platform::Alive(&t->gameObject())) return {};
    return {t->position(), t->rotation()};
}

}  // namespace

// The door and prop lists must be complete by now, since the buffers take their sizes here and
// Record writes one entry per list item. With the defaults, 15 / 0.1 gives 150 steps, plus 32
// spare makes 182 samples.
void CaptureRecorder::Awake() {
    // Samples fall on a grid of the interval, one at most in each step of it; a change of her mind adds one,
    // so that a state she holds for less than a step is kept too, and the capture adds one.
    const int samples = static_cast<int>(std::ceil(keptSeconds / sampleInterval)) + 32;
    const int d = static_cast<int>(doors.size()), p = static_cast<int>(props.size());
    live_.Reserve(samples, d, p, keptNoises);
    last_.recording.Reserve(samples, d, p, keptNoises);
    doorPoses_.resize(d);
    propPoses_.resize(p);
}

void CaptureRecorder::OnEnable() {
    const void* me = this;
    // Builds one handler per noise kind. Each captures this component, so OnDisable has to remove
    // them under the same key.
    auto add = [this](Noise kind) {
        return [this, kind](platform::Vector3 at) { live_.AddNoise(platform::Time::time(), kind, at); };
    };
    noise::SoundFloor::OnSoundPlayed.Subscribe(me, add(Noise::Board));
    noise::SoundBell::OnBellSound.Subscribe(me, add(Noise::Bell));
    noise::ObjectSoundController::OnObjectFallenSound.Subscribe(me, add(Noise::FallenObject));
}

void CaptureRecorder::OnDisable() {
    noise::SoundFloor::OnSoundPlayed.Unsubscribe(this);
    noise::SoundBell::OnBellSound.Unsubscribe(this);
    noise::ObjectSoundController::OnObjectFallenSound.Unsubscribe(this);
}

void CaptureRecorder::Update() {
    const float now = platform::Time::time();
    // Compared with the last stored sample, so a change of state is recorded in the frame it is
    // noticed, between grid steps too.
    const bool newState = platform::Alive(crone) && live_.sampleCount() > 0 &&
                          live_.sample(live_.sampleCount() - 1).state != crone->currentState;
    const bool onGrid = now >= nextSample_;
    if (newState || onGrid) Record(now);
    if (onGrid) {
        // Stepping from the planned time, not from now, keeps late frames from shifting the grid:
        // due at 1.0 and reached at 1.03, the next is 1.1. Reached at 1.5, 1.1 is already past, so
        // the next is 1.6.
        nextSample_ += sampleInterval;
        if (nextSample_ <= now) nextSample_ = now + sampleInterval;  // after a stall, the grid starts again
    }
    // Comes after the regular sampling, so the copy includes this frame, and the check below
    // avoids storing the same moment twice.
    if (platform::Alive(crone) && crone->captureCount != capturesKept_) {
        capturesKept_ = crone->captureCount;
        if (!newState && !onGrid) Record(now);  // the moment itself ends the recording
        Keep(now);
    }
}

void CaptureRecorder::Record(float now) {
    for (std::size_t i = 0; i < doors.size(); ++i) doorPoses_[i] = PoseOf(doors[i]);
    for (std::size_t i = 0; i < props.size(); ++i) propPoses_[i] = PoseOf(props[i]);
    const bool her = platform::Alive(crone);
    live_.Add(now, PoseOf(player), her ? PoseOf(&crone->transform()) : CaptureRecording::Pose{},
              her ? crone->currentState : hunter::AIState::Patrolling, doorPoses_.data(), propPoses_.data());
    // Trims by age after each sample, because the spare room would otherwise let the recording
    // reach further back than keptSeconds.
    live_.DropBefore(now - keptSeconds);
}

// Needs a live crone, which Update has checked. The cause time falls back in order: the matching
// noise, the first chasing sample, then the capture itself.
void CaptureRecorder::Keep(float now) {
    last_.recording = live_;
    last_.time = now;
    const hunter::CaptureClue& clue = crone->lastCaptureClue;
    last_.cause = CaptureCaption::Describe(clue);
    last_.causeTime = -1;
    if (clue.noise != Noise::None) {
        const CaptureRecording& r = last_.recording;
        // Newest first, so when one spot sounded several times the latest counts. Noises are
        // dropped by number and not by age, so this time can lie before the first sample.
        for (int i = r.noiseCount() - 1; i >= 0 && last_.causeTime < 0; --i)
            if (r.noise(i).kind == clue.noise && platform::Vector3::Distance(r.noise(i).position, clue.noisePosition) < 0.01f)
                last_.causeTime = r.noise(i).time;
    }
    if (last_.causeTime < 0) last_.causeTime = last_.recording.FirstSightTime();
    if (last_.causeTime < 0) last_.causeTime = now;
}

}  // namespace scenes
