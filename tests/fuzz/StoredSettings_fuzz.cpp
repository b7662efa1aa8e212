// Any bytes as the settings file: opening reads them or sets the file aside, reading a key gives a value or
// the default, and a save writes a file that opens again with the same values.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>

#include "platform/core/StoredSettings.h"

namespace fs = std::filesystem;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Emptied before every input, as a save and a setting aside leave files behind; gone at exit.
    struct Folder {
        fs::path path = fs::temp_directory_path() / ("cronehouse-fuzz-" + std::to_string(::getpid()));
        ~Folder() { fs::remove_all(path); }
    };
    static const Folder folder;
    fs::remove_all(folder.path);
    fs::create_directories(folder.path);
    const std::string path = (folder.path / "settings.json").string();
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));

    platform::StoredSettings settings;
    settings.Open(path);
    const float volume = settings.getFloat("volume", 0.5f);
    const std::string name = settings.getString("name", "");
    settings.set("day", platform::StoredSettings::Value(std::in_place_type<std::int32_t>, 7));
    if (settings.Flush()) {
        platform::StoredSettings again;
        again.Open(path);
        if (again.getInt("day", 0) != 7 || again.getString("name", "") != name) __builtin_trap();
        if (again.getFloat("volume", 0.5f) != volume) __builtin_trap();
    }
    return 0;
}
