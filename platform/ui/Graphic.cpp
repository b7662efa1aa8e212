/*
 * Reports a widget's own opacity to a FieldSink, leaving out its tint.
 */
#include "platform/ui/Graphic.h"

#include "platform/core/FieldSink.h"

namespace platform {

void Graphic::ExposeFields(FieldSink& sink) const { sink.Field("opacity", color.a); }

}  // namespace platform
