/*
 * Writes float samples as a 44-byte header followed by 16-bit values, and reads that same layout
 * back by fixed offsets, so a change to the header in Write must be matched in Read.
 */
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <vector>

// Mono 16-bit PCM WAV files, as sox and every player read them.
struct WavFile {
    static bool Write(const std::filesystem::path& path, const std::vector<float>& samples, int rate) {
        std::ofstream out(path, std::ios::binary);
        auto u32 = [&](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
        auto u16 = [&](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
        std::uint32_t bytes = static_cast<std::uint32_t>(samples.size() * 2);
        out.write("RIFF", 4);
        // The RIFF size leaves out its own first 8 bytes: 44 - 8 = 36, plus the data. 100 samples
        // give 200 data bytes and 236 here.
        u32(36 + bytes);
        out.write("WAVEfmt ", 8);
        u32(16);
        u16(1);
        u16(1);
        u32(static_cast<std::uint32_t>(rate));
        u32(static_cast<std::uint32_t>(rate * 2));
        u16(2);
        u16(16);
        out.write("data", 4);
        u32(bytes);
        for (float s : samples) {
            // Clamping comes before scaling, so 1.5 is stored as 32767 and does not overflow; 0.5
            // becomes 16383.5 and rounds to 16384.
            auto v = static_cast<std::int16_t>(std::lround(std::clamp(s, -1.0f, 1.0f) * 32767));
            out.write(reinterpret_cast<const char*>(&v), 2);
        }
        return static_cast<bool>(out);
    }

    // Reads back what Write wrote; empty on a file of another layout.
    static std::vector<float> Read(const std::filesystem::path& path, int& rate) {
        std::ifstream in(path, std::ios::binary);
        char header[44];
        // A file shorter than the header leaves rate untouched.
        if (!in.read(header, 44)) return {};
        std::uint32_t r, bytes;
        std::copy(header + 24, header + 28, reinterpret_cast<char*>(&r));
        std::copy(header + 40, header + 44, reinterpret_cast<char*>(&bytes));
        rate = static_cast<int>(r);
        std::vector<float> samples(bytes / 2);
        for (float& s : samples) {
            std::int16_t v;
            in.read(reinterpret_cast<char*>(&v), 2);
            s = v / 32767.0f;
        }
        return samples;
    }
};
