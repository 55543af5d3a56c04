/*
 * Passes a click on a back to the pick screen, and drops it while bonusMode is unset.
 */
#include "poker/games/tramedo/CardBackCredits.h"

#include "engine/core/Log.h"
#include "poker/games/tramedo/BonusMode.h"

namespace Poker::Tramedo {

void CardBackCredits::OnPointerClick(Engine::PointerEventData&) {
  BonusMode* mode = bonusMode.Get();
  if (mode == nullptr) return;
  mode->CardBackClicked(*this);
  Engine::Log::Info("Clicked");
}

}  // namespace Poker::Tramedo
