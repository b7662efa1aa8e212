#include "platform/core/StoredSettings.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <limits>

#include <nlohmann/json.hpp>

#if defined(__EMSCRIPTEN__)
#include <emscripten.h>
#endif

#include "platform/core/Engine.h"
#include "platform/core/Log.h"

namespace platform {

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

// The file keeps each kind in its own section so that an integer 1 and a
// float 1 stay apart across a save and a load.
constexpr const char* kInts = "int";
constexpr const char* kFloats = "float";
constexpr const char* kTexts = "text";

// JSON has no spelling for these, so they are written as texts.
json FloatToJson(float f) {
    if (std::isnan(f)) return "nan";
    if (std::isinf(f)) return f > 0 ? "inf" : "-inf";
    return static_cast<double>(f);  // printed with enough digits to read back exactly
}

bool FitsFloat(double d) {
    return std::isfinite(d) && std::fabs(d) <= static_cast<double>(std::numeric_limits<float>::max());
}

bool FloatFromJson(const json& j, float& out) {
    if (j.is_number()) {
        out = static_cast<float>(j.get<double>());
        return true;
    }
    if (!j.is_string()) return false;
    const std::string& s = j.get_ref<const std::string&>();
    if (s == "nan") out = std::numeric_limits<float>::quiet_NaN();
    else if (s == "inf") out = std::numeric_limits<float>::infinity();
    else if (s == "-inf") out = -std::numeric_limits<float>::infinity();
    else return false;
    return true;
}

bool IntFromJson(const json& j, std::int32_t& out) {
    if (j.is_number_integer() && !j.is_number_unsigned()) {
        auto v = j.get<std::int64_t>();
        if (v < std::numeric_limits<std::int32_t>::min() || v > std::numeric_limits<std::int32_t>::max()) return false;
        out = static_cast<std::int32_t>(v);
        return true;
    }
    if (j.is_number_unsigned()) {
        auto v = j.get<std::uint64_t>();
        if (v > static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max())) return false;
        out = static_cast<std::int32_t>(v);
        return true;
    }
    return false;
}

std::string ErrnoText() { return std::strerror(errno); }

// Settings are a handful of short values; anything this big is not ours.
constexpr std::size_t kLargestFile = 1 << 20;
fs::path FollowLinks(fs::path path) {
    // 40 hops is where the kernel gives up on a chain of links too (ELOOP).
    for (int hop = 0; hop < 40; ++hop) {
        std::error_code ec;
        if (!fs::is_symlink(fs::symlink_status(path, ec))) break;
        fs::path next = fs::read_symlink(path, ec);
        if (ec) break;
        path = next.is_absolute() ? next : path.parent_path() / next;
    }
    return path;
}

// What fopen would give a new file; umask can only be read by setting it.
mode_t NewFileMode() {
    mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

bool WriteWhole(int fd, const std::string& text) {
    std::size_t done = 0;
    while (done < text.size()) {
        ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += static_cast<std::size_t>(n);
    }
    return true;
}

// Past this many kept copies something keeps breaking the file; more copies would not help.
constexpr int kMostAsideCopies = 1000;

}  // namespace

int StoredSettings::GetInt(std::string_view key, int defaultValue) {
    return Engine::Current().settings().getInt(key, defaultValue);
}
float StoredSettings::GetFloat(std::string_view key, float defaultValue) {
    return Engine::Current().settings().getFloat(key, defaultValue);
}
std::string StoredSettings::GetString(std::string_view key, std::string_view defaultValue) {
    return Engine::Current().settings().getString(key, defaultValue);
}
bool StoredSettings::HasKey(std::string_view key) { return Engine::Current().settings().hasKey(key); }
void StoredSettings::SetInt(std::string_view key, int value) {
    Engine::Current().settings().set(key, Value(std::in_place_type<std::int32_t>, value));
}
void StoredSettings::SetFloat(std::string_view key, float value) {
    Engine::Current().settings().set(key, Value(std::in_place_type<float>, value));
}
void StoredSettings::SetString(std::string_view key, std::string_view value) {
    Engine::Current().settings().set(key, Value(std::in_place_type<std::string>, value));
}
bool StoredSettings::Save() { return Engine::Current().settings().Flush(); }

int StoredSettings::getInt(std::string_view key, int defaultValue) const {
    auto it = values_.find(key);
    if (it == values_.end()) return defaultValue;
    const auto* v = std::get_if<std::int32_t>(&it->second);
    return v ? *v : defaultValue;
}

