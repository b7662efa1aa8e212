/*
 * Reduces each named path to an absolute one with links and dots resolved, and compares it with
 * those before it, stopping at the first match.
 */
#include "app/SameFileCheck.h"

#include <filesystem>
#include <utility>

namespace app {

namespace fs = std::filesystem;

std::string FindSameFile(const std::vector<NamedFile>& files) {
    std::vector<std::pair<const NamedFile*, fs::path>> seen;
    for (const NamedFile& file : files) {
        if (file.path.empty()) continue;
        std::error_code ec;
        // A device such as /dev/null takes any number of writers without losing anything.
        if (fs::is_character_file(file.path, ec)) continue;
        // weakly_canonical resolves the part that exists and normalises the rest, so a log not yet
        // created can be compared too.
        fs::path resolved = fs::weakly_canonical(fs::absolute(file.path, ec), ec);
        if (ec) resolved = fs::absolute(file.path, ec).lexically_normal();
        for (const auto& [other, otherPath] : seen)
            if (otherPath == resolved) return other->option + " and " + file.option + " both name " + file.path;
        seen.emplace_back(&file, std::move(resolved));
    }
    return "";
}

}  // namespace app
