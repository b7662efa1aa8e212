/*
 * Runs the built game as a separate process and judges it from outside, by its exit code, its
 * standard error and the files it writes. A test calls Start, then Finish, then Read, because the
 * files are complete only when the process has ended. Run joins the first two for tests with
 * nothing to do in between. Logs, traces and settings go into the test's own temporary folder, so
 * that neither the player's files nor other tests are touched.
 */
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <tuple>
#include <vector>

#include <nlohmann/json.hpp>

namespace fs = std::filesystem;

namespace {

// For runs that open a window: the GL driver and the desktop bus keep their one-time set-up at exit, which the
// leak checker of a sanitizer build reports as ours (the render tests run the same way).
const std::string kWindowLeaksAreNotOurs = "ASAN_OPTIONS=detect_leaks=0:abort_on_error=1";

// The game as a player or a script starts it, in a folder of its own.
class Executable : public ::testing::Test {
protected:
    fs::path dir;

    void SetUp() override {
        dir = fs::temp_directory_path() /
              ("cronehouse-exe-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + "-" +
               std::to_string(::getpid()));
        // The name holds the test's name and the process number; a folder left by an earlier run
        // that had the same number is cleared first.
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override {
        // A folder its owner may not write to cannot be emptied, so the owner's rights are put
        // back before the removal.
        fs::permissions(dir, fs::perms::owner_all, fs::perm_options::add);
        fs::remove_all(dir);
    }

    std::string File(const std::string& name) const { return (dir / name).string(); }

    // Starts the game with its standard error going to err.txt, and `environment` ("NAME=value") set.
    pid_t Start(std::vector<std::string> args, const std::vector<std::string>& environment = {}) const {
        // The program's path comes first, both as what execv runs and as the game's argv[0].
        args.insert(args.begin(), CRONEHOUSE_EXE);
        const std::string err = File("err.txt");
        pid_t pid = ::fork();
        if (pid == 0) {
            // Opened with "w", so a new start empties err.txt: Read shows the messages of the
            // latest run alone.
            std::freopen(err.c_str(), "w", stderr);
            std::freopen("/dev/null", "w", stdout);
            // putenv keeps the pointer it is given and does not copy the text; the caller's
            // strings are still there when execv takes over.
            for (const std::string& variable : environment) ::putenv(const_cast<char*>(variable.c_str()));
            std::vector<char*> argv;
            for (auto& a : args) argv.push_back(a.data());
            // execv finds the end of the list by this null. It returns only when the game could
            // not be started, and the child then leaves at once with 127 instead of carrying on as
            // a second copy of the tests.
            argv.push_back(nullptr);
            ::execv(argv[0], argv.data());
            ::_exit(127);
        }
        return pid;
    }

    // The exit code; 256 + the signal that killed it; -1 when it had to be stopped after a minute.
    static int Finish(pid_t pid) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        int status = 0;
        // With WNOHANG the call gives 0 while the game still runs. Once it has ended, the same
        // call collects it and fills in `status`.
        while (::waitpid(pid, &status, WNOHANG) == 0) {
            if (std::chrono::steady_clock::now() > deadline) {
                ::kill(pid, SIGKILL);
                ::waitpid(pid, &status, 0);
                return -1;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        // Exit codes stop at 255, so adding 256 keeps the two apart: a game killed by signal 11
        // gives 267, while one that exits with 139 by itself gives 139.
        return WIFEXITED(status) ? WEXITSTATUS(status) : 256 + WTERMSIG(status);
    }

    int Run(const std::vector<std::string>& args) const { return Finish(Start(args)); }

    // A file that does not exist reads as an empty string, so a test that needs the file must also
    // check that something is in it.
    std::string Read(const std::string& name) const {
        std::ifstream in(File(name), std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
};

}  // namespace

TEST_F(Executable, BadArgumentsEndTheRunWithCodeTwoBeforeItStarts) {
    struct Case {
        const char* name;
        std::vector<std::string> args;
    };
    const Case cases[] = {
        {"a trace interval too small to advance", {"--trace-every", "1e-17"}},
        {"a frame time too small to advance", {"--fixed-dt", "1e-300"}},
        {"an input script that is a folder", {"--input", "/"}},
        {"a sound that does not exist", {"--play-sound", "NoSuchClip"}},
        {"a screenshot into a missing folder", {"--screenshot", "/nonexistent-folder/shot.png", "--log", "log.txt"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> args = {"--headless", "--frames", "3", "--settings", File("settings.json")};
        // The bare "log.txt" in the table stands for the file in the test's folder, whose path is
        // not known until the test runs.
        for (const std::string& a : c.args) args.push_back(a == "log.txt" ? File(a) : a);
        // Code 2 is for arguments refused at the start; the tests below expect 1 for runs that
        // fail later.
        EXPECT_EQ(Run(args), 2) << Read("err.txt");
        EXPECT_FALSE(Read("err.txt").empty());
        EXPECT_EQ(Read("log.txt").find("loaded"), std::string::npos) << "no scene, no frame";
    }
}

// /dev/full can be opened like any file, but writing to it fails as if the disk had no room. The
// failure therefore comes during the run and not while the arguments are checked.
TEST_F(Executable, AWriteToAFullDiskIsOneErrorLineAndCodeOne) {
    struct Case {
        const char* option;
        const char* what;
        const char* frames;  // rendering off screen is slow, and one frame is enough for a screenshot
    };
    const Case cases[] = {
        {"--log", "log file", "180"}, {"--trace", "trace file", "180"}, {"--screenshot", "screenshot", "2"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.option);
        EXPECT_EQ(Finish(Start({"--headless", "--frames", c.frames, "--settings", File("settings.json"), c.option,
                                "/dev/full"},
                               c.option == std::string("--screenshot") ? std::vector{kWindowLeaksAreNotOurs}
                                                                       : std::vector<std::string>{})),
                  1);
        const std::string err = Read("err.txt");
        std::size_t lines = 0;
        // Counts the message through the whole text. The log and trace runs last 180 frames, so an
        // error repeated at each write would show up as more than one.
        for (std::size_t at = err.find("cannot write"); at != std::string::npos; at = err.find("cannot write", at + 1))
            ++lines;
        EXPECT_EQ(lines, 1u) << err;
        EXPECT_NE(err.find(std::string("cannot write the ") + c.what + " /dev/full"), std::string::npos) << err;
        EXPECT_EQ(err.find("screenshot written"), std::string::npos);
    }
}

TEST_F(Executable, ASignalMidRunEndsTheFrameAndLeavesTheLogAndTraceWhole) {
    for (int signal : {SIGINT, SIGTERM}) {
        SCOPED_TRACE(signal);
        // The trace of the SIGINT round would already be large enough, and the wait below would
        // end before the second game had written anything.
        fs::remove(File("trace.jsonl"));
        // A trace line every frame fills the write buffer many times over before the signal.
        pid_t game = Start({"--headless", "--scene", "1", "--seconds", "100000", "--settings", File("settings.json"), "--log",
                            File("log.txt"), "--trace", File("trace.jsonl"), "--trace-every", "0.0001"});
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        // The game may not have made the file yet; with `ec` that is one more turn of the loop
        // instead of an exception. After 30 seconds the signal is sent anyway, and the size check
        // further down fails.
        for (std::error_code ec; std::chrono::steady_clock::now() < deadline;) {
            const auto size = fs::file_size(File("trace.jsonl"), ec);
            if (!ec && size >= 64 * 1024) break;
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        ::kill(game, signal);
        // 130 for SIGINT and 143 for SIGTERM, returned by the game itself. Had the signal killed
        // it outright, Finish would give 258 or 271.
        EXPECT_EQ(Finish(game), 128 + signal) << Read("err.txt");
        const std::string log = Read("log.txt");
        EXPECT_NE(log.find("\"GameScene\" loaded"), std::string::npos) << log;
        // Must stop the test here, as back() on an empty string is undefined.
        ASSERT_FALSE(log.empty());
        EXPECT_EQ(log.back(), '\n');
        const std::string trace = Read("trace.jsonl");
        ASSERT_GT(trace.size(), 64u * 1024);
        EXPECT_EQ(trace.back(), '\n');
        // The last character is the final newline, so the search starts one before it and finds
        // the end of the line above. In "a\nbc\n" that is position 1, and the last line starts at
        // 2. With a single line nothing is found, and npos + 1 wraps to 0.
        const std::size_t lastLine = trace.rfind('\n', trace.size() - 2) + 1;
        // A line cut off by the signal would lack its beginning or its closing brace, so both ends
        // are checked.
        EXPECT_EQ(trace.compare(lastLine, 5, "{\"obj"), 0) << trace.substr(lastLine);
        EXPECT_EQ(trace.compare(trace.size() - 2, 2, "}\n"), 0) << trace.substr(lastLine);
    }
}

TEST_F(Executable, AHeadlessRunThatCannotRenderIsNotToldToRunHeadless) {
    // No such video driver: the off-screen window for the screenshot cannot open.
    pid_t game = Start({"--headless", "--frames", "1", "--settings", File("settings.json"), "--screenshot",
                        File("shot.png")},
                       {"SDL_VIDEODRIVER=no-such-driver", kWindowLeaksAreNotOurs});
    EXPECT_EQ(Finish(game), 1);
    const std::string err = Read("err.txt");
    EXPECT_NE(err.find("no display"), std::string::npos) << err;
    // The run was already headless, so advice to use that option would be of no help.
    EXPECT_EQ(err.find("--headless"), std::string::npos) << err;
}

// Needs a display (the test run gives it a virtual one): the notice waits only for a player who can see it.
TEST_F(Executable, InAWindowTheFirstStartShowsThePhotosensitivityNoticeOverTheMenuUntilItIsReadAndNeverAgain) {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display";
    // The stream is a temporary and closes at the end of the statement, so the script is complete
    // before the game reads it. The tap comes one second in, halfway through the run.
    std::ofstream(File("read.txt")) << "1.0 tap Return\n";
    // Whether the notice and the menu's front panel were on screen, by the trace's times.
    auto shown = [&](const std::string& trace) {
        std::vector<std::tuple<double, bool, bool>> lines;
        std::istringstream in(Read(trace));
        for (std::string line; std::getline(in, line);) {
            const auto j = nlohmann::json::parse(line);
            lines.emplace_back(j["t"].get<double>(), j["objects"]["Photosensitivity Notice"]["active"].get<bool>(),
                               j["objects"]["Front"]["active"].get<bool>());
        }
        return lines;
    };
    // Both runs share settings.json, which is how the second one knows that the notice has been
    // read.
    auto run = [&](const std::string& trace, std::vector<std::string> more) {
        std::vector<std::string> args = {"--scene", "0", "--seconds", "2", "--trace", File(trace), "--trace-every", "0.25",
                                         "--trace-objects", "Photosensitivity Notice,Front", "--settings",
                                         File("settings.json"), "--log", File("log.txt")};
        args.insert(args.end(), more.begin(), more.end());
        EXPECT_EQ(Finish(Start(args, {kWindowLeaksAreNotOurs})), 0) << Read("err.txt");
    };

    run("first.jsonl", {"--input", File("read.txt")});
    int before = 0, after = 0;
    for (const auto& [t, notice, menu] : shown("first.jsonl")) {
        // Samples from 0.9 to 1.1 s are passed over, since the tap at 1.0 may take effect on
        // either side of them.
        if (t < 0.9) {
            EXPECT_TRUE(notice && !menu) << "at " << t << ": the notice before the menu";
            ++before;
        }
        if (t > 1.1) {
            EXPECT_TRUE(!notice && menu) << "at " << t << ": read, the menu";
            ++after;
        }
    }
    // An empty or short trace would pass the loop without checking anything, so the samples on
    // both sides are counted.
    EXPECT_GT(before, 1);
    EXPECT_GT(after, 1);
    EXPECT_EQ(nlohmann::json::parse(Read("settings.json"))["int"]["PhotosensitivityNoticeSeen"], 1);
    EXPECT_EQ(Read("log.txt").find("GameScene"), std::string::npos) << "the Return that read it started nothing";

    // No input this time: the menu has to be there from the first sample without anyone pressing a
    // key.
    run("again.jsonl", {});
    int lines = 0;
    for (const auto& [t, notice, menu] : shown("again.jsonl")) {
        EXPECT_TRUE(!notice && menu) << "at " << t << ": seen once, never again";
        ++lines;
    }
    EXPECT_GT(lines, 2);
}
