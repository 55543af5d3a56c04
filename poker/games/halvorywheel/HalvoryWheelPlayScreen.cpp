/*
 * Writes the bet model's current total into the bet label, ignoring the text passed in and leaving
 * the label alone when there is no model.
 */
#include "poker/games/halvorywheel/HalvoryWheelPlayScreen.h"

#include <string>

#include "poker/core/bets/BettingSystem.h"

namespace Poker::HalvoryWheel {

void HalvoryWheelPlayScreen::SetTotalBet(const std::string&) {
  BettingSystem* bets = BettingSystem::GetInstance();
  if (!betLabel || bets == nullptr) return;
  const std::string total = std::to_string(bets->GetTotalBet());
  betLabel->text = PrefaceBetWithBetWord ? "BET " + total : total;
}

}  // namespace Poker::HalvoryWheel
