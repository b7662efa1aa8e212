/*
 * Checks that settings survive a trip through their JSON file, and that a file which is damaged,
 * unreadable or contested is never lost to a save. Most tests prepare a path in a folder of their
 * own, build an Engine on it, which loads the file, and then use StoredSettings' static functions
 * and the engine's log. Where a value must come from the file, a block closes the first engine
 * before a second one opens the same path. The last tests cover the default path and the small
 * JSON record of booleans.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <optional>
#include <sstream>

#include "platform/core/Engine.h"
#include "platform/core/JsonRecord.h"
#include "platform/core/StoredSettings.h"

namespace fs = std::filesystem;
using platform::Engine;
using platform::Log;
using platform::StoredSettings;

namespace {

// A fresh folder per test, removed afterwards.
struct SettingsFolder {
    // The folder's name comes from the running test and the process id, so tests run in parallel
    // do not meet. Two of these alive at once in one test would share a folder, and the second
    // would empty the first.
    fs::path dir;
    SettingsFolder() {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        dir = fs::temp_directory_path() /
              ("cronehouse-settings-" + std::string(info->name()) + "-" + std::to_string(::getpid()));
        // A run that ended early can leave a folder of the same name, whose files would change the
        // outcome.
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    ~SettingsFolder() { fs::remove_all(dir); }
    std::string file(const std::string& name = "settings.json") const { return (dir / name).string(); }
};

// Keeps the log lines, since most tests count the warnings or errors that loading and saving
// produce.
Engine::Config WithFile(const std::string& path) {
    return {.headless = true, .seed = 1, .settingsPath = path, .keepLogLines = true};
}

std::size_t CountLevel(const Engine& e, Log::Level level) {
    std::size_t n = 0;
    // The cast is there so that callers can pass a const engine; the lines are only read.
    for (const auto& line : const_cast<Engine&>(e).log().lines()) n += line.level == level;
    return n;
}

// Reads in binary so that contents compare byte for byte. A file that cannot be opened gives an
// empty string, just as an empty file does.
std::string ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

void WriteAll(const std::string& path, const std::string& text) {
    // The temporary stream closes at the end of this statement, so the text is on the file before
    // an Engine opens it. An existing file is replaced.
    std::ofstream(path, std::ios::binary) << text;
}

}  // namespace

// Uses the limits of each kind and strings that need escaping, so a value that the text form
// rounds, widens or cuts shows up after the reload. Keys that differ only in case, and the empty
// key, count as keys of their own.
TEST(StoredSettings, EveryKindRoundTripsExactlyThroughTheFile) {
    SettingsFolder folder;
    const std::string path = folder.file("nested/deeper/settings.json");  // folders made on save
    // 2 must come back as 2: readers, not the store, decide that only 1 means true.
    const std::int32_t ints[] = {0, 1, 2, -1, std::numeric_limits<std::int32_t>::min(),
                                 std::numeric_limits<std::int32_t>::max()};
    // Plain JSON has no number for infinity or NaN, so these two also check that the store finds a
    // form for them that it can read back.
    const float floats[] = {0.1f, -0.0f, 5.0f, 1e-45f /* smallest subnormal */, std::numeric_limits<float>::max(),
                            std::numeric_limits<float>::infinity(), std::numeric_limits<float>::quiet_NaN()};
    const std::string texts[] = {"", "Random", "种子 42", "quote \" back\\slash\nnew line", "{\"visibleStates\":[true]}"};
    {
        // This engine ends with the block, so the checks further down read what the file holds and
        // not what is still in memory.
        Engine e(WithFile(path));
        for (std::size_t i = 0; i < std::size(ints); ++i) StoredSettings::SetInt("i" + std::to_string(i), ints[i]);
        for (std::size_t i = 0; i < std::size(floats); ++i) StoredSettings::SetFloat("f" + std::to_string(i), floats[i]);
        for (std::size_t i = 0; i < std::size(texts); ++i) StoredSettings::SetString("t" + std::to_string(i), texts[i]);
        StoredSettings::SetString("", "empty key");
        StoredSettings::SetInt("Case", 1);
        StoredSettings::SetInt("case", 2);
        ASSERT_TRUE(StoredSettings::Save());
    }
    Engine e(WithFile(path));
    EXPECT_EQ(CountLevel(e, Log::Level::Warning), 0u);
    for (std::size_t i = 0; i < std::size(ints); ++i)
        EXPECT_EQ(StoredSettings::GetInt("i" + std::to_string(i), 99), ints[i]) << i;
    // Compares bits because == would fail for a NaN that came back intact and would pass -0.0
    // returned as 0.0. The default 99 is not among the stored values, so a lost key shows too.
    for (std::size_t i = 0; i < std::size(floats); ++i)
        EXPECT_EQ(std::bit_cast<std::uint32_t>(StoredSettings::GetFloat("f" + std::to_string(i), 99)),
                  std::bit_cast<std::uint32_t>(floats[i]))
            << i;
    for (std::size_t i = 0; i < std::size(texts); ++i)
        EXPECT_EQ(StoredSettings::GetString("t" + std::to_string(i), "none"), texts[i]) << i;
    EXPECT_EQ(StoredSettings::GetString("", "none"), "empty key");
    EXPECT_EQ(StoredSettings::GetInt("Case"), 1);
    EXPECT_EQ(StoredSettings::GetInt("case"), 2);
}

