#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Color.h"
#include "platform/ui/UiDrawContext.h"

namespace platform {

// A drawn widget: picture, raw texture or text. Its own colour is the game's; the tint is set by a button,
// toggle or slider whose target it is, and both multiply. The opacity is color.a.
class Graphic : public Behaviour {
public:
    Color color = Color::white();
    // Catches the pointer: widget ray casts stop on it, and the widgets below it get no press.
    bool raycastTarget = true;

    void SetAlpha(float alpha) { color.a = alpha; }
    Color tint() const { return tint_; }
    void SetTint(Color tint) { tint_ = tint; }

    // Before any quad of the frame is drawn: false when glyphs did not fit the atlas.
    virtual bool Prepare(const UiDrawContext&) { return true; }
    virtual void Draw(const UiDrawContext& context) = 0;

    void ExposeFields(FieldSink& sink) const override;

protected:
    Color FinalColor(const UiDrawContext& context) const { return color * tint_ * context.multiply; }

private:
    Color tint_ = Color::white();
};

}  // namespace platform
