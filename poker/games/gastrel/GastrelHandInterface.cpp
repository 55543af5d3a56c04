/*
 * Drives the peek marks through two helpers: SetLook switches a slot's indicator and background on
 * or off, and SetAlpha sets how opaque they are. The image's alpha is itself the fade's progress,
 * so showing, hiding and fading share no other state.
 */
#include "poker/games/gastrel/GastrelHandInterface.h"

#include <algorithm>

#include "engine/ui/Text.h"
#include "poker/core/bets/BettingSystem.h"
#include "poker/core/dealing/Hand.h"

namespace Poker::Gastrel {

void GastrelHandInterface::SetLook(int slot, bool shown, float alpha) {
  const size_t s = static_cast<size_t>(slot);
  for (const auto* images : {&peekIndicator, &peekIndicatorBgs}) {
    // The two lists are checked separately, so a slot may have an indicator without a background.
    if (s >= images->size()) continue;
    Engine::Image* image = (*images)[s].Get();
    if (image == nullptr) continue;
    image->gameObject()->SetActive(shown);
    SetAlpha(*image, alpha);
  }
}

void GastrelHandInterface::SetAlpha(Engine::Image& image, float alpha) {
  // The image turns white at the new alpha, whereas its labels keep their own ink and change in
  // alpha alone.
  image.color = Engine::Color(1, 1, 1, alpha);
  // A label on the indicator fades with it.
  for (Engine::Text* label : image.gameObject()->GetComponentsInChildren<Engine::Text>(true)) label->color.a = alpha;
}

void GastrelHandInterface::ShowPeekIndicator(int slot) {
  if (peekIndicator.empty() || slot < 0 || static_cast<size_t>(slot) >= peekIndicator.size()) return;
  SetLook(slot, true, 1);
  BettingSystem* bets = BettingSystem::GetInstance();
  const Hand* hand = gameObject()->GetComponent<Hand>();
  if (bets == nullptr || !bets->bUseWildcards || hand == nullptr) return;
  // The slot must already hold its new card, which is why GastrelHand::Draw deals before it calls
  // this.
  const std::optional<Card>& card = hand->GetCard(slot);
  if (card && card->GetValue() == Card::Value::Two) StartRoutine(FadeIntoWild(slot));
}

Engine::Routine GastrelHandInterface::FadeIntoWild(int slot) {
  co_await Engine::Seconds(kFadeDelaySeconds);
  const size_t s = static_cast<size_t>(slot);
  // Bounds and image are tested again after every wait. From alpha 1 the steps run 0.95, 0.90 and
  // so on; the clamp at 0 ends the loop.
  while (s < peekIndicator.size() && peekIndicator[s] && peekIndicator[s]->color.a > 0) {
    const float alpha = std::max(0.0f, peekIndicator[s]->color.a - kFadeStep);
    SetAlpha(*peekIndicator[s], alpha);
    if (s < peekIndicatorBgs.size() && peekIndicatorBgs[s]) SetAlpha(*peekIndicatorBgs[s], alpha);
    co_await Engine::NextFrame();
  }
}

void GastrelHandInterface::HidePeekIndicator() {
  for (int slot = 0; slot < static_cast<int>(peekIndicator.size()); ++slot) SetLook(slot, false, 1);
}

void GastrelHandInterface::HideHandIndicator() {
  HidePeekIndicator();
  StandardSplitHandInterfaceBehaviour::HideHandIndicator();
}

}  // namespace Poker::Gastrel
