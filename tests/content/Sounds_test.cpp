#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <utility>

#include "Figures.h"
#include "WavFile.h"
#include "content/sounds/SoundCommands.h"
#include "content/sounds/Sounds.h"
#include "platform/core/Engine.h"

namespace {

namespace fs = std::filesystem;

enum class Kind {
    Impact,  // sharp start, dies away
    Creak,   // swells in and out, rough and bright
    Ring,    // struck metal that goes on ringing
    Cloth,   // soft hiss in a gust
    Swing,   // whoosh
    Voice,   // pitched, syllables
    Loop,    // steady, seamless
    Event,   // several parts in a row (door, trap release)
};

struct Expect {
    const char* name;
    Kind kind;
    float minLength, maxLength;
    // Zero crossings per second: low for thuds, high for glass and hiss.
    float minCrossings, maxCrossings;
};

const Expect kExpected[] = {
    {"creak_1", Kind::Creak, 0.4f, 1.2f, 1000, 6000},          {"creak_2", Kind::Creak, 0.4f, 1.2f, 1000, 6000},
    {"creak_3", Kind::Creak, 0.4f, 1.2f, 1000, 6000},          {"creak_4", Kind::Creak, 0.4f, 1.2f, 1000, 6000},
    {"bell", Kind::Ring, 4, 8, 500, 3000},
    {"footstep_wood_1", Kind::Impact, 0.15f, 0.4f, 50, 1500},  {"footstep_wood_2", Kind::Impact, 0.15f, 0.4f, 50, 1500},
    {"footstep_wood_3", Kind::Impact, 0.15f, 0.4f, 50, 1500},  {"footstep_wood_4", Kind::Impact, 0.15f, 0.4f, 50, 1500},
    {"footstep_rug_1", Kind::Impact, 0.15f, 0.4f, 30, 1000},   {"footstep_rug_2", Kind::Impact, 0.15f, 0.4f, 30, 1000},
    {"footstep_rug_3", Kind::Impact, 0.15f, 0.4f, 30, 1000},   {"footstep_rug_4", Kind::Impact, 0.15f, 0.4f, 30, 1000},
    {"footstep_tile_1", Kind::Impact, 0.15f, 0.4f, 300, 6000}, {"footstep_tile_2", Kind::Impact, 0.15f, 0.4f, 300, 6000},
    {"footstep_tile_3", Kind::Impact, 0.15f, 0.4f, 300, 6000}, {"footstep_tile_4", Kind::Impact, 0.15f, 0.4f, 300, 6000},
    {"footstep_stone_1", Kind::Impact, 0.15f, 0.5f, 100, 4000}, {"footstep_stone_2", Kind::Impact, 0.15f, 0.5f, 100, 4000},
    {"footstep_stone_3", Kind::Impact, 0.15f, 0.5f, 100, 4000}, {"footstep_stone_4", Kind::Impact, 0.15f, 0.5f, 100, 4000},
    {"footstep_gravel_1", Kind::Impact, 0.15f, 0.4f, 300, 8000}, {"footstep_gravel_2", Kind::Impact, 0.15f, 0.4f, 300, 8000},
    {"footstep_gravel_3", Kind::Impact, 0.15f, 0.4f, 300, 8000}, {"footstep_gravel_4", Kind::Impact, 0.15f, 0.4f, 300, 8000},
    {"plate_fall_1", Kind::Impact, 0.4f, 1.2f, 2000, 9000},    {"plate_fall_2", Kind::Impact, 0.4f, 1.2f, 2000, 9000},
    {"bottle_fall_1", Kind::Impact, 0.4f, 1.2f, 2000, 9000},   {"bottle_fall_2", Kind::Impact, 0.4f, 1.2f, 2000, 9000},
    {"door_open", Kind::Event, 0.8f, 2, 1000, 6000},           {"door_close", Kind::Event, 0.4f, 1.2f, 50, 1500},
    {"door_locked", Kind::Impact, 0.3f, 1, 500, 4000},         {"trap_snap", Kind::Event, 0.3f, 1, 800, 8000},
    {"trap_release", Kind::Event, 0.5f, 1.5f, 800, 6000},
    {"crouch", Kind::Cloth, 0.25f, 0.8f, 3000, 12000},         {"stand", Kind::Cloth, 0.25f, 0.8f, 3000, 12000},
    {"fall_thud", Kind::Impact, 0.4f, 1.2f, 30, 1200},         {"air_rush", Kind::Loop, 1.5f, 6, 3000, 12000},
    {"ornament_fall", Kind::Event, 0.5f, 1.5f, 300, 6000},     {"clink", Kind::Impact, 0.2f, 0.8f, 2000, 12000},
    {"hunter_step_1", Kind::Impact, 0.25f, 0.7f, 50, 1500},    {"hunter_step_2", Kind::Impact, 0.25f, 0.7f, 50, 1500},
    {"hunter_step_3", Kind::Impact, 0.25f, 0.7f, 50, 1500},
    {"hunter_murmur_1", Kind::Voice, 1, 3, 300, 3000},         {"hunter_murmur_2", Kind::Voice, 1, 3, 300, 3000},
    {"hunter_murmur_3", Kind::Voice, 1, 3, 300, 3000},         {"detect_shriek", Kind::Voice, 0.8f, 2, 900, 5000},
    {"attack_swing_1", Kind::Swing, 0.2f, 0.7f, 3000, 12000},  {"attack_swing_2", Kind::Swing, 0.2f, 0.7f, 3000, 12000},
    {"attack_hit", Kind::Impact, 0.2f, 0.7f, 30, 1500},        {"heartbeat", Kind::Impact, 0.3f, 0.7f, 30, 1000},
    {"day_toll", Kind::Ring, 3, 6, 150, 3000},                 {"wake_up", Kind::Event, 2, 4, 500, 8000},
    {"chase_theme", Kind::Loop, 4, 30, 100, 3000},             {"chase_pulse", Kind::Loop, 4, 30, 200, 8000},
    {"room_tone_hall", Kind::Loop, 6, 30, 100, 6000},          {"room_tone_kitchen", Kind::Loop, 6, 30, 30, 6000},
    {"room_tone_bathroom", Kind::Loop, 6, 30, 100, 8000},      {"room_tone_cellar", Kind::Loop, 6, 30, 10, 3000},
    {"room_tone_bedroom", Kind::Loop, 6, 30, 100, 3000},
    {"chase_strings", Kind::Loop, 4, 30, 100, 3000},           {"chase_frenzy", Kind::Loop, 4, 30, 500, 8000},             {"house_ambience", Kind::Loop, 6, 60, 100, 3000},
    {"settle_creak_1", Kind::Creak, 0.6f, 2, 150, 3000},      {"settle_creak_2", Kind::Creak, 0.6f, 2, 150, 3000},
    {"settle_creak_3", Kind::Creak, 0.6f, 2, 150, 3000},      {"settle_tick_1", Kind::Impact, 0.4f, 1.2f, 500, 6000},
    {"settle_tick_2", Kind::Impact, 0.4f, 1.2f, 500, 6000},
    {"crawl_under", Kind::Cloth, 0.4f, 1.2f, 1500, 12000},     {"crawl_out", Kind::Cloth, 0.4f, 1.2f, 1500, 12000},
    {"padlock_unlock", Kind::Event, 0.5f, 1.2f, 800, 8000},    {"combination_unlock", Kind::Event, 0.7f, 1.5f, 300, 8000},
    {"board_hit_1", Kind::Impact, 0.4f, 1, 50, 3000},          {"board_hit_2", Kind::Event, 0.6f, 1.4f, 50, 3000},
    {"wire_cut", Kind::Impact, 0.3f, 1, 500, 9000},            {"escape_door", Kind::Event, 2, 4, 50, 3000},
    {"safe_open", Kind::Event, 1, 2, 300, 6000},               {"safe_locked", Kind::Impact, 0.3f, 1, 400, 5000},
    {"madman_roar", Kind::Event, 1, 2.5f, 200, 4000},          {"yard_wind", Kind::Loop, 6, 30, 100, 3000},
    {"sword_slash", Kind::Swing, 0.2f, 0.7f, 3000, 12000},     {"boss_hurt", Kind::Impact, 0.2f, 0.7f, 30, 1500},
    {"boss_drone", Kind::Loop, 4, 30, 50, 1000},               {"lever_grind", Kind::Event, 0.8f, 2, 100, 6000},
    {"chain_fall", Kind::Impact, 0.4f, 1.2f, 1500, 9000},      {"scare_sting", Kind::Impact, 0.6f, 2, 500, 6000},
    {"menu_music_original", Kind::Loop, 10, 30, 200, 3000},    {"menu_music_horror", Kind::Loop, 10, 30, 50, 3000},
};

// One folder a process, gone when the tests end: test runs of other checkouts on the same machine write the
// same names.
struct RenderFolder {
    fs::path dir = fs::temp_directory_path() / ("cronehouse_sounds_" + std::to_string(getpid()));
    RenderFolder() { fs::create_directories(dir); }
    ~RenderFolder() {
        std::error_code ignored;
        fs::remove_all(dir, ignored);
    }
};

fs::path RenderDir() {
    static const RenderFolder folder;
    return folder.dir;
}

// The fundamental in Hz of the loudest 60 ms, from the autocorrelation peak.
float Pitch(const std::vector<float>& s, int rate, float lo, float hi) {
    std::size_t window = static_cast<std::size_t>(0.06f * rate), best = 0;
    float bestEnergy = 0;
    for (std::size_t at = 0; at + window < s.size(); at += window / 2) {
        float e = Figures::Rms(s, at, at + window);
        if (e > bestEnergy) bestEnergy = e, best = at;
    }
    int minLag = static_cast<int>(rate / hi), maxLag = static_cast<int>(rate / lo);
    std::vector<double> corr(static_cast<std::size_t>(maxLag + 1), 0.0);
    double top = 0;
    for (int lag = minLag; lag <= maxLag; ++lag) {
        double c = 0, n = 0;
        for (std::size_t i = best; i + lag < best + window; ++i) {
            c += double(s[i]) * s[i + lag];
            n += double(s[i]) * s[i];
        }
        corr[lag] = n > 0 ? c / n : 0;
        top = std::max(top, corr[lag]);
    }
    // The shortest lag nearly as good as the best: a period repeats at twice
    // its lag too, and that must not read as the octave below.
    for (int lag = minLag + 1; lag < maxLag; ++lag)
        if (corr[lag] >= 0.9 * top && corr[lag] >= corr[lag - 1] && corr[lag] >= corr[lag + 1])
            return top > 0.5 ? static_cast<float>(rate) / lag : 0.0f;
    return 0;
}

// First in the file: the tests after it make every clip. A room's loop is a
// family of its own, so walking into one room makes none of the others.
TEST(GameSounds, EachRoomToneIsMadeOnItsOwn) {
    const content::Sounds& sounds = content::Sounds::Instance();
    const char* const tones[] = {"room_tone_hall", "room_tone_kitchen", "room_tone_bathroom", "room_tone_cellar",
                                 "room_tone_bedroom"};
    for (const char* tone : tones) {
        ASSERT_NE(sounds.Find(tone), nullptr) << tone;
        ASSERT_EQ(sounds.Find(tone)->pcmIfMade(), nullptr) << tone << " made before it was asked for";
    }
    sounds.Find("room_tone_cellar")->pcm();
    for (const char* tone : tones)
        EXPECT_EQ(sounds.Find(tone)->pcmIfMade() != nullptr, std::string(tone) == "room_tone_cellar") << tone;
}

// Each clip is written to a WAV file, read back, and measured the way a
// listener would judge it: long enough, loud enough, not clipped, and with
// the shape its name promises.
TEST(GameSounds, RenderedClipsHaveTheLengthLoudnessAndShapeOfWhatTheyAreNamed) {
    fs::path dir = RenderDir();
    for (const Expect& e : kExpected) {
        SCOPED_TRACE(e.name);
        const platform::AudioClip* clip = content::Sounds::Instance().Find(e.name);
        ASSERT_NE(clip, nullptr);
        fs::path wav = dir / (std::string(e.name) + ".wav");
        ASSERT_TRUE(WavFile::Write(wav, clip->samples(), clip->sampleRate()));
        int rate = 0;
        std::vector<float> s = WavFile::Read(wav, rate);
        ASSERT_EQ(rate, clip->sampleRate());
        Figures f = Figures::Of(s, rate);

        EXPECT_GE(f.length, e.minLength);
        EXPECT_LE(f.length, e.maxLength);
        EXPECT_LT(f.peak, 0.95f) << "no clipping";
        EXPECT_GT(f.peak, 0.3f) << "loud enough to be heard";
        EXPECT_GT(f.rmsDb, -38) << "not a near-silent clip";
        EXPECT_LT(f.rmsDb, -8) << "not a wall of noise";
        EXPECT_GE(f.crossingsPerSecond, e.minCrossings) << "too dull";
        EXPECT_LE(f.crossingsPerSecond, e.maxCrossings) << "too bright";
        switch (e.kind) {
            case Kind::Impact:
                EXPECT_LT(f.attack, 0.01f) << "an impact starts at once";
                EXPECT_LT(f.tailRatio, 0.1f) << "and dies away";
                break;
            case Kind::Ring: {
                EXPECT_LT(f.attack, 0.01f);
                float strike = Figures::Rms(s, 0, rate / 5);
                float later = Figures::Rms(s, rate, rate + rate / 5);
                EXPECT_GT(later, strike * 0.1f) << "still ringing after a second";
                EXPECT_LT(later, strike) << "but fading";
                break;
            }
            case Kind::Creak:
            case Kind::Cloth:
            case Kind::Swing:
                EXPECT_GT(f.attack, 0.02f) << "swells in rather than striking";
                EXPECT_LT(Figures::Rms(s, s.size() - rate / 50, s.size()), Figures::Rms(s, 0, s.size()))
                    << "and out";
                break;
            case Kind::Voice: {
                bool shriek = std::string(e.name) == "detect_shriek";
                float f0 = Pitch(s, rate, shriek ? 300 : 80, shriek ? 1200 : 300);
                EXPECT_GT(f0, shriek ? 450 : 120) << "a voiced pitch";
                EXPECT_LT(f0, shriek ? 1000 : 220);
                break;
            }
            case Kind::Loop:
                EXPECT_LT(f.wrapJump, 0.02f) << "no click where the loop wraps";
                EXPECT_GT(f.tailRatio, 0.6f) << "steady from start to end";
                EXPECT_LT(f.tailRatio, 1.6f);
                break;
            case Kind::Event:
                EXPECT_LT(Figures::Rms(s, s.size() - rate / 50, s.size()), Figures::Rms(s, 0, s.size()) * 0.5f);
                break;
        }
    }
}

// A board under a foot groans up or down in pitch as the weight shifts: the
// slips come at a rate that glides by a sixth or more from the creak's first
// part to its last, and the wood's ring keeps the sound dark, not a bright buzz.
TEST(GameSounds, BoardCreaksGlideInPitchAndRingLikeWood) {
    for (const char* name : {"creak_1", "creak_2", "creak_3", "creak_4"}) {
        SCOPED_TRACE(name);
        const platform::AudioClip* clip = content::Sounds::Instance().Find(name);
        ASSERT_NE(clip, nullptr);
        const std::vector<float>& s = clip->samples();
        // Away from the swell's soft ends, where the slips are clear.
        const auto part = [&](float from, float to) {
            return std::vector<float>(s.begin() + static_cast<std::ptrdiff_t>(from * s.size()),
                                      s.begin() + static_cast<std::ptrdiff_t>(to * s.size()));
        };
        const float early = Pitch(part(0.15f, 0.45f), clip->sampleRate(), 80, 320);
        const float late = Pitch(part(0.55f, 0.85f), clip->sampleRate(), 80, 320);
        EXPECT_GT(early, 0) << "a pitch to hear at the start";
        EXPECT_GT(late, 0) << "and at the end";
        EXPECT_GT(std::max(early, late) / std::min(early, late), 1.15f) << early << " Hz to " << late << " Hz";
        EXPECT_LT(Figures::Of(s, clip->sampleRate()).crossingsPerSecond, 3500) << "dark as wood";
    }
}

// Loudness in dB of each 10 ms of a clip.
std::vector<float> Envelope10ms(const std::vector<float>& s, int rate) {
    const std::size_t w = static_cast<std::size_t>(rate) / 100;
    std::vector<float> db;
    for (std::size_t at = 0; at + w <= s.size(); at += w) db.push_back(20 * std::log10(std::max(Figures::Rms(s, at, at + w), 1e-10f)));
    return db;
}

// The strongest rise of the envelope (a new blow) in windows [from, to), as a window index.
std::size_t StrongestOnset(const std::vector<float>& db, std::size_t from, std::size_t to) {
    std::size_t best = from;
    float rise = -1e9f;
    for (std::size_t i = std::max<std::size_t>(from, 1); i < std::min(to, db.size()); ++i)
        if (db[i] - db[i - 1] > rise) rise = db[i] - db[i - 1], best = i;
    return best;
}

// Every step is heel then ball of the foot: a second blow 50-100 ms after the
// first, the whole over in 120-200 ms (down 20 dB from its loudest), no two
// of a floor's four the same, and each floor plainly brighter or duller than
// the others (a quarter apart in zero crossings at least).
TEST(GameSounds, FootstepsAreTwoPartStepsOfAFifthOfASecondEachUnlikeTheOthers) {
    std::vector<std::pair<float, std::string>> brightness;
    for (const char* floor : {"wood", "rug", "tile", "stone", "gravel"}) {
        std::vector<std::vector<float>> envelopes;
        float crossings = 0;
        for (int i = 1; i <= 4; ++i) {
            const std::string name = std::string("footstep_") + floor + "_" + std::to_string(i);
            SCOPED_TRACE(name);
            const platform::AudioClip* clip = content::Sounds::Instance().Find(name);
            ASSERT_NE(clip, nullptr);
            const std::vector<float> db = Envelope10ms(clip->samples(), clip->sampleRate());
            const std::size_t toe = StrongestOnset(db, 5, 12);
            EXPECT_GE(toe, 5u);
            EXPECT_LE(toe, 10u);
            EXPECT_GT(db[toe] - db[toe - 1], 1.5f) << "the ball of the foot is a blow of its own";
            const float loudest = *std::max_element(db.begin(), db.end());
            std::size_t end = 0;
            for (std::size_t w = 0; w < db.size(); ++w)
                if (db[w] > loudest - 20) end = w + 1;
            EXPECT_GE(end * 10, 120u);
            EXPECT_LE(end * 10, 200u);
            for (const auto& other : envelopes) {
                float apart = 0;
                for (std::size_t w = 0; w < std::min(other.size(), db.size()); ++w) apart = std::max(apart, std::fabs(other[w] - db[w]));
                EXPECT_GT(apart, 1) << "a copy of another step";
            }
            envelopes.push_back(db);
            crossings += Figures::Of(clip->samples(), clip->sampleRate()).crossingsPerSecond / 4;
        }
        brightness.emplace_back(crossings, floor);
    }
    std::sort(brightness.begin(), brightness.end());
    for (std::size_t i = 1; i < brightness.size(); ++i)
        EXPECT_GT(brightness[i].first, 1.25f * brightness[i - 1].first)
            << brightness[i].second << " sounds like " << brightness[i - 1].second;
}

// Crone limps: the good foot lands heavy, the bad one is dragged, then set
// down lightly. At her slowest and fastest pace the two gaps are unequal.
TEST(GameSounds, CronesStepsLimpWithAHeavyFallADragAndALightTap) {
    for (const char* name : {"hunter_step_1", "hunter_step_2", "hunter_step_3"}) {
        SCOPED_TRACE(name);
        const platform::AudioClip* clip = content::Sounds::Instance().Find(name);
        ASSERT_NE(clip, nullptr);
        const std::vector<float> db = Envelope10ms(clip->samples(), clip->sampleRate());
        const float heavy = *std::max_element(db.begin(), db.begin() + 5);
        const std::size_t tap = StrongestOnset(db, 15, 30);
        EXPECT_GT(db[tap] - db[tap - 1], 1.5f) << "the dragged foot is set down";
        EXPECT_LT(db[tap], heavy - 6) << "lighter than the good foot";
        float dragQuietest = 0;
        for (std::size_t w = 10; w < tap; ++w) dragQuietest = std::min(dragQuietest, db[w] - heavy);
        EXPECT_GT(dragQuietest, -30) << "the scrape carries from the fall to the tap";
        for (float pace : {0.3f, 0.8f}) {
            const float first = tap * 0.01f, second = pace - first;
            EXPECT_GT(std::max(first, second) / std::min(first, second), 1.5f) << "an even gait at " << pace << " s";
        }
    }
}

// Loudness in dB of each `seconds` of a clip.
std::vector<float> LevelsDb(const std::vector<float>& s, int rate, float seconds) {
    const auto w = static_cast<std::size_t>(rate * seconds);
    std::vector<float> db;
    for (std::size_t at = 0; at + w <= s.size(); at += w) db.push_back(20 * std::log10(std::max(Figures::Rms(s, at, at + w), 1e-10f)));
    return db;
}

// Frequencies of the spectrum's peaks within 20 dB of the strongest, in a
// Hann-windowed stretch of `s` from `from` seconds, for `length` seconds, up to `top` Hz.
std::vector<float> SpectralPeaks(const std::vector<float>& s, int rate, float from, float length, float top) {
    const auto first = static_cast<std::size_t>(from * rate), n = static_cast<std::size_t>(length * rate);
    const float step = 1 / length;
    std::vector<float> magnitude;
    for (float f = step; f < top; f += step) {
        double re = 0, im = 0;
        for (std::size_t i = 0; i < n; ++i) {
            const double hann = 0.5 - 0.5 * std::cos(2 * M_PI * double(i) / double(n));
            const double x = s[first + i] * hann, phase = 2 * M_PI * f * double(i) / rate;
            re += x * std::cos(phase);
            im -= x * std::sin(phase);
        }
        magnitude.push_back(static_cast<float>(std::hypot(re, im)));
    }
    const float strongest = *std::max_element(magnitude.begin(), magnitude.end());
    std::vector<float> peaks;
    for (std::size_t i = 1; i + 1 < magnitude.size(); ++i)
        if (magnitude[i] > magnitude[i - 1] && magnitude[i] >= magnitude[i + 1] && magnitude[i] > strongest * 0.1f)
            peaks.push_back(step * static_cast<float>(i + 1));
    return peaks;
}

// The bell is a bell, not an organ pipe: above its lowest partial some of
// its partials fall between the harmonics, and it rings on for seconds,
// taking well over two of them to die down by 30 dB.
TEST(GameSounds, TheBellRingsLongWithPartialsOffTheHarmonics) {
    const platform::AudioClip* bell = content::Sounds::Instance().Find("bell");
    ASSERT_NE(bell, nullptr);
    const int rate = bell->sampleRate();
    const std::vector<float> peaks = SpectralPeaks(bell->samples(), rate, 0.3f, 0.2f, 6000);
    ASSERT_GE(peaks.size(), 4u) << "a bell has many partials";
    int between = 0;
    for (float p : peaks) {
        const float ratio = p / peaks.front();
        between += std::fabs(ratio - std::round(ratio)) > 0.15f;
    }
    EXPECT_GE(between, 2) << "partials between the harmonics of " << peaks.front() << " Hz";

    const std::vector<float> db = LevelsDb(bell->samples(), rate, 0.1f);
    const float strike = *std::max_element(db.begin(), db.begin() + 3);
    std::size_t down30 = 0;
    while (down30 < db.size() && db[down30] > strike - 30) ++down30;
    EXPECT_GE(down30 * 0.1f, 2.5f) << "30 dB down after " << down30 * 0.1f << " s";
    EXPECT_GT(db[static_cast<std::size_t>(4 / 0.1f)], strike - 50) << "still heard at 4 s";
}

// A trap going off is two blows, as the eye sees it: the springs leap, and a
// few hundredths of a second later the jaws clash, the loudest blow of all,
// their metal ringing on after it.
TEST(GameSounds, TheTrapSnapsInTwoTheSpringsThenTheJawsClashingAndRinging) {
    const platform::AudioClip* trap = content::Sounds::Instance().Find("trap_snap");
    ASSERT_NE(trap, nullptr);
    const std::vector<float> db = LevelsDb(trap->samples(), trap->sampleRate(), 0.005f);
    const float loudest = *std::max_element(db.begin(), db.end());
    std::size_t clash = 2;
    for (std::size_t i = 2; i < 16; ++i)
        if (db[i] - db[i - 1] > db[clash] - db[clash - 1]) clash = i;
    EXPECT_GE(clash * 5, 20u) << "the jaws follow the springs";
    EXPECT_LE(clash * 5, 50u);
    EXPECT_GT(db[clash] - db[clash - 1], 6) << "a blow of its own";
    for (std::size_t i = 1; i < clash; ++i) EXPECT_GT(db[i], loudest - 30) << "the springs sound at " << i * 5 << " ms";
    EXPECT_LT(*std::max_element(db.begin(), db.begin() + static_cast<std::ptrdiff_t>(clash)), loudest - 3)
        << "under the clash";
    const std::size_t ring = clash + 40;
    EXPECT_GT(db[ring], loudest - 40) << "the jaws still ring 200 ms on";
    EXPECT_LT(db[ring], loudest - 10);
}

// sox reads the same files: its length, peak and loudness must agree with ours.
TEST(GameSounds, SoxAgreesWithTheMeasuredFigures) {
    if (std::system("sox --version > /dev/null 2>&1") != 0) GTEST_SKIP() << "sox is not installed";
    fs::path dir = RenderDir();
    for (const Expect& e : kExpected) {
        SCOPED_TRACE(e.name);
        const platform::AudioClip* clip = content::Sounds::Instance().Find(e.name);
        ASSERT_NE(clip, nullptr);
        fs::path wav = dir / (std::string(e.name) + "_sox.wav");
        ASSERT_TRUE(WavFile::Write(wav, clip->samples(), clip->sampleRate()));
        fs::path report = dir / (std::string(e.name) + ".stat");
        std::string command = "sox '" + wav.string() + "' -n stat 2> '" + report.string() + "'";
        ASSERT_EQ(std::system(command.c_str()), 0);
        std::map<std::string, double> stat;
        std::ifstream in(report);
        for (std::string line; std::getline(in, line);) {
            auto colon = line.find(':');
            if (colon == std::string::npos) continue;
            std::string key = line.substr(0, colon);
            key.erase(key.find_last_not_of(' ') + 1);
            stat[key] = std::atof(line.c_str() + colon + 1);
        }
        int rate = 0;
        std::vector<float> samples = WavFile::Read(wav, rate);
        Figures f = Figures::Of(samples, rate);
        ASSERT_TRUE(stat.count("Length (seconds)"));
        EXPECT_NEAR(stat["Length (seconds)"], f.length, 1e-3);
        EXPECT_NEAR(std::max(stat["Maximum amplitude"], -stat["Minimum amplitude"]), f.peak, 1e-3);
        EXPECT_NEAR(20 * std::log10(stat["RMS     amplitude"]), f.rmsDb, 0.1);
    }
}

TEST(GameSounds, EveryClipIsBuiltOnceAndMissingNamesWarn) {
    platform::Engine engine({.headless = true, .seed = 1, .settingsPath = {}, .keepLogLines = true});
    const auto* bell = content::Sounds::Get("bell");
    ASSERT_NE(bell, nullptr);
    EXPECT_EQ(content::Sounds::Get("bell"), bell);
    EXPECT_EQ(content::Sounds::Get("Bell"), nullptr);
    EXPECT_TRUE(engine.log().Contains("'Bell'"));
    EXPECT_EQ(content::Sounds::Instance().clips().size(), std::size(kExpected)) << "every clip has expectations";
}

// A clip's length is known before it is synthesised (a voice keeps its time
// from it while the samples are still being made): it must be the length it
// comes out at.
TEST(GameSounds, EveryClipIsMadeAtTheLengthKnownBeforehand) {
    for (const auto& clip : content::Sounds::Instance().clips())
        EXPECT_EQ(static_cast<int>(clip.pcm()->size()), clip.sampleCount()) << clip.name();
}

TEST(SoundCommands, ListPrintsEveryClipWithItsLength) {
    std::FILE* out = std::tmpfile();
    ASSERT_EQ(content::ListSoundsCommand(out), 0);
    std::rewind(out);
    std::string text;
    for (int c; (c = std::fgetc(out)) != EOF;) text += static_cast<char>(c);
    std::fclose(out);
    for (const auto& clip : content::Sounds::Instance().clips()) {
        char line[64];
        std::snprintf(line, sizeof line, "%.2f s", static_cast<double>(clip.length()));
        auto at = text.find(clip.name() + " ");
        ASSERT_NE(at, std::string::npos) << clip.name();
        EXPECT_NE(text.find(line, at), std::string::npos) << clip.name();
    }
}

TEST(SoundCommands, PlayFailsClearlyWithoutSuchClipOrWithoutDevice) {
    testing::internal::CaptureStderr();
    EXPECT_EQ(content::PlaySoundCommand("no_such_sound"), 2) << "a bad argument";
    EXPECT_NE(testing::internal::GetCapturedStderr().find("No sound named 'no_such_sound'"), std::string::npos);
    // The silent dummy driver is no device to hear a sound on.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    testing::internal::CaptureStderr();
    EXPECT_EQ(content::PlaySoundCommand("bell"), 1);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("no audio device"), std::string::npos);
    unsetenv("SDL_AUDIODRIVER");
}

}  // namespace
