/*
 * Turns the sounds being played into short caption lines that say what is heard and from which
 * side. Heard receives the plays while the behaviour is enabled, drops those that need no caption
 * and writes the rest into a line; Update ages, fades and clears the lines. Entry i of shown_
 * describes lines[i], and OnEnable gives both the same length before it subscribes. The side is
 * worked out once, when the sound starts, and does not follow the player's later turns.
 */
#include "menus/Captions.h"
#include "menus/GameLanguage.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>

#include "platform/audio/Audio.h"
#include "platform/core/PlayedSound.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "player/Controls.h"

namespace menus {

namespace {

struct Meaning {
    std::string_view clipPrefix;
    std::string_view chinese;
    std::string_view english;
};

// By the clip's name: the numbered variants of a sound share one caption.
constexpr std::array<Meaning, 23> kMeanings = {{
    {"creak_", "木板吱嘎作响", "A floorboard creaks"},
    {"bell", "铃铛响了", "The bell rings"},
    {"plate_fall", "盘子摔落", "A plate falls"},
    {"bottle_fall", "瓶子摔落", "A bottle falls"},
    {"ornament_fall", "摆件摔落", "An ornament falls"},
    {"door_open", "门开了", "A door opens"},
    {"door_close", "门关上了", "A door closes"},
    {"door_locked", "门锁着", "The door is locked"},
    {"safe_locked", "保险箱锁着", "The safe is locked"},
    {"hunter_step_", "她的脚步声", "Her footsteps"},
    {"hunter_murmur_", "她在低语", "She murmurs"},
    {"detect_shriek", "她发现了你，尖叫起来", "She shrieks: she has seen you"},
    {"attack_swing", "她挥手扑来", "She lunges"},
    {"trap_snap", "捕兽夹猛地合上", "A trap snaps shut"},
    {"chase_theme", "追逐开始了", "The chase begins"},
    {"madman_roar", "疯子在咆哮", "The madman roars"},
    {"chain_fall", "铁链落地", "A chain drops"},
    {"heartbeat", "心跳加快", "Heartbeat quickens"},
    {"room_tone_hall", "座钟嘀嗒作响", "A clock ticks"},
    {"room_tone_kitchen", "水龙头在滴水", "A tap drips"},
    {"room_tone_bathroom", "水管咔哒作响", "The pipes tick"},
    {"room_tone_cellar", "地窖里滴着水", "Water drips in the cellar"},
    {"room_tone_bedroom", "风吹着钉死的窗", "Wind at the boarded window"},
}};

struct Side {
    std::string_view chinese;
    std::string_view english;
};
// Clockwise from ahead, 45 degrees each.
constexpr std::array<Side, 8> kSides = {{
    {"前方", "ahead"},
    {"右前方", "ahead, right"},
    {"右方", "right"},
    {"右后方", "behind, right"},
    {"后方", "behind"},
    {"左后方", "behind, left"},
    {"左方", "left"},
    {"左前方", "ahead, left"},
}};

// Closer than this a sound is at the player's side, whichever way they face.
constexpr float kBeside = 0.75f;

// The heart is captioned as it quickens past 110 beats a minute, not at every beat; it must calm below 100
// before it is captioned again, so a pulse hovering at the mark does not flicker.
constexpr double kQuickBeatSeconds = 60.0 / 110;
constexpr double kCalmBeatSeconds = 60.0 / 100;

}  // namespace

std::string_view Captions::Describe(std::string_view clip, bool english) {
    // The first matching prefix wins, so "creak_2" finds "creak_". A prefix that begins another
    // one has to stand after the longer one, or the longer is never reached.
    for (const Meaning& m : kMeanings)
        if (clip.substr(0, m.clipPrefix.size()) == m.clipPrefix) return english ? m.english : m.chinese;
    return {};
}

// Measures the source along the eye's forward and right axes with their height removed, so looking
// up or down does not change the side.
std::string_view Captions::Direction(const platform::Transform& eye, platform::Vector3 source, bool english) {
    const platform::Vector3 d = source - eye.position();
    platform::Vector3 forward = eye.forward();
    forward.y = 0;
    platform::Vector3 right = eye.right();
    right.y = 0;
    const float ahead = platform::Vector3::Dot(d, forward.normalized());
    const float across = platform::Vector3::Dot(d, right.normalized());
    // Height does not count here either: a sound straight above or below the player has no side.
    if (std::hypot(ahead, across) < kBeside) return {};
    const float degrees = std::atan2(across, ahead) * 180.0f / 3.14159265f;
    // Rounding centres each sector on its direction, so "ahead" reaches about 22.5 degrees to both
    // sides. Adding 8 before the remainder keeps the index from going negative: -90 degrees gives
    // -2, then 6, "left"; 180 and -180 both give 4, "behind".
    const int sector = (static_cast<int>(std::lround(degrees / 45.0f)) + 8) % 8;
    return english ? kSides[sector].english : kSides[sector].chinese;
}

// Gives an empty string for a clip without a caption, which Heard takes as nothing to show. A
// placed sound reads like "[Ahead, right] A door opens"; without a side the words stand alone.
std::string Captions::Line(const platform::PlayedSound& sound) const {
    const bool english = GameLanguage::Current() == Language::English;
    const std::string_view what = Describe(sound.clip, english);
    if (what.empty()) return {};
    // Music and other sounds heard the same everywhere come from no side.
    const bool placed = sound.spatialBlend >= 0.5f && listener;
    const std::string_view side = placed ? Direction(*listener, sound.position, english) : std::string_view();
    if (side.empty()) return std::string(what);
    if (english) {
        std::string s(side);
        // The cast matters because toupper is undefined for negative char values other than EOF.
        s[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(s[0])));
        return "[" + s + "] " + std::string(what);
    }
    return "【" + std::string(side) + "】" + std::string(what);
}

