/*
 * Puts one setting at a time into a headless house, either stored before the run or worked through
 * the pause panel, and checks what the engine then shows, plays or logs. The helpers turn a
 * setting into something measurable: a field of view, the loudness recorded for a clip, movement
 * of the head rig, the alpha of the blood. Display, Application and Audio are read through static
 * members and outlive a single run, so tests that change focus or the touch scheme put them back.
 * Effects in the scene are read after the player has control or after a few frames, which the
 * helpers run themselves.
 */
#include <cmath>
#include <functional>
#include <string>
#include <variant>
#include <vector>

#include <gtest/gtest.h>

#include "HouseRun.h"
#include "StoredChoice.h"
#include "hunter/Crone_AI.h"
#include "menus/GameLanguage.h"
#include "menus/SettingsManager.h"
#include "menus/SettingsPages.h"
#include "noise/NoiseDisplay.h"
#include "platform/animation/Animation.h"
#include "platform/audio/Audio.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/internal/AudioSystem.h"
#include "platform/render/Application.h"
#include "platform/render/Camera.h"
#include "platform/render/Display.h"
#include "platform/ui/Button.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"

using house_scenario::HouseRun;
using house_scenario::StoredChoice;

namespace {

// Returns the first object of that name, or null. Hidden objects are found too: the empty-store
// test gets CrosshairDot this way and expects it to be off. Most callers dereference the result at
// once, so the name has to exist in the scene.
platform::GameObject* Any(HouseRun& run, std::string_view name) {
    for (platform::GameObject* o : run.engine.scene().AllObjects())
        if (o->name() == name) return o;
    return nullptr;
}

// The player's eyes see only once the day's wake-up has handed them back.
float PlayerFieldOfView(HouseRun& run) {
    // Waiting only when control is still missing lets a test call this at any point of a run. The
    // check is an EXPECT because an ASSERT cannot be used in a function that returns a value.
    if (!run.HasControl()) {
        EXPECT_TRUE(run.WaitForControl());
    }
    return run.body->transform().Find("CrouchRig/HeadRig/Main Camera")->gameObject().GetComponent<platform::Camera>()->fieldOfView;
}

// The loudness the null device recorded for the house's own music piece (0.12 at full volume).
float HouseMusicVolume(HouseRun& run) {
    // The first play under this name decides, unlike in CroneVoiceAndStepVolume, where the last
    // one does.
    for (const auto& p : run.engine.System<platform::AudioSystem>().plays())
        if (p.clip == "menu_music_horror") return p.volume;
    // A clip that was never played gives -1, which no expected loudness equals, so a missing play
    // fails the check instead of passing for volume 0.
    return -1;
}

// The loudness the null device records for Crone's murmur through her voice and for her step through her
// footsteps' source, both at full volume where she stands.
std::pair<float, float> CroneVoiceAndStepVolume(HouseRun& run) {
    auto* crone = run.engine.scene().FindObjectOfType<hunter::Crone_AI>(true);
    crone->voiceSource->PlayOneShot(crone->voiceClips.front());
    crone->footstepSource->PlayOneShot(crone->footstepClips.front());
    float voice = -1, step = -1;
    // Without a break the last entry of each name wins. A murmur or step she made earlier in the
    // run therefore does not stand in for the two just played, given that plays are listed in the
    // order they were made.
    for (const auto& p : run.engine.System<platform::AudioSystem>().plays()) {
        if (p.clip == crone->voiceClips.front()->name()) voice = p.volume;
        if (p.clip == crone->footstepClips.front()->name()) step = p.volume;
    }
    return {voice, step};
}

// Plays the hard landing on the head rig and says whether the view ever left its rest.
bool LandingMovesTheView(HouseRun& run) {
    if (!run.HasControl()) {
        EXPECT_TRUE(run.WaitForControl());
    }
    platform::Transform* head = run.body->transform().Find("CrouchRig/HeadRig");
    // The rest position is copied before the clip starts, since the clip moves this same
    // transform.
    const platform::Vector3 rest = head->localPosition();
    head->gameObject().GetComponent<platform::Animation>()->Play("playerLandBad");
    bool moved = false;
    for (int i = 0; i < 20; ++i) {
        run.engine.RunFrame(house_scenario::kDt);
        // Or-ing over the 20 frames counts a view that swung out and was back at rest by the last
        // one; comparing only the end would miss it. The small threshold keeps float rounding from
        // counting as movement.
        moved |= platform::Vector3::Distance(head->localPosition(), rest) > 1e-4f;
    }
    return moved;
}

// The blood shows; the alpha it has in its first frame, and a second later.
std::pair<float, float> BloodAlpha(HouseRun& run) {
    auto* blood = Any(run, "BloodScreen")->GetComponent<platform::Image>();
    blood->gameObject().SetActive(true);
    // This one frame separates the two behaviours: with ReduceFlashing the alpha must still be
    // below 0.2 after it, without the setting it is already 1.
    run.engine.RunFrame(house_scenario::kDt);
    const float first = blood->color.a;
    for (int i = 0; i < 30; ++i) run.engine.RunFrame(house_scenario::kDt);
    return {first, blood->color.a};
}

}  // namespace

