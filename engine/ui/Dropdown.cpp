#include "engine/ui/Dropdown.h"

#include <algorithm>

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

void Dropdown::ClearOptions() {
  options.clear();
  value_ = 0;
  RefreshShownValue();
}

void Dropdown::AddOptions(const std::vector<std::string>& texts) {
  for (const std::string& text : texts) options.push_back({text});
  RefreshShownValue();
}

void Dropdown::RefreshShownValue() {
  if (Text* caption = captionText.Get())
    caption->text = options.empty() ? std::string() : options[static_cast<size_t>(value_)].text;
}

void Dropdown::Set(int value, bool notify) {
  const int last = std::max(0, static_cast<int>(options.size()) - 1);
  const int clamped = std::clamp(value, 0, last);
  const bool changed = clamped != value_;
  value_ = clamped;
  RefreshShownValue();
  if (changed && notify) onValueChanged.Invoke(value_);
}

bool Dropdown::IsExpanded() const {
  const GameObject* panel = list.Get();
  return panel != nullptr && panel->activeSelf();
}

void Dropdown::ClearItems() {
  GameObject* panel = list.Get();
  if (panel == nullptr) return;
  for (const auto& child : panel->children()) Destroy(child.get());
}

void Dropdown::Show() {
  GameObject* panel = list.Get();
  if (panel == nullptr || IsExpanded()) return;
  ClearItems();
  const float width = RectTransform::On(*panel).sizeDelta.x;
  for (size_t i = 0; i < options.size(); ++i) {
    const int index = static_cast<int>(i);
    Button* item = UI::NewButton(panel, "Option " + std::to_string(i), index == value_ ? "ui_button_blue" : "ui_button_gray",
                                 options[i].text,
                                 UI::At(UI::Anchor::Top, 0, -itemHeight * static_cast<float>(i), width, itemHeight),
                                 {}, {.size = 18});
    Ref<Dropdown> self(this);
    item->onClick.AddListener([self, index] {
      if (Dropdown* dropdown = self.Get()) {
        dropdown->SetValue(index);
        dropdown->Hide();
      }
    });
  }
  RectTransform::On(*panel).sizeDelta.y = itemHeight * static_cast<float>(options.size());
  // The list sorts just over the canvas the dropdown is drawn in, whatever that canvas's own order.
  if (Canvas* own = panel->GetComponentInParent<Canvas>()) {
    const Canvas* parentCanvas = gameObject()->GetComponentInParent<Canvas>();
    const Canvas* root = parentCanvas != nullptr ? parentCanvas->rootCanvas() : nullptr;
    if (own != root) own->sortingOrder = (root != nullptr ? root->sortingOrder : 0) + kListSortingOffset;
  }
  panel->SetActive(true);
}

void Dropdown::Hide() {
  if (GameObject* panel = list.Get()) {
    ClearItems();
    panel->SetActive(false);
  }
}

void Dropdown::OnPointerClick(PointerEventData&) {
  if (!IsInteractable()) return;
  if (IsExpanded()) {
    Hide();
  } else {
    Show();
  }
}

void Dropdown::OnDisable() {
  Hide();
  Selectable::OnDisable();
}

void Dropdown::OnCloned(const CloneMap& map) {
  Selectable::OnCloned(map);
  map.Remap(captionText);
  map.Remap(list);
}

Dropdown* Dropdown::Build(GameObject* parent, std::string name, const UI::Place& place,
                          const std::vector<std::string>& texts, int fontSize) {
  Image* face = UI::NewImage(parent, std::move(name), "ui_button_gray", place);
  GameObject* root = face->gameObject();
  auto* dropdown = root->AddComponent<Dropdown>();
  constexpr Color kCaption = Color::FromBytes(240, 240, 236);
  dropdown->captionText = UI::NewText(root, "Label", "", UI::Fill(12, 0, 36, 0),
                                      {.size = fontSize, .color = kCaption, .align = TextAnchor::MiddleLeft});
  UI::NewText(root, "Arrow", "v", UI::At(UI::Anchor::Right, -12, 0, 24, 24), {.size = fontSize, .color = kCaption});
  GameObject* canvas = UI::NewSortingCanvas(root, "ListCanvas", kListSortingOffset);
  UI::Fill().ApplyTo(RectTransform::On(*canvas));
  // An opaque backing: the option buttons' faces let what lies below show through.
  Image* backing = UI::NewImage(canvas, "List", "ui_white", UI::At(UI::Anchor::Bottom, 0, 0, place.size.x, 0),
                                Color::FromBytes(22, 28, 42));
  RectTransform* panel = &RectTransform::On(*backing->gameObject());
  panel->pivot = {0.5f, 1};
  dropdown->list = panel->gameObject();
  dropdown->list->SetActive(false);
  dropdown->AddOptions(texts);
  return dropdown;
}

}  // namespace Engine
