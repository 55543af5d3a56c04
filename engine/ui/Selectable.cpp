#include "engine/ui/Selectable.h"

#include <algorithm>
#include <cstdint>
#include <vector>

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

namespace {
// The state for a known answer of the canvas groups (currentSelectionState asks them itself).
Selectable::SelectionState StateOf(const Selectable& s, bool groupsAllow) {
  if (!s.interactable || !groupsAllow) return Selectable::SelectionState::Disabled;
  if (s.isPointerDown() && s.isPointerInside()) return Selectable::SelectionState::Pressed;
  if (s.isPointerInside()) return Selectable::SelectionState::Highlighted;
  return Selectable::SelectionState::Normal;
}

// CanvasGroup::AllowsInteraction for many objects at once, each object's answer remembered for its children:
// hundreds of controls share a few parents, and nothing changes a group while the transitions are applied. The
// answers sit in a small direct-mapped table (a pointer hash picks the entry, a clash overwrites), so asking
// costs no allocation.
class GroupAnswers {
 public:
  // Only the objects that hold an enabled group are asked about their components; every other object (nearly
  // all of them) answers "allowed, parents count" without a look at its components.
  GroupAnswers() {
    thread_local std::vector<const GameObject*> kept;
    holders_ = &kept;
    holders_->clear();
    EnabledComponents<CanvasGroup>::ForEachLive([this](const CanvasGroup* g) { holders_->push_back(g->gameObject()); });
    std::sort(holders_->begin(), holders_->end());
  }

  // A control's own object is asked once a frame, so only the objects above it are remembered: hundreds of
  // controls in the table would otherwise push their shared parents out of it, and each parent be asked again.
  bool Allows(const GameObject& control) {
    const CanvasGroup::Interaction own = InteractionOn(control);
    if (!own.allowed) return false;
    if (own.ignoresParents || !control.parent()) return true;
    return Remembered(*control.parent());
  }

 private:
  bool Remembered(const GameObject& go) {
    Entry& entry = entries_[(reinterpret_cast<uintptr_t>(&go) >> 4) % kEntries];
    if (entry.object == &go) return entry.allowed;
    const CanvasGroup::Interaction own = InteractionOn(go);
    bool allowed = own.allowed;
    if (!own.ignoresParents && allowed && go.parent()) allowed = Remembered(*go.parent());
    // Looked up again: the walk above may have reused the entry for an ancestor.
    Entry& mine = entries_[(reinterpret_cast<uintptr_t>(&go) >> 4) % kEntries];
    mine = {&go, allowed};
    return allowed;
  }

  CanvasGroup::Interaction InteractionOn(const GameObject& go) const {
    if (!std::binary_search(holders_->begin(), holders_->end(), &go)) return {};
    return CanvasGroup::InteractionOn(go);
  }

  std::vector<const GameObject*>* holders_ = nullptr;
  static constexpr size_t kEntries = 512;
  struct Entry {
    const GameObject* object = nullptr;
    bool allowed = true;
  };
  Entry entries_[kEntries];
};

void ApplyTransitionTo(Graphic* g, const Selectable& selectable, Selectable::SelectionState s) {
  using SelectionState = Selectable::SelectionState;
  using Transition = Selectable::Transition;
  const ColorBlock& colors = selectable.colors;
  const SpriteState& spriteState = selectable.spriteState;
  const Transition transition = selectable.transition;
  Color tint = Color::white();
  // Pointed at, not copied: every control is set every frame, and a copy of a sprite copies its name.
  static const Sprite kNone;
  const Sprite* swap = &kNone;
  switch (s) {
    case SelectionState::Normal: tint = colors.normalColor; break;
    case SelectionState::Highlighted: tint = colors.highlightedColor; swap = &spriteState.highlightedSprite; break;
    case SelectionState::Pressed: tint = colors.pressedColor; swap = &spriteState.pressedSprite; break;
    case SelectionState::Selected: tint = colors.selectedColor; swap = &spriteState.selectedSprite; break;
    case SelectionState::Disabled: tint = colors.disabledColor; swap = &spriteState.disabledSprite; break;
  }
  g->SetTint(transition == Transition::ColorTint ? Scaled(tint, colors.colorMultiplier) : Color::white());
  if (transition != Transition::SpriteSwap) return;
  if (Image* img = ComponentAs<Image>(g)) img->overrideSprite = *swap;
}
}  // namespace

Image* Selectable::image() const { return ComponentAs<Image>(targetGraphic.Get()); }

Selectable::SelectionState Selectable::currentSelectionState() const {
  return StateOf(*this, CanvasGroup::AllowsInteraction(*gameObject()));
}

void Selectable::ApplyTransition() {
  if (Graphic* g = targetGraphic.Get()) ApplyTransitionTo(g, *this, currentSelectionState());
}

std::vector<Selectable*> Selectable::allSelectables() { return EnabledComponents<Selectable>::Live(); }

void Selectable::ApplyAllTransitions() {
  // In place (no copy of the list): setting tints and sprites enables and disables nothing.
  auto applyAll = [](auto&& groupsAllow) {
    EnabledComponents<Selectable>::ForEachLive(
        [&](Selectable* s) {
          if (Graphic* g = s->targetGraphic.Get()) ApplyTransitionTo(g, *s, StateOf(*s, groupsAllow(*s->gameObject())));
        },
        [](const Selectable& s) { ObjectRegistry::PrefetchObject(s.targetGraphic.id()); });
  };
  // With no closed group anywhere, every group above every control allows interaction: nothing to walk (and
  // no table of answers to clear).
  if (!CanvasGroup::AnyClosesInteraction()) {
    applyAll([](const GameObject&) { return true; });
    return;
  }
  GroupAnswers groups;
  applyAll([&](const GameObject& go) { return groups.Allows(go); });
}

void Selectable::OnPointerDown(PointerEventData&) {
  if (IsInteractable()) pointerDown_ = true;
}
void Selectable::OnPointerUp(PointerEventData&) { pointerDown_ = false; }
void Selectable::OnPointerEnter(PointerEventData&) { pointerInside_ = true; }
void Selectable::OnPointerExit(PointerEventData&) { pointerInside_ = false; }

}  // namespace Engine
