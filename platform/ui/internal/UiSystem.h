#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/EngineSystem.h"
#include "platform/core/Vector3.h"
#include "platform/ui/Font.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/Rect.h"
#include "platform/ui/internal/GlyphAtlas.h"

namespace platform {

class Canvas;
class GameObject;
class Graphic;

// Lays out and draws the enabled canvases, and turns the frame's mouse and touches into pointer events
// for the widget objects under them before the per-frame steps run.
class UiSystem : public EngineSystem {
public:
    UiSystem();
    ~UiSystem() override;

    static UiSystem& Current();
    int order() const override { return 500; }

    void BeforeUpdate() override;
    void Render() override;
    void SceneUnloading() override;

    // The objects of the pointer-catching graphics under the point, topmost first. Panels whose opacity
    // group does not block ray casts are skipped.
    std::vector<GameObject*> Raycast(Vector2 screenPoint);
    // For scene clicks: a press here belongs to a widget.
    bool IsPointerOverWidget(Vector2 screenPoint);
    // The mouse is over this object or one of its children (as of this frame's input).
    bool IsHovered(const GameObject& object) const;

    // The widget that has keyboard focus (a press on a button, field ...; a press elsewhere clears it).
    GameObject* selected() const;
    void SetSelected(GameObject* object);

    // Text typed this frame, for the focused text field: what the window's text events (or a script) put
    // into TextInput before this frame's BeforeUpdate.
    void AddTypedText(std::string_view utf8);
    const std::string& typedText() const { return typed_; }

    // The font for every text; nullptr when none was found (texts are then boxes).
    const Font* font();
    // Looks for the font again among these paths, with one warning when none opens.
    void UseFont(const std::vector<std::string>& searchPaths);
    GlyphAtlas& atlas() { return atlas_; }

    // Canvases register while enabled and active.
    void Register(Canvas& canvas);
    void Unregister(Canvas& canvas);

private:
    struct Node {
        GameObject* object;
        Rect rect;  // canvas units
        float alpha;
        bool blocksRaycasts;
        float scale;
    };
    struct DrawItem {
        Graphic* graphic;
        std::size_t node;
    };
    struct PointerState {
        GameObject* target;
        Vector2 pressPosition;
        Vector2 lastPosition;
    };

    void BuildNodes();
    void Visit(GameObject& object, const Rect& parent, float alpha, bool blocks, float scale, bool root);
    void RaycastNodes(Vector2 screenPoint, std::vector<GameObject*>& hits) const;
    static GameObject* HandlerObject(GameObject* hit);
    template <class F>
    static void Send(GameObject* target, F&& call);
    void Press(int id, Vector2 position, const std::vector<GameObject*>& hits);
    void Move(int id, Vector2 position);
    void Release(int id, Vector2 position);

    std::vector<Canvas*> canvases_;
    // Kept between frames so that laying out and hovering allocate nothing once they have their size.
    std::vector<Canvas*> drawOrder_;
    std::vector<GameObject*> mouseHits_;
    std::vector<Node> nodes_;
    std::vector<DrawItem> items_;
    std::map<int, PointerState> pointers_;
    std::vector<GameObject*> hovered_;
    GameObject* selected_ = nullptr;
    std::string typed_;
    std::shared_ptr<const Font> font_;
    bool fontLooked_ = false;
    GlyphAtlas atlas_;
};

}  // namespace platform
