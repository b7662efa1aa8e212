#pragma once

#include "platform/ui/PointerEventData.h"

namespace platform {

// Implemented by behaviours on widget objects. The object under the pointer (or its nearest parent with a
// handler) takes the press; drags and the release then go to that object until the pointer is up, wherever
// the pointer has moved. A click follows the release when it happens over the same object.
class IPointerHandler {
public:
    virtual void OnPointerDown(const PointerEventData&) {}
    virtual void OnDrag(const PointerEventData&) {}
    virtual void OnPointerUp(const PointerEventData&) {}
    virtual void OnPointerClick(const PointerEventData&) {}

protected:
    ~IPointerHandler() = default;
};

}  // namespace platform
