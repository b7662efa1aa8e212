// The house drawn as the player sees it, offscreen at 1280 x 720: how bright
// each room is, whether Crone stands out of the dark and whether the game-over
// title reads over its black screen. The figures are printed and checked; with
// CRONEHOUSE_PICTURES set to a folder every picture is kept there too
// (scripts/screenshots does that for docs/).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "content/sounds/Sounds.h"
#include "days/DayManager.h"
#include "hunter/Crone_AI.h"
#include "menus/Captions.h"
#include "platform/animation/Animation.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Quaternion.h"
#include "platform/core/Scene.h"
#include "platform/core/StoredSettings.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/physics/CharacterController.h"
#include "platform/render/Camera.h"
#include "platform/render/Window.h"
#include "platform/render/internal/GlRenderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "player/PlayerMovement.h"
#include "scenes/HouseLayout.h"
#include "scenes/Scenes.h"

namespace {

using platform::GameObject;
using platform::Vector3;
using scenes::HouseLayout;

constexpr int kWidth = 1280, kHeight = 720;

// Where to stand in each room and what to look at: across it from a doorway
// or a corner, to its lamp and what makes it that room. Heights from its floor.
struct View {
    std::string_view room;
    Vector3 from, to;
};
constexpr View kViews[] = {
    {"Hall", {7.8f, 0, 5.3f}, {7.3f, 2.1f, 0.5f}},
    {"LivingRoom", {5.4f, 0, 5.4f}, {1.5f, 1.2f, 1.0f}},
    {"Kitchen", {5.2f, 0, 11.0f}, {0.8f, 1.1f, 6.8f}},
    {"Bathroom", {10.6f, 0, 11.6f}, {14.5f, 1.2f, 9.0f}},
    {"Cellar", {14.4f, 0, 6.0f}, {11.5f, 1.8f, 2.0f}},
    {"Landing", {7.6f, 0, 9.6f}, {7.6f, 1.3f, 1.0f}},
    {"StartBedroom", {5.3f, 0, 6.7f}, {1.2f, 0.9f, 11.0f}},
    {"GuestBedroom", {5.3f, 0, 5.3f}, {1.0f, 0.9f, 1.0f}},
    {"ChildBedroom", {10.8f, 0, 8.7f}, {15.0f, 0.9f, 11.3f}},
    {"Storeroom", {11.4f, 0, 6.4f}, {14.0f, 1.2f, 3.0f}},
};

struct Figures {
    double mean = 0, below16 = 0, over120 = 0, over180 = 0;  // of 255; shares in %
};

double Luma(const std::vector<std::uint8_t>& rgba, std::size_t i) {
    return 0.2126 * rgba[4 * i] + 0.7152 * rgba[4 * i + 1] + 0.0722 * rgba[4 * i + 2];
}

// The real house with the player's eyes and lamp, the player's mind and body switched off so that the
// camera goes where it is put, and the screen's panels hidden: the figures are of the rooms alone.
class DrawnHouse {
public:
    std::unique_ptr<platform::Window> window;
    std::string error;
    std::unique_ptr<platform::Engine> engine;
    GameObject* body = nullptr;
    GameObject* eye = nullptr;
    GameObject* crone = nullptr;

    // `panels`: leave the screen's panels (the cards, the game-over title) showing.
    bool Open(bool panels = false) {
        window = platform::Window::Open({.width = kWidth, .height = kHeight, .visible = false}, error);
        if (!window) return false;
        engine = std::make_unique<platform::Engine>(platform::Engine::Config{.headless = true, .seed = 3});
        platform::StoredSettings::SetString("SelectedSpawnPreset", "Preset1");
        scenes::RegisterAll(engine->scenes());
        engine->LoadSceneNow(1);
        auto* movement = engine->scene().FindObjectOfType<player::PlayerMovement>(true);
        eye = engine->scene().FindWithTag("MainCamera");
        crone = engine->scene().Find("Crone");
        if (!movement || !eye || !crone) return (error = "the house has no player or no Crone"), false;
        // The day's wake-up first, until the player is handed control.
        for (int n = 0; n < 50 && movement->isActiveAndEnabled(); ++n) engine->RunFrame(0.1f);
        for (int n = 0; n < 300 && !movement->isActiveAndEnabled(); ++n) engine->RunFrame(0.1f);
        body = &movement->gameObject();
        movement->SetEnabled(false);
        if (auto* c = body->GetComponent<platform::CharacterController>()) c->SetEnabled(false);
        if (!panels)
            for (platform::Canvas* c : engine->scene().FindObjectsOfType<platform::Canvas>()) c->gameObject().SetActive(false);
        // Out of the house too: the screen darkens and splits by her distance alone, through walls and floors,
        // and the rooms' pictures are of the rooms. A few frames let that effect glide away.
        crone->SetActive(false);
        crone->transform().SetPosition({0, -100, 0});
        for (int n = 0; n < 30; ++n) engine->RunFrame(0.1f);
        return true;
    }

