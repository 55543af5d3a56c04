#include "engine/ui/Selectable.h"

#include <algorithm>

#include "engine/core/EnabledComponents.h"
#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/core/ComponentCast.h"
#include "engine/ui/Image.h"

namespace Engine {

namespace {
Color Scaled(Color c, float m) { return {std::min(1.0f, c.r * m), std::min(1.0f, c.g * m), std::min(1.0f, c.b * m), std::min(1.0f, c.a * m)}; }
}  // namespace

void Selectable::Awake() {
  if (!targetGraphic) targetGraphic = Ref<Graphic>(GetComponent<Graphic>());
}

void Selectable::OnEnable() { EnabledComponents<Selectable>::Add(this); }

void Selectable::OnDisable() {
  EnabledComponents<Selectable>::Remove(this);
  pointerInside_ = pointerDown_ = false;
  ApplyTransition();
}

void Selectable::OnCloned(const CloneMap& map) {
  map.Remap(targetGraphic);
  pointerInside_ = pointerDown_ = false;
}

bool Selectable::IsInteractable() const { return interactable && CanvasGroup::AllowsInteraction(*gameObject()); }

Image* Selectable::image() const { return ComponentAs<Image>(targetGraphic.Get()); }

Selectable::SelectionState Selectable::currentSelectionState() const {
  if (!IsInteractable()) return SelectionState::Disabled;
  if (pointerDown_ && pointerInside_) return SelectionState::Pressed;
  if (pointerInside_) return SelectionState::Highlighted;
  return SelectionState::Normal;
}

void Selectable::ApplyTransition() {
  Graphic* g = targetGraphic.Get();
  if (!g) return;
  const SelectionState s = currentSelectionState();
  Color tint = Color::white();
  Sprite swap;
  switch (s) {
    case SelectionState::Normal: tint = colors.normalColor; break;
    case SelectionState::Highlighted: tint = colors.highlightedColor; swap = spriteState.highlightedSprite; break;
    case SelectionState::Pressed: tint = colors.pressedColor; swap = spriteState.pressedSprite; break;
    case SelectionState::Selected: tint = colors.selectedColor; swap = spriteState.selectedSprite; break;
    case SelectionState::Disabled: tint = colors.disabledColor; swap = spriteState.disabledSprite; break;
  }
  g->SetTint(transition == Transition::ColorTint ? Scaled(tint, colors.colorMultiplier) : Color::white());
  if (Image* img = ComponentAs<Image>(g); img && transition == Transition::SpriteSwap) img->overrideSprite = swap;
}

std::vector<Selectable*> Selectable::allSelectables() { return EnabledComponents<Selectable>::Live(); }

void Selectable::ApplyAllTransitions() {
  for (Selectable* s : allSelectables()) s->ApplyTransition();
}

void Selectable::OnPointerDown(PointerEventData&) {
  if (IsInteractable()) pointerDown_ = true;
}
void Selectable::OnPointerUp(PointerEventData&) { pointerDown_ = false; }
void Selectable::OnPointerEnter(PointerEventData&) { pointerInside_ = true; }
void Selectable::OnPointerExit(PointerEventData&) { pointerInside_ = false; }

}  // namespace Engine
