#pragma once

#include <string>
#include <vector>

#include "platform/core/Event.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"

namespace platform {


// A choice among text options. A click opens its list on top of every canvas, one row per option, the
// chosen one marked; a click on a row chooses it, a click anywhere else closes the list. The value is an
// index, always inside the options (0 when there are none); onValueChanged is raised only when it changes.
class Dropdown : public Selectable {
public:
    std::vector<std::string> options;
    Text* captionText = nullptr;  // shows the chosen option
    Event<int> onValueChanged;

    int value() const { return value_; }
    void SetValue(int index);
    void SetValueWithoutNotify(int index);
    void ClearOptions();
    void AddOptions(const std::vector<std::string>& texts);
    void RefreshShownValue();

    void Show();
    void Hide();
    bool IsExpanded() const { return Alive(list_); }
    // The open list's root object, nullptr while closed.
    GameObject* list() const { return IsExpanded() ? list_ : nullptr; }
    // From the list: a row's index, or -1 for a click beside the list.
    void Choose(int index);

    void OnPointerClick(const PointerEventData& event) override;

protected:
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Set(int index, bool notify);
    int value_ = 0;
    GameObject* list_ = nullptr;
};

}  // namespace platform
