/*
 * Fills one guide row with its pay and picks the background behind it. UpdatePaytable switches the
 * panel first, then writes the pay.
 */
#include "poker/games/superglendor/SuperGlendorSplitBetHandGuideBehaviour.h"

#include "poker/games/superglendor/BonusManager.h"

namespace Poker::SuperGlendor {

namespace {
using Engine::Show;
}  // namespace

void SuperGlendorSplitBetHandGuideBehaviour::HideSinglePanel() {
  Show(equalBG, false);
  Show(EqualBGBonus, false);
}

void SuperGlendorSplitBetHandGuideBehaviour::ShowSinglePanel(const std::vector<int>& bets) {
  HideSinglePanel();
  // The first hand's bet decides: a bonus four at 6 takes the bonus background, the same four at 5
  // the plain one.
  const bool bonus = !bets.empty() && bets[0] == BonusManager::kBonusBet && BonusManager::IsFourOfAKind(Hand);
  if (bonus && EqualBGBonus) {
    Show(EqualBGBonus, true);
  } else {
    Show(equalBG, true);
  }
}

void SuperGlendorSplitBetHandGuideBehaviour::UpdatePaytable(const std::vector<int>& bets, Paytable* paytable,
                                                            const std::vector<int>&, bool) {
  if (paytable == nullptr) return;
  ShowSinglePanel(bets);
  // Bets of {6, 6, 6} give 6, {0, 5} gives 5, and an empty list gives 0.
  const int stake = !bets.empty() && bets[0] > 0 ? bets[0] : bets.size() > 1 ? bets[1] : 0;
  const std::string pay = Pay(paytable, stake, false);
  if (Engine::Text* label = equalLabel.Get()) label->text = pay;
  if (Engine::Text* label = EqualLabelBonus.Get()) label->text = pay;
}

}  // namespace Poker::SuperGlendor
