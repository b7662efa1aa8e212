#pragma once

#include "platform/render/TextureId.h"
#include "platform/ui/Graphic.h"

namespace platform {

// A coloured rectangle, optionally with a picture. A filled image shows only the part given by fillAmount
// (0 to 1), growing from its origin edge, for progress bars; ray casts still use the whole rectangle.
class Image : public Graphic {
public:
    enum class Type { Simple, Filled };
    enum class FillMethod { Horizontal, Vertical };
    enum class FillOrigin { Start, End };  // left/bottom, right/top

    TextureId sprite = 0;
    Type type = Type::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    FillOrigin fillOrigin = FillOrigin::Start;

    float fillAmount() const { return fillAmount_; }
    void SetFillAmount(float amount);

    void Draw(const UiDrawContext& context) override;

private:
    float fillAmount_ = 1;
};

}  // namespace platform