    void LookFrom(Vector3 from, Vector3 at) {
        body->transform().SetPosition(from);
        eye->transform().SetRotation(platform::Quaternion::LookRotation(at - eye->transform().position()));
    }

    std::vector<std::uint8_t> Draw(int frames = 3) {
        for (int i = 0; i < frames; ++i) {
            engine->RunFrame(0.05f);
            window->Present();
        }
        int w = 0, h = 0;
        return window->renderer().ReadFrame(w, h);
    }

    void Keep(const std::string& name) {
        const char* folder = std::getenv("CRONEHOUSE_PICTURES");
        if (!folder || !*folder) return;
        if (!window->SaveScreenshot(std::string(folder) + "/" + name + ".png", error))
            ADD_FAILURE() << "cannot keep " << name << ": " << error;
    }
};

Figures Measure(const std::vector<std::uint8_t>& rgba) {
    Figures f;
    const std::size_t n = rgba.size() / 4;
    for (std::size_t i = 0; i < n; ++i) {
        const double y = Luma(rgba, i);
        f.mean += y;
        f.below16 += y < 16;
        f.over120 += y > 120;
        f.over180 += y > 180;
    }
    f.mean /= n;
    f.below16 *= 100.0 / n;
    f.over120 *= 100.0 / n;
    f.over180 *= 100.0 / n;
    return f;
}

// How far, on average, the pixels of the screen box from `low` to `high` (world points, `halfWidth` either
// side) lie apart between two frames: the same view with and without a figure.
double Difference(const std::vector<std::uint8_t>& with, const std::vector<std::uint8_t>& without,
                  const platform::Camera& camera, Vector3 low, Vector3 high, float halfWidth) {
    const Vector3 a = camera.WorldToScreenPoint(low - Vector3{halfWidth, 0, 0});
    const Vector3 b = camera.WorldToScreenPoint(high + Vector3{halfWidth, 0, 0});
    const int x0 = std::max(0, static_cast<int>(std::min(a.x, b.x)));
    const int x1 = std::min(kWidth - 1, static_cast<int>(std::max(a.x, b.x)));
    const int y0 = std::max(0, static_cast<int>(std::min(a.y, b.y)));
    const int y1 = std::min(kHeight - 1, static_cast<int>(std::max(a.y, b.y)));
    double sum = 0;
    int n = 0;
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) {
            // Screen points count from the bottom; the frame's rows from the top.
            const std::size_t i = static_cast<std::size_t>(kHeight - 1 - y) * kWidth + x;
            sum += std::abs(Luma(with, i) - Luma(without, i));
            ++n;
        }
    return n ? sum / n : 0;
}

}  // namespace

TEST(HouseLook, EveryRoomIsDarkButReadableWithItsLampsForHighlights) {
    DrawnHouse house;
    if (!house.Open()) GTEST_SKIP() << "no GL here: " << house.error;
    for (const HouseLayout::Room& room : HouseLayout::Rooms()) {
        const View* view = nullptr;
        for (const View& v : kViews)
            if (v.room == room.name) view = &v;
        ASSERT_TRUE(view) << room.name;
        const Vector3 floor{0, room.floorY, 0};
        house.LookFrom(view->from + floor, view->to + floor);
        const Figures f = Measure(house.Draw());
        std::printf("%-13s mean %5.1f  below 16 %5.1f %%  over 120 %5.2f %%  over 180 %5.2f %%\n",
                    std::string(room.name).c_str(), f.mean, f.below16, f.over120, f.over180);
        house.Keep("room-" + std::string(room.name));
        // Readable on a phone, moody rather than flat: lamps bright enough to be highlights, and a good part
        // of the picture left in the dark.
        EXPECT_GE(f.mean, 25) << room.name;
        EXPECT_LE(f.mean, 50) << room.name;
        EXPECT_GE(f.over180, 0.5) << room.name;
        EXPECT_GE(f.below16, 30) << room.name;
    }
}

