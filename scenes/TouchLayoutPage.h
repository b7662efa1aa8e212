#pragma once

namespace menus {
class TouchLayoutEditor;
}
namespace platform {
class Scene;
}

namespace scenes {

// The touch layout page, hidden until opened: the controls' stand-ins scaled as the controls' own canvases
// are, and the page's choices at the top's middle, clear of the thumbs' corners.
menus::TouchLayoutEditor& AddTouchLayoutPage(platform::Scene& scene);

}  // namespace scenes