float StoredSettings::getFloat(std::string_view key, float defaultValue) const {
    auto it = values_.find(key);
    if (it == values_.end()) return defaultValue;
    const auto* v = std::get_if<float>(&it->second);
    return v ? *v : defaultValue;
}

std::string StoredSettings::getString(std::string_view key, std::string_view defaultValue) const {
    auto it = values_.find(key);
    if (it == values_.end()) return std::string(defaultValue);
    const auto* v = std::get_if<std::string>(&it->second);
    return v ? *v : std::string(defaultValue);
}

void StoredSettings::set(std::string_view key, Value value) {
    auto it = values_.find(key);
    if (it == values_.end())
        values_.emplace(std::string(key), std::move(value));
    else
        it->second = std::move(value);
    dirty_ = true;
}

std::string StoredSettings::DefaultPath() {
    const char* xdg = std::getenv("XDG_CONFIG_HOME");
    fs::path base;
    // The XDG rules ignore a relative value.
    if (xdg && *xdg && fs::path(xdg).is_absolute())
        base = xdg;
    else if (const char* home = std::getenv("HOME"); home && *home)
        base = fs::path(home) / ".config";
    else
        base = ".config";
    return (base / "cronehouse" / "settings.json").string();
}

void StoredSettings::Open(std::string path) {
    path_ = std::move(path);
    values_.clear();
    dirty_ = false;
    saveBlocked_ = false;
    if (!path_.empty()) Load();
}

void StoredSettings::Load() {
    // stat follows a symbolic link to the file it names; a link to nothing is a first run too.
    struct stat info {};
    if (::stat(path_.c_str(), &info) != 0) {
        if (errno == ENOENT || errno == ENOTDIR) return;  // first run
        SetAside(ErrnoText());
        return;
    }
    // A FIFO would block the open, a device could stream for ever, and renaming
    // either aside would break whatever else uses it: only plain files are ours.
    if (!S_ISREG(info.st_mode)) {
        LeaveAlone("it is not a regular file");
        return;
    }
    // Non-blocking in case a FIFO took the file's place since the stat.
    int fd = ::open(path_.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        SetAside(ErrnoText());
        return;
    }
    std::string text;
    std::string readError;
    std::string refusal;
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        refusal = "it is not a regular file";
    } else {
        char buffer[4096];
        for (;;) {
            ssize_t n = ::read(fd, buffer, sizeof buffer);
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) {
                readError = ErrnoText();
                break;
            }
            if (n == 0) break;
            text.append(buffer, static_cast<std::size_t>(n));
            if (text.size() > kLargestFile) {
                refusal = "it is larger than 1 MB";
                break;
            }
        }
    }
    ::close(fd);
    if (!readError.empty()) {
        SetAside(readError);
        return;
    }
    if (!refusal.empty()) {
        LeaveAlone(refusal);
        return;
    }

    json doc = json::parse(text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        SetAside("not a settings file");
        return;
    }
    std::map<std::string, Value, std::less<>> loaded;
    auto section = [&](const char* name, auto convert) {
        auto it = doc.find(name);
        if (it == doc.end()) return true;
        if (!it->is_object()) return false;
        for (auto& [key, value] : it->items())
            if (!convert(key, value)) return false;
        return true;
    };
    bool ok = section(kInts,
                      [&](const std::string& key, const json& v) {
                          std::int32_t i;
                          if (!IntFromJson(v, i)) return false;
                          loaded[key] = Value(std::in_place_type<std::int32_t>, i);
                          return true;
                      }) &&
              section(kFloats,
                      [&](const std::string& key, const json& v) {
                          // As a float it would silently become infinite; one lost value is no reason to
                          // set the whole file aside.
                          if (v.is_number() && !FitsFloat(v.get<double>())) {
                              Log::Warning("Stored settings: the float " + key + " = " + v.dump() +
                                           " is beyond the float range; it reads as the default");
                              return true;
                          }
                          float x;
                          if (!FloatFromJson(v, x)) return false;
                          loaded[key] = Value(std::in_place_type<float>, x);
                          return true;
                      }) &&
              section(kTexts, [&](const std::string& key, const json& v) {
                  if (!v.is_string()) return false;
                  loaded[key] = Value(std::in_place_type<std::string>, v.get<std::string>());
                  return true;
              });
    if (!ok) {
        SetAside("a value of the wrong kind");
        return;
    }
    values_ = std::move(loaded);
}