void Captions::OnEnable() {
    shown_.assign(lines.size(), {});
    // An age of showSeconds marks a line as run out, so all of them start free.
    for (Shown& s : shown_) s.age = showSeconds;
    for (platform::Text* t : lines)
        if (t) t->text.clear();
    large_ = player::Controls::ReadSwitch(kLargeKey, false);
    ApplySize();
    platform::Audio::SubscribePlays(this, [this](const platform::PlayedSound& sound) { Heard(sound); });
}

void Captions::OnDisable() {
    // The callback holds this behaviour's pointer, so it must not stay subscribed once the
    // behaviour is disabled.
    platform::Audio::UnsubscribePlays(this);
    for (platform::Text* t : lines)
        if (t) t->text.clear();
}

// True just at the beat that turns the heart from calm to racing. Beats 0.5 s apart are under the
// quick mark of about 0.545 s and set racing_; 0.57 s lies between the marks and changes nothing;
// 0.65 s is over the calm mark of 0.6 s and clears it. The first beat has no interval and is taken
// as 1.2 s, which is calm.
bool Captions::HeartQuickened(double beatTime) {
    const double interval = lastBeat_ ? beatTime - *lastBeat_ : kCalmBeatSeconds * 2;
    lastBeat_ = beatTime;
    const bool wasRacing = racing_;
    if (interval < kQuickBeatSeconds) racing_ = true;
    if (interval > kCalmBeatSeconds) racing_ = false;
    return racing_ && !wasRacing;
}

void Captions::Heard(const platform::PlayedSound& sound) {
    if (lines.empty() || !listener || !player::Controls::ReadSwitch(kEnabledKey, false)) return;
    // Followed only while captions are on: switched on mid-chase, the racing heart is captioned at its next beat.
    if (sound.clip == "heartbeat" && !HeartQuickened(sound.time)) return;
    // A sound that is not placed counts as distance 0: it is never too far and gets full opacity.
    const float distance =
        sound.spatialBlend >= 0.5f ? platform::Vector3::Distance(sound.position, listener->position()) : 0;
    if (distance > audibleDistance) return;
    const std::string line = Line(sound);
    if (line.empty()) return;
    // The Chinese words identify the sound in either language, so a change of language does not
    // split it over two lines. The side is not part of it: the same sound from elsewhere rewrites
    // its own line.
    const std::string what(Describe(sound.clip, false));
    // The same sound refreshes its own line; a new one takes the line that has been up longest.
    std::size_t slot = 0;
    auto same = std::find_if(shown_.begin(), shown_.end(),
                             [&](const Shown& s) { return s.what == what && s.age < showSeconds; });
    if (same != shown_.end()) {
        slot = static_cast<std::size_t>(same - shown_.begin());
    } else {
        // Lines that have run out keep ageing in Update, so they are taken before one still
        // showing. Equal ages go to the lowest index.
        for (std::size_t i = 1; i < shown_.size(); ++i)
            if (shown_[i].age > shown_[slot].age) slot = i;
    }
    // Loudness falls evenly with distance: a quarter of audibleDistance away gives 0.75, and
    // faintestOpacity is the floor, so a far sound can still be read.
    shown_[slot] = {what, 0, std::clamp(1 - distance / audibleDistance, faintestOpacity, 1.0f)};
    if (platform::Text* t = lines[slot]) t->text = line;
}

void Captions::ApplySize() {
    const int size = large_ ? largeFontSize : smallFontSize;
    for (platform::Text* t : lines)
        if (t) t->fontSize = size;
}

void Captions::Update() {
    const bool large = player::Controls::ReadSwitch(kLargeKey, false);
    // The switch is read every frame, so a change made in the settings shows at once, but the font
    // size is written only when it differs.
    if (large != large_) {
        large_ = large;
        ApplySize();
    }
    const bool on = player::Controls::ReadSwitch(kEnabledKey, false);
    const float dt = platform::Time::deltaTime();
    for (std::size_t i = 0; i < lines.size() && i < shown_.size(); ++i) {
        platform::Text* t = lines[i];
        if (!t) continue;
        Shown& s = shown_[i];
        s.age += dt;
        // Switching captions off empties the lines at once instead of letting them fade.
        if (!on || s.age >= showSeconds) {
            if (!t->text.empty()) t->text.clear();
            continue;
        }
        // Stays at 1 until fadeSeconds before the end, then falls to 0. With fadeSeconds at 1 and
        // half a second left it is 0.5, and a loudness of 0.8 makes the alpha 0.4. The lower bound
        // of 0.01 keeps a fade time of zero from dividing by zero.
        const float fade = std::clamp((showSeconds - s.age) / std::max(fadeSeconds, 0.01f), 0.0f, 1.0f);
        t->color.a = s.loudness * fade;
    }
}

}  // namespace menus