// Key, stored value, and what a headless house shows with it from its first frames.
TEST(PanelSettings, EachStoredSettingActsInTheHouseAndAnOutOfRangeOneFallsBackWithOneWarning) {
    using Value = std::variant<int, float, std::string>;
    struct Case {
        const char* key;
        // The literal's type picks the alternative, and with it the type handed to StoredChoice:
        // 90 is stored as an int, 0.25f as a float. A case must use the type its setting is read
        // as, unless the wrong type is what it tests.
        Value stored;
        std::function<void(HouseRun&)> check;
        bool warns = false;
    };
    // Bad values come as out of range (FieldOfView 150 falls back to 60), of the wrong type
    // (Brightness "bright" gives 1) or as an unknown choice (FrameCap 7 gives 60). FrameCap is an
    // index, not a rate: 0 means 30 frames a second and 2 means -1. Loudness multiplies: the
    // music's 0.12 at MusicVolume 0.25 is 0.03, and at MasterVolume 0.5 it is 0.06.
    const std::vector<Case> cases = {
        {"FieldOfView", 90, [](HouseRun& r) { EXPECT_FLOAT_EQ(PlayerFieldOfView(r), 90); }},
        {"FieldOfView", 150, [](HouseRun& r) { EXPECT_FLOAT_EQ(PlayerFieldOfView(r), 60); }, true},
        {"Brightness", 1.5f, [](HouseRun&) { EXPECT_FLOAT_EQ(platform::Display::gamma, 1.5f); }},
        {"Brightness", std::string("bright"), [](HouseRun&) { EXPECT_FLOAT_EQ(platform::Display::gamma, 1); }, true},
        {"RenderScale", 0.5f, [](HouseRun&) { EXPECT_FLOAT_EQ(platform::Display::renderScale, 0.5f); }},
        {"RenderScale", 0.2f, [](HouseRun&) { EXPECT_FLOAT_EQ(platform::Display::renderScale, 1); }, true},
        {"FrameCap", 0, [](HouseRun&) { EXPECT_EQ(platform::Application::targetFrameRate, 30); }},
        {"FrameCap", 2, [](HouseRun&) { EXPECT_EQ(platform::Application::targetFrameRate, -1); }},
        {"FrameCap", 7, [](HouseRun&) { EXPECT_EQ(platform::Application::targetFrameRate, 60); }, true},
        {"VSync", 1, [](HouseRun&) { EXPECT_EQ(platform::Application::vSyncCount, 1); }},
        {"MusicVolume", 0.25f, [](HouseRun& r) { EXPECT_NEAR(HouseMusicVolume(r), 0.12f * 0.25f, 1e-6f); }},
        {"MasterVolume", 0.5f, [](HouseRun& r) { EXPECT_NEAR(HouseMusicVolume(r), 0.06f, 1e-6f); }},
        {"EffectsVolume", 0.0f, [](HouseRun& r) { EXPECT_NEAR(HouseMusicVolume(r), 0.12f, 1e-6f) << "music is no effect"; }},
        {"EffectsVolume", 0.25f, [](HouseRun& r) {
             // Both sounds record 1 at full volume, so the step's 0.25 is the bus volume itself
             // and the voice's 1 shows that the effects bus leaves her voice alone.
             const auto [voice, step] = CroneVoiceAndStepVolume(r);
             EXPECT_FLOAT_EQ(voice, 1) << "her voice is no effect";
             EXPECT_FLOAT_EQ(step, 0.25f) << "her steps are";
         }},
        {"VoicesVolume", 0.25f, [](HouseRun& r) {
             const auto [voice, step] = CroneVoiceAndStepVolume(r);
             EXPECT_FLOAT_EQ(voice, 0.25f);
             EXPECT_FLOAT_EQ(step, 1);
             // The music is checked as well, so a voices setting that acted on the master volume
             // would fail here.
             EXPECT_NEAR(HouseMusicVolume(r), 0.12f, 1e-6f);
         }},
        {"VoicesVolume", 3.0f, [](HouseRun& r) { EXPECT_FLOAT_EQ(CroneVoiceAndStepVolume(r).first, 1); }, true},
        {"CrosshairDot", 1, [](HouseRun& r) { EXPECT_TRUE(Any(r, "CrosshairDot")->activeSelf()); }},
        {"NoiseDisplay", 1, [](HouseRun& r) { EXPECT_TRUE(r.engine.scene().FindObjectOfType<noise::NoiseDisplay>(true)->enabled()); }},
        {"CameraShake", 0, [](HouseRun& r) { EXPECT_FALSE(LandingMovesTheView(r)); }},
        {"CameraShake", 50, [](HouseRun& r) { EXPECT_TRUE(LandingMovesTheView(r)); }},
        {"ReduceFlashing", 1, [](HouseRun& r) {
             const auto [first, later] = BloodAlpha(r);
             EXPECT_LT(first, 0.2f);
             // The setting softens how the blood comes on, not how strong it gets: a second later
             // it must be fully opaque.
             EXPECT_FLOAT_EQ(later, 1);
         }},
        {"Language", std::string("en"), [](HouseRun& r) { EXPECT_EQ(Any(r, "Sensitivity Row Text")->GetComponent<platform::Text>()->text, "Look speed"); }},
        {"Language", std::string("fr"), [](HouseRun& r) {
             // An unknown language falls back to the machine's own, so the expected text depends
             // on where the test runs: the English row on an English system, the Chinese one
             // otherwise.
             EXPECT_EQ(Any(r, "Sensitivity Row Text")->GetComponent<platform::Text>()->text,
                       menus::GameLanguage::SystemDefault() == menus::Language::English ? "Look speed" : "灵敏度");
         }, true},
    };
    for (const Case& c : cases) {
        // Names the case in failure messages, for example "FieldOfView 90" or "Brightness
        // 1.500000". The branch has to be chosen at compile time because std::to_string does not
        // accept a string.
        const std::string label = std::string(c.key) + " " + std::visit([](const auto& v) {
            if constexpr (std::is_same_v<std::decay_t<decltype(v)>, std::string>) return v;
            else return std::to_string(v);
        }, c.stored);
        SCOPED_TRACE(label);
        // Declared before the run that is given its path, so it is destroyed after that run.
        StoredChoice file = std::visit([&](const auto& v) { return StoredChoice(c.key, v); }, c.stored);
        HouseRun run(1, file.path());
        for (int i = 0; i < 3; ++i) run.engine.RunFrame(house_scenario::kDt);
        c.check(run);
        // Counted after the check, so the frames the check ran are included: a bad value warns
        // once in the whole run, not once a frame, and a good one not at all.
        EXPECT_EQ(run.engine.log().Count("Settings: \"" + std::string(c.key) + "\""), c.warns ? 1u : 0u);
    }
}

