#pragma once

#include "platform/core/Color.h"

namespace platform {

// Scene-wide look: ambient light and linear distance fog. Each scene starts from these defaults, a dim,
// blue-grey house at night, and its builder may change them.
class RenderSettings {
public:
    static constexpr Color kDefaultAmbient{0.05f, 0.055f, 0.07f, 1};
    static constexpr Color kDefaultFog{0.02f, 0.022f, 0.03f, 1};
    static constexpr float kDefaultFogStart = 4, kDefaultFogEnd = 22;

    static inline Color ambientLight = kDefaultAmbient;
    static inline bool fog = true;
    static inline Color fogColor = kDefaultFog;
    static inline float fogStartDistance = kDefaultFogStart;
    static inline float fogEndDistance = kDefaultFogEnd;

    static void Reset() {
        ambientLight = kDefaultAmbient;
        fog = true;
        fogColor = kDefaultFog;
        fogStartDistance = kDefaultFogStart;
        fogEndDistance = kDefaultFogEnd;
    }
};

}  // namespace platform
