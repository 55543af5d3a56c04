/*
 * Writes a guide's pay for the current stake into its label. The stake is kept within 1 to 6: a
 * total bet of 10 reads as 6, and a bet of 0, or no betting system, as 1.
 */
#include "poker/games/crandish/CrandishHandGuide.h"

#include <algorithm>
#include <string>

#include "poker/core/bets/BettingSystem.h"
#include "poker/core/paytables/Paytable.h"

namespace Poker::Crandish {

void CrandishHandGuide::UpdatePaytable(const std::vector<int>&, Paytable* paytable, const std::vector<int>&, bool) {
  if (paytable == nullptr) return;
  BettingSystem* bets = BettingSystem::GetInstance();
  const int stake = std::min(bets != nullptr ? bets->GetCurrentBetIncludingBonus(0) : 1, 6);
  if (equalLabel) {
    equalLabel->text = std::to_string(paytable->CalculateWinnings(Hand, std::max(stake, 1), Paytable::PaytableType::Standard, true));
  }
}

}  // namespace Poker::Crandish
