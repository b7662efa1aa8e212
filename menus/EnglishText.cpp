/*
 * Turns a text to English by replacement in two passes. EnglishHalves first cuts the Chinese side
 * out of two-language lines, asking HasChinese which side is which, and narrows the full-width
 * brackets. Of then runs each phrase of Table over the result. The table is built on first use and
 * never changed afterwards; nothing else is kept between calls.
 */
#include "menus/EnglishText.h"

#include <algorithm>
#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

namespace menus {

namespace {

// Lines already written in both languages come first, whole, so that English shows them once.
const std::vector<std::pair<std::string, std::string>>& Table() {
    // Keys are matched after EnglishHalves has run, so one holding a full-width bracket would
    // never be found. A key must not be empty either: it would match again after each insertion
    // and the loop in Of would not end.
    static const std::vector<std::pair<std::string, std::string>> table = [] {
        std::vector<std::pair<std::string, std::string>> t = {
            {"你逃出来了\nYou escaped", "You escaped"},
            {"你被疯子杀死了\nThe madman got you", "The madman got you"},
            {"[鼠标左键] 挥剑 Swing", "[Left mouse] Swing"},
            {"屠夫 The Butcher", "The Butcher"},
            {"长剑 Sword", "Sword"},
            {"钳子 Pliers", "Pliers"},
            {"简单 Easy", "Easy"},
            {"普通 Normal", "Normal"},
            {"困难 Hard", "Hard"},
            {"难度 ", "Difficulty "},
            {"第一天", "Day one"},
            {"第二天", "Day two"},
            {"第三天", "Day three"},
            {"第四天", "Day four"},
            {"第五天", "Day five"},
            {"第六天", "Day six"},
            {"最后一天", "The last day"},
            {"这是最后的机会", "This is your last chance"},
            {"醒来吧……门都锁着", "Wake up... every door is locked"},
            {"她还在屋子里", "She is still in the house"},
            {"别出声", "Not a sound"},
            {"钥匙在某个地方", "The keys are somewhere"},
            {"天还没亮", "It is not dawn yet"},
            {"她记得你藏过的地方", "She remembers where you hid"},
            {"游戏结束", "Game over"},
            {"你没能逃出这座房子", "You did not get out of the house"},
            {"片刻后回到主菜单", "Back to the main menu in a moment"},
            {"门上还有锁没有打开", "The door still has locks on it"},
            {"需要拿着挂锁钥匙", "Hold the padlock key"},
            {"需要拿着写有密码的纸条", "Hold the paper with the code"},
            {"需要拿着锤子敲掉木板", "Hold the hammer to knock the board off"},
            {"需要拿着钳子剪断铁丝", "Hold pliers to cut the wire"},
            {"保险箱锁着，需要钥匙", "The safe is locked; it needs a key"},
            {"门被锁住了！需要先移除门锁！", "The door is locked! Take its locks off first!"},
            {"需要钳子才能移除链条！", "You need pliers to take the chain off!"},
            {"地下室钥匙", "Cellar key"},
            {"储藏室钥匙", "Storeroom key"},
            {"挂锁钥匙", "Padlock key"},
            {"密码纸条", "Code paper"},
            {"红柄钳子", "Red pliers"},
            {"蓝柄钳子", "Blue pliers"},
            {"大门钥匙", "Front-door key"},
            {"保险箱钥匙", "Safe key"},
            {"柜子钥匙", "Cabinet key"},
            {"螺丝刀", "Screwdriver"},
            {"锤子", "Hammer"},
            {"[空格]", "[Space]"},
            {"按住挣脱", "Hold to break free"},
            {"挣脱", "Break free"},
            {"拾取", "Pick up"},
            {"丢弃", "Drop"},
            {"使用", "Use"},
            {"躲藏", "Hide"},
            {"蹲下", "Crouch"},
            {"开门", "Open"},
            {"设置", "Settings"},
            {"砍", "Strike"},
        };
        // Longest first, in bytes, so that a short phrase cannot break up a longer one holding it:
        // "按住挣脱" (12 bytes) must go before "挣脱" (6), or "按住Break free" would be left. Phrases of
        // equal length keep the order written above.
        std::stable_sort(t.begin(), t.end(), [](const auto& a, const auto& b) { return a.first.size() > b.first.size(); });
        return t;
    }();
    return table;
}

}  // namespace

bool EnglishText::HasChinese(std::string_view text) {
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        // The lead byte of a UTF-8 character tells its length. A stray continuation byte counts as
        // one byte long, and its value is too small to fall in the ranges below.
        const int length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
        // The mask keeps the lead byte's payload bits, 0x0F for three bytes, and each later byte
        // adds six. "门" is E9 97 A8: 0x9, then 0x257, then 0x95E8, which is in the first range.
        std::uint32_t point = length == 1 ? lead : lead & (0x3F >> (length - 1));
        // The bound check keeps a text cut off in the middle of a character from being read past
        // its end.
        for (int k = 1; k < length && i + static_cast<std::size_t>(k) < text.size(); ++k)
            point = (point << 6) | (static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]) & 0x3F);
        // The Chinese characters with their radicals and punctuation, and the full-width forms.
        if ((point >= 0x2E80 && point <= 0x9FFF) || (point >= 0xF900 && point <= 0xFAFF) ||
            (point >= 0xFF00 && point <= 0xFFEF))
            return true;
        i += static_cast<std::size_t>(length);
    }
    return false;
}

