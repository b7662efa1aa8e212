#include "scenes/House.h"

#include "platform/core/Scene.h"
#include "platform/render/Application.h"
#include "scenes/HousePlayer.h"
#include "scenes/HouseStructure.h"

namespace scenes {

void House::Build(platform::Scene& scene) {
    HouseStructure::Build(scene);
    HousePlayer::Build(scene, platform::Application::isTouchScheme());
}

}  // namespace scenes
