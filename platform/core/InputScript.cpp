/*
 * Turns a text script into timed input events and plays them into a running engine. Load reads the
 * file and hands its text to Parse, which splits each line into words, has ParseCommand fill one
 * Entry, and sorts the entries by time. From then on Apply is called with the game time: it first
 * sends the key and button releases left by the call before, then passes each due entry to Run,
 * which acts on the engine's input, scene objects, scene list or quit request. Syntax errors
 * refuse the whole script at parse time, while object, component, field and scene names are looked
 * up when their event runs and a miss only logs a warning.
 */
#include "platform/core/InputScript.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "platform/core/Engine.h"
#include "platform/core/FieldSetter.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/ParseReal.h"
#include "platform/core/Scene.h"

namespace platform {

namespace {

// Accumulated float frame times land a hair short of round script times
// (0.5 s after 30 frames of 1/60 s); this keeps such an event on its frame.
constexpr double kTimeSlack = 1e-6;

// Scans left to right, each turn eating a blank, a quoted text or a bare word, and stopping at a
// comment. Words from an earlier line are cleared first, so the caller can reuse the vector. A
// blank or comment-only line succeeds with no words.
bool Split(std::string_view line, std::vector<std::string>& words, std::string& what) {
    words.clear();
    std::size_t i = 0;
    while (i < line.size()) {
        char c = line[i];
        if (c == ' ' || c == '\t') {
            ++i;
        } else if (c == '#') {
            break;
        } else if (c == '"') {
            // Everything up to the next quote is taken as it stands, blanks and '#' included. A
            // pair with nothing between gives an empty word, which still counts as an argument.
            std::size_t end = line.find('"', i + 1);
            if (end == std::string_view::npos) {
                what = "unterminated quote";
                return false;
            }
            words.emplace_back(line.substr(i + 1, end - i - 1));
            i = end + 1;
        } else {
            // A quote or '#' ends a bare word even with no blank before it: `ab"c d"` gives the
            // two words ab and c d, and `5#note` gives just 5.
            std::size_t end = line.find_first_of(" \t#\"", i);
            if (end == std::string_view::npos) end = line.size();
            words.emplace_back(line.substr(i, end - i));
            i = end;
        }
    }
    return true;
}

// Values end up as floats, so one that only a double can hold is refused too.
bool Number(const std::string& word, double& out) {
    return ParseReal(word, out) && std::isfinite(static_cast<float>(out));
}

// The whole word must be used up, so "1x" and "1.5" fail, and so does a number too large for an
// int. from_chars takes a minus sign but no plus or leading blank; callers refuse negatives
// themselves.
bool WholeNumber(const std::string& word, int& out) {
    const char* end = word.data() + word.size();
    auto [ptr, ec] = std::from_chars(word.data(), end, out);
    return ec == std::errc() && ptr == end;
}

// What a message echoes of a word from the script: control bytes escaped and at
// most 80 characters, so that a huge or binary token neither floods the message
// nor cuts it short at a NUL.
std::string Shown(std::string_view word) {
    constexpr std::size_t kLongest = 80;
    std::string out;
    // With a limit of 80 this stops moving at 77. A word of 80 plain characters comes back whole;
    // at the 81st the text is cut back to 77 and "..." brings it to 80 again. As it moves by whole
    // pieces, an escape such as \x01 is never split.
    std::size_t cut = 0;  // end of the last whole piece that leaves room for "..."
    for (unsigned char c : word) {
        char piece[8] = {static_cast<char>(c), 0};
        if (c == '\\') std::snprintf(piece, sizeof piece, "\\\\");
        else if (c < 0x20 || c == 0x7f) std::snprintf(piece, sizeof piece, "\\x%02x", c);
        if (out.size() + std::strlen(piece) > kLongest) {
            out.resize(cut);
            // Never half a UTF-8 character: drop the cut one whole.
            while (!out.empty() && (static_cast<unsigned char>(out.back()) & 0xC0) == 0x80) out.pop_back();
            // The loop above has dropped the trailing bytes of the last multi-byte character, and
            // its lead byte goes here. Text ending in plain ASCII loses nothing to either step.
            if (!out.empty() && static_cast<unsigned char>(out.back()) >= 0xC0) out.pop_back();
            return out + "...";
        }
        out += piece;
        if (out.size() + 3 <= kLongest) cut = out.size();
    }
    return out;
}

// An active object first, as a name may stand for a live object and a switched-off spare too; else an
// inactive one, so a script can set an object up before the scene switches it on.
GameObject* FindAnyByName(const Scene& scene, std::string_view name) {
    if (GameObject* active = scene.Find(name)) return active;
    for (GameObject* object : scene.AllObjects())
        if (object->name() == name) return object;
    return nullptr;
}

// Gives the first component of that class not yet destroyed, or null after logging which of the
// two lookups failed, so callers skip the event without a message of their own. `command` serves
// only to name the script command in that warning.
Behaviour* FindComponent(const Scene& scene, const std::string& object, const std::string& className,
                         const char* command) {
    GameObject* o = FindAnyByName(scene, object);
    if (!o) {
        Log::Warning(std::string("Input script: ") + command + ": no object named '" + object + "'");
        return nullptr;
    }
    for (const auto& c : o->components())
        if (!c->destroyed() && c->className() == className) return c.get();
    Log::Warning(std::string("Input script: ") + command + ": '" + object + "' has no " + className);
    return nullptr;
}

// The match is exact, case included, unlike key names: "mouse x" is refused.
bool IsAxis(std::string_view name) {
    return name == "Horizontal" || name == "Vertical" || name == "Mouse X" || name == "Mouse Y";
}

}  // namespace

// Returns nothing, with `error` set, when the file can't be opened, can't be read to its end, or
// doesn't parse. Binary mode leaves the line ends as they are for Parse to sort out.
std::optional<InputScript> InputScript::Load(const std::string& path, std::string& error) {
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) {
        error = path + ": cannot open the input script";
        return std::nullopt;
    }
    // A folder opens, then fails its first read: that must not pass for an empty script.
    std::string text;
    char buffer[4096];
    std::size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, f)) > 0) text.append(buffer, n);
    const bool failed = std::ferror(f) != 0;
    // The reason is taken before fclose, which may change errno.
    const std::string why = failed ? std::strerror(errno) : "";
    std::fclose(f);
    if (failed) {
        error = path + ": cannot read the input script (" + why + ")";
        return std::nullopt;
    }
    return Parse(text, path, error);
}

