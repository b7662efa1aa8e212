/*
 * Offers one overloaded call per value type, with the other text forms passed on to the
 * string_view overload that an implementation overrides.
 */
#pragma once

#include <string>
#include <string_view>

#include "platform/core/Vector3.h"

namespace platform {

// Receives the run-time fields a behaviour exposes for traces and the overlay.
class FieldSink {
public:
    virtual ~FieldSink() = default;
    virtual void Field(std::string_view name, bool value) = 0;
    virtual void Field(std::string_view name, int value) = 0;
    virtual void Field(std::string_view name, float value) = 0;
    virtual void Field(std::string_view name, std::string_view value) = 0;
    // Without this overload a string literal would go to bool, as a pointer's built-in conversion
    // to bool beats the class conversion to string_view.
    void Field(std::string_view name, const char* value) { Field(name, std::string_view(value)); }
    void Field(std::string_view name, const std::string& value) { Field(name, std::string_view(value)); }
    virtual void Field(std::string_view name, Vector3 value) = 0;
};

}  // namespace platform
