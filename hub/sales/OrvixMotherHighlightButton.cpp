/*
 * Enlarges the tile it is added to for as long as the component lives: Start raises and grows the
 * tile, and ScaleDown reverses both and ends the component. Callers must therefore let go of it
 * once they have called ScaleDown.
 */
#include "hub/sales/OrvixMotherHighlightButton.h"

#include "engine/anim/Tweens.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"

namespace Common::Orvix {

void OrvixMotherHighlightButton::Start() {
  AddCanvas();
  ScaleUp();
}

void OrvixMotherHighlightButton::AddCanvas() {
  if (gameObject()->childCount() == 0) return;
  Engine::GameObject* first = gameObject()->GetChild(0);
  auto* canvas = first->GetComponent<Engine::Canvas>();
  if (!canvas) canvas = first->AddComponent<Engine::Canvas>();
  // Without its own sorting the canvas would draw in its parent's order, and neighbours could
  // cover the grown tile.
  canvas->overrideSorting = true;
  canvas->sortingOrder = kSortingOrder;
}

void OrvixMotherHighlightButton::ScaleUp() {
  Engine::Tweens::Scale(gameObject(), {largeGameSize.x, largeGameSize.y, 0}, kGrowDuration);
}

void OrvixMotherHighlightButton::ScaleDown(bool instant) {
  // Stops a grow that is still running, which would otherwise pull the scale against the shrink.
  Engine::Tweens::Kill(gameObject());
  const Engine::Vector3 normal{normalGameSize.x, normalGameSize.y, 0};
  if (instant) {
    gameObject()->transform.localScale = normal;
    DestroyCanvas();
    return;
  }
  Engine::Tweens::Scale(gameObject(), normal, kShrinkDuration).OnComplete([this] { DestroyCanvas(); });
}

void OrvixMotherHighlightButton::DestroyCanvas() {
  if (gameObject()->childCount() > 0)
    if (auto* canvas = gameObject()->GetChild(0)->GetComponent<Engine::Canvas>()) Engine::Destroy(canvas);
  Engine::Destroy(this);
}

}  // namespace Common::Orvix
