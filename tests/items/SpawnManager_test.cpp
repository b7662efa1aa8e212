/*
 * Checks that SpawnManager shows the items of one preset and hides those of the others, with the
 * preset named by a stored setting or drawn at random when nothing is stored. SpawnWorld builds
 * four overlapping presets but does not load them until Start, because the setting must be in
 * place before the manager runs. The tests then look at which items are active and what was
 * logged.
 */
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "items/SpawnManager.h"
#include "platform/core/StoredSettings.h"
#include "support/SceneFixture.h"

namespace {

// Four presets of two items each; "Shared" lies in presets 1 and 3.
struct SpawnWorld : test_support::SceneFixture {
    // The first entry of each preset belongs to that preset alone; Shown relies on this to tell
    // the presets apart.
    std::vector<std::vector<platform::GameObject*>> presets;
    platform::GameObject* shared = nullptr;
    platform::GameObject* unlisted = nullptr;

    // The seed goes to the fixture, so a random draw can be repeated, or varied by passing another
    // seed.
    explicit SpawnWorld(std::uint32_t seed = 1) : SceneFixture(seed) {}

    void Start() {
        Load([this](platform::Scene& s) {
            shared = &s.CreateObject("Shared");
            unlisted = &s.CreateObject("Unlisted");
            presets.assign(4, {});
            for (int p = 0; p < 4; ++p) presets[p].push_back(&s.CreateObject("Item" + std::to_string(p + 1)));
            presets[0].push_back(shared);
            // A null entry in the list, which the manager has to step over with a warning.
            presets[1].push_back(nullptr);
            presets[2].push_back(shared);
            presets[3].push_back(&s.CreateObject("Item4b"));
            auto& m = s.CreateObject("SpawnManager").AddComponent<items::SpawnManager>();
            m.preset1Items = presets[0];
            m.preset2Items = presets[1];
            m.preset3Items = presets[2];
            m.preset4Items = presets[3];
        });
        // The manager does its work as this frame runs, so results can be read once Start returns.
        Frames(1);
    }
    // Which presets have their own item shown.
    std::vector<bool> Shown() const {
        std::vector<bool> out;
        for (const auto& p : presets) out.push_back(p[0]->activeSelf());
        return out;
    }
};

}  // namespace

TEST(SpawnManager, TheStoredPresetShowsItsItemsOnly) {
    struct Case {
        const char* stored;
        std::vector<bool> shown;
        bool sharedShown;
    };
    // Shared must be visible for Preset1 even though preset 3, not chosen, lists it too. Hiding
    // and showing preset by preset would lose it there, so all hiding has to come before the
    // showing. Names match by exact case: "preset1" leaves every listed item hidden.
    const Case cases[] = {
        {"Preset1", {true, false, false, false}, true},
        {"Preset2", {false, true, false, false}, false},
        // Shown after preset 1 hid it.
        {"Preset3", {false, false, true, false}, true},
        {"Preset4", {false, false, false, true}, false},
        {"preset1", {false, false, false, false}, false},
        {"", {false, false, false, false}, false},
    };
    for (const Case& c : cases) {
        SpawnWorld w;
        platform::StoredSettings::SetString("SelectedSpawnPreset", c.stored);
        w.Start();
        EXPECT_EQ(w.Shown(), c.shown) << c.stored;
        EXPECT_EQ(w.shared->activeSelf(), c.sharedShown) << c.stored;
        EXPECT_TRUE(w.unlisted->activeSelf()) << "listed in no preset: never touched";
    }
}

TEST(SpawnManager, AnInvalidPresetIsAnErrorAndANullEntryAWarning) {
    {
        // The inner block ends this world before the next one is built.
        SpawnWorld w;
        platform::StoredSettings::SetString("SelectedSpawnPreset", "preset1");
        w.Start();
        EXPECT_TRUE(w.Logged("Selected preset: preset1"));
        EXPECT_TRUE(w.Logged("Invalid preset: preset1"));
    }
    SpawnWorld w;
    platform::StoredSettings::SetString("SelectedSpawnPreset", "Preset2");
    w.Start();
    // The count is the length of the list, null entry included: Item2 and the null make 2.
    EXPECT_TRUE(w.Logged("Showing 2 items for Preset2"));
    EXPECT_TRUE(w.Logged("Activated item: Item2 in Preset2"));
    EXPECT_TRUE(w.Logged("Null item found in Preset2 array"));
}

// Needs no value stored under SelectedSpawnPreset when Start runs.
TEST(SpawnManager, WithNothingStoredEachOfTheFourPresetsComesUpAtRandom) {
    std::vector<bool> seen(4, false);
    // The seeds are fixed, so the outcome is the same on every run. With even draws, the chance
    // that 40 of them miss some preset is about 4 in 100,000.
    for (std::uint32_t seed = 1; seed <= 40; ++seed) {
        SpawnWorld w(seed);
        w.Start();
        EXPECT_TRUE(w.Logged("Selected preset: Random"));
        const std::vector<bool> shown = w.Shown();
        // Asserted rather than expected: with nothing shown, the search below would give index 4
        // and write past the end of seen.
        ASSERT_EQ(std::count(shown.begin(), shown.end(), true), 1) << seed;
        const int chosen = static_cast<int>(std::find(shown.begin(), shown.end(), true) - shown.begin());
        EXPECT_TRUE(w.Logged("Randomly selected preset: Preset" + std::to_string(chosen + 1))) << seed;
        seen[chosen] = true;
    }
    EXPECT_EQ(seen, std::vector<bool>(4, true));
}

TEST(SpawnManager, AnEmptyPresetIsReported) {
    // Uses the bare fixture, so all four lists keep their default, empty state.
    test_support::SceneFixture f;
    platform::StoredSettings::SetString("SelectedSpawnPreset", "Preset4");
    f.Load([](platform::Scene& s) { s.CreateObject("SpawnManager").AddComponent<items::SpawnManager>(); });
    f.Frames(1);
    EXPECT_TRUE(f.Logged("No items assigned for Preset4"));
}
