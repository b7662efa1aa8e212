#pragma once

#include <cstdio>
#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// Diagnostics with three levels; every line carries the game time.
class Log {
public:
    enum class Level { Info, Warning, Error };
    struct Line {
        double time;
        Level level;
        std::string text;
    };

    static void Info(std::string_view text);
    static void Warning(std::string_view text);
    static void Error(std::string_view text);
    // A warning this run has not written yet; the same text again writes nothing.
    static void WarningOnce(std::string_view text);

    // Engine side.
    Log();
    ~Log();
    Log(const Log&) = delete;
    Log& operator=(const Log&) = delete;
    // Writes to the file instead of standard error; false when it cannot be opened.
    bool OpenFile(const std::string& path);
    // Flushes and closes the file; later lines go to standard error. False when
    // any write to the file or its close failed (a full disk): see writeError.
    bool CloseFile();
    // Why the first failed write to the file failed; empty while all went well.
    const std::string& writeError() const { return writeError_; }
    void Write(Level level, std::string_view text);
    void WriteWarningOnce(std::string_view text);
    void SetClock(std::function<double()> clock) { clock_ = std::move(clock); }
    // Keeps every line in memory too (for tests).
    void SetKeepLines(bool keep) { keep_ = keep; }
    const std::vector<Line>& lines() const { return lines_; }
    bool Contains(std::string_view text) const;
    std::size_t Count(std::string_view text) const;
    void ClearLines() { lines_.clear(); }

    static std::string Format(const Line& line);

private:
    std::FILE* out_ = stderr;
    bool ownsFile_ = false;
    std::string writeError_;
    bool keep_ = false;
    std::function<double()> clock_;
    std::vector<Line> lines_;
    std::set<std::string, std::less<>> warnedOnce_;
};

}  // namespace platform
