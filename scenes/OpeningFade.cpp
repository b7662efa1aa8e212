#include "scenes/OpeningFade.h"

#include "days/BlackScreenFade.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "scenes/Layers.h"

namespace scenes {

void AddOpeningFade(platform::Scene& scene) {
    auto& canvasObject = scene.CreateObject("OpeningFadeCanvas");
    canvasObject.SetLayer(Layers::UI);
    // Under the pause panel (70): the fade stops with the game, and a pause in its first moments must show.
    canvasObject.AddComponent<platform::Canvas>().sortOrder = 65;
    auto& blackObject = scene.CreateObject("OpeningBlack", &canvasObject.transform());
    blackObject.SetLayer(Layers::UI);
    blackObject.AddComponent<platform::RectTransform>().SetStretch();
    auto& black = blackObject.AddComponent<platform::Image>();
    black.color = {0, 0, 0, 1};
    // It lets the pointer through, so a click in the first frames still reaches what lies under it.
    black.raycastTarget = false;
    blackObject.AddComponent<days::BlackScreenFade>().blackScreenImage = &black;
}

}  // namespace scenes