// A getter answers only for its own kind and never converts. The same 1 is stored as int, float
// and text, and the default 7 would show at once if one were read as another.
TEST(StoredSettings, AbsentKeysAndKeysOfAnotherKindGiveTheDefault) {
    SettingsFolder folder;
    const std::string path = folder.file();
    {
        Engine e(WithFile(path));
        EXPECT_FALSE(StoredSettings::HasKey("MusicEnabled"));
        EXPECT_EQ(StoredSettings::GetInt("MusicEnabled", 1), 1);
        EXPECT_EQ(StoredSettings::GetString("SelectedSpawnPreset", "Random"), "Random");
        EXPECT_FALSE(StoredSettings::HasKey("MusicEnabled")) << "a read must not create the key";
        StoredSettings::SetInt("asInt", 1);
        StoredSettings::SetFloat("asFloat", 1);
        StoredSettings::SetString("asText", "1");
        ASSERT_TRUE(StoredSettings::Save());
    }
    // Checked after a reload so the file keeps the kinds apart too.
    Engine e(WithFile(path));
    EXPECT_EQ(StoredSettings::GetInt("asFloat", 7), 7);
    EXPECT_EQ(StoredSettings::GetInt("asText", 7), 7);
    EXPECT_EQ(StoredSettings::GetFloat("asInt", 7), 7);
    EXPECT_EQ(StoredSettings::GetFloat("asText", 7), 7);
    EXPECT_EQ(StoredSettings::GetString("asInt", "d"), "d");
    EXPECT_EQ(StoredSettings::GetString("asFloat", "d"), "d");
    // HasKey asks whether the key exists under any kind, even where a getter of another kind gives
    // its default.
    EXPECT_TRUE(StoredSettings::HasKey("asFloat"));
    // Writing another kind under a key replaces the old value.
    StoredSettings::SetString("asInt", "now text");
    EXPECT_EQ(StoredSettings::GetInt("asInt", 7), 7);
    EXPECT_EQ(StoredSettings::GetString("asInt"), "now text");
}

