/*
 * Parses the text given at construction into the field whose name matches. A call with another
 * name does nothing, so the outcome stays NoSuchField until one matches. A bool, int or float is
 * written only once its text has been accepted, so bad text leaves the field as it was.
 */
#include "platform/core/FieldSetter.h"

#include <charconv>
#include <cmath>
#include <type_traits>

#include "platform/core/ParseReal.h"

namespace platform {

namespace {

template <class T>
bool Read(const std::string& text, T& out) {
    if constexpr (std::is_floating_point_v<T>) {
        return ParseReal(text, out);
    } else {
        // from_chars skips no spaces and may stop early, so ptr == end is what rejects "12x";
        // empty text fails through ec.
        const char* end = text.data() + text.size();
        auto [ptr, ec] = std::from_chars(text.data(), end, out);
        return ec == std::errc() && ptr == end;
    }
}

}  // namespace

void FieldSetter::Field(std::string_view name, bool& field) {
    if (name != name_) return;
    outcome_ = text_ == "0" || text_ == "1" ? Outcome::Set : Outcome::BadValue;
    if (outcome_ == Outcome::Set) field = text_ == "1";
}

void FieldSetter::Field(std::string_view name, int& field) {
    if (name != name_) return;
    int value = 0;
    outcome_ = Read(text_, value) ? Outcome::Set : Outcome::BadValue;
    if (outcome_ == Outcome::Set) field = value;
}

void FieldSetter::Field(std::string_view name, float& field) {
    if (name != name_) return;
    float value = 0;
    outcome_ = Read(text_, value) && std::isfinite(value) ? Outcome::Set : Outcome::BadValue;
    if (outcome_ == Outcome::Set) field = value;
}

void FieldSetter::Field(std::string_view name, std::string& field) {
    if (name != name_) return;
    outcome_ = Outcome::Set;
    field = text_;
}

}  // namespace platform
