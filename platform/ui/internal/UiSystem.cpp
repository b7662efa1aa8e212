/*
 * Flattens the live canvases into nodes_ (objects with resolved rectangles and inherited opacity)
 * and items_ (their graphics in drawing order). Rendering walks items_ forwards and ray casts walk
 * it backwards, so what is drawn last is hit first. BeforeUpdate turns mouse and touch input into
 * Press, Move and Release, which track a target per pointer id in pointers_ and send events to its
 * handlers. Both lists hold raw pointers and are rebuilt before each use, because handlers may
 * change the widgets.
 */
#include "platform/ui/internal/UiSystem.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/render/internal/TextInput.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/IPointerHandler.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"

namespace platform {

namespace {
bool Live(const Behaviour& b) { return !b.destroyed() && b.isActiveAndEnabled(); }

// Fonts are large and immutable: one copy per path for every engine of the process.
std::shared_ptr<const Font> OpenShared(const std::string& path) {
    static std::map<std::string, std::shared_ptr<const Font>> opened;
    auto it = opened.find(path);
    if (it != opened.end()) return it->second;
    auto font = Font::Open(path);
    // Only successes are remembered, so a path that failed is tried again on a later request.
    if (font) opened.emplace(path, font);
    return font;
}
}  // namespace

UiSystem::UiSystem() = default;
UiSystem::~UiSystem() = default;

UiSystem& UiSystem::Current() { return Engine::Current().System<UiSystem>(); }

void UiSystem::Register(Canvas& canvas) {
    // Registering twice keeps one entry; otherwise the canvas would be laid out and drawn twice.
    if (std::find(canvases_.begin(), canvases_.end(), &canvas) == canvases_.end()) canvases_.push_back(&canvas);
}

void UiSystem::Unregister(Canvas& canvas) { std::erase(canvases_, &canvas); }

void UiSystem::SceneUnloading() {
    // These containers point into the scene being unloaded. The font and atlas do not depend on it
    // and stay.
    canvases_.clear();
    nodes_.clear();
    items_.clear();
    pointers_.clear();
    hovered_.clear();
    selected_ = nullptr;
}

const Font* UiSystem::font() {
    if (!fontLooked_) UseFont(Font::DefaultSearchPaths());
    return font_.get();
}

void UiSystem::UseFont(const std::vector<std::string>& searchPaths) {
    // Set before the search, so a failed one is not repeated, with its warning, by each later
    // font() call.
    fontLooked_ = true;
    font_.reset();
    // Atlas keys hold glyph and size but no font, so glyphs of the previous font would be mistaken
    // for the new one's.
    atlas_.Reset(false);
    for (const auto& path : searchPaths)
        if ((font_ = OpenShared(path))) return;
    std::string looked;
    for (const auto& path : searchPaths) looked += (looked.empty() ? "" : ", ") + path;
    Log::Warning("no CJK font found (looked for " + looked +
                 "); install fonts-wqy-microhei or set CRONEHOUSE_FONT; texts are drawn as boxes");
}

// ---- layout -------------------------------------------------------------------------------------------

void UiSystem::BuildNodes() {
    nodes_.clear();
    items_.clear();
    // By sort order, canvases of the same order as they came: an insertion sort is stable and, unlike
    // std::stable_sort, needs no buffer of its own.
    drawOrder_.assign(canvases_.begin(), canvases_.end());
    for (std::size_t i = 1; i < drawOrder_.size(); ++i)
        for (std::size_t j = i; j > 0 && drawOrder_[j - 1]->sortOrder > drawOrder_[j]->sortOrder; --j)
            std::swap(drawOrder_[j - 1], drawOrder_[j]);
    for (Canvas* canvas : drawOrder_) {
        if (!Live(*canvas)) continue;
        Visit(canvas->gameObject(), canvas->RootRect(), 1, true, canvas->EffectiveScale(), true);
    }
}

// Walks depth first, adding a parent before its children so that children draw on top. Rectangle,
// opacity and blocking are passed by value: what a group changes reaches its own subtree but not
// its siblings.
void UiSystem::Visit(GameObject& object, const Rect& parent, float alpha, bool blocks, float scale, bool root) {
    if (!object.activeSelf() || object.destroyed()) return;
    // An object without a RectTransform takes its parent's rectangle, and a root keeps the one its
    // canvas supplied.
    Rect rect = parent;
    if (!root) {
        if (const auto* rt = object.GetComponent<RectTransform>()) rect = rt->Resolve(parent);
    }
    for (const auto& c : object.components()) {
        if (c->destroyed() || !c->enabled()) continue;
        if (const auto* group = dynamic_cast<const CanvasGroup*>(c.get())) {
            // Groups are applied before the node is stored, so they also affect graphics on the
            // same object. Nested opacities multiply: 0.5 inside 0.5 gives 0.25.
            alpha *= group->alpha;
            blocks = blocks && group->blocksRaycasts;
        }
    }
    // An index rather than a pointer, since nodes_ may reallocate while the walk continues.
    const std::size_t index = nodes_.size();
    nodes_.push_back({&object, rect, alpha, blocks, scale});
    for (const auto& c : object.components())
        if (auto* g = dynamic_cast<Graphic*>(c.get()); g && !g->destroyed() && g->enabled())
            items_.push_back({g, index});
    for (const Transform* child : object.transform().children()) {
        GameObject& o = child->gameObject();
        if (o.GetComponent<Canvas>()) continue;  // a nested canvas draws as its own root
        Visit(o, rect, alpha, blocks, scale, false);
    }
}

void UiSystem::Render() {
    BuildNodes();
    for (const Node& node : nodes_)
        for (const auto& c : node.object->components())
            if (auto* s = dynamic_cast<Selectable*>(c.get()); s && Live(*s)) s->RefreshTint();

    // Fetched before any Prepare because the first call may search for a font and reset the atlas.
    const Font* face = font();
    auto contextOf = [&](const DrawItem& item) {
        const Node& node = nodes_[item.node];
        UiDrawContext context;
        // Layout is in canvas units and drawing in screen pixels; at scale 2 a corner at (10, 5)
        // becomes (20, 10).
        context.rect = {node.rect.min * node.scale, node.rect.max * node.scale};
        context.multiply = {1, 1, 1, node.alpha};
        context.scale = node.scale;
        context.font = face;
        context.atlas = &atlas_;
        return context;
    };
    // Every glyph of the frame goes on the atlas before any quad refers to it: a full atlas is reset
    // (and grown) here, between frames' quads, and the frame's texts are placed again.
    for (int attempt = 0; attempt < 2; ++attempt) {
        bool fits = true;
        // Prepare stands left of && so that it runs for every item even after one has failed; each
        // text needs its layout built before Draw.
        for (const DrawItem& item : items_) fits = item.graphic->Prepare(contextOf(item)) && fits;
        if (fits) break;
        // The reset also drops glyphs that did fit, which is why the next attempt prepares all
        // items again.
        atlas_.Reset(true);
    }
    for (const DrawItem& item : items_) item.graphic->Draw(contextOf(item));
}

// ---- ray casts ----------------------------------------------------------------------------------------

void UiSystem::RaycastNodes(Vector2 screenPoint, std::vector<GameObject*>& hits) const {
    hits.clear();
    for (auto it = items_.rbegin(); it != items_.rend(); ++it) {
        const Node& node = nodes_[it->node];
        if (!it->graphic->raycastTarget || !node.blocksRaycasts) continue;
        const Rect pixels{node.rect.min * node.scale, node.rect.max * node.scale};
        if (!pixels.Contains(screenPoint)) continue;
        // Graphics of one object are adjacent in items_, so comparing with the last hit is enough
        // to list the object once.
        if (hits.empty() || hits.back() != node.object) hits.push_back(node.object);
    }
}

std::vector<GameObject*> UiSystem::Raycast(Vector2 screenPoint) {
    // Rebuilt for each query, since objects may have moved or been switched off since the last
    // layout.
    BuildNodes();
    std::vector<GameObject*> hits;
    RaycastNodes(screenPoint, hits);
    return hits;
}

bool UiSystem::IsPointerOverWidget(Vector2 screenPoint) { return !Raycast(screenPoint).empty(); }

bool UiSystem::IsHovered(const GameObject& object) const {
    return std::find(hovered_.begin(), hovered_.end(), &object) != hovered_.end();
}

GameObject* UiSystem::selected() const { return Alive(selected_) ? selected_ : nullptr; }

void UiSystem::SetSelected(GameObject* object) {
    GameObject* previous = selected();
    if (previous == object) return;
    // Stored before the callbacks, so selected() already gives the new object inside OnDeselect
    // and OnSelect.
    selected_ = object;
    // A disabled widget is still told that it lost focus, while gaining it requires a live one.
    if (previous)
        if (auto* s = previous->GetComponent<Selectable>(); s && !s->destroyed()) s->OnDeselect();
    if (object)
        if (auto* s = object->GetComponent<Selectable>(); s && Live(*s)) s->OnSelect();
}

// Goes through the same buffer as window text, so typedText() shows it only after the next
// BeforeUpdate.
void UiSystem::AddTypedText(std::string_view utf8) { TextInput::Append(std::string(utf8)); }

// ---- pointer events -----------------------------------------------------------------------------------

GameObject* UiSystem::HandlerObject(GameObject* hit) {
    // Climbs from the hit towards the root, so a press on a label inside a button reaches the
    // button when the label has no handler of its own.
    for (GameObject* o = hit; o; o = o->transform().parent() ? &o->transform().parent()->gameObject() : nullptr)
        for (const auto& c : o->components())
            if (Live(*c) && dynamic_cast<IPointerHandler*>(c.get())) return o;
    return nullptr;
}

// Calls every live handler on the target. A target destroyed or deactivated since the press gets
// nothing, so callers need not check it first.
template <class F>
void UiSystem::Send(GameObject* target, F&& call) {
    if (!Alive(target) || !target->activeInHierarchy()) return;
    // Handlers may add components or switch objects; call the ones present now.
    std::vector<IPointerHandler*> handlers;
    for (const auto& c : target->components())
        if (auto* h = dynamic_cast<IPointerHandler*>(c.get()); h && Live(*c)) handlers.push_back(h);
    for (IPointerHandler* h : handlers) call(*h);
}

void UiSystem::Press(int id, Vector2 position, const std::vector<GameObject*>& hits) {
    GameObject* top = hits.empty() ? nullptr : hits.front();
    GameObject* target = HandlerObject(top);
    GameObject* selectable = nullptr;
    // Focus is searched separately from the event target, as the nearest Selectable may sit on
    // another ancestor. Finding none clears the focus.
    for (GameObject* o = top; o && !selectable;
         o = o->transform().parent() ? &o->transform().parent()->gameObject() : nullptr)
        if (auto* s = o->GetComponent<Selectable>(); s && Live(*s)) selectable = o;
    SetSelected(selectable);
    // Recorded even with a null target: the pointer is then tracked until its release but sends no
    // events.
    pointers_[id] = {target, position, position};
    const PointerEventData event{id, position, {}, position};
    Send(target, [&](IPointerHandler& h) { h.OnPointerDown(event); });
}

void UiSystem::Move(int id, Vector2 position) {
    auto it = pointers_.find(id);
    // An unpressed pointer or an unchanged position produces no drag.
    if (it == pointers_.end() || it->second.lastPosition == position) return;
    const PointerEventData event{id, position, position - it->second.lastPosition, it->second.pressPosition};
    it->second.lastPosition = position;
    // Drags go to the object that was pressed, even after the pointer has left it. Going from (10,
    // 10) to (13, 10) reports a delta of (3, 0).
    Send(it->second.target, [&](IPointerHandler& h) { h.OnDrag(event); });
}

void UiSystem::Release(int id, Vector2 position) {
    auto it = pointers_.find(id);
    if (it == pointers_.end()) return;
    // Copied and erased before any handler runs, so the pointer no longer counts as pressed during
    // OnPointerUp and OnPointerClick.
    const PointerState state = it->second;
    pointers_.erase(it);
    const PointerEventData event{id, position, position - state.lastPosition, state.pressPosition};
    Send(state.target, [&](IPointerHandler& h) { h.OnPointerUp(event); });
    if (!state.target) return;
    // Cast again after OnPointerUp, which may have changed the widgets. A click needs the release
    // to resolve to the same handler object as the press.
    const std::vector<GameObject*> hits = Raycast(position);
    if (HandlerObject(hits.empty() ? nullptr : hits.front()) == state.target)
        Send(state.target, [&](IPointerHandler& h) { h.OnPointerClick(event); });
}

void UiSystem::BeforeUpdate() {
    // Taken once: without a window nothing else empties it, and a script's text must not repeat.
    typed_ = TextInput::frameText();
    TextInput::Clear();

    const Input& input = Engine::Current().input();
    const Vector2 mouse = input.mouse();
    BuildNodes();
    // Kept in mouseHits_, which the Raycast calls made by later events do not overwrite.
    RaycastNodes(mouse, mouseHits_);
    const std::vector<GameObject*>& hits = mouseHits_;
    // Holds the topmost hit and all its ancestors, so hovering a child also counts as hovering its
    // parents.
    hovered_.clear();
    if (!hits.empty())
        for (Transform* t = &hits.front()->transform(); t; t = t->parent()) hovered_.push_back(&t->gameObject());

    if (input.mouseButtonDown(0))
        Press(PointerEventData::kMouse, mouse, hits);
    else if (input.mouseButton(0))
        Move(PointerEventData::kMouse, mouse);
    // Not an else branch: a press and release within one frame must both be delivered. Moving
    // first reports the last stretch as a drag.
    if (input.mouseButtonUp(0)) {
        Move(PointerEventData::kMouse, mouse);
        Release(PointerEventData::kMouse, mouse);
    }
    if (!input.mouseButton(0) && !input.mouseButtonUp(0) && pointers_.count(PointerEventData::kMouse))
        Release(PointerEventData::kMouse, mouse);  // input was reset while the button was held

    const std::vector<Touch> touches = input.activeTouches();
    for (const Touch& touch : touches) {
        switch (touch.phase) {
            // Uses a fresh ray cast, since mouse or earlier touch events of this frame may have
            // changed the widgets.
            case Touch::Phase::Began: Press(touch.fingerId, touch.position, Raycast(touch.position)); break;
            case Touch::Phase::Moved:
            case Touch::Phase::Stationary: Move(touch.fingerId, touch.position); break;
            case Touch::Phase::Ended:
                Move(touch.fingerId, touch.position);
                Release(touch.fingerId, touch.position);
                break;
        }
    }
    // A finger that vanished without an end (focus lost, input reset) still lets go of its widget.
    std::vector<int> lost;
    for (const auto& pointer : pointers_) {
        const int id = pointer.first;
        if (id != PointerEventData::kMouse && !input.touchByFinger(id)) lost.push_back(id);
    }
    // Done after the loop above because Release erases from pointers_, which would invalidate its
    // iterator. The last known position serves as the release point.
    for (int id : lost) Release(id, pointers_[id].lastPosition);
}

}  // namespace platform
