/*
 * Reaches the transform through the owner, which must be set first.
 */
#include "platform/core/Component.h"

#include "platform/core/GameObject.h"

namespace platform {

Transform& Component::transform() const { return gameObject_->transform(); }

}  // namespace platform
