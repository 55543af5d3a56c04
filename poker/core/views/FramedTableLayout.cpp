/*
 * Records a built and a framed place for each part and switches all of them together, then tells
 * the hooks. Update compares the wanted arrangement with the current one every frame and applies
 * only a change.
 */
#include "poker/core/views/FramedTableLayout.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "poker/core/round/RoundServices.h"

namespace Poker {

namespace {
FramedTableLayout* current = nullptr;
}

FramedTableLayout* FramedTableLayout::Current() { return current; }

std::optional<float> FramedTableLayout::ColumnTop() {
  // framed_ is tested as well, so no column top is given before the parts have moved out of the
  // way.
  return current != nullptr && current->framed_ && RoundServices::Get().IsTabletGameFrame() ? current->columnTop
                                                                                             : std::nullopt;
}

void FramedTableLayout::Move(Engine::RectTransform* rect, Engine::Vector2 position, float scale) {
  if (rect == nullptr) return;
  const Engine::Vector3 built = rect->gameObject()->transform.localScale;
  // The built place is read here, so the part must still stand in it.
  places_.push_back({rect, rect->anchoredPosition(), position, built, {built.x * scale, built.y * scale, built.z}});
  // Runs over everything recorded, so hooks already told true hear it again and must bear repeats.
  if (framed_) Apply(true);
}

void FramedTableLayout::Follow(std::function<void(bool)> hook) {
  hooks_.push_back(std::move(hook));
  if (framed_) hooks_.back()(true);
}

void FramedTableLayout::Apply(bool framed) {
  framed_ = framed;
  for (Place& place : places_) {
    Engine::RectTransform* rect = place.rect.Get();
    if (rect == nullptr) continue;
    rect->SetAnchoredPosition(framed ? place.framed : place.built);
    rect->gameObject()->transform.localScale = framed ? place.framedScale : place.builtScale;
  }
  for (const auto& hook : hooks_) hook(framed);
}

void FramedTableLayout::Awake() { current = this; }

// The frame arrives after the table (an additive scene) and may leave before it, so the table asks each frame; the
// answer is a pointer test in the shell.
void FramedTableLayout::Update() {
  const bool framed = RoundServices::Get().IsTabletGameFrame() || (alsoWhen && alsoWhen());
  if (framed != framed_) Apply(framed);
}

void FramedTableLayout::OnDestroy() {
  // Another table's layout may have become current already and must stay so.
  if (current == this) current = nullptr;
}

}  // namespace Poker
