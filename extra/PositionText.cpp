/*
 * Formats a vector as bracketed text with two decimals for log lines.
 */
#include "extra/PositionText.h"

#include <cstdio>

namespace extra {

std::string PositionText(platform::Vector3 p) {
    char text[96];
    std::snprintf(text, sizeof text, "(%.2f, %.2f, %.2f)", p.x, p.y, p.z);
    return text;
}

}  // namespace extra
