/*
 * Keeps the option texts, the chosen index, the caption and the panel of option buttons in step.
 * SetOptions rebuilds the buttons, and a click on one of them goes through SetValue, which clamps,
 * refreshes the caption and only then notifies; the panel closes after that. A click on the
 * control itself just toggles the panel.
 */
#include "engine/ui/Dropdown.h"

#include <algorithm>
#include <utility>

#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIBuild.h"

namespace Engine {

void Dropdown::SetOptions(std::vector<std::string> options) {
  options_ = std::move(options);
  // Falling back to 0 raises no event: with value 4 and three new options the value becomes 0 and
  // listeners are not told.
  if (value_ >= static_cast<int>(options_.size())) value_ = 0;
  if (GameObject* panel = list.Get()) {
    for (const auto& child : panel->children()) Destroy(child.get());
    RectTransform& rect = RectTransform::On(*panel);
    rect.sizeDelta.y = optionHeight * static_cast<float>(options_.size());
    for (size_t i = 0; i < options_.size(); ++i) {
      // Rows run downwards from the panel's top edge: at height 44, option 2 sits at y = -88.
      const float y = -optionHeight * static_cast<float>(i);
      Button* option = UI::NewButton(panel, "Option" + std::to_string(i), "ui_white", options_[i],
                                     UI::At(UI::Anchor::StretchTop, 0, y, 0, optionHeight), {},
                                     {.size = 18, .color = Color::FromBytes(20, 30, 50)});
      // The listener holds a Ref and looks it up at click time, so a click after the drop-down is
      // gone does nothing.
      option->onClick.AddListener([self = Ref<Dropdown>(this), index = static_cast<int>(i)] {
        if (Dropdown* dropdown = self.Get()) {
          dropdown->SetValue(index);
          dropdown->Hide();
        }
      });
    }
  }
  RefreshCaption();
}

void Dropdown::SetValue(int value) {
  // Compared after clamping: with three options and value 2, SetValue(9) stays at 2 and raises
  // nothing.
  const int before = value_;
  SetValueWithoutNotify(value);
  if (value_ != before) onValueChanged.Invoke(value_);
}

void Dropdown::SetValueWithoutNotify(int value) {
  // Empty options are handled apart because std::clamp with an upper bound of -1 below its lower
  // bound is undefined.
  value_ = options_.empty() ? 0 : std::clamp(value, 0, static_cast<int>(options_.size()) - 1);
  RefreshCaption();
}

std::string Dropdown::SelectedText() const { return options_.empty() ? std::string() : options_[value_]; }

void Dropdown::Show() {
  if (GameObject* panel = list.Get()) panel->SetActive(true);
}

void Dropdown::Hide() {
  if (GameObject* panel = list.Get()) panel->SetActive(false);
}

bool Dropdown::IsExpanded() const {
  const GameObject* panel = list.Get();
  return panel && panel->activeSelf();
}

void Dropdown::OnPointerClick(PointerEventData&) {
  if (!IsActive() || !IsInteractable()) return;
  IsExpanded() ? Hide() : Show();
}

void Dropdown::OnCloned(const CloneMap& map) {
  Selectable::OnCloned(map);
  map.Remap(captionText);
  map.Remap(list);
}

void Dropdown::RefreshCaption() {
  if (Text* caption = captionText.Get()) caption->text = SelectedText();
}

}  // namespace Engine
