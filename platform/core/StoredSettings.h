#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace platform {

// The stored-settings store: a flat map from exact keys to 32-bit integers,
// 32-bit floats or texts, kept in one JSON file. Writes stay in memory until
// Save, which writes a new file and renames it over the old one, so a crash
// mid-save leaves either the old file or the new one, never a torn mix.
class StoredSettings {
public:
    using Value = std::variant<std::int32_t, float, std::string>;

    static int GetInt(std::string_view key, int defaultValue = 0);
    static float GetFloat(std::string_view key, float defaultValue = 0);
    static std::string GetString(std::string_view key, std::string_view defaultValue = "");
    static bool HasKey(std::string_view key);
    static void SetInt(std::string_view key, int value);
    static void SetFloat(std::string_view key, float value);
    static void SetString(std::string_view key, std::string_view value);
    // False when the file could not be written; the values stay in memory.
    // Nothing is written when nothing changed since the last save.
    static bool Save();

    // Engine side. Loading a file that cannot be read or parsed moves it aside
    // to "<file>.corrupt-N", warns once and starts empty. Anything but a
    // regular file (or a link to one) of at most 1 MB is not read at all: it is
    // left in place with one error, and this run does not save over it.
    // An empty path keeps everything in memory and saving does nothing.
    void Open(std::string path);
    bool Flush();
    // Writes made since the last successful save.
    bool dirty() const { return dirty_; }
    const std::string& path() const { return path_; }

    // Reading a key stored with another kind yields the default.
    int getInt(std::string_view key, int defaultValue) const;
    float getFloat(std::string_view key, float defaultValue) const;
    std::string getString(std::string_view key, std::string_view defaultValue) const;
    bool hasKey(std::string_view key) const { return values_.find(key) != values_.end(); }
    void set(std::string_view key, Value value);

    // The default file: $XDG_CONFIG_HOME, else ~/.config, then cronehouse/settings.json.
    static std::string DefaultPath();

private:
    void Load();
    void SetAside(const std::string& reason);
    void LeaveAlone(const std::string& reason);
    bool WriteFile(const std::string& text, std::string& error) const;
    std::string path_;
    std::map<std::string, Value, std::less<>> values_;
    bool dirty_ = false;
    // Set when an unreadable file could not be moved aside, or when the path
    // names something that is not ours to read: saving over it would destroy
    // the only copy of whatever it holds.
    bool saveBlocked_ = false;
};

}  // namespace platform
