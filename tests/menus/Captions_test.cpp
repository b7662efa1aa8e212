/*
 * Tests the captions for sounds: the words chosen for a clip, the side it came from, and how long
 * and how strongly a line is shown. Some tests ask Line for the text of a hand-made PlayedSound,
 * which needs no playback. Others play clips through a source and run frames, or pass beats
 * straight to Heard. The language and the caption switches are kept outside the scene, so each
 * test chooses the ones it depends on before checking text.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "menus/Captions.h"
#include "menus/GameLanguage.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/PlayedSound.h"
#include "platform/core/StoredSettings.h"
#include "platform/core/Transform.h"
#include "platform/ui/Text.h"
#include "support/SceneFixture.h"

using menus::Captions;
using platform::Vector3;

namespace {

// A coarser step than a sixtieth of a second; the waits below are worked out from it.
constexpr float kDt = 1.0f / 30;

platform::AudioClip Clip(const std::string& name) { return platform::AudioClip(name, 8000, std::vector<float>(8000, 0.1f)); }

// An eye at the origin looking along +z (right is +x), two caption lines, and a board that creaks wherever a test
// puts it.
struct CaptionWorld : test_support::SceneFixture {
    Captions* captions = nullptr;
    platform::Transform* eye = nullptr;
    platform::AudioSource* board = nullptr;
    // The clip names matter, since captions are looked up by them. creak_1 and creak_2 share one
    // caption, and clock_tick has none.
    platform::AudioClip creak = Clip("creak_2");
    platform::AudioClip music = Clip("chase_theme");
    platform::AudioClip tick = Clip("clock_tick");

    CaptionWorld() {
        Load([this](platform::Scene& s) {
            eye = &s.CreateObject("Eye").transform();
            auto& source = s.CreateObject("Board");
            board = &source.AddComponent<platform::AudioSource>();
            // Fully positional, so that what this source plays is given a side.
            board->spatialBlend = 1;
            auto& object = s.CreateObject("Captions");
            captions = &object.AddComponent<Captions>();
            captions->listener = eye;
            for (int i = 0; i < 2; ++i)
                captions->lines.push_back(&s.CreateObject("Line " + std::to_string(i)).AddComponent<platform::Text>());
        });
    }
    // Moves the board, plays the creak and runs one frame, after which the caption lines can be
    // read.
    void Creak(Vector3 at) {
        board->transform().SetPosition(at);
        board->PlayOneShot(&creak);
        Frames(1, kDt);
    }
};

}  // namespace

TEST(Captions, ACaptionNamesTheSideTheSoundCameFrom) {
    CaptionWorld world;
    struct Case {
        Vector3 at;
        const char* chinese;
        const char* english;
    };
    // At (-4, 1, -4) the sound is equally far left and behind, so both are named. The last one is
    // about 0.36 away across the floor and 1 below the ear, too close to overhead or underfoot to
    // have a side, and gets the bare words.
    for (Case c : {Case{{0, 0, 6}, "【前方】木板吱嘎作响", "[Ahead] A floorboard creaks"},
                   Case{{0, 0, -6}, "【后方】木板吱嘎作响", "[Behind] A floorboard creaks"},
                   Case{{-6, 0, 0}, "【左方】木板吱嘎作响", "[Left] A floorboard creaks"},
                   Case{{6, 0, 0}, "【右方】木板吱嘎作响", "[Right] A floorboard creaks"},
                   Case{{-4, 1, -4}, "【左后方】木板吱嘎作响", "[Behind, left] A floorboard creaks"},
                   Case{{0.3f, -1, 0.2f}, "木板吱嘎作响", "A floorboard creaks"}}) {
        platform::PlayedSound sound{.clip = "creak_2", .position = c.at, .spatialBlend = 1};
        menus::GameLanguage::Choose(menus::Language::Chinese);
        EXPECT_EQ(world.captions->Line(sound), c.chinese);
        menus::GameLanguage::Choose(menus::Language::English);
        EXPECT_EQ(world.captions->Line(sound), c.english);
    }
    // The side is the player's: turned to face +x, a sound at +z is on the left.
    world.eye->SetEulerAngles({0, 90, 0});
    menus::GameLanguage::Choose(menus::Language::Chinese);
    EXPECT_EQ(world.captions->Line({.clip = "creak_1", .position = {0, 0, 6}, .spatialBlend = 1}), "【左方】木板吱嘎作响");
    // Heard the same everywhere: no side.
    EXPECT_EQ(world.captions->Line({.clip = "chase_theme", .position = {0, 0, 6}, .spatialBlend = 0}), "追逐开始了");
    // A clip with no caption gives an empty text, without even a side.
    EXPECT_EQ(world.captions->Line({.clip = "clock_tick", .spatialBlend = 1}), "");
}

TEST(Captions, HeardSoundsShowOnlyWhenSwitchedOnFainterWithDistanceAndFadeAway) {
    CaptionWorld world;
    menus::GameLanguage::Choose(menus::Language::Chinese);
    world.Frames(1, kDt);
    world.Creak({0, 0, 3});
    EXPECT_EQ(world.captions->lines[0]->text, "") << "off unless chosen";

    platform::StoredSettings::SetInt(Captions::kEnabledKey, 1);
    world.Creak({0, 0, 3});
    EXPECT_EQ(world.captions->lines[0]->text, "【前方】木板吱嘎作响");
    // Kept to compare with the later creaks. Opacity is read in the frame right after each sound,
    // before any long fade.
    const float near = world.captions->lines[0]->color.a;
    // Again from behind and far: the same sound keeps its one line, fainter now, but never too faint to read.
    world.Creak({0, 0, -24});
    EXPECT_EQ(world.captions->lines[0]->text, "【后方】木板吱嘎作响");
    EXPECT_EQ(world.captions->lines[1]->text, "");
    EXPECT_LT(world.captions->lines[0]->color.a, near);
    // 24 away the strength has fallen to its floor, so the value equals faintestOpacity. The creak
    // at 6 lands between that and the one at 3.
    EXPECT_FLOAT_EQ(world.captions->lines[0]->color.a, world.captions->faintestOpacity);
    world.Creak({0, 0, -6});
    EXPECT_GT(world.captions->lines[0]->color.a, world.captions->faintestOpacity);
    EXPECT_LT(world.captions->lines[0]->color.a, near);
    // Out of earshot: nothing new.
    world.Creak({0, 0, 40});
    EXPECT_EQ(world.captions->lines[1]->text, "");

    world.board->transform().SetPosition({0, 0, 2});
    world.board->PlayOneShot(&world.music);
    // Played together with the music but without a caption, so it must not take a line from either
    // of the others.
    world.board->PlayOneShot(&world.tick);
    world.Frames(1, kDt);
    // The creak still holds the first line, so the music goes to the second. It has a side here
    // because the board is positional; played with a blend of 0 it has none.
    EXPECT_EQ(world.captions->lines[1]->text, "【前方】追逐开始了");

    // The cast cuts off part of a frame, and two more frames carry the wait past the end. For a
    // time of 4 s this would be about 122 frames.
    world.Frames(static_cast<int>(world.captions->showSeconds / kDt) + 2, kDt);
    EXPECT_EQ(world.captions->lines[0]->text, "");
    EXPECT_EQ(world.captions->lines[1]->text, "");

    // Large captions take the larger size at once.
    platform::StoredSettings::SetInt(Captions::kLargeKey, 1);
    world.Frames(1, kDt);
    EXPECT_EQ(world.captions->lines[0]->fontSize, world.captions->largeFontSize);
}

// The heart is a caption when it begins to race, not one every beat: it must calm before it is captioned again.
// Switched on while it races, the captions name it at its next beat.
TEST(Captions, TheHeartIsCaptionedAsItQuickensNotAtEveryBeat) {
    CaptionWorld world;
    menus::GameLanguage::Choose(menus::Language::English);
    world.Frames(1, kDt);
    double t = 0;
    // Sends one heartbeat a given time after the last and returns both lines joined, so the
    // caption is found on either. No frame is run, so Heard must write its text at once. The time
    // is the test's own count, not the engine's clock.
    const auto beat = [&](double interval) {
        t += interval;
        world.captions->Heard({.time = t, .clip = "heartbeat"});
        return world.captions->lines[0]->text + world.captions->lines[1]->text;
    };
    // Clears the screen, so that any text seen afterwards is new. The beats' own time does not
    // move on meanwhile, and the next interval is still measured from the last beat.
    const auto waitOut = [&] { world.Frames(static_cast<int>(world.captions->showSeconds / kDt) + 2, kDt); };
    beat(0.4);
    beat(0.4);
    platform::StoredSettings::SetInt(Captions::kEnabledKey, 1);
    // The two beats sent while captions were off do not count: this one gives nothing, and the
    // next, 0.4 s later, is the first interval judged, at 150 a minute.
    EXPECT_EQ(beat(0.4), "");
    EXPECT_EQ(beat(0.4), "Heartbeat quickens") << "racing when switched on";
    waitOut();
    EXPECT_EQ(beat(1.0), "");
    EXPECT_EQ(beat(0.8), "") << "75 a minute is calm";
    EXPECT_EQ(beat(0.5), "Heartbeat quickens") << "120 a minute";
    waitOut();
    // The slowest of these, 0.58 s, is about 103 a minute. That is still not calm enough for the
    // heart to be captioned again.
    for (double interval : {0.5, 0.45, 0.58, 0.4}) EXPECT_EQ(beat(interval), "") << "still racing at " << 60 / interval;
    // About 86 a minute counts as calm, so the next fast beat is a fresh start and earns its
    // caption.
    EXPECT_EQ(beat(0.7), "") << "calmed";
    EXPECT_EQ(beat(0.5), "Heartbeat quickens") << "and racing again";
}

TEST(Captions, EachRoomsOwnSoundIsNamedInBothLanguages) {
    CaptionWorld world;
    struct Case {
        const char* clip;
        const char* chinese;
        const char* english;
    };
    for (Case c : {Case{"room_tone_hall", "座钟嘀嗒作响", "A clock ticks"}, Case{"room_tone_kitchen", "水龙头在滴水", "A tap drips"},
                   Case{"room_tone_bathroom", "水管咔哒作响", "The pipes tick"},
                   Case{"room_tone_cellar", "地窖里滴着水", "Water drips in the cellar"},
                   Case{"room_tone_bedroom", "风吹着钉死的窗", "Wind at the boarded window"}}) {
        // The position is straight ahead, but with a blend of 0 the room's sound is heard the same
        // everywhere, so no side is put before the words.
        const platform::PlayedSound sound{.clip = c.clip, .position = {0, 0, 6}, .spatialBlend = 0};
        menus::GameLanguage::Choose(menus::Language::Chinese);
        EXPECT_EQ(world.captions->Line(sound), c.chinese);
        menus::GameLanguage::Choose(menus::Language::English);
        EXPECT_EQ(world.captions->Line(sound), c.english);
    }
}
