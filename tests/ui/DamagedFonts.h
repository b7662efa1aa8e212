/*
 * Finds the first installed font that opens, keeps its bytes in memory and writes spoilt copies of
 * them on request. Callers get back paths, which stay valid only as long as the object lives.
 * Check haveOriginal() before asking for garbled outlines.
 */
#pragma once

#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "platform/ui/Font.h"

// Copies of the installed CJK font spoilt the ways a download or a disk spoils them, written to a folder
// of this process that goes when the value does.
class DamagedFonts {
public:
    struct Case {
        std::string name;
        std::string path;
    };

    // The process id in the name keeps test programs running side by side out of each other's
    // folder. If no search path opens, original_ stays empty.
    DamagedFonts() : folder_(std::filesystem::temp_directory_path() / ("cronehouse-fonts-" + std::to_string(::getpid()))) {
        std::filesystem::create_directories(folder_);
        for (const std::string& path : platform::Font::DefaultSearchPaths())
            if (platform::Font::Open(path)) {
                std::ifstream in(path, std::ios::binary);
                original_.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
                break;
            }
    }
    ~DamagedFonts() { std::filesystem::remove_all(folder_); }

    bool haveOriginal() const { return !original_.empty(); }

    // Files FreeType refuses outright.
    std::vector<Case> Refused() const {
        // A fixed seed gives the same garbage on each run.
        std::mt19937 random(7);
        std::string garbage(300'000, '\0');
        for (char& c : garbage) c = static_cast<char>(random());
        return {{"cut to 1 MB", Write("cut-1m.ttc", original_.substr(0, 1 << 20))},
                {"cut to 64 KB", Write("cut-64k.ttc", original_.substr(0, 64 << 10))},
                {"garbage", Write("garbage.ttf", garbage)},
                {"empty", Write("empty.ttf", "")}};
    }

    // Every table where it belongs, but each glyph outline of the first face overwritten with 0xFF bytes.
    std::string GarbledOutlines() const {
        std::string bytes = original_;
        // A collection starts with "ttcf" and holds the offset of its first face at byte 12; a
        // single font starts at 0. With an empty original the next read throws std::out_of_range.
        const std::uint32_t face = bytes.compare(0, 4, "ttcf") == 0 ? Be32(bytes, 12) : 0;
        const std::uint16_t tables = Be16(bytes, face + 4);
        for (std::uint32_t i = 0; i < tables; ++i) {
            // Table records follow a 12-byte header, 16 bytes each: tag, checksum, offset at 8,
            // length at 12. Record 2 is thus at face + 44.
            const std::size_t record = face + 12 + 16 * i;
            // The filler is as long as the table, so the offsets of the other tables stay right.
            if (bytes.compare(record, 4, "glyf") == 0)
                bytes.replace(Be32(bytes, record + 8), Be32(bytes, record + 12),
                              std::string(Be32(bytes, record + 12), '\xFF'));
        }
        return Write("garbled.ttc", bytes);
    }

private:
    static std::uint32_t Be32(const std::string& b, std::size_t at) {
        return static_cast<std::uint32_t>(Be16(b, at)) << 16 | Be16(b, at + 2);
    }
    static std::uint16_t Be16(const std::string& b, std::size_t at) {
        // Going through unsigned char stops bytes from 0x80 up being sign-extended into the high
        // half.
        return static_cast<std::uint16_t>(static_cast<unsigned char>(b.at(at)) << 8 |
                                          static_cast<unsigned char>(b.at(at + 1)));
    }
    std::string Write(const std::string& name, const std::string& bytes) const {
        const std::filesystem::path path = folder_ / name;
        // The temporary stream closes at the end of this statement, so the file is complete before
        // its path is returned.
        std::ofstream(path, std::ios::binary) << bytes;
        return path.string();
    }

    std::filesystem::path folder_;
    std::string original_;
};
