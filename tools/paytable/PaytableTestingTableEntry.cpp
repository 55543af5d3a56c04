/*
 * Gives a grid cell its text, colour and outline through cached component references, each setter
 * doing nothing when its component is absent.
 */
#include "tools/paytable/PaytableTestingTableEntry.h"

#include "engine/core/GameObject.h"

namespace Common::Testing {

void PaytableTestingTableEntry::Awake() {
  outline = Engine::Ref<Engine::Outline>(gameObject()->GetComponent<Engine::Outline>());
  img = Engine::Ref<Engine::Image>(gameObject()->GetComponent<Engine::Image>());
  // A label already assigned by the layout is kept; the search runs only when there is none, and
  // passes true to take in inactive children.
  if (!label) label = Engine::Ref<Engine::Text>(gameObject()->GetComponentInChildren<Engine::Text>(true));
}

// Cells are made by copying a template, so the references must be moved to the copy's own
// components; otherwise SetText on a copy could write to the template's label.
void PaytableTestingTableEntry::OnCloned(const Engine::CloneMap& map) {
  Engine::Behaviour::OnCloned(map);
  map.Remap(label);
  map.Remap(outline);
  map.Remap(img);
}

void PaytableTestingTableEntry::SetText(const std::string& text) {
  if (Engine::Text* t = label.Get()) t->text = text;
}

void PaytableTestingTableEntry::SetColor(Engine::Color color) {
  if (Engine::Image* image = img.Get()) image->color = color;
}

void PaytableTestingTableEntry::SetOutline(int thickness, Engine::Color color) {
  if (Engine::Outline* effect = outline.Get()) {
    const float t = static_cast<float>(thickness);
    // The y offset is negated, so a thickness of 2 gives (2, -2).
    effect->effectDistance = {t, -t};
    effect->effectColor = color;
  }
}

}  // namespace Common::Testing
