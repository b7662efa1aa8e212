/*
 * Keeps a chosen index into the options and builds a temporary list of rows to pick from. A click
 * on the dropdown calls Show, which creates a separate root object with its own canvas, a
 * full-screen catcher and one row per option. Each of these carries a DropdownOption that reports
 * back through Choose, which sets the value and calls Hide. Value changes go through Set, except
 * in ClearOptions, which resets the index without raising the event.
 */
#include "platform/ui/Dropdown.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/DropdownOption.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace platform {

namespace {
// Above every canvas a scene is expected to use.
constexpr int kListSortOrder = 30000;
}  // namespace

void Dropdown::Start() { RefreshShownValue(); }

void Dropdown::OnDisable() {
    Selectable::OnDisable();
    // The list is a root object of its own, not a child of the dropdown, so it would stay on
    // screen if it were not closed here.
    Hide();
}

void Dropdown::OnDestroy() { Hide(); }

void Dropdown::SetValue(int index) { Set(index, true); }

void Dropdown::SetValueWithoutNotify(int index) { Set(index, false); }

void Dropdown::Set(int index, bool notify) {
    // The size is cast before subtracting, as an unsigned 0 - 1 would wrap. With 3 options an
    // index of 7 becomes 2; with none, any index becomes 0.
    const int last = std::max(0, static_cast<int>(options.size()) - 1);
    const int next = std::clamp(index, 0, last);
    const bool changed = next != value_;
    // Stored before the event is raised, so a listener that reads value() gets the new index.
    value_ = next;
    // Done even when the index is the same, since the option's text may have changed.
    RefreshShownValue();
    if (changed && notify) onValueChanged.Raise(value_);
}

void Dropdown::ClearOptions() {
    options.clear();
    value_ = 0;
    RefreshShownValue();
}

void Dropdown::AddOptions(const std::vector<std::string>& texts) {
    options.insert(options.end(), texts.begin(), texts.end());
    // The index stays as it was; if the options were empty, it is 0 and the caption now shows the
    // first new one.
    RefreshShownValue();
}

void Dropdown::RefreshShownValue() {
    if (!Alive(captionText)) return;
    // options is public and may have been shortened directly, so the index is tested again; beyond
    // the end the caption is blank.
    captionText->text = value_ < static_cast<int>(options.size()) ? options[static_cast<std::size_t>(value_)] : "";
}

void Dropdown::OnPointerClick(const PointerEventData&) {
    if (!IsInteractable()) return;
    if (IsExpanded())
        Hide();
    else
        Show();
}

void Dropdown::Choose(int index) {
    // The catcher's -1 closes the list and leaves the value alone.
    if (index >= 0) SetValue(index);
    Hide();
}

void Dropdown::Show() {
    if (IsExpanded() || options.empty()) return;
    const Canvas* canvas = nullptr;
    const Rect own = RectTransform::CanvasRectOf(gameObject(), &canvas);

    GameObject& root = GameObject::Create(gameObject().name() + " List");
    auto& listCanvas = root.AddComponent<Canvas>();
    listCanvas.sortOrder = kListSortOrder;
    if (canvas) {
        // The list is placed by the dropdown's rectangle in canvas units, so its canvas needs the
        // same scaling or it would open in another place and size.
        listCanvas.scaleFactor = canvas->scaleFactor;
        listCanvas.referenceResolution = canvas->referenceResolution;
        listCanvas.matchWidthOrHeight = canvas->matchWidthOrHeight;
    }
    // A transparent catcher over the whole screen closes the list on a click beside it.
    GameObject& blocker = GameObject::Create("Blocker", &root.transform());
    blocker.AddComponent<RectTransform>().SetStretch();
    blocker.AddComponent<Image>().color = Color::clear();
    blocker.AddComponent<DropdownOption>(*this, -1);

    const float rowHeight = std::max(own.height(), 1.0f);
    const float height = rowHeight * static_cast<float>(options.size());
    GameObject& panel = GameObject::Create("Items", &root.transform());
    auto& panelRect = panel.AddComponent<RectTransform>();
    // Anchored to the bottom left corner, so the position below can be the dropdown's own canvas
    // coordinates.
    panelRect.anchorMin = panelRect.anchorMax = {0, 0};
    panelRect.sizeDelta = {own.width(), height};
    // Below the dropdown, or above it when the screen ends first.
    const bool below = own.min.y - height >= 0;
    // With the dropdown's bottom at y = 100 and rows 30 high, 3 rows fit (100 - 90 = 10) and hang
    // from its bottom edge; 4 do not (100 - 120 = -20) and stand on its top edge.
    panelRect.pivot = below ? Vector2{0, 1} : Vector2{0, 0};
    panelRect.anchoredPosition = below ? own.min : Vector2{own.min.x, own.max.y};
    panel.AddComponent<Image>().color = {0.15f, 0.15f, 0.15f, 0.95f};

    const int fontSize = Alive(captionText) ? captionText->fontSize : 14;
    for (std::size_t i = 0; i < options.size(); ++i) {
        GameObject& row = GameObject::Create("Item " + std::to_string(i) + ": " + options[i], &panel.transform());
        auto& rowRect = row.AddComponent<RectTransform>();
        rowRect.anchorMin = {0, 1};
        rowRect.anchorMax = {1, 1};
        rowRect.pivot = {0.5f, 1};
        rowRect.sizeDelta = {0, rowHeight};
        // Rows hang from the panel's top edge: with a height of 30, row 2 starts at -60.
        rowRect.anchoredPosition = {0, -rowHeight * static_cast<float>(i)};
        const bool chosen = static_cast<int>(i) == value_;
        row.AddComponent<Image>().color = chosen ? Color{0.35f, 0.35f, 0.35f, 1} : Color{0.2f, 0.2f, 0.2f, 1};
        row.AddComponent<DropdownOption>(*this, static_cast<int>(i));
        GameObject& label = GameObject::Create("Label", &row.transform());
        label.AddComponent<RectTransform>().SetStretch(8, 0, 8, 0);
        auto& text = label.AddComponent<Text>();
        text.text = options[i];
        text.fontSize = fontSize;
        text.alignment = TextAnchor::MiddleLeft;
        // The label lets the click through to its row, which has the DropdownOption.
        text.raycastTarget = false;
    }
    list_ = &root;
}

void Dropdown::Hide() {
    if (!IsExpanded()) return;
    // The whole list hangs under this root, so destroying it takes the catcher and the rows along.
    list_->scene().Destroy(*list_);
    list_ = nullptr;
}

}  // namespace platform