void StoredSettings::LeaveAlone(const std::string& reason) {
    saveBlocked_ = true;
    Log::Error("Stored settings: " + path_ + " is not read (" + reason +
               "); left as it is, starting from defaults and not saving this run");
}

void StoredSettings::SetAside(const std::string& reason) {
    std::string aside;
    std::string searchError = "every name up to .corrupt-" + std::to_string(kMostAsideCopies) + " is taken";
    for (int n = 1; n <= kMostAsideCopies; ++n) {
        std::string candidate = path_ + ".corrupt-" + std::to_string(n);
        std::error_code ec;
        fs::file_type type = fs::symlink_status(candidate, ec).type();
        if (type == fs::file_type::not_found) {
            aside = std::move(candidate);
            break;
        }
        // A folder that cannot be searched or a name too long fails the same way for every number.
        if (ec) {
            searchError = ec.message();
            break;
        }
    }
    if (aside.empty() || std::rename(path_.c_str(), aside.c_str()) != 0) {
        saveBlocked_ = true;
        Log::Error("Stored settings: " + path_ + " cannot be read (" + reason + ") nor moved aside (" +
                   (aside.empty() ? searchError : ErrnoText()) + "); starting from defaults and not saving this run");
        return;
    }
    Log::Warning("Stored settings: " + path_ + " cannot be read (" + reason + "); kept as " + aside +
                 ", starting from defaults");
}

bool StoredSettings::Flush() {
    // A clean store matches its file (or its absence) already; skipping keeps
    // a run that changed nothing from creating a settings file.
    if (path_.empty() || !dirty_) {
        dirty_ = false;
        return true;
    }
    if (saveBlocked_) {
        Log::Error("Stored settings: not saving over the unreadable file " + path_);
        return false;
    }
    json doc = {{kInts, json::object()}, {kFloats, json::object()}, {kTexts, json::object()}};
    for (const auto& [key, value] : values_) {
        if (const auto* i = std::get_if<std::int32_t>(&value)) doc[kInts][key] = *i;
        else if (const auto* f = std::get_if<float>(&value)) doc[kFloats][key] = FloatToJson(*f);
        else doc[kTexts][key] = std::get<std::string>(value);
    }
    // Invalid UTF-8 in a text is replaced rather than failing the whole save.
    std::string text = doc.dump(2, ' ', false, json::error_handler_t::replace) + "\n";
    std::string error;
    if (!WriteFile(text, error)) {
        Log::Error("Stored settings: cannot save " + path_ + ": " + error);
        return false;
    }
    dirty_ = false;
#if defined(__EMSCRIPTEN__)
    // In the browser the file sits in memory until the page copies it to the browser's own storage.
    EM_ASM(if (Module.persistSettings) Module.persistSettings(););
#endif
    return true;
}

bool StoredSettings::WriteFile(const std::string& text, std::string& error) const {
    // Saving through a link replaces the file it names and keeps the link.
    const fs::path target = FollowLinks(path_);
    const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
    std::error_code ec;
    fs::create_directories(folder, ec);
    if (ec) {
        error = "cannot create " + folder.string() + ": " + ec.message();
        return false;
    }
    // A name of its own, so that two games saving at once never write into one temporary.
    std::string tmp = target.string() + ".tmp-XXXXXX";
    int fd = ::mkostemp(tmp.data(), O_CLOEXEC);
    if (fd < 0) {
        error = tmp + ": " + ErrnoText();
        return false;
    }
    // mkstemp makes the file private; the settings keep the mode they had.
    struct stat old {};
    mode_t mode = ::stat(target.c_str(), &old) == 0 ? old.st_mode & 07777 : NewFileMode();
    bool ok = ::fchmod(fd, mode) == 0 && WriteWhole(fd, text) && ::fsync(fd) == 0;
    if (!ok) error = tmp + ": " + ErrnoText();
    if (::close(fd) != 0 && ok) {
        ok = false;
        error = tmp + ": " + ErrnoText();
    }
    if (ok && std::rename(tmp.c_str(), target.c_str()) != 0) {
        ok = false;
        error = "cannot replace the file: " + ErrnoText();
    }
    if (!ok) {
        ::unlink(tmp.c_str());
        return false;
    }
    // The rename itself is durable only once the folder is synced.
    int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return true;
}

}  // namespace platform
