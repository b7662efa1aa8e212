/*
 * Writes one stored setting to a temporary file so that a later engine, started on `path()`, finds
 * it as an earlier run's choice. Each constructor names the file, opens a short-lived headless
 * engine on it, sets the value and saves; that engine is gone before the constructor returns. The
 * object must outlive the runs that use the file, since its destructor deletes it.
 */
#pragma once

#include <unistd.h>

#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "platform/core/Engine.h"
#include "platform/core/StoredSettings.h"

namespace house_scenario {

// A settings file holding one of the menu's choices, as a run after the menu finds it.
class StoredChoice {
public:
    StoredChoice(const std::string& key, int value) : path_(PathFor(key, std::to_string(value))) {
        platform::Engine engine({.headless = true, .settingsPath = path_});
        platform::StoredSettings::SetInt(key, value);
        EXPECT_TRUE(platform::StoredSettings::Save());
    }
    StoredChoice(const std::string& key, float value) : path_(PathFor(key, std::to_string(value))) {
        platform::Engine engine({.headless = true, .settingsPath = path_});
        platform::StoredSettings::SetFloat(key, value);
        EXPECT_TRUE(platform::StoredSettings::Save());
    }
    StoredChoice(const std::string& key, const std::string& value) : path_(PathFor(key, value)) {
        platform::Engine engine({.headless = true, .settingsPath = path_});
        platform::StoredSettings::SetString(key, value);
        EXPECT_TRUE(platform::StoredSettings::Save());
    }
    ~StoredChoice() { std::filesystem::remove(path_); }
    // A copy would delete the same file a second time, perhaps while the other still needs it.
    StoredChoice(const StoredChoice&) = delete;
    StoredChoice& operator=(const StoredChoice&) = delete;
    const std::string& path() const { return path_; }

private:
    static std::string PathFor(const std::string& key, const std::string& value) {
        // The process id keeps test processes running side by side apart: key
        // "SelectedSpawnPreset" with "Preset1" in process 42 ends in
        // "SelectedSpawnPreset-Preset1-42.json".
        return (std::filesystem::temp_directory_path() /
                ("cronehouse-" + key + "-" + value + "-" + std::to_string(getpid()) + ".json"))
            .string();
    }
    std::string path_;
};

}  // namespace house_scenario
