/*
 * Plays the last capture back in a loop, moving ghosts for Crone and the player but the real doors
 * and props. Open saves the poses of those real objects, switches the replay's objects and cameras
 * on and shows the first moment. Update advances the clock, and Show derives everything visible
 * from that one time. Close puts the saved poses back, so every successful Open needs a Close to
 * restore the house.
 */
#include "scenes/CaptureReplay.h"

#include <algorithm>
#include <cstdio>

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/render/Camera.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "scenes/CaptureRecorder.h"

namespace scenes {

namespace {

// A destroyed object gets a default pose, which keeps the saved lists in step with the recorder's;
// Pose skips such an object on the way back.
CaptureRecording::Pose PoseOf(const platform::Transform* t) {
    if (!t || !platform::Alive(&t->gameObject())) return {};
    return {t->position(), t->rotation()};
}

void Activate(platform::GameObject* o, bool on) {
    if (platform::Alive(o)) o->SetActive(on);
}

}  // namespace

// Returns false when already open or when there is nothing to show; the callback passed in is then
// dropped without being called.
bool CaptureReplay::Open(std::function<void()> whenClosed) {
    if (open_ || !platform::Alive(recorder) || !recorder->hasCapture()) return false;
    open_ = true;
    whenClosed_ = std::move(whenClosed);
    // Must happen before the Show below, which already moves the real doors and props to their
    // recorded places.
    doorsBefore_.clear();
    for (platform::Transform* d : recorder->doors) doorsBefore_.push_back(PoseOf(d));
    propsBefore_.clear();
    for (platform::Transform* p : recorder->props) propsBefore_.push_back(PoseOf(p));
    for (platform::GameObject* o : {view, ghostCrone, ghostPlayer}) Activate(o, true);
    for (platform::Camera* c : {aboveCamera, eyeCamera})
        if (platform::Alive(c)) Activate(&c->gameObject(), true);
    // Her real model is hidden so that she is not seen twice, beside her own ghost.
    Activate(croneModel, false);
    const CaptureRecorder::Capture& capture = recorder->lastCapture();
    if (platform::Alive(causeText)) causeText->text = capture.cause;
    // Set once, since the cause does not move during playback; a cause older than the first sample
    // lands on the left end of the bar.
    if (platform::Alive(causeMark)) causeMark->anchoredPosition.x = BarX(capture.causeTime);
    time_ = capture.recording.startTime();
    Show(time_);
    return true;
}

void CaptureReplay::Close() {
    if (!open_) return;
    open_ = false;
    // Bounded by both lists, so an object added to the recorder since Open is left where it is.
    for (std::size_t i = 0; i < recorder->doors.size() && i < doorsBefore_.size(); ++i)
        Pose(*recorder->doors[i], doorsBefore_[i]);
    for (std::size_t i = 0; i < recorder->props.size() && i < propsBefore_.size(); ++i)
        Pose(*recorder->props[i], propsBefore_[i]);
    for (platform::GameObject* o : {view, ghostCrone, ghostPlayer}) Activate(o, false);
    for (platform::GameObject* o : noiseMarks) Activate(o, false);
    for (platform::Camera* c : {aboveCamera, eyeCamera})
        if (platform::Alive(c)) Activate(&c->gameObject(), false);
    Activate(croneModel, true);
    // Runs last, with open_ already false and the callback moved into a local, so the callback may
    // itself call Open and store a new one.
    if (auto done = std::move(whenClosed_)) done();
}

void CaptureReplay::Update() {
    if (!open_) return;
    const CaptureRecording& r = recorder->lastCapture().recording;
    // Unscaled time keeps the replay running while the game's time scale is zero.
    time_ += platform::Time::unscaledDeltaTime();
    // The clock runs past the end by holdAtEnd before it wraps, while the clamp below keeps the
    // last moment on view: with an end at 20 and a hold of 2, it stands still from 20 to 22.
    if (time_ > r.endTime() + holdAtEnd) time_ = r.startTime();
    Show(std::min(time_, r.endTime()));
}

void CaptureReplay::Pose(platform::Transform& t, const CaptureRecording::Pose& pose) {
    if (platform::Alive(&t.gameObject())) t.SetPositionAndRotation(pose.position, pose.rotation);
}

void CaptureReplay::ShowNoises(const CaptureRecording& r, float time) {
    std::size_t used = 0;
    // Newest first, so when more noises are current than there are marks, the older ones go
    // without.
    for (int n = r.noiseCount() - 1; n >= 0 && used < noiseMarks.size(); --n) {
        const CaptureRecording::Noise& noise = r.noise(n);
        const float age = time - noise.time;
        // A negative age means the noise has not happened yet at this point of the replay.
        if (age < 0 || age > noiseShowSeconds || !platform::Alive(noiseMarks[used])) continue;
        platform::GameObject& mark = *noiseMarks[used++];
        // The mark widens with age, from 0.3 for a fresh noise to 1.5 when its time is up.
        const float size = 0.3f + 1.2f * age / noiseShowSeconds;
        mark.transform().SetPosition(noise.position + platform::Vector3{0, 0.05f, 0});
        mark.transform().SetLocalScale({size, 0.02f, size});
        if (!mark.activeSelf()) mark.SetActive(true);
    }
    // Marks not used this time may still be on from an earlier moment, above all after the loop
    // jumps back.
    for (; used < noiseMarks.size(); ++used)
        if (platform::Alive(noiseMarks[used]) && noiseMarks[used]->activeSelf()) noiseMarks[used]->SetActive(false);
}

float CaptureReplay::BarX(float time) const {
    const CaptureRecording& r = recorder->lastCapture().recording;
    const float span = r.endTime() - r.startTime();
    // Maps the recording onto a bar centered on zero: for 10 to 20 s and a width of 400, time 10
    // gives -200, 15 gives 0 and 20 gives 200. A recording without length counts as its end, which
    // also avoids dividing by zero.
    const float f = span > 0 ? std::clamp((time - r.startTime()) / span, 0.0f, 1.0f) : 1.0f;
    return (f - 0.5f) * barWidth;
}

void CaptureReplay::Show(float time) {
    const CaptureRecorder::Capture& capture = recorder->lastCapture();
    const CaptureRecording& r = capture.recording;
    if (r.sampleCount() == 0) return;
    const int i = r.IndexAt(time);
    // At the last sample both indices are the same, the gap is zero and the blend stays on that
    // sample.
    const int j = std::min(i + 1, r.sampleCount() - 1);
    const float gap = r.sample(j).time - r.sample(i).time;
    // The clamp holds the first pose for a time before the recording: 10.025 between samples at
    // 10.0 and 10.1 gives a quarter of the way.
    const float t = gap > 0 ? std::clamp((time - r.sample(i).time) / gap, 0.0f, 1.0f) : 0.0f;
    const CaptureRecording::Pose player = CaptureRecording::Blend(r.sample(i).player, r.sample(j).player, t);
    const CaptureRecording::Pose crone = CaptureRecording::Blend(r.sample(i).crone, r.sample(j).crone, t);
    if (platform::Alive(ghostPlayer)) Pose(ghostPlayer->transform(), player);
    if (platform::Alive(ghostCrone)) Pose(ghostCrone->transform(), crone);
    // The count comes from the recording and the object from the recorder's list, so that list
    // must not shrink or change order after Awake.
    for (int d = 0; d < r.doorCount(); ++d)
        Pose(*recorder->doors[d], CaptureRecording::Blend(r.door(i, d), r.door(j, d), t));
    for (int p = 0; p < r.propCount(); ++p)
        Pose(*recorder->props[p], CaptureRecording::Blend(r.prop(i, p), r.prop(j, p), t));

    if (platform::Alive(aboveCamera)) {
        // Centered between the two, so the view from above follows both as they close in.
        const platform::Vector3 middle = (player.position + crone.position) * 0.5f;
        aboveCamera->transform().SetPositionAndRotation(middle + platform::Vector3{0, aboveHeight, 0},
                                                        platform::Quaternion::Euler(90, 0, 0));
    }
    if (platform::Alive(eyeCamera)) {
        // A little ahead of her face, so that her own head does not fill the view.
        const platform::Vector3 ahead = crone.rotation * platform::Vector3{0, 0, 0.35f};
        eyeCamera->transform().SetPositionAndRotation(crone.position + platform::Vector3{0, eyeHeight, 0} + ahead,
                                                      crone.rotation);
    }
    ShowNoises(r, time);
    if (platform::Alive(playhead)) playhead->anchoredPosition.x = BarX(time);
    if (platform::Alive(stateText)) {
        char line[96];
        // The state is taken from the earlier sample, as it cannot be blended. The figure is the
        // time left until the capture: at 17.5 with a capture at 20 it reads -2.5 s.
        std::snprintf(line, sizeof line, "%s   -%.1f s", hunter::AIStateName(r.sample(i).state),
                      std::max(capture.time - time, 0.0f));
        stateText->text = line;
    }
}

}  // namespace scenes
