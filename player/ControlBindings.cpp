/*
 * Reapplies the control bindings at Awake and on each Update, counting a time scale of 0 as
 * paused.
 */
#include "player/ControlBindings.h"

#include "platform/core/Time.h"
#include "player/Controls.h"

namespace player {

void ControlBindings::Awake() { Controls::Apply(platform::Time::timeScale() > 0); }

void ControlBindings::Update() { Controls::Apply(platform::Time::timeScale() > 0); }

}  // namespace player
