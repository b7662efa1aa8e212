/*
 * Checks the bilingual sentence that tells the player how she was led to them, built from a clue
 * and the room's two names.
 */
#include <gtest/gtest.h>

#include <string>

#include "hunter/CaptureClue.h"

namespace {

using hunter::CaptureClue;

TEST(CaptureClue, ACaptureIsToldFromWhatLedHerToThePlayer) {
    struct Case {
        const char* name;
        CaptureClue clue;
        const char* roomZh;
        const char* roomEn;
        std::string told;
    };
    // The clue's last number is the sighting distance, rounded to whole metres: 6.4 reads 6, 11.6
    // reads 12, 0.4 reads 0. With -1, or a default clue, the text says she found the player in
    // hiding. Empty room names leave the place out.
    const Case cases[] = {
        {"a board, then sight", {CaptureClue::Noise::Board, {}, 6.4f}, "大厅", "the hall",
         "她听见了大厅的地板响，又在 6 米外看见了你 · She heard a board creak in the hall, then saw you at 6 m"},
        {"sight alone", {CaptureClue::Noise::None, {}, 11.6f}, "", "", "她在 12 米外看见了你 · She saw you at 12 m"},
        {"the bell somewhere unknown, then a reach under cover", {CaptureClue::Noise::Bell, {}, -1}, "", "",
         "她听见了铃声，找到了躲着的你 · She heard the bell, then found you in hiding"},
        {"something falling, then sight at arm's length", {CaptureClue::Noise::FallenObject, {}, 0.4f}, "厨房",
         "the kitchen", "她听见了厨房的东西掉落的声音，又在 0 米外看见了你 · She heard something fall in the kitchen, then saw you at 0 m"},
        {"nothing at all", {}, "", "", "她找到了躲着的你 · She found you in hiding"},
    };
    for (const Case& c : cases) EXPECT_EQ(hunter::DescribeCapture(c.clue, c.roomZh, c.roomEn), c.told) << c.name;
}

}  // namespace
