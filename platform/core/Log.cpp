/*
 * Writes timed, levelled lines to a file or standard error and can keep them in memory to be
 * searched. The static functions pass a message to the current engine's log, or straight to
 * standard error when no engine runs. Write does the output and remembers the first failure on an
 * owned file, which CloseFile reports.
 */
#include "platform/core/Log.h"

#include <cerrno>
#include <cinttypes>
#include <cstring>

#include "platform/core/Engine.h"

namespace platform {

namespace {
const char* LevelName(Log::Level level) {
    switch (level) {
        case Log::Level::Info: return "INFO";
        case Log::Level::Warning: return "WARN";
        case Log::Level::Error: return "ERROR";
    }
    return "INFO";
}

// Lines written with no engine running (start-up errors) go to standard error.
void WriteLoose(Log::Level level, std::string_view text) {
    std::fprintf(stderr, "[--] %s %.*s\n", LevelName(level), static_cast<int>(text.size()), text.data());
}
}  // namespace

Log::Log() = default;

// The result is lost here, so a caller that must know whether the log was written calls CloseFile
// itself.
Log::~Log() { CloseFile(); }

bool Log::OpenFile(const std::string& path) {
    // Opened before the old output is let go, so a failure leaves logging as it was. Only a file
    // this log opened is closed, never standard error.
    std::FILE* f = std::fopen(path.c_str(), "w");
    if (!f) return false;
    if (ownsFile_) std::fclose(out_);
    out_ = f;
    ownsFile_ = true;
    return true;
}

bool Log::CloseFile() {
    if (!ownsFile_) return writeError_.empty();
    // A later failure doesn't replace the first error. As that is kept, a second call gives the
    // same answer.
    if ((std::fflush(out_) != 0 || std::ferror(out_)) && writeError_.empty()) writeError_ = std::strerror(errno);
    if (std::fclose(out_) != 0 && writeError_.empty()) writeError_ = std::strerror(errno);
    out_ = stderr;
    ownsFile_ = false;
    return writeError_.empty();
}

std::string Log::Format(const Line& line) {
    char stamp[48];
    std::snprintf(stamp, sizeof stamp, "[%.3f] %s ", line.time, LevelName(line.level));
    return stamp + line.text;
}

void Log::Write(Level level, std::string_view text) {
    Line line{clock_ ? clock_() : 0.0, level, std::string(text)};
    std::string formatted = Format(line);
    bool written = std::fprintf(out_, "%s\n", formatted.c_str()) >= 0;
    // Warnings and errors are flushed at once to survive a crash. The flush stands first so it
    // runs even if printing failed.
    if (level != Level::Info) written = std::fflush(out_) == 0 && written;
    // A buffered line may fail only when a later one pushes it out; the error flag keeps that.
    if (ownsFile_ && (!written || std::ferror(out_)) && writeError_.empty()) writeError_ = std::strerror(errno);
    if (keep_) lines_.push_back(std::move(line));
}

void Log::WriteWarningOnce(std::string_view text) {
    // Only the exact same text counts as a repeat.
    if (!warnedOnce_.emplace(text).second) return;
    Write(Level::Warning, text);
}

bool Log::Contains(std::string_view text) const { return Count(text) > 0; }

// Counts lines, not occurrences, and sees only those stored while keep_ was set.
std::size_t Log::Count(std::string_view text) const {
    std::size_t n = 0;
    for (const Line& l : lines_)
        if (l.text.find(text) != std::string::npos) ++n;
    return n;
}

void Log::Info(std::string_view text) {
    if (Engine::HasCurrent())
        Engine::Current().log().Write(Level::Info, text);
    else
        WriteLoose(Level::Info, text);
}

void Log::Warning(std::string_view text) {
    if (Engine::HasCurrent())
        Engine::Current().log().Write(Level::Warning, text);
    else
        WriteLoose(Level::Warning, text);
}

// With no engine there is nowhere to remember the text, so repeats are printed.
void Log::WarningOnce(std::string_view text) {
    if (Engine::HasCurrent())
        Engine::Current().log().WriteWarningOnce(text);
    else
        WriteLoose(Level::Warning, text);
}

void Log::Error(std::string_view text) {
    if (Engine::HasCurrent())
        Engine::Current().log().Write(Level::Error, text);
    else
        WriteLoose(Level::Error, text);
}

}  // namespace platform
