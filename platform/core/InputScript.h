#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Key.h"
#include "platform/core/PadButton.h"

namespace platform {

class Engine;

// A timed list of input events and debug commands that drives a run in place
// of a person (`--input FILE`).
//
// One event a line (LF, CR LF or CR ends it; a byte-order mark may start the
// file): `TIME COMMAND ARGS`, TIME in seconds of game time. A `#`
// outside quotes starts a comment; blank lines are skipped. Arguments are
// separated by spaces; double quotes make one argument of text with spaces
// (`axis "Mouse X" 2`, `place "Old Chair" 1 0 2`); there are no escapes.
// Lines need not be in time order: events are sorted by time, and events of
// the same time keep their order in the file.
//
//   key down|up NAME        a key (names as KeyFromName reads them)
//   tap NAME                key down, and up one frame later
//   axis NAME VALUE|off     "Horizontal", "Vertical", "Mouse X", "Mouse Y";
//                           the value holds until changed, `off` gives the
//                           axis back to the keys and the mouse
//   mouse move DX DY        mouse movement of one frame, in axis units
//   mouse down|up BUTTON    0 primary, 1 secondary, 2 middle
//   mouse pos X Y           pointer position in screen pixels, origin lower left
//   touch down|move|up ID X Y
//   pad connect|disconnect  a gamepad arrives or is unplugged
//   pad down|up BUTTON      a pad button ("A", "B", "X", "Y", "LB", "RB", "Start" ...)
//   pad stick AXIS VALUE    "LeftX", "LeftY", "RightX", "RightY" in [-1, 1]; holds until changed
//   gyro YAW PITCH          the device's turn rate in degrees per second (as
//                           Input::gyroRate reads it); holds until changed
//   click X Y               pointer to X Y, primary button down, up one frame later
//   place OBJECT X Y Z [YAW] world position (and yaw) of the object by name, an
//                           active one first, else an inactive one; an object
//                           with a navigation agent takes its agent along
//   look YAW PITCH          yaw of the object tagged "Player"; the pitch goes to
//                           Input::scriptedLookPitch for that frame
//   set OBJECT CLASS.FIELD VALUE
//                           a field of the object's first component of that
//                           class, among those the class lets scripts set
//                           (flags 0 or 1)
//   enable OBJECT CLASS 0|1 switches the object's first component of that
//                           class off or on
//                           (both find objects as place does)
//   load SCENE              build index or name
//   quit
class InputScript {
public:
    static std::optional<InputScript> Load(const std::string& path, std::string& error);
    // `fileName` only names the script in error messages ("input.txt:7: unknown key 'Foo'").
    static std::optional<InputScript> Parse(std::string_view text, const std::string& fileName,
                                            std::string& error);

    // Applies every event due by `gameTime`, and the releases that `tap` and
    // `click` left for this frame. Call between Input::BeginFrame and EndEvents.
    void Apply(double gameTime, Engine& engine);
    bool finished() const { return next_ >= events_.size() && releases_.empty(); }

private:
    enum class Command {
        KeyDown, KeyUp, Tap, Axis, AxisOff, MouseMove, MouseDown, MouseUp, MousePos,
        TouchDown, TouchMove, TouchUp, Gyro, PadConnect, PadDisconnect, PadDown, PadUp, PadStick, Click, Place,
        Look, SetField, Enable, LoadScene, Quit
    };
    struct Entry {
        double time = 0;
        Command command = Command::Quit;
        Key key = Key::A;
        PadButton padButton = PadButton::A;
        PadAxis padAxis = PadAxis::LeftX;
        int id = 0;             // mouse button, finger id, or enable's 0|1
        std::string name;       // axis, object or scene
        std::string component;  // class name, for set and enable
        std::string field;
        std::string text;       // the value set
        float values[4] = {};   // numbers in the order written
        bool hasYaw = false;
    };
    struct Release {
        bool isKey;
        Key key;
    };
    // Fills `entry` from a line's words after the time; false with `what` set.
    static bool ParseCommand(const std::vector<std::string>& words, Entry& entry, std::string& what);
    void Run(const Entry& e, Engine& engine);

    std::vector<Entry> events_;
    std::size_t next_ = 0;
    std::vector<Release> releases_;
};

}  // namespace platform