// Stops at the first bad line and returns nothing, so a script never runs in part. Text without
// events is valid and gives a script that is finished from the start.
std::optional<InputScript> InputScript::Parse(std::string_view text, const std::string& fileName,
                                              std::string& error) {
    InputScript script;
    std::vector<std::string> words;
    // Editors on other systems start a file with a byte-order mark, or end lines with a
    // lone CR (old Mac) or CR LF (Windows).
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    if (text.substr(0, kByteOrderMark.size()) == kByteOrderMark) text.remove_prefix(kByteOrderMark.size());
    int lineNumber = 0;
    std::size_t start = 0;
    // The test is <= so that the text after the last line end is handled as a line too, even when
    // empty. At the end of the text `start` becomes size + 1, which ends the loop.
    while (start <= text.size()) {
        std::size_t end = text.find_first_of("\r\n", start);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(start, end - start);
        // CR LF counts as one line end, which keeps the line numbers in error messages right. In
        // "a\r\nb" the end is found at 1 and the next line starts at 3; with a lone CR or LF it
        // would start at 2.
        start = end + (text.substr(end, 2) == "\r\n" ? 2 : 1);
        ++lineNumber;

        std::string what;
        Entry entry;
        bool ok = Split(line, words, what);
        // Skipped only after the line was counted, so blank and comment lines still move the
        // number that errors report.
        if (ok && words.empty()) continue;
        // Number must come first, as it fills entry.time for the second test. It also refuses NaN,
        // which would break the ordering the sort below depends on.
        if (ok && (!Number(words[0], entry.time) || entry.time < 0)) {
            what = "bad time '" + Shown(words[0]) + "'";
            ok = false;
        }
        if (ok && words.size() < 2) {
            what = "missing command";
            ok = false;
        }
        if (ok) ok = ParseCommand(words, entry, what);
        if (!ok) {
            error = fileName + ":" + std::to_string(lineNumber) + ": " + what;
            return std::nullopt;
        }
        script.events_.push_back(std::move(entry));
    }
    // Apply walks the events with a single index and stops at the first that is not due, so they
    // must be in time order. The sort has to be stable, or a `mouse pos` and a `mouse down` of the
    // same time could change places.
    std::stable_sort(script.events_.begin(), script.events_.end(),
                     [](const Entry& a, const Entry& b) { return a.time < b.time; });
    return script;
}