// The defaults expected here are also what the bad values above fall back to: 60 for the field of
// view, 1 for gamma and render scale, 60 for the frame cap. A change to a default has to be made
// in both places.
TEST(PanelSettings, AnEmptyStoreKeepsTodaysGame) {
    HouseRun run(1);
    for (int i = 0; i < 3; ++i) run.engine.RunFrame(house_scenario::kDt);
    EXPECT_FLOAT_EQ(PlayerFieldOfView(run), 60);
    EXPECT_FLOAT_EQ(platform::Display::gamma, 1);
    EXPECT_FLOAT_EQ(platform::Display::renderScale, 1);
    EXPECT_EQ(platform::Application::targetFrameRate, 60);
    EXPECT_EQ(platform::Application::vSyncCount, 0);
    EXPECT_NEAR(HouseMusicVolume(run), 0.12f, 1e-6f);
    EXPECT_FALSE(Any(run, "CrosshairDot")->activeSelf());
    EXPECT_TRUE(LandingMovesTheView(run));
    EXPECT_FLOAT_EQ(BloodAlpha(run).first, 1) << "the blood flashes on as it always did";
    // Searching for the bare prefix covers warnings about whichever key: a value that is missing
    // must not be reported as a bad one.
    EXPECT_FALSE(run.engine.log().Contains("Settings: "));
}

