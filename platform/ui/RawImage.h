#pragma once

#include "platform/render/TextureId.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Rect.h"

namespace platform {

// Shows a whole texture (a render target such as the minimap's) or a part of it given by uvRect.
class RawImage : public Graphic {
public:
    TextureId texture = 0;
    Rect uvRect{{0, 0}, {1, 1}};

    void Draw(const UiDrawContext& context) override;
};

}  // namespace platform