// Needs at least two words, time and command, which Parse has checked. Each command tests its
// argument count before it reads an argument or converts numbers. On failure `entry` may be half
// filled; Parse then drops it.
bool InputScript::ParseCommand(const std::vector<std::string>& words, Entry& entry, std::string& what) {
    const std::string& command = words[1];
    std::vector<std::string> args(words.begin() + 2, words.end());
    auto usage = [&](const char* text) {
        what = std::string("usage: ") + text;
        return false;
    };
    auto key = [&](const std::string& name) {
        std::optional<Key> k = KeyFromName(name);
        if (!k) {
            what = "unknown key '" + Shown(name) + "'";
            return false;
        }
        entry.key = *k;
        return true;
    };
    // Reads args[from ..] as numbers into entry.values.
    auto numbers = [&](std::size_t from) {
        // Values are stored from slot 0 whatever `from` is. There are four slots and no bounds
        // check here, so the argument count must be tested first; the longest case is `place` with
        // a yaw, whose arguments 1 to 4 fill slots 0 to 3.
        for (std::size_t i = from; i < args.size(); ++i) {
            double v;
            if (!Number(args[i], v)) {
                what = "bad number '" + Shown(args[i]) + "'";
                return false;
            }
            entry.values[i - from] = static_cast<float>(v);
        }
        return true;
    };
    auto upDown = [&](Command down, Command up) {
        // Reads args[0], so callers must know there is one. On a mismatch neither the command nor
        // `what` is touched, which leaves the caller to try another form or report its usage.
        if (args[0] == "down") entry.command = down;
        else if (args[0] == "up") entry.command = up;
        else return false;
        return true;
    };

    if (command == "key") {
        // The count is tested first so that upDown isn't reached with an empty list.
        if (args.size() != 2 || !upDown(Command::KeyDown, Command::KeyUp)) return usage("key down|up NAME");
        return key(args[1]);
    }
    if (command == "tap") {
        if (args.size() != 1) return usage("tap NAME");
        entry.command = Command::Tap;
        return key(args[0]);
    }
    if (command == "axis") {
        if (args.size() != 2) return usage("axis NAME VALUE|off (quote a NAME with a space: \"Mouse X\")");
        if (!IsAxis(args[0])) {
            what = "unknown axis '" + Shown(args[0]) + "'";
            return false;
        }
        entry.name = args[0];
        // Tested ahead of the number, since "off" would otherwise be reported as a bad one.
        if (args[1] == "off") {
            entry.command = Command::AxisOff;
            return true;
        }
        entry.command = Command::Axis;
        return numbers(1);
    }
    if (command == "mouse") {
        if (args.empty()) return usage("mouse move DX DY | mouse down|up BUTTON | mouse pos X Y");
        if (args[0] == "move" || args[0] == "pos") {
            if (args.size() != 3) return usage(args[0] == "move" ? "mouse move DX DY" : "mouse pos X Y");
            entry.command = args[0] == "move" ? Command::MouseMove : Command::MousePos;
            return numbers(1);
        }
        if (args.size() != 2 || !upDown(Command::MouseDown, Command::MouseUp))
            return usage("mouse move DX DY | mouse down|up BUTTON | mouse pos X Y");
        if (!WholeNumber(args[1], entry.id) || entry.id < 0 || entry.id > 2) {
            what = "bad mouse button '" + Shown(args[1]) + "' (0, 1 or 2)";
            return false;
        }
        return true;
    }
    if (command == "touch") {
        if (args.size() != 4) return usage("touch down|move|up ID X Y");
        if (args[0] == "move") entry.command = Command::TouchMove;
        else if (!upDown(Command::TouchDown, Command::TouchUp)) return usage("touch down|move|up ID X Y");
        if (!WholeNumber(args[1], entry.id) || entry.id < 0) {
            what = "bad finger id '" + Shown(args[1]) + "'";
            return false;
        }
        return numbers(2);
    }
    if (command == "pad") {
        const char* padUsage = "pad connect|disconnect | pad down|up BUTTON | pad stick AXIS VALUE";
        if (args.size() == 1 && (args[0] == "connect" || args[0] == "disconnect")) {
            entry.command = args[0] == "connect" ? Command::PadConnect : Command::PadDisconnect;
            return true;
        }
        // A first word other than down or up falls through to the usage message at the end, as
        // does a wrong count. Once it matches, a wrong button name gets its own message.
        if (args.size() == 2 && upDown(Command::PadDown, Command::PadUp)) {
            std::optional<PadButton> b = PadButtonFromName(args[1]);
            if (!b) {
                what = "unknown pad button '" + Shown(args[1]) + "'";
                return false;
            }
            entry.padButton = *b;
            return true;
        }
        if (args.size() == 3 && args[0] == "stick") {
            std::optional<PadAxis> a = PadAxisFromName(args[1]);
            if (!a) {
                what = "unknown stick axis '" + Shown(args[1]) + "'";
                return false;
            }
            entry.command = Command::PadStick;
            entry.padAxis = *a;
            return numbers(2);
        }
        return usage(padUsage);
    }
    if (command == "gyro") {
        if (args.size() != 2) return usage("gyro YAW PITCH");
        entry.command = Command::Gyro;
        return numbers(0);
    }
    if (command == "click") {
        if (args.size() != 2) return usage("click X Y");
        entry.command = Command::Click;
        return numbers(0);
    }
    if (command == "place") {
        if (args.size() != 4 && args.size() != 5) return usage("place OBJECT X Y Z [YAW]");
        entry.command = Command::Place;
        entry.name = args[0];
        // Keeps a yaw that was left out apart from a yaw of 0: without one, the object keeps its
        // rotation.
        entry.hasYaw = args.size() == 5;
        return numbers(1);
    }
    if (command == "look") {
        if (args.size() != 2) return usage("look YAW PITCH");
        entry.command = Command::Look;
        return numbers(0);
    }
    if (command == "set") {
        // The first dot splits class from field, so "Door.open" gives Door and open. A wrong
        // argument count is turned into "no dot" to share the usage message below, and a dot at
        // either end is refused because it would leave one name empty.
        const std::size_t dot = args.size() == 3 ? args[1].find('.') : std::string::npos;
        if (dot == std::string::npos || dot == 0 || dot + 1 == args[1].size())
            return usage("set OBJECT CLASS.FIELD VALUE");
        entry.command = Command::SetField;
        entry.name = args[0];
        entry.component = args[1].substr(0, dot);
        entry.field = args[1].substr(dot + 1);
        // Kept as text, as the type of the field isn't known here; FieldSetter judges it when the
        // event runs.
        entry.text = args[2];
        return true;
    }
    if (command == "enable") {
        if (args.size() != 3 || (args[2] != "0" && args[2] != "1")) return usage("enable OBJECT CLASS 0|1");
        entry.command = Command::Enable;
        entry.name = args[0];
        entry.component = args[1];
        entry.id = args[2] == "1";
        return true;
    }
    if (command == "load") {
        if (args.size() != 1) return usage("load SCENE");
        entry.command = Command::LoadScene;
        entry.name = args[0];
        return true;
    }
    if (command == "quit") {
        if (!args.empty()) return usage("quit");
        entry.command = Command::Quit;
        return true;
    }
    what = "unknown command '" + Shown(command) + "'";
    return false;
}

