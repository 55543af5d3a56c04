/*
 * Keeps one guide row in step with the bet: UpdatePaytable first picks the background through
 * ShowSinglePanel, then works out one pay text and writes it to both labels, so whichever
 * background is up carries the right figure.
 */
#include "poker/games/superglendorjackpots/SuperGlendorJackpotHandGuideBehaviour.h"

#include <algorithm>

#include "poker/core/bets/BettingSystem.h"
#include "poker/core/paytables/Paytable.h"
#include "poker/games/superglendorjackpots/SuperGlendorJackpotBonusManager.h"

namespace Poker::SuperGlendorJackpots {

namespace {
using Engine::Show;
}  // namespace

void SuperGlendorJackpotHandGuideBehaviour::HideSinglePanel() { Show(equalBGBonus, false); }

void SuperGlendorJackpotHandGuideBehaviour::ShowSinglePanel(const std::vector<int>&) {
  // The bonus background goes down first, so a row that no longer qualifies falls back to equalBG.
  // A row without an equalBGBonus also keeps equalBG.
  HideSinglePanel();
  if (SuperGlendorJackpotBonusManager::IsBonusBet() && SuperGlendorJackpotBonusManager::IsFourOfAKind(Hand) && equalBGBonus) {
    Show(equalBGBonus, true);
    Show(equalBG, false);
  } else {
    Show(equalBG, true);
  }
}

void SuperGlendorJackpotHandGuideBehaviour::UpdatePaytable(const std::vector<int>& bets, Paytable* paytable,
                                                           const std::vector<int>&, bool) {
  if (paytable == nullptr) return;
  ShowSinglePanel(bets);
  const BettingSystem* system = BettingSystem::GetInstance();
  // One shared bet equal to the maximum with bonus counts as full. Otherwise the stake is the
  // larger of the first two bets, so 2 and 4 give 4, and an empty list gives 0.
  const bool full = bets.size() == 1 && system != nullptr &&
                    const_cast<BettingSystem*>(system)->GetCurrentBetIncludingBonus(0) == system->GetMaximumBetPerHand(true);
  std::string pay;
  if (full) {
    pay = paytable->useBonusFamily ? Pay(paytable, 5, true) : Pay(paytable, 6, false);
  } else {
    const int stake = bets.empty() ? 0 : bets.size() > 1 ? std::max(bets[0], bets[1]) : bets[0];
    pay = Pay(paytable, stake, false);
  }
  if (Engine::Text* label = equalLabel.Get()) label->text = pay;
  if (Engine::Text* label = equalLabelBonus.Get()) label->text = pay;
}

}  // namespace Poker::SuperGlendorJackpots