TEST(HouseLook, CroneStandsOutOfTheDarkAtTenMetresAndCloseTo) {
    DrawnHouse house;
    if (!house.Open()) GTEST_SKIP() << "no GL here: " << house.error;
    GameObject& crone = *house.crone;
    crone.SetActive(true);
    // Held still by hand: no mind and no legs of her own, only her clips.
    crone.GetComponent<hunter::Crone_AI>()->SetEnabled(false);
    crone.GetComponent<platform::NavMeshAgent>()->SetEnabled(false);
    auto* animation = crone.transform().Find("CroneModel")->gameObject().GetComponent<platform::Animation>();
    const platform::Camera& camera = *house.eye->GetComponent<platform::Camera>();
    const Vector3 player{7.6f, 0, 0.9f};
    auto pose = [&](Vector3 at, const char* clip, float seconds, float lookHeight) {
        crone.transform().SetPositionAndRotation(at, platform::Quaternion::LookRotation(player - at));
        animation->Play(clip);
        house.LookFrom(player, at + Vector3{0, lookHeight, 0});
        return house.Draw(static_cast<int>(seconds / 0.05f));
    };

    const Vector3 far{7.6f, 0, 10.9f};
    const auto with = pose(far, "CroneWalk", 0.8f, 1.2f);
    house.Keep("crone-10m");
    crone.SetActive(false);
    const auto without = house.Draw();
    crone.SetActive(true);
    const double apart = Difference(with, without, camera, far, far + Vector3{0, 1.7f, 0}, 0.22f);
    std::printf("Crone at 10 m: %.1f levels from the hall behind her\n", apart);
    EXPECT_GT(apart, 8) << "at ten metres she must read against the hall";

    pose({7.6f, 0, 2.9f}, "CroneAlertIdle", 0.6f, 1.3f);
    house.Keep("crone-2m");
    pose({7.4f, 0, 5.2f}, "CroneRun", 0.4f, 1.2f);
    house.Keep("chase");
    pose({7.6f, 0, 2.5f}, "CroneAttack", 0.55f, 1.35f);
    house.Keep("capture");
    // A trap lying in wait by the hall's wall, the lit hall beyond; Crone gone far enough for her nearness to
    // leave the picture.
    crone.SetActive(false);
    crone.transform().SetPosition({0, -100, 0});
    house.LookFrom({6.9f, 0, 7.3f}, {6.5f, 0.2f, 5.2f});
    house.Draw(30);
    house.Keep("trap");
}