// Releases go out before new events. A key tapped in the last call is thus let go first, and a
// second tap due now presses it again instead of being cancelled by the old release. When one call
// covers several event times, all of them run in it, in order.
void InputScript::Apply(double gameTime, Engine& engine) {
    Input& input = engine.input();
    std::vector<Release> due;
    // Empties releases_ before any event runs, so what Run adds below waits for the next call.
    due.swap(releases_);
    for (const Release& r : due) {
        if (r.isKey) input.SetKey(r.key, false);
        else input.SetMouseButton(0, false);
    }
    while (next_ < events_.size() && events_[next_].time <= gameTime + kTimeSlack) Run(events_[next_++], engine);
}

// Carries out one event. The meaning of `v` depends on the command, in the order ParseCommand
// stored the numbers. A name that isn't found costs a warning and this event alone; later events
// still run.
void InputScript::Run(const Entry& e, Engine& engine) {
    Input& input = engine.input();
    const float* v = e.values;
    switch (e.command) {
        case Command::KeyDown: input.SetKey(e.key, true); break;
        case Command::KeyUp: input.SetKey(e.key, false); break;
        case Command::Tap:
            input.SetKey(e.key, true);
            // Left for the next Apply, so the key is down for the rest of this frame. Releasing it
            // here would set and clear it within one call.
            releases_.push_back({true, e.key});
            break;
        case Command::Axis: input.SetAxisOverride(e.name, v[0]); break;
        case Command::AxisOff: input.ClearAxisOverride(e.name); break;
        case Command::MouseMove: input.AddMouseDelta({v[0], v[1]}); break;
        case Command::MouseDown: input.SetMouseButton(e.id, true); break;
        case Command::MouseUp: input.SetMouseButton(e.id, false); break;
        case Command::MousePos: input.SetMousePosition({v[0], v[1]}); break;
        case Command::TouchDown: input.TouchDown(e.id, {v[0], v[1]}); break;
        case Command::TouchMove: input.TouchMove(e.id, {v[0], v[1]}); break;
        case Command::TouchUp: input.TouchUp(e.id, {v[0], v[1]}); break;
        case Command::PadConnect: input.SetPadConnected(true); break;
        case Command::PadDisconnect: input.SetPadConnected(false); break;
        case Command::PadDown: input.SetPadButton(e.padButton, true); break;
        case Command::PadUp: input.SetPadButton(e.padButton, false); break;
        case Command::PadStick: input.SetPadAxis(e.padAxis, v[0]); break;
        case Command::Gyro: input.SetGyroRate({v[0], v[1]}); break;
        case Command::Click:
            // The pointer is moved before the button goes down, so the press belongs to the new
            // position.
            input.SetMousePosition({v[0], v[1]});
            input.SetMouseButton(0, true);
            // The key is only a filler: Apply reads it just for releases with isKey set, and lets
            // go of button 0 for the others.
            releases_.push_back({false, Key::A});
            break;
        case Command::Place: {
            GameObject* object = FindAnyByName(engine.scene(), e.name);
            if (!object) {
                Log::Warning("Input script: place: no object named '" + Shown(e.name) + "'");
                break;
            }
            // An object with a navigation agent needs nothing more: the agent warps to wherever its object
            // was put from outside.
            Transform& t = object->transform();
            t.SetPosition({v[0], v[1], v[2]});
            if (e.hasYaw) {
                // The angles are read first so that only yaw changes and the object keeps its
                // pitch and roll.
                Vector3 angles = t.eulerAngles();
                angles.y = v[3];
                t.SetEulerAngles(angles);
            }
            break;
        }
        case Command::Look: {
            if (GameObject* player = engine.scene().FindWithTag("Player")) {
                Transform& t = player->transform();
                Vector3 angles = t.eulerAngles();
                angles.y = v[0];
                t.SetEulerAngles(angles);
            } else {
                Log::Warning("Input script: look: no active object tagged 'Player'");
            }
            // Set even when no player was found, so a missing 'Player' loses the yaw but not the
            // pitch.
            input.SetScriptedPitch(v[1]);
            break;
        }
        case Command::SetField: {
            Behaviour* b = FindComponent(engine.scene(), e.name, e.component, "set");
            if (!b) break;
            FieldSetter setter(e.field, e.text);
            // The component is handed the setter, which carries the field name and the value text.
            // The outcome means something only after this call, so it must be read below and not
            // before.
            b->SettableFields(setter);
            if (setter.outcome() == FieldSetter::Outcome::NoSuchField)
                Log::Warning("Input script: set: " + e.component + " has no field '" + e.field + "' a script can set");
            else if (setter.outcome() == FieldSetter::Outcome::BadValue)
                Log::Warning("Input script: set: '" + e.text + "' is no value for " + e.component + "." + e.field);
            break;
        }
        case Command::Enable:
            if (Behaviour* b = FindComponent(engine.scene(), e.name, e.component, "enable")) b->SetEnabled(e.id == 1);
            break;
        case Command::LoadScene: {
            int index = engine.scenes().IndexOf(e.name);
            // Request is tried only with an index that was found. A name with no index and a
            // request that was turned down give the same warning.
            if (index < 0 || !engine.scenes().Request(index))
                Log::Warning("Input script: load: no scene '" + Shown(e.name) + "'");
            break;
        }
        // Doesn't end the loop in Apply: other events due in the same call still run after it.
        case Command::Quit: engine.RequestQuit(); break;
    }
}

}  // namespace platform
