#include "menus/EnglishText.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace menus {

namespace {

// Lines already written in both languages come first, whole, so that English shows them once.
const std::vector<std::pair<std::string, std::string>>& Table() {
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
        std::stable_sort(t.begin(), t.end(), [](const auto& a, const auto& b) { return a.first.size() > b.first.size(); });
        return t;
    }();
    return table;
}

}  // namespace

std::string EnglishText::Of(const std::string& text) {
    std::string out = text;
    for (const auto& [chinese, english] : Table()) {
        for (std::size_t at = out.find(chinese); at != std::string::npos; at = out.find(chinese, at + english.size()))
            out.replace(at, chinese.size(), english);
    }
    return out;
}

}  // namespace menus