TEST(PanelSettings, ThePausePanelsControlsActAtOnceAndTheChoiceOutlivesTheRun) {
    // The file starts with a key this test does not check, so the 80 read in the second run can
    // only have come from the slider.
    const StoredChoice file("SelectedSpawnPreset", std::string("Preset1"));
    {
        // The inner block ends this run before the second one is built on the same file, so what
        // that one sees went through the file.
        HouseRun run(1, file.path());
        ASSERT_TRUE(run.WaitForControl());
        auto* pages = Any(run, "Settings Panel")->GetComponent<menus::SettingsPages>();
        run.engine.scene().FindObjectOfType<menus::SettingsManager>()->OpenSettings();
        run.engine.RunFrame(house_scenario::kDt);
        // Raising onClick works the button's handlers directly, with no pointer involved. The
        // frames run between the steps let the panel take in one change before the next.
        Any(run, "Picture Tab")->GetComponent<platform::Button>()->onClick.Raise();
        ASSERT_TRUE(Any(run, "Picture Page")->activeInHierarchy());
        // Page numbers start at 0, so Picture is the second page.
        EXPECT_EQ(pages->shownPage(), 1);
        run.engine.RunFrame(house_scenario::kDt);
        Any(run, "Field Of View")->GetComponent<platform::Slider>()->SetValue(80);
        Any(run, "Language Tab")->GetComponent<platform::Button>()->onClick.Raise();
        run.engine.RunFrame(house_scenario::kDt);
        // Option 1 is English, as the next check shows: the tab's text has changed one frame
        // later, while the panel is still open.
        Any(run, "Language Choice")->GetComponent<platform::Dropdown>()->SetValue(1);
        run.engine.RunFrame(house_scenario::kDt);
        EXPECT_EQ(Any(run, "Pause Tab Text")->GetComponent<platform::Text>()->text, "Paused");
        run.engine.scene().FindObjectOfType<menus::SettingsManager>()->CloseSettings();
        run.engine.RunFrame(house_scenario::kDt);
        EXPECT_FLOAT_EQ(PlayerFieldOfView(run), 80);
    }
    HouseRun later(1, file.path());
    // The second run never opens the panel; its camera has the stored 80 by the time the player
    // gets control.
    EXPECT_FLOAT_EQ(PlayerFieldOfView(later), 80);
    EXPECT_EQ(Any(later, "Sensitivity Row Text")->GetComponent<platform::Text>()->text, "Look speed");
}

TEST(PanelSettings, TheSoundFallsSilentInTheBackgroundOnlyWhenChosenAsPhonesHaveItByDefault) {
    struct Case {
        bool touch;
        int stored;  // -1: nothing stored
        bool muted;
    };
    // The first two cases take each scheme's default, unmuted on the desktop and muted on touch.
    // The last two store the opposite of that default and must win over it.
    for (Case c : {Case{false, -1, false}, Case{true, -1, true}, Case{false, 1, true}, Case{true, 0, false}}) {
        SCOPED_TRACE(std::to_string(c.touch) + " " + std::to_string(c.stored));
        // Set before the house is built, so the scheme is in force from its first frame and
        // decides the default when nothing is stored.
        platform::Application::SetTouchScheme(c.touch);
        const StoredChoice file("MuteOnFocusLoss", c.stored);
        // For -1 a file is written all the same, but the run is not given its path, so the -1
        // never reaches the setting.
        HouseRun run(1, c.stored < 0 ? std::string() : file.path());
        platform::Application::focused = false;
        run.engine.RunFrame(house_scenario::kDt);
        EXPECT_EQ(platform::Audio::muted(), c.muted);
        // Focus is a static that the next case shares. Giving it back also checks that the mute is
        // lifted within one frame, including in the cases that muted.
        platform::Application::focused = true;
        run.engine.RunFrame(house_scenario::kDt);
        EXPECT_FALSE(platform::Audio::muted());
    }
    // The last case leaves the touch scheme on, and later tests in the same process would inherit
    // it.
    platform::Application::SetTouchScheme(false);
}

