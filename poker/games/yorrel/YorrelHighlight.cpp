/*
 * Blinks a card frame together with its drawn lines for as long as the object is enabled. Enabling
 * starts the routine and disabling ends it; the routine shows and hides through HideHighlight,
 * which records the state in isHidden for the next toggle.
 */
#include "poker/games/yorrel/YorrelHighlight.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "poker/games/yorrel/YorrelLineRenderer.h"

namespace Poker::Yorrel {

void YorrelHighlight::Start() {
  if (!highlight) highlight = gameObject()->GetComponent<Engine::Image>();
  spinLines.clear();
  for (const Engine::Ref<Engine::Image>& line : lines) {
    // An empty line still adds a null entry, so spinLines keeps the same indexes as lines.
    spinLines.emplace_back(line ? line->gameObject()->GetComponent<YorrelLineRenderer>() : nullptr);
  }
}

void YorrelHighlight::OnEnable() {
  if (flashTime <= 0) return;
  HideHighlight(false);
  running_ = true;
  flash_ = StartRoutine(Flash());
}

void YorrelHighlight::OnDisable() {
  if (running_) StopRoutine(flash_);
  running_ = false;
}

Engine::Routine YorrelHighlight::Flash() {
  while (true) {
    co_await Engine::Seconds(flashTime);
    // With flashTime 0.3 the highlight shows at 0, hides at 0.3 and shows again at 0.6; a hide
    // requested in between is reversed at the next tick.
    HideHighlight(!isHidden);
  }
}

void YorrelHighlight::HideHighlight(bool hidden) {
  isHidden = hidden;
  // The flash lives on this object, so the image hides on its own rather than by switching the object off.
  if (Engine::Image* image = highlight.Get()) {
    if (image->gameObject() == gameObject()) {
      image->SetEnabled(!hidden);
    } else {
      image->gameObject()->SetActive(!hidden);
    }
  }
  for (const Engine::Ref<YorrelLineRenderer>& line : spinLines) {
    if (YorrelLineRenderer* renderer = line.Get()) renderer->doRender = !hidden;
  }
}

void YorrelHighlight::SetColor(Engine::Color color) {
  if (Engine::Image* image = highlight.Get()) image->color = color;
  for (const Engine::Ref<Engine::Image>& line : lines) {
    if (Engine::Image* image = line.Get()) image->color = color;
  }
}

void YorrelHighlight::SetLineWidth(float width) {
  for (const Engine::Ref<Engine::Image>& line : lines) {
    if (Engine::Image* image = line.Get()) Engine::RectTransform::On(*image->gameObject()).sizeDelta.y = width;
  }
}

void YorrelLineHighlightData::Hide(bool flag) {
  for (const Engine::Ref<YorrelHighlight>& card : Cards) {
    YorrelHighlight* highlight = card.Get();
    if (highlight == nullptr) return;
    // Switching an inactive card on runs its OnEnable, so its flash starts afresh from the shown
    // state.
    highlight->gameObject()->SetActive(!flag);
  }
}

}  // namespace Poker::Yorrel
