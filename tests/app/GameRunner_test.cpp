/*
 * Runs the option parser and app::RunGame inside the test process and judges them by exit code,
 * stderr text and the files left on disk. The run tests turn an argument list into Options with
 * Parse, pass it to RunGame, and keep scripts, logs, traces and settings in a TempDir that goes
 * away with the test. RunGame returns 0 for a finished run and 2 for a script, scene or pair of
 * file names it refuses. The refusal tests that name output files also check that nothing was
 * created or overwritten on the way.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/GameRunner.h"
#include "app/Options.h"

namespace fs = std::filesystem;

namespace {

// Binary mode keeps the bytes as they are on disk, so comparing two results compares the files
// exactly. A file that can't be opened gives an empty string and no error, so a caller has to
// check for emptiness itself.
std::string ReadAll(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// A directory for one test, named after the gtest seed and the running test, and deleted with its
// contents on destruction. It has to be made inside a test body, because current_test_info() is
// null when no test is running.
struct TempDir {
    fs::path path;
    TempDir() {
        path = fs::temp_directory_path() / ("cronehouse-app-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Leftovers of an earlier run that died before its destructor would mislead the tests: an
        // old log.txt, for one, would look like a frame had run.
        fs::remove_all(path);
        fs::create_directories(path);
    }
    ~TempDir() { fs::remove_all(path); }
    fs::path Write(const std::string& name, const std::string& text) const {
        // The stream is a temporary that is destroyed at the end of this statement, so the text is
        // flushed and the file closed before the path is returned.
        std::ofstream(path / name) << text;
        return path / name;
    }
};

// For argument lists that should be accepted. A refusal fails the test with the parser's message
// but doesn't end it: the caller then goes on with default Options.
app::Options Parse(std::vector<std::string> args) {
    std::string error;
    auto o = app::ParseOptions(args, error);
    EXPECT_TRUE(o) << error;
    return o.value_or(app::Options{});
}

}  // namespace

TEST(CommandLine, BadOptionsAndValuesAreRefused) {
    const std::vector<std::vector<std::string>> bad = {
        {"--bogus"}, {"--frames"}, {"--frames", "-3"}, {"--frames", "ten"}, {"--seconds", "0"},
        {"--seconds", "nan"}, {"--fixed-dt", "2"}, {"--seed", "-1"}, {"--trace-every", "0"},
        {"--trace-objects", ","}, {"--width", "12"},
        // Steps this small stop advancing the clocks they are added to, and the run would never end.
        {"--trace-every", "1e-17"}, {"--fixed-dt", "1e-300"}, {"--trace-every", "0.00009"}, {"--fixed-dt", "0.00009"},
        {"--trace-every", "inf"},
        // A timedemo measures the window with its own script.
        {"--timedemo", "walk.txt", "--headless"}, {"--timedemo", "walk.txt", "--input", "other.txt"},
        // The game plays itself with the keys and the mouse, which the touch scheme leaves unread.
        {"--autoplay", "--touch"},
    };
    for (const auto& args : bad) {
        // Declared inside the loop, so a message left by the previous row can't pass for this
        // one's.
        std::string error;
        EXPECT_FALSE(app::ParseOptions(args, error)) << args[0];
        EXPECT_FALSE(error.empty());
    }
    app::Options o = Parse({"--scene", "GameScene", "--headless", "--seconds", "2.5", "--trace-objects", "Crone,Player"});
    EXPECT_EQ(o.scene, "GameScene");
    EXPECT_TRUE(o.headless);
    EXPECT_DOUBLE_EQ(*o.seconds, 2.5);
    EXPECT_EQ(o.traceObjects, (std::vector<std::string>{"Crone", "Player"}));
    // 0.0001 is accepted where 0.00009 is refused above, which pins the lower limit of both steps
    // from either side.
    o = Parse({"--trace-every", "0.0001", "--fixed-dt", "0.0001"});
    EXPECT_DOUBLE_EQ(o.traceEvery, 1e-4);
    EXPECT_DOUBLE_EQ(*o.fixedDt, 1e-4);
    // A timedemo plays its script at a sixtieth of a second of game time a frame and reports.
    o = Parse({"--timedemo", "walk.txt"});
    EXPECT_EQ(o.inputScript, "walk.txt");
    EXPECT_TRUE(o.frameStats);
    EXPECT_DOUBLE_EQ(*o.fixedDt, 1.0 / 60);
}

TEST(HeadlessRun, AMalformedScriptStopsBeforeTheFirstFrameNamingTheLine) {
    TempDir dir;
    fs::path script = dir.Write("bad.txt", "# a comment\n0.5 key down E\n\n1.0 key down Foo\n");
    fs::path log = dir.path / "log.txt";
    app::Options o = Parse({"--headless", "--scene", "1", "--seconds", "2", "--input", script.string(), "--log",
                            log.string(), "--settings", (dir.path / "s.json").string()});
    ::testing::internal::CaptureStderr();
    int code = app::RunGame(o);
    // Fetching the text also ends the capture, so it is kept in a variable for both the search and
    // the failure message.
    std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(code, 2);
    EXPECT_NE(err.find("bad.txt:4"), std::string::npos) << err;
    EXPECT_FALSE(fs::exists(log)) << "no frame may run";
}

TEST(HeadlessRun, AnUnknownSceneIsABadArgument) {
    TempDir dir;
    // One frame is enough: if the name were ever accepted, the run would still end at once.
    app::Options o = Parse({"--headless", "--scene", "Attic", "--frames", "1", "--settings", (dir.path / "s.json").string()});
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(app::RunGame(o), 2);
    EXPECT_NE(::testing::internal::GetCapturedStderr().find("Attic"), std::string::npos);
}

// Both runs get the same seed, script and settings path, and differ only in the names of their
// output files. Any difference in the contents therefore comes from the run itself.
TEST(HeadlessRun, TwoIdenticalRunsGiveIdenticalLogsAndTraces) {
    TempDir dir;
    fs::path script = dir.Write("walk.txt",
                                "0.1 axis Vertical 1\n"
                                "0.6 mouse move 3 -1\n"
                                "1.0 tap C\n"
                                "1.5 axis Horizontal -1\n"
                                "2.0 axis Vertical 0\n"
                                "2.5 tap E\n");
    std::string logs[2], traces[2];
    for (int run = 0; run < 2; ++run) {
        fs::path log = dir.path / ("log" + std::to_string(run) + ".txt");
        fs::path trace = dir.path / ("trace" + std::to_string(run) + ".jsonl");
        app::Options o = Parse({"--headless", "--scene", "1", "--seconds", "3", "--seed", "42", "--input",
                                script.string(), "--log", log.string(), "--trace", trace.string(),
                                "--trace-every", "0.25", "--settings", (dir.path / "s.json").string()});
        // Stops here on failure, since comparing the files of runs that didn't finish would prove
        // nothing.
        ASSERT_EQ(app::RunGame(o), 0);
        logs[run] = ReadAll(log);
        traces[run] = ReadAll(trace);
    }
    // Two empty logs would be equal as well, so the first must have content for the comparison
    // below to count.
    EXPECT_FALSE(logs[0].empty());
    // Three seconds with a trace every 0.25 give 3 / 0.25 = 12 lines at the least.
    EXPECT_GE(std::count(traces[0].begin(), traces[0].end(), '\n'), 12);
    EXPECT_EQ(logs[0], logs[1]);
    EXPECT_EQ(traces[0], traces[1]);
    EXPECT_NE(traces[0].find(R"("clip":"day_toll")"), std::string::npos) << "the sounds go into the trace";
}

TEST(HeadlessRun, TwoOptionsNamingOneFileAreRefusedBeforeEitherIsTouched) {
    TempDir dir;
    const fs::path settings = dir.Write("settings.json", "{\"int\": {\"MusicEnabled\": 0}}");
    const fs::path script = dir.Write("walk.txt", "0.1 axis Vertical 1\n");
    // The link has a different path from the settings but leads to the same file, so comparing the
    // paths as text would miss the clash.
    fs::create_symlink(settings, dir.path / "link.json");
    // The directory must exist for sub/../walk.txt to resolve to the script through the file
    // system.
    fs::create_directories(dir.path / "sub");
    struct Case {
        const char* name;
        std::vector<std::string> args;
    };
    // The last row names a file that doesn't exist yet, so the clash has to be found from the
    // paths and not from files on disk.
    const Case cases[] = {
        {"log over the settings", {"--log", settings.string(), "--settings", settings.string()}},
        {"trace over the script", {"--trace", script.string(), "--input", script.string()}},
        {"through a link", {"--screenshot", (dir.path / "link.json").string(), "--settings", settings.string()}},
        {"through dots", {"--log", (dir.path / "sub/../walk.txt").string(), "--input", script.string()}},
        {"a new file twice", {"--log", (dir.path / "new.txt").string(), "--trace", (dir.path / "./new.txt").string()}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> args = {"--headless", "--frames", "2"};
        args.insert(args.end(), c.args.begin(), c.args.end());
        // Rows that don't name a settings file get one of their own here, which leaves the row's
        // clash as the only one in the arguments.
        if (std::find(args.begin(), args.end(), "--settings") == args.end())
            args.insert(args.end(), {"--settings", (dir.path / "other.json").string()});
        app::Options o = Parse(args);
        ::testing::internal::CaptureStderr();
        EXPECT_EQ(app::RunGame(o), 2);
        EXPECT_NE(::testing::internal::GetCapturedStderr().find("both name"), std::string::npos);
        // Both files are read back after each row, so damage is reported under the name of the row
        // that did it.
        EXPECT_EQ(ReadAll(settings), "{\"int\": {\"MusicEnabled\": 0}}");
        EXPECT_EQ(ReadAll(script), "0.1 axis Vertical 1\n");
        EXPECT_FALSE(fs::exists(dir.path / "new.txt"));
    }
    // Devices lose nothing to a second writer.
    app::Options o = Parse({"--headless", "--frames", "2", "--log", "/dev/null", "--trace", "/dev/null", "--settings",
                            (dir.path / "other.json").string()});
    EXPECT_EQ(app::RunGame(o), 0);
}
