#pragma once

#include <string>
#include <string_view>

namespace platform {

// Sets one field of a behaviour from a script's text: the behaviour names the fields a script may set, and
// the one whose name matches reads the text as its own type.
class FieldSetter {
public:
    enum class Outcome { NoSuchField, Set, BadValue };

    FieldSetter(std::string_view name, std::string_view text) : name_(name), text_(text) {}

    void Field(std::string_view name, bool& field);  // "0" or "1", as stored flags are written
    void Field(std::string_view name, int& field);
    void Field(std::string_view name, float& field);
    void Field(std::string_view name, std::string& field);

    Outcome outcome() const { return outcome_; }

private:
    std::string name_;
    std::string text_;
    Outcome outcome_ = Outcome::NoSuchField;
};

}  // namespace platform