// Set functions change memory and mark the store dirty; Save writes and clears the mark. A Save
// with nothing changed succeeds without creating a file.
TEST(StoredSettings, WritesReachTheFileOnlyOnSaveWhichLeavesNoTemporaryBehind) {
    SettingsFolder folder;
    const std::string path = folder.file();
    WriteAll(path + ".tmp", "left over from a crash");
    Engine e(WithFile(path));
    ASSERT_TRUE(StoredSettings::Save());
    EXPECT_FALSE(fs::exists(path)) << "nothing changed, nothing written";
    StoredSettings::SetString("SelectedSpawnPreset", "Preset2");
    EXPECT_FALSE(fs::exists(path));
    EXPECT_TRUE(e.settings().dirty());
    // A second change before the save checks that one Save writes them both, not only the latest.
    StoredSettings::SetString("SavedRandomSeed", "abc");
    ASSERT_TRUE(StoredSettings::Save());
    EXPECT_FALSE(e.settings().dirty());
    StoredSettings::SetInt("MusicEnabled", 0);
    ASSERT_TRUE(StoredSettings::Save());
    {
        Engine reread(WithFile(path));
        EXPECT_EQ(StoredSettings::GetString("SelectedSpawnPreset"), "Preset2");
        EXPECT_EQ(StoredSettings::GetString("SavedRandomSeed"), "abc");
        EXPECT_EQ(StoredSettings::GetInt("MusicEnabled", 1), 0);
    }
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder.dir)) names.push_back(entry.path().filename().string());
    // A directory is listed in no fixed order, so the names are sorted before they are compared.
    std::sort(names.begin(), names.end());
    // The leftover might be another saver's temporary: not ours to remove.
    EXPECT_EQ(names, (std::vector<std::string>{"settings.json", "settings.json.tmp"}));
    EXPECT_EQ(ReadAll(path + ".tmp"), "left over from a crash");
}

// One entry of the wrong kind, or an int beyond 32 bits such as 5000000000 (the limit is
// 2147483647), makes the whole file count as unparsable. It is then moved to ".corrupt-1" before
// anything can be saved over it, and the store begins empty.
TEST(StoredSettings, UnparsableFileIsKeptAsideWithOneWarningAndDefaultsAreUsed) {
    const std::string bad[] = {
        "{\"text\": {\"SelectedSpawnPreset\": \"Pres",  // torn by another program
        "",
        "[1, 2, 3]",
        "{\"int\": {\"MusicEnabled\": \"yes\"}}",
        "{\"int\": {\"MusicEnabled\": 5000000000}}",
        "{\"float\": {\"MouseSensitivity\": true}}",
        "{\"text\": []}",
    };
    for (const std::string& content : bad) {
        SCOPED_TRACE(content);
        SettingsFolder folder;
        const std::string path = folder.file();
        WriteAll(path, content);
        Engine e(WithFile(path));
        EXPECT_EQ(CountLevel(e, Log::Level::Warning), 1u);
        EXPECT_EQ(CountLevel(e, Log::Level::Error), 0u);
        EXPECT_EQ(ReadAll(path + ".corrupt-1"), content);
        // The first sample names the preset and others name the music key, so no half-read value
        // may slip in from a file that was refused.
        EXPECT_FALSE(StoredSettings::HasKey("MusicEnabled"));
        EXPECT_FALSE(StoredSettings::HasKey("SelectedSpawnPreset"));
        StoredSettings::SetInt("MusicEnabled", 1);
        ASSERT_TRUE(StoredSettings::Save());
        EXPECT_EQ(ReadAll(path + ".corrupt-1"), content) << "the kept copy must survive the next save";
    }
}

