/*
 * Checks how AudioSource plays, pauses, seeks, mixes its volumes and pans, by stepping an engine a
 * sixtieth of a second at a time, so that playing time is counted in frames and not by the clock.
 * Fixture builds a scene with a listener and a speaker; a test then drives the source and reads
 * the outcome from the source itself, from the record of plays or from the gains of its voice.
 * Gains are read after a further RunFrame, which brings them up to date with the change before it.
 * The last test also runs a windowed engine and waits in real time for a clip's samples.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <thread>

#include "platform/audio/Audio.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/internal/AudioSystem.h"
#include "platform/core/Time.h"
#include "support/SceneFixture.h"

namespace {

using platform::AudioClip;
using platform::AudioSource;
using platform::Vector3;

// Sixty of these steps make a second, so kSecond lasts 60 frames at pitch 1.
constexpr float kDt = 1.0f / 60;

// One second of silence at 100 samples a second is all the null device needs.
const AudioClip kSecond("second", 100, std::vector<float>(100, 0.0f));
// 25 samples at 100 a second last a quarter of a second, or 15 frames.
const AudioClip kBlip("blip", 100, std::vector<float>(25, 0.0f));

// The scene is built in the callback given to Load, which also fills in the two pointers. They
// point at components owned by the scene, not by the fixture.
struct Fixture : test_support::SceneFixture {
    AudioSource* source = nullptr;
    platform::Transform* ears = nullptr;
    explicit Fixture(std::function<void(AudioSource&)> setup = {}) {
        Load([this, setup](platform::Scene& s) {
            auto& camera = s.CreateObject("Camera");
            camera.AddComponent<platform::AudioListener>();
            ears = &camera.transform();
            auto& speaker = s.CreateObject("Speaker");
            // With the listener at the origin this makes a 3-4-5 triangle: the speaker is 5 units
            // away.
            speaker.transform().SetPosition({3, 0, 4});
            source = &speaker.AddComponent<AudioSource>();
            // Off before setup runs, so a test starts in silence unless its own setup turns it on
            // again.
            source->playOnAwake = false;
            // Calling an empty std::function throws, and the default argument is an empty one.
            if (setup) setup(*source);
        });
    }
    platform::AudioSystem& audio() { return engine.System<platform::AudioSystem>(); }
    // Frames until the source stops playing, -1 within `limit`.
    int FramesUntilSilent(int limit) {
        // The frame runs before the question is asked, so a source that is already silent gives 1
        // and not 0.
        for (int i = 1; i <= limit; ++i) {
            engine.RunFrame(kDt);
            if (!source->isPlaying()) return i;
        }
        return -1;
    }
};

TEST(AudioSourcePlayback, IsPlayingEndsAfterLengthOverPitchAndNeverWhenLooping) {
    // The expected count is 60 / pitch: 30 frames at pitch 2 and 120 at 0.5. The looping row has
    // -1, the answer FramesUntilSilent gives when the limit runs out; 300 frames are five times
    // the clip's length.
    struct Case {
        float pitch;
        bool loop;
        int frames;
    } cases[] = {{1, false, 60}, {2, false, 30}, {0.5f, false, 120}, {1, true, -1}};
    for (const Case& c : cases) {
        Fixture f;
        f.source->clip = &kSecond;
        f.source->pitch = c.pitch;
        f.source->loop = c.loop;
        f.source->Play();
        EXPECT_TRUE(f.source->isPlaying());
        int frames = f.FramesUntilSilent(300);
        if (c.frames < 0) {
            EXPECT_EQ(frames, -1);
        } else {
            // One frame of slack, because adding up float steps of 1/60 may put the end just
            // before or just after a frame.
            EXPECT_NEAR(frames, c.frames, 1) << "pitch " << c.pitch;
        }
    }
}

TEST(AudioSourcePlayback, NullDeviceRecordsClipPositionVolumeAndTime) {
    Fixture f;
    // Two frames move the game clock off zero; otherwise a play time that was never filled in
    // would match it.
    f.engine.RunFrame(kDt);
    f.engine.RunFrame(kDt);
    f.source->clip = &kSecond;
    f.source->volume = 0.4f;
    f.source->Play();
    f.source->PlayOneShot(&kBlip, 0.5f);
    AudioSource::PlayClipAtPoint(&kBlip, {7, 8, 9}, 0.9f);
    const auto& plays = f.audio().plays();
    // The indexes below follow the order of the three calls, and reading them needs all three
    // entries.
    ASSERT_EQ(plays.size(), 3u);
    EXPECT_EQ(plays[0].clip, "second");
    EXPECT_EQ(plays[0].position, (Vector3{3, 0, 4}));
    EXPECT_FLOAT_EQ(plays[0].volume, 0.4f);
    EXPECT_NEAR(plays[0].time, platform::Time::time(), 1e-6);
    EXPECT_GT(plays[0].time, 0);
    EXPECT_FALSE(plays[0].oneShot);
    EXPECT_FLOAT_EQ(plays[1].volume, 0.2f) << "one-shot volume is the source volume times the scale";
    EXPECT_TRUE(plays[1].oneShot);
    // A sound played at a point takes its place and volume from the call: neither the speaker's
    // position nor its 0.4 has a part in it.
    EXPECT_EQ(plays[2].position, (Vector3{7, 8, 9}));
    EXPECT_FLOAT_EQ(plays[2].volume, 0.9f);
}

TEST(AudioSourcePlayback, AHeadlessGameThatKeepsNoRecordStillPlaysEverySound) {
    platform::Engine engine({.headless = true, .keepSoundPlays = false});
    auto& audio = engine.System<platform::AudioSystem>();
    for (int i = 0; i < 3; ++i) AudioSource::PlayClipAtPoint(&kBlip, {}, 1);
    EXPECT_TRUE(audio.plays().empty());
    // The voices show that the sounds were started, which the empty record alone can't tell from
    // sounds that were dropped.
    EXPECT_EQ(audio.voiceCount(), 3u);
}

TEST(AudioSourcePlayback, OneShotDoesNotStopTheSourcesOwnClipButStopEndsBoth) {
    Fixture f;
    f.source->clip = &kSecond;
    f.source->Play();
    f.engine.RunFrame(kDt);
    f.source->PlayOneShot(&kBlip);
    f.source->PlayOneShot(&kBlip);
    EXPECT_TRUE(f.source->isPlaying());
    // One voice for the source's own clip and one for each one-shot: the same clip started twice
    // overlaps instead of restarting.
    EXPECT_EQ(f.audio().voiceCount(), 3u);
    // 20 frames outlast the 15 of the blips, while the clip of 60 is still under way.
    for (int i = 0; i < 20; ++i) f.engine.RunFrame(kDt);
    EXPECT_EQ(f.audio().voiceCount(), 1u) << "the one-shots ended on their own";
    EXPECT_TRUE(f.source->isPlaying());
    // The earlier one-shots have ended, so a new one is needed to show that Stop ends it along
    // with the clip.
    f.source->PlayOneShot(&kBlip);
    f.source->Stop();
    EXPECT_FALSE(f.source->isPlaying());
    EXPECT_EQ(f.audio().voiceCount(), 0u);
}

TEST(AudioSourcePlayback, PlayRestartsAndTimeCanBeReadAndSet) {
    Fixture f;
    f.source->clip = &kSecond;
    f.source->Play();
    for (int i = 0; i < 30; ++i) f.engine.RunFrame(kDt);
    EXPECT_NEAR(f.source->time(), 0.5f, 0.02f);
    f.source->SetTime(0.9f);
    // 0.9 of a one-second clip leaves 0.1 seconds, which is 6 frames.
    EXPECT_NEAR(f.FramesUntilSilent(60), 6, 1);
    f.source->SetTime(0.75f);  // stopped: where the next play starts
    f.source->Play();
    EXPECT_NEAR(f.source->time(), 0.75f, 1e-6f);
    // The place set while stopped serves one play. This second call restarts the clip from 0, not
    // from 0.75.
    f.source->Play();
    EXPECT_NEAR(f.source->time(), 0, 1e-6f);
}

TEST(AudioSourcePlayback, PauseHoldsTheClipAndUnPauseResumesIt) {
    Fixture f;
    f.source->clip = &kSecond;
    f.source->Play();
    for (int i = 0; i < 30; ++i) f.engine.RunFrame(kDt);
    f.source->Pause();
    EXPECT_FALSE(f.source->isPlaying());
    // Twice the clip's length: had its time run on while paused, it would be over, and not 30
    // frames from its end.
    for (int i = 0; i < 120; ++i) f.engine.RunFrame(kDt);
    f.source->UnPause();
    EXPECT_TRUE(f.source->isPlaying());
    EXPECT_NEAR(f.FramesUntilSilent(120), 30, 1);
}

TEST(AudioSourcePlayback, GamePauseHolds3DSoundsWhile2DSoundsGoOn) {
    Fixture f;
    f.source->clip = &kSecond;
    f.source->spatialBlend = 1;
    f.source->Play();
    auto& menu = f.engine.scene().CreateObject("Menu").AddComponent<AudioSource>();
    menu.clip = &kSecond;
    menu.Play();
    // Game time stands still from here, though RunFrame is still given full steps.
    platform::Time::SetTimeScale(0);
    // 90 frames are 1.5 seconds, longer than the menu's clip, so a sound that ignores the pause
    // has ended by then.
    for (int i = 0; i < 90; ++i) f.engine.RunFrame(kDt);
    EXPECT_TRUE(f.source->isPlaying());
    EXPECT_NEAR(f.source->time(), 0, 1e-6f);
    EXPECT_FALSE(menu.isPlaying()) << "a 2D sound runs on through the pause";
    platform::Time::SetTimeScale(1);
    // All 60 frames are still to come, as the 3D sound made no headway during the pause.
    EXPECT_NEAR(f.FramesUntilSilent(120), 60, 1);
}

TEST(AudioSourcePlayback, DisablingTheSourceOrLoadingASceneSilencesIt) {
    Fixture f;
    f.source->clip = &kSecond;
    f.source->Play();
    f.source->gameObject().SetActive(false);
    EXPECT_FALSE(f.source->isPlaying());
    f.source->gameObject().SetActive(true);
    f.source->Play();
    // This voice belongs to no source in the scene, so the load has to end it as well as the
    // speaker's.
    AudioSource::PlayClipAtPoint(&kSecond, {}, 1);
    EXPECT_EQ(f.audio().voiceCount(), 2u);
    f.engine.LoadSceneNow(0);
    EXPECT_EQ(f.audio().voiceCount(), 0u);
}

TEST(AudioSourcePlayback, PlayOnAwakeAndMissingClipsAreHandled) {
    Fixture f([](AudioSource& s) {
        s.playOnAwake = true;
        s.clip = &kSecond;
    });
    EXPECT_TRUE(f.source->isPlaying()) << "a scene source with a clip plays when the scene starts";
    auto& o = f.engine.scene().CreateObject("Radio");
    auto& radio = o.AddComponent<AudioSource>();
    radio.clip = &kSecond;
    // The clip was assigned after the component was added, so the object is switched off and on to
    // enable the source again with its clip in place.
    o.SetActive(false);
    o.SetActive(true);
    EXPECT_TRUE(radio.isPlaying()) << "play-on-awake starts the clip when enabled";
    // The source is playing at this point and has to end up silent; the other two calls must get
    // through a null clip without harm.
    f.source->clip = nullptr;
    f.source->Play();
    f.source->PlayOneShot(nullptr);
    AudioSource::PlayClipAtPoint(nullptr, {}, 1);
    EXPECT_FALSE(f.source->isPlaying());
}

TEST(AudioSourcePlayback, GainsFollowTheListenerAndTheRolloff) {
    Fixture f([](AudioSource& s) {
        s.spatialBlend = 1;
        s.rolloffMode = platform::AudioRolloffMode::Linear;
        s.minDistance = 1;
        s.maxDistance = 11;
    });
    f.source->clip = &kSecond;
    f.source->Play();
    f.engine.RunFrame(kDt);
    // Speaker at (3, 0, 4): 5 units away, to the listener's right.
    auto g = f.audio().VoiceGains(f.source->voice());
    // The linear curve gives (11 - 5) / (11 - 1) = 0.6 at 5 units, and the ear on the speaker's
    // side gets all of it.
    EXPECT_NEAR(g.right, 0.6f, 1e-4f);
    EXPECT_LT(g.left, g.right);
    f.ears->SetEulerAngles({0, 180, 0});  // turned round: now on the left
    f.engine.RunFrame(kDt);
    g = f.audio().VoiceGains(f.source->voice());
    EXPECT_GT(g.left, g.right);
    // The speaker is now 24 units away, more than twice the maxDistance of 11.
    f.ears->SetPosition({3, 0, -20});
    f.engine.RunFrame(kDt);
    g = f.audio().VoiceGains(f.source->voice());
    EXPECT_EQ(g.left + g.right, 0) << "beyond maxDistance a linear source is silent";
}

}  // namespace

TEST(AudioBuses, ASoundIsHeardAtItsVolumeTimesItsBusAndTheMasterAndMutedNotAtAll) {
    Fixture f([](AudioSource& s) {
        s.clip = &kSecond;
        s.loop = true;
        s.spatialBlend = 0;
        s.volume = 0.8f;
        s.bus = platform::AudioBus::Music;
    });
    platform::Audio::SetBusVolume(platform::AudioBus::Music, 0.5f);
    platform::Audio::SetBusVolume(platform::AudioBus::Effects, 0);  // another bus: no say over music
    platform::Audio::SetMasterVolume(0.5f);
    f.source->Play();
    AudioSource::PlayClipAtPoint(&kBlip, {}, 1, platform::AudioBus::Voices);
    ASSERT_EQ(f.audio().plays().size(), 2u);
    // The record holds the volume as heard: 0.8 * 0.5 * 0.5 = 0.2 for the music. The blip's own
    // bus was left alone, so just the master's half applies to it.
    EXPECT_FLOAT_EQ(f.audio().plays()[0].volume, 0.8f * 0.5f * 0.5f);
    EXPECT_FLOAT_EQ(f.audio().plays()[1].volume, 0.5f);
    f.engine.RunFrame(kDt);
    const auto gains = [&] { return f.audio().VoiceGains(f.source->voice()); };
    const float heard = gains().left;
    EXPECT_GT(heard, 0);

    // A playing loop follows a change in its next mixed block.
    platform::Audio::SetBusVolume(platform::AudioBus::Music, 1);
    f.engine.RunFrame(kDt);
    // The music bus went from 0.5 to 1 and nothing else changed, so the gain doubles.
    EXPECT_FLOAT_EQ(gains().left, heard * 2);
    platform::Audio::SetMuted(true);
    f.engine.RunFrame(kDt);
    EXPECT_EQ(gains().left, 0);
    EXPECT_EQ(gains().right, 0);
    platform::Audio::SetMasterVolume(7);
    EXPECT_EQ(platform::Audio::masterVolume(), 1) << "clamped";
}

// A clip's samples are made when a windowed run first hears it, once, while
// the clip's length keeps its time from the start; a headless run, with no
// sound card to hear it, never makes them.
TEST(AudioClipSamples, AreMadeOnceWhenFirstHeardAndNeverHeadless) {
    for (bool headless : {true, false}) {
        SCOPED_TRACE(headless ? "headless" : "windowed");
        // The counter is atomic because the maker may run on another thread. Counter and clip are
        // declared before the engine, so they are destroyed after it and outlast anything in it
        // that refers to them.
        std::atomic<int> made{0};
        // 200 samples at 100 a second: the length of two seconds is known without calling the
        // maker.
        const AudioClip lazy("lazy", 100, 200, [&made] {
            ++made;
            return std::make_shared<const AudioClip::Pcm>(200, std::int16_t{1000});
        });
        platform::Engine engine({.headless = headless, .seed = 1, .settingsPath = {}});
        AudioSource* source = nullptr;
        engine.scenes().Register(0, "Speaker", [&](platform::Scene& s) {
            source = &s.CreateObject("Speaker").AddComponent<AudioSource>();
            source->clip = &lazy;
            source->volume = 0;
        });
        engine.LoadSceneNow(0);
        for (int i = 0; i < 30; ++i) engine.RunFrame(kDt);
        EXPECT_EQ(made, 0) << "not while it is silent";
        EXPECT_NEAR(source->time(), 0.5f, 0.02f) << "its time runs all the same";
        source->volume = 1;
        // Headless, this goes through all 600 frames to show that the maker isn't called.
        // Windowed, it stops at the first call; the short sleep gives other threads real time,
        // which RunFrame's steps don't.
        for (int i = 0; i < 600 && made == 0; ++i) {
            engine.RunFrame(kDt);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        // One more frame with the source audible must not make the samples a second time.
        engine.RunFrame(kDt);
        EXPECT_EQ(made, headless ? 0 : 1);
        EXPECT_EQ(lazy.pcmIfMade() != nullptr, !headless);
    }
}