namespace {

// Where a half of a two-language line ends: a new line, a bracket or the next separator.
std::size_t HalfEnd(const std::string& text, std::size_t from) {
    std::size_t end = text.size();
    // A mark that is not found gives npos, the largest value, so min leaves the end as it was.
    for (const char* mark : {"\n", "（", "）", " · "}) end = std::min(end, text.find(mark, from));
    return end;
}

// The start of the half that ends at `before`: just past the last new line or bracket ahead of it,
// or 0 when there is none.
std::size_t HalfStart(const std::string& text, std::size_t before) {
    std::size_t start = 0;
    for (const char* mark : {"\n", "（", "）"}) {
        const std::size_t at = text.rfind(mark, before);
        if (at != std::string::npos && at < before) start = std::max(start, at + std::string_view(mark).size());
    }
    return start;
}

// A line the game writes in both languages, "中文 · English" (bracketed ones too), keeps its English half.
std::string EnglishHalves(std::string out) {
    static constexpr std::string_view kSeparator = " · ";
    for (std::size_t at = out.find(kSeparator); at != std::string::npos; at = out.find(kSeparator, at)) {
        const std::size_t start = HalfStart(out, at);
        const std::size_t english = at + kSeparator.size();
        const std::size_t end = HalfEnd(out, english);
        // Cut only when the left half has Chinese and the right half has none; a separator between
        // two Chinese or two English parts stays, and the search goes on behind it.
        if (EnglishText::HasChinese(std::string_view(out).substr(start, at - start)) &&
            !EnglishText::HasChinese(std::string_view(out).substr(english, end - english))) {
            // The separator goes with the Chinese half. In "中文 · English" the separator is at 6
            // and the English at 10, so ten bytes are erased and the search resumes at 0, where
            // the kept half now begins.
            out.erase(start, english - start);
            at = start;
        } else {
            at = english;
        }
    }
    // This has to follow the loop above, which finds the ends of the halves by the full-width
    // brackets: "（中文 · Door）" becomes "（Door）" and then " (Door)".
    for (const auto& [wide, narrow] : {std::pair{"（", " ("}, std::pair{"）", ")"}})
        for (std::size_t at; (at = out.find(wide)) != std::string::npos;) out.replace(at, std::string_view(wide).size(), narrow);
    return out;
}

}  // namespace

std::string EnglishText::Of(const std::string& text) {
    std::string out = EnglishHalves(text);
    for (const auto& [chinese, english] : Table()) {
        // The search resumes behind the inserted English, so a phrase never rescans its own
        // replacement. "[空格] 按住挣脱" first becomes "[空格] Hold to break free", then "[Space] Hold to
        // break free".
        for (std::size_t at = out.find(chinese); at != std::string::npos; at = out.find(chinese, at + english.size()))
            out.replace(at, chinese.size(), english);
    }
    return out;
}

}  // namespace menus