namespace {

// Relative luminance of an 8-bit sRGB pixel, as contrast ratios are worked out.
double Luminance(const std::vector<std::uint8_t>& rgba, std::size_t i) {
    auto linear = [](double c) {
        c /= 255;
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(rgba[4 * i]) + 0.7152 * linear(rgba[4 * i + 1]) + 0.0722 * linear(rgba[4 * i + 2]);
}

}  // namespace

TEST(HouseLook, TheGameOverTitleReadsClearlyOverItsBlackScreen) {
    DrawnHouse house;
    if (!house.Open(true)) GTEST_SKIP() << "no GL here: " << house.error;
    auto* days = house.engine->scene().FindObjectOfType<days::DayManager>();
    ASSERT_NE(days, nullptr);
    days->currentDay = days->maxDays + 1;
    days->TriggerNextDay();
    // Hidden as the cinematic starts, shown once it has played.
    GameObject* panel = days->gameOverPanel;
    ASSERT_NE(panel, nullptr);
    platform::Transform* title = panel->transform().Find("GameOverTitle");
    ASSERT_NE(title, nullptr);
    bool hidden = false;
    // Long steps: every frame is drawn, and only the last ones matter here.
    for (int n = 0; n < 150 && !(hidden && title->gameObject().activeInHierarchy()); ++n) {
        house.engine->RunFrame(0.2f);
        hidden = hidden || (panel->activeInHierarchy() && !title->gameObject().activeSelf());
    }
    ASSERT_TRUE(hidden && title->gameObject().activeInHierarchy()) << "the title never came up";
    const auto frame = house.Draw(10);
    house.Keep("game-over");
    // The lettering's brightest against the panel round it (the middle row of pixels is all panel).
    std::vector<double> lit;
    for (std::size_t i = 0; i < frame.size() / 4; ++i) lit.push_back(Luminance(frame, i));
    std::sort(lit.begin(), lit.end());
    const double letters = lit[lit.size() * 995 / 1000], around = lit[lit.size() / 2];
    std::printf("game-over title: letters %.3f, panel %.3f, contrast %.1f\n", letters, around,
                (letters + 0.05) / (around + 0.05));
    EXPECT_GE((letters + 0.05) / (around + 0.05), 7.0);
}

TEST(HouseLook, AFaintCaptionOverTheHallsLampStillReadsAtFourAndAHalfToOne) {
    DrawnHouse house;
    if (!house.Open(true)) GTEST_SKIP() << "no GL here: " << house.error;
    platform::StoredSettings::SetInt(menus::Captions::kEnabledKey, 1);
    platform::Scene& scene = house.engine->scene();
    GameObject* line = scene.Find("Caption 0");
    GameObject* backing = scene.Find("Caption 0 Backing");
    ASSERT_TRUE(line && backing);
    // The hall's lamp straight behind the top caption line, 0.9 of the way up a 16:9 view about 59 degrees tall.
    const Vector3 from{7.3f, 0, 5.5f}, lamp{7.3f, 2.6f, 2.0f};
    house.LookFrom(from, lamp);
    const Vector3 eye = house.eye->transform().position();
    const Vector3 toLamp = lamp - eye;
    const float flat = std::hypot(toLamp.x, toLamp.z);
    const float below = std::atan2(toLamp.y, flat) - std::atan(0.8f * std::tan(0.5f * 58.7f * 3.14159265f / 180));
    house.LookFrom(from, eye + Vector3{toLamp.x / flat * std::cos(below), std::sin(below), toLamp.z / flat * std::cos(below)});
    // A plate falling at the far edge of hearing: its caption as faint as captions get.
    GameObject& far = scene.CreateObject("Far Plate");
    far.transform().SetPosition(eye + Vector3{0, 0, 28});
    auto& source = far.AddComponent<platform::AudioSource>();
    source.spatialBlend = 1;
    source.PlayOneShot(content::Sounds::Get("plate_fall_1"));
    const auto with = house.Draw();
    auto* text = line->GetComponent<platform::Text>();
    ASSERT_FALSE(text->text.empty()) << "the plate was not captioned";
    // The same frame without the words, the dark box still behind where they were.
    text->SetEnabled(false);
    const auto without = house.Draw(1);
    text->SetEnabled(true);
    const platform::Rect box = backing->GetComponent<platform::RectTransform>()->worldRect();
    std::vector<double> letters;
    double behind = 0, lampBehind = 0;
    for (int y = std::max(0, static_cast<int>(box.min.y)); y < std::min(kHeight, static_cast<int>(box.max.y)); ++y)
        for (int x = std::max(0, static_cast<int>(box.min.x)); x < std::min(kWidth, static_cast<int>(box.max.x)); ++x) {
            const std::size_t i = static_cast<std::size_t>(kHeight - 1 - y) * kWidth + x;
            behind = std::max(behind, Luminance(without, i));
            if (Luminance(with, i) > Luminance(without, i) + 0.01) letters.push_back(Luminance(with, i));
        }
    ASSERT_FALSE(letters.empty()) << "no lettering drawn in the caption's box";
    // The lamp must really be behind the box, or the test proves nothing about a lit background.
    for (int y = static_cast<int>(box.min.y) - 60; y < static_cast<int>(box.max.y) + 60; ++y)
        for (int x = static_cast<int>(box.min.x); x < static_cast<int>(box.max.x); ++x)
            if (x >= 0 && x < kWidth && y >= 0 && y < kHeight)
                lampBehind = std::max(lampBehind, Luminance(without, static_cast<std::size_t>(kHeight - 1 - y) * kWidth + x));
    std::sort(letters.begin(), letters.end());
    // The letters' full strokes, not their soft edges, against the brightest the box lets through.
    const double stroke = letters[letters.size() * 9 / 10];
    std::printf("caption: strokes %.3f, box at its brightest %.3f, lamp round it %.3f, contrast %.1f\n", stroke, behind,
                lampBehind, (stroke + 0.05) / (behind + 0.05));
    EXPECT_GT(lampBehind, 0.5) << "the lamp is not behind the caption";
    EXPECT_GE((stroke + 0.05) / (behind + 0.05), 4.5);
}