// A float out of range costs only its own key, unlike an int out of range, which sets the whole
// file aside. 1.7e308 still fits a double, so it is the narrowing to float that has to be checked,
// not just the parse.
TEST(StoredSettings, AStoredFloatBeyondTheFloatRangeReadsAsTheDefaultWithOneWarning) {
    for (const char* number : {"1e39", "-3.5e38", "1.7e308"}) {
        SCOPED_TRACE(number);
        SettingsFolder folder;
        const std::string path = folder.file();
        const std::string content = std::string("{\"float\": {\"MouseSensitivity\": ") + number +
                                    ", \"Other\": 2.5}, \"int\": {\"MusicEnabled\": 0}}";
        WriteAll(path, content);
        Engine e(WithFile(path));
        EXPECT_EQ(CountLevel(e, Log::Level::Warning), 1u);
        EXPECT_FALSE(StoredSettings::HasKey("MouseSensitivity"));
        EXPECT_EQ(StoredSettings::GetFloat("MouseSensitivity", 5), 5);
        EXPECT_EQ(StoredSettings::GetFloat("Other"), 2.5f) << "the rest of the file still counts";
        EXPECT_EQ(StoredSettings::GetInt("MusicEnabled", 1), 0);
        // The file stays where it is, unchanged, as loading alone does not write.
        EXPECT_EQ(ReadAll(path), content);
    }
    // The largest float itself is in range and comes back exactly.
    SettingsFolder folder;
    // This is the largest float written as a double, so a limit that excluded the end value itself
    // would drop it.
    WriteAll(folder.file(), "{\"float\": {\"f\": 3.4028234663852886e+38}}");
    Engine e(WithFile(folder.file()));
    EXPECT_EQ(CountLevel(e, Log::Level::Warning), 0u);
    EXPECT_EQ(StoredSettings::GetFloat("f"), std::numeric_limits<float>::max());
}

// An earlier kept copy is never overwritten: with number 1 taken, the newer bad file becomes
// number 2.
TEST(StoredSettings, KeptAsideCopiesTakeTheNextFreeNumber) {
    SettingsFolder folder;
    const std::string path = folder.file();
    WriteAll(path + ".corrupt-1", "older bad file");
    WriteAll(path, "newer bad file");
    Engine e(WithFile(path));
    EXPECT_EQ(ReadAll(path + ".corrupt-1"), "older bad file");
    EXPECT_EQ(ReadAll(path + ".corrupt-2"), "newer bad file");
    EXPECT_EQ(CountLevel(e, Log::Level::Warning), 1u);
}

