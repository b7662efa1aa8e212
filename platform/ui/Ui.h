#pragma once

#include <vector>

#include "platform/core/Vector3.h"

namespace platform {

class GameObject;

// What the widgets on screen cover, for code outside the widget system.
class Ui {
public:
    // The objects of the pointer-catching widgets under a screen point, topmost first; empty while the scene
    // has no widgets.
    static std::vector<GameObject*> Raycast(Vector2 screenPoint);
    // From now on a press that a widget takes is not also a click on the scene object behind it.
    static void KeepWidgetPressesOffTheScene();
};

}  // namespace platform