// Each row of the pause panel's picture, sound and comfort pages, worked as a player works it: its own key
// holds the choice and the house shows it in the next frame.
TEST(PanelSettings, EachRowOfThePictureSoundAndComfortPagesActsInTheNextFrame) {
    using platform::Audio;
    using platform::AudioBus;
    struct Case {
        const char* tab;
        const char* row;
        std::function<void(platform::GameObject&)> work;
        const char* key;
        // Holds whole-number settings too; the ones used here, 0 to 2, are exact as floats.
        float stored;
        std::function<bool(HouseRun&)> shows;
    };
    // The inner lambda copies v, because the parameter is gone by the time the case is worked.
    auto slide = [](float v) { return [v](platform::GameObject& o) { o.GetComponent<platform::Slider>()->SetValue(v); }; };
    // Sets the toggle on rather than flipping it, so a case says something only if the setting
    // starts off, as VSync and CrosshairDot do in the empty-store test.
    auto toggle = [](platform::GameObject& o) { o.GetComponent<platform::Toggle>()->SetIsOn(true); };
    auto choose = [](int i) { return [i](platform::GameObject& o) { o.GetComponent<platform::Dropdown>()->SetValue(i); }; };
    // These sliders count in percent while the store holds a fraction: 150 on Brightness is kept
    // as 1.5 and 25 on Music Volume as 0.25. Dropdowns store the chosen index, toggles store 1.
    const std::vector<Case> cases = {
        {"Picture", "Brightness", slide(150), "Brightness", 1.5f, [](HouseRun&) { return platform::Display::gamma == 1.5f; }},
        {"Picture", "Render Scale", slide(50), "RenderScale", 0.5f, [](HouseRun&) { return platform::Display::renderScale == 0.5f; }},
        {"Picture", "Frame Cap", choose(0), "FrameCap", 0, [](HouseRun&) { return platform::Application::targetFrameRate == 30; }},
        {"Picture", "Frame Cap", choose(2), "FrameCap", 2, [](HouseRun&) { return platform::Application::targetFrameRate == -1; }},
        {"Picture", "VSync", toggle, "VSync", 1, [](HouseRun&) { return platform::Application::vSyncCount == 1; }},
        {"Picture", "Fullscreen", toggle, "Fullscreen", 1, nullptr},  // no window here: the window test applies it
        {"Sound", "Master Volume", slide(50), "MasterVolume", 0.5f, [](HouseRun&) { return Audio::masterVolume() == 0.5f; }},
        {"Sound", "Music Volume", slide(25), "MusicVolume", 0.25f, [](HouseRun&) { return Audio::busVolume(AudioBus::Music) == 0.25f; }},
        {"Sound", "Effects Volume", slide(25), "EffectsVolume", 0.25f, [](HouseRun&) { return Audio::busVolume(AudioBus::Effects) == 0.25f; }},
        {"Sound", "Voices Volume", slide(25), "VoicesVolume", 0.25f, [](HouseRun&) { return Audio::busVolume(AudioBus::Voices) == 0.25f; }},
        {"Sound", "Mute In Background", toggle, "MuteOnFocusLoss", 1, [](HouseRun& r) {
             platform::Application::focused = false;
             r.engine.RunFrame(house_scenario::kDt);
             // Kept in a local because focus must be given back before the lambda returns, or the
             // following cases would run unfocused.
             const bool muted = Audio::muted();
             platform::Application::focused = true;
             return muted;
         }},
        {"Comfort", "Reduce Flashing", toggle, "ReduceFlashing", 1, [](HouseRun& r) { return BloodAlpha(r).first < 0.2f; }},
        {"Comfort", "Camera Shake", slide(0), "CameraShake", 0, [](HouseRun& r) { return !LandingMovesTheView(r); }},
        {"Comfort", "Crosshair Dot", toggle, "CrosshairDot", 1, [](HouseRun& r) { return Any(r, "CrosshairDot")->activeSelf(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        HouseRun run(1);
        ASSERT_TRUE(run.WaitForControl());
        auto* settings = run.engine.scene().FindObjectOfType<menus::SettingsManager>();
        settings->OpenSettings();
        run.engine.RunFrame(house_scenario::kDt);
        Any(run, std::string(c.tab) + " Tab")->GetComponent<platform::Button>()->onClick.Raise();
        run.engine.RunFrame(house_scenario::kDt);
        platform::GameObject* row = Any(run, c.row);
        // An ASSERT, because the row is dereferenced next. Being active in the hierarchy shows
        // that the click on the tab really turned to the page holding the row.
        ASSERT_TRUE(row && row->activeInHierarchy()) << "on the " << c.tab << " page";
        c.work(*row);
        // Whole-number settings are stored as such.
        const float asFloat = platform::StoredSettings::GetFloat(c.key, NAN);
        // NAN marks that no float is stored under the key, and the int is read instead: Frame
        // Cap's 2 is found that way. With neither stored the result is -1, which no case expects.
        EXPECT_FLOAT_EQ(std::isnan(asFloat) ? static_cast<float>(platform::StoredSettings::GetInt(c.key, -1)) : asFloat,
                        c.stored);
        run.engine.RunFrame(house_scenario::kDt);
        // The panel is closed first because some checks, such as the landing and the blood, run
        // the house on and need the game going again.
        settings->CloseSettings();
        run.engine.RunFrame(house_scenario::kDt);
        // A case without a check of its own ends with the stored value.
        if (c.shows) {
            EXPECT_TRUE(c.shows(run));
        }
    }
}
