/*
 * Reads spot numbers out of object names and swaps the single overlay picture that a spot carries.
 */
#include "poker/games/glendorkeno/KenoSpotOverlay.h"

#include <algorithm>
#include <cctype>

#include "engine/ui/RectTransform.h"

namespace Poker::GlendorKeno {

int KenoSpotOverlay::NumberIn(std::string_view name) {
  int number = 0;
  for (char c : name) {
    // Digits join across other characters, so "A1b2" gives 12. The cap stops at six digits, which
    // keeps the value within int.
    if (std::isdigit(static_cast<unsigned char>(c)) && number < 100000) number = number * 10 + (c - '0');
  }
  return number;
}

Engine::GameObject* KenoSpotOverlay::Place(const Engine::Prefab& overlay, Engine::GameObject& spot,
                                           Engine::Ref<Engine::GameObject>& previous) {
  Remove(previous);
  Engine::GameObject* copy = Engine::Instantiate(overlay, &spot);
  Engine::RectTransform& rect = Engine::RectTransform::On(*copy);
  // Anchors on the parent's corners with a sizeDelta of zero make the copy follow the spot's size.
  rect.anchorMin = {0, 0};
  rect.anchorMax = {1, 1};
  rect.pivot = {0.5f, 0.5f};
  rect.sizeDelta = {0, 0};
  rect.SetAnchoredPosition({0, 0});
  copy->SetActive(true);
  copy->SetAsFirstSibling();  // under the spot's number
  previous = copy;
  return copy;
}

void KenoSpotOverlay::Remove(Engine::Ref<Engine::GameObject>& previous) {
  if (Engine::GameObject* old = previous.Get()) {
    // Hidden first, so the old picture is gone whenever Destroy takes effect.
    old->SetActive(false);
    Engine::Destroy(old);
  }
  previous = nullptr;
}

}  // namespace Poker::GlendorKeno