TEST(StoredSettings, OnlyARegularFileOfAtMostOneMegabyteIsRead) {
    // Each of these would block, read without end or be renamed from under its owner if it were read.
    struct Case {
        const char* name;
        std::function<void(const std::string&)> make;
    };
    // Opening a FIFO waits for a writer, and /dev/zero never reaches an end, so the kind of file
    // has to be known before reading. The last case holds 1048576 letters plus 19 characters of
    // JSON around them, just over the limit.
    const Case cases[] = {
        {"a FIFO", [](const std::string& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); }},
        {"a link to an endless device", [](const std::string& p) { fs::create_symlink("/dev/zero", p); }},
        {"a folder", [](const std::string& p) { fs::create_directories(p); }},
        {"a file over 1 MB", [](const std::string& p) { WriteAll(p, "{\"text\": {\"k\": \"" + std::string(1 << 20, 'x') + "\"}}"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SettingsFolder folder;
        const std::string path = folder.file();
        c.make(path);
        // symlink_status looks at the name itself, so for the link case this records a link and
        // not the device behind it.
        const auto before = fs::symlink_status(path).type();
        Engine e(WithFile(path));
        EXPECT_EQ(CountLevel(e, Log::Level::Error), 1u);
        EXPECT_TRUE(e.log().Contains("is not read"));
        EXPECT_FALSE(StoredSettings::HasKey("k"));
        EXPECT_FALSE(fs::exists(fs::symlink_status(path + ".corrupt-1")));
        StoredSettings::SetInt("k", 3);
        // The store never learned what is at this path, so it refuses to save over it. The value
        // stays in memory only.
        EXPECT_FALSE(StoredSettings::Save());
        EXPECT_EQ(fs::symlink_status(path).type(), before) << "left as it was";
    }
}

TEST(StoredSettings, ALinkToARegularFileIsReadAndAFileOfExactlyOneMegabyteToo) {
    SettingsFolder folder;
    std::string text = "{\"text\": {\"k\": \"\"}}";
    // The frame of the JSON is 19 characters long and its last three are the closing quote and
    // braces. Inserting before them puts 1048576 - 19 letters inside the string and brings the
    // file to exactly the limit.
    text.insert(text.size() - 3, std::string((1 << 20) - text.size(), 'x'));
    ASSERT_EQ(text.size(), std::size_t{1} << 20);
    WriteAll(folder.file("real.json"), text);
    // A relative link target is resolved from the link's own folder, so the test does not depend
    // on the working directory.
    fs::create_symlink("real.json", folder.file());
    Engine e(WithFile(folder.file()));
    EXPECT_EQ(CountLevel(e, Log::Level::Error) + CountLevel(e, Log::Level::Warning), 0u);
    EXPECT_EQ(StoredSettings::GetString("k").size(), (1u << 20) - 19);
}

// A bad file that cannot be moved aside has to stay in place, and the store must then refuse to
// save, or the only copy would be overwritten. The search for a free name needs an end as well,
// here with 1000 names taken.
TEST(StoredSettings, WhenNoAsideNameCanBeHadTheSearchEndsWithOneErrorAndTheFileStays) {
    struct Case {
        const char* name;
        std::string fileName;
        int takenCopies;
    };
    const Case cases[] = {
        {"the aside name is too long", std::string(250, 's'), 0},  // 250 fits, 250 + ".corrupt-1" does not
        {"every aside name is taken", "settings.json", 1000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SettingsFolder folder;
        const std::string path = folder.file(c.fileName);
        WriteAll(path, "not json");
        // Fills the names from ".corrupt-1" to ".corrupt-1000"; with takenCopies at 0 the loop
        // makes none and the length of the name is the obstacle.
        for (int n = 1; n <= c.takenCopies; ++n) WriteAll(path + ".corrupt-" + std::to_string(n), "older");
        Engine e(WithFile(path));
        EXPECT_EQ(CountLevel(e, Log::Level::Error), 1u);
        EXPECT_TRUE(e.log().Contains("nor moved aside"));
        EXPECT_EQ(ReadAll(path), "not json");
        StoredSettings::SetInt("k", 1);
        EXPECT_FALSE(StoredSettings::Save());
        EXPECT_EQ(ReadAll(path), "not json");
    }
}

// Not being allowed to look is different from finding no file: it is reported as an error, where
// an absent file is simply a store that begins empty.
TEST(StoredSettings, AFolderThatCannotBeSearchedEndsTheSearchWithOneError) {
    if (::geteuid() == 0) GTEST_SKIP() << "root searches any folder, so the permission cannot be taken away";
    SettingsFolder folder;
    const std::string locked = folder.file("locked");
    fs::create_directories(locked);
    WriteAll(locked + "/settings.json", "{}");
    // Without the execute bit a folder's entries cannot be reached, even by an owner who may read
    // and write it.
    fs::permissions(locked, fs::perms::owner_read | fs::perms::owner_write);
    {
        Engine e(WithFile(locked + "/settings.json"));
        EXPECT_EQ(CountLevel(e, Log::Level::Error), 1u);
        StoredSettings::SetInt("k", 1);
        EXPECT_FALSE(StoredSettings::Save());
    }
    // Gives the folder back its rights so the file can be read below and SettingsFolder can delete
    // it.
    fs::permissions(locked, fs::perms::owner_all);
    EXPECT_EQ(ReadAll(locked + "/settings.json"), "{}");
}

// Two processes load and save the same path at once. Whichever finishes last wins, but the file
// must be one saver's version in full, both saves must report success and no extra file may
// remain.
TEST(StoredSettings, TwoGamesSavingAtOnceLeaveOneWholeVersionAndBothSucceed) {
    SettingsFolder folder;
    const std::string path = folder.file();
    // Big enough that the two writes overlap in time.
    const std::string payload(64 * 1024, 'p');
    // Uses a store of its own instead of an engine. The saver's name is stored twice, alone and in
    // front of the payload, so a file mixed from two versions gives itself away.
    auto save = [&](const std::string& who) {
        StoredSettings store;
        store.Open(path);
        store.set("who", who);
        store.set("payload", who + payload);
        return store.Flush();
    };
    for (int round = 0; round < 200; ++round) {
        SCOPED_TRACE(round);
        pid_t savers[2];
        for (int i = 0; i < 2; ++i) {
            savers[i] = ::fork();
            ASSERT_GE(savers[i], 0);
            // The child leaves through _exit, which runs no destructors. A normal return would
            // remove the shared folder and carry on with the remaining tests in the child. The
            // exit code hands the result of the save to the parent.
            if (savers[i] == 0) ::_exit(save(i == 0 ? "A" : "B") ? 0 : 1);
        }
        // Both children have to be finished before the file and folder are looked at, otherwise a
        // save still under way could be taken for a leftover.
        for (pid_t saver : savers) {
            int status = 0;
            ASSERT_EQ(::waitpid(saver, &status, 0), saver);
            // WIFEXITED is checked first because the exit code has a meaning only for a process
            // that ended by itself, not by a signal.
            EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
        }
        StoredSettings store;
        store.Open(path);
        const std::string who = store.getString("who", "");
        ASSERT_TRUE(who == "A" || who == "B") << "torn or set aside: " << ReadAll(path).substr(0, 80);
        EXPECT_EQ(store.getString("payload", ""), who + payload);
        // Just the settings file may be in the folder; a second entry means a temporary or a kept
        // copy.
        ASSERT_EQ(std::distance(fs::directory_iterator(folder.dir), fs::directory_iterator()), 1)
            << "a temporary or a kept copy is left";
    }
}

// Saving through a link has to write the file it points to; putting a new file in place of the
// link would cut the two apart. The target keeps its mode 0640, which a newly made file would not
// have by itself.
TEST(StoredSettings, SavingKeepsTheFilesModeAndReplacesTheFileALinkNames) {
    SettingsFolder folder;
    WriteAll(folder.file("real.json"), "{}");
    fs::permissions(folder.file("real.json"), fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    fs::create_symlink("real.json", folder.file());
    {
        Engine e(WithFile(folder.file()));
        StoredSettings::SetInt("k", 7);
        ASSERT_TRUE(StoredSettings::Save());
    }
    EXPECT_TRUE(fs::is_symlink(folder.file()));
    EXPECT_EQ(fs::status(folder.file("real.json")).permissions(),
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    // Opens the target directly, so the value is proved to be in the real file and not in one that
    // took the link's place.
    Engine e(WithFile(folder.file("real.json")));
    EXPECT_EQ(StoredSettings::GetInt("k"), 7);
}

TEST(StoredSettings, ANewFileGetsTheUsualModeNotThePrivateOneOfATemporary) {
    SettingsFolder folder;
    // The mask belongs to the whole process, so the old one is kept and put back after the save.
    // With 022 the usual 0666 becomes 0644, the mode expected below.
    const mode_t mask = ::umask(022);
    {
        Engine e(WithFile(folder.file()));
        StoredSettings::SetInt("k", 7);
        ASSERT_TRUE(StoredSettings::Save());
    }
    ::umask(mask);
    EXPECT_EQ(fs::status(folder.file()).permissions(),
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read | fs::perms::others_read);
}

// The parent of the path is an ordinary file, so no folder can be made there. Loading logs no
// error for this; the single one comes from Save. The store stays dirty, so a later Save would try
// again.
TEST(StoredSettings, FailedSaveLogsOneErrorAndKeepsTheValuesInMemory) {
    SettingsFolder folder;
    WriteAll(folder.file("blocker"), "a file where a folder should be");
    const std::string path = folder.file("blocker/settings.json");
    Engine e(WithFile(path));
    StoredSettings::SetFloat("MouseSensitivity", 42.5f);
    EXPECT_FALSE(StoredSettings::Save());
    EXPECT_EQ(CountLevel(e, Log::Level::Error), 1u);
    EXPECT_EQ(StoredSettings::GetFloat("MouseSensitivity", 5), 42.5f);
    EXPECT_TRUE(e.settings().dirty());
    EXPECT_EQ(ReadAll(folder.file("blocker")), "a file where a folder should be");
}

TEST(StoredSettings, WithoutAFileSavingSucceedsAndWritesNothing) {
    SettingsFolder folder;
    // The test moves into its empty folder so that a file written under a relative name would be
    // noticed. It must move back before the folder is deleted, or later tests would run in a
    // directory that no longer exists.
    const fs::path cwd = fs::current_path();
    fs::current_path(folder.dir);
    Engine e({.headless = true, .seed = 1, .settingsPath = "", .keepLogLines = true});
    StoredSettings::SetInt("Crone_Is_Show", 2);
    EXPECT_TRUE(StoredSettings::Save());
    EXPECT_EQ(StoredSettings::GetInt("Crone_Is_Show", 1), 2);
    EXPECT_TRUE(fs::is_empty(folder.dir));
    fs::current_path(cwd);
}

TEST(StoredSettings, DefaultFileLivesUnderTheConfigurationFolder) {
    // Restores an environment variable when the test ends, by whatever path. The value is copied
    // because setenv may invalidate what getenv returned, and the optional keeps a variable that
    // was unset apart from one that was empty.
    struct SavedVariable {
        const char* name;
        std::optional<std::string> value;
        explicit SavedVariable(const char* n) : name(n) {
            if (const char* v = std::getenv(n)) value = v;
        }
        ~SavedVariable() {
            if (value) ::setenv(name, value->c_str(), 1);
            else ::unsetenv(name);
        }
    } xdg("XDG_CONFIG_HOME"), home("HOME");
    ::setenv("HOME", "/home/someone", 1);
    ::setenv("XDG_CONFIG_HOME", "/cfg", 1);
    // An absolute XDG_CONFIG_HOME comes first; a relative or unset one falls back to .config under
    // HOME.
    EXPECT_EQ(StoredSettings::DefaultPath(), "/cfg/cronehouse/settings.json");
    ::setenv("XDG_CONFIG_HOME", "relative", 1);  // ignored, as the XDG rules say
    EXPECT_EQ(StoredSettings::DefaultPath(), "/home/someone/.config/cronehouse/settings.json");
    ::unsetenv("XDG_CONFIG_HOME");
    EXPECT_EQ(StoredSettings::DefaultPath(), "/home/someone/.config/cronehouse/settings.json");
}

// Compares the exact text, so a space or a change in layout fails even though it would still read
// back.
TEST(JsonRecord, VisibilityRecordIsWrittenCompactlyAndReadBack) {
    const std::string text = platform::json::WriteBoolArray("visibleStates", {false, true, false});
    EXPECT_EQ(text, "{\"visibleStates\":[false,true,false]}");
    EXPECT_EQ(platform::json::ReadBoolArray(text, "visibleStates"), (std::vector<bool>{false, true, false}));
}

// Returns nullopt unless the whole text is a valid object whose named field is an array of
// booleans only; a single 1 among them rejects it all. An empty array is a valid answer of length
// 0, and unknown fields and extra spaces are accepted.
TEST(JsonRecord, ReadingGivesNothingForTextThatHoldsNoBoolArray) {
    struct Case {
        const char* text;
        std::optional<std::vector<bool>> expected;
    };
    const Case cases[] = {
        {"", std::nullopt},
        {"not json", std::nullopt},
        {"{\"visibleStates\":[true,false,true]", std::nullopt},
        {"[true,false,true]", std::nullopt},
        {"{\"other\":[true]}", std::nullopt},
        {"{\"visibleStates\":true}", std::nullopt},
        {"{\"visibleStates\":[true,1,false]}", std::nullopt},
        {"{\"visibleStates\":null}", std::nullopt},
        // The length is the reader's business: it falls back unless there are 3.
        {"{\"visibleStates\":[]}", std::vector<bool>{}},
        {"{\"visibleStates\":[true,true]}", std::vector<bool>{true, true}},
        {" {\"visibleStates\" : [ true , false , true ], \"extra\": 1} ", std::vector<bool>{true, false, true}},
    };
    for (const Case& c : cases) EXPECT_EQ(platform::json::ReadBoolArray(c.text, "visibleStates"), c.expected) << c.text;
}
