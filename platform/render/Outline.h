#pragma once

#include <cstdint>

#include "platform/core/Behaviour.h"
#include "platform/core/Color.h"

namespace platform {

// A glowing contour around the renderers of this object and its children while enabled.
class Outline : public Behaviour {
public:
    Color color{1.0f, 0.85f, 0.4f, 1};
    float width = 0.02f;  // world units the contour stands out from the surface

    Outline() { ++created_; }
    // Outlines made so far in the process: whoever watches for new ones looks again only when it has grown.
    static std::uint64_t createdCount() { return created_; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    static inline std::uint64_t created_ = 0;
};

}  // namespace platform
