/*
 * Picks the one bet that a guide panel stands for, writes the pay for it and switches the panel
 * between two looks. A single hand uses its own bet; with several hands the second one's bet is
 * used, and only while the first hand has none.
 */
#include "poker/games/fendrix/FendrixBonusSidecat.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "poker/core/bets/BettingSystem.h"
#include "poker/core/paytables/Paytable.h"

namespace Poker::Fendrix {

namespace {
// An index past the end counts as a bet of 0.
int At(const std::vector<int>& values, size_t i) { return i < values.size() ? values[i] : 0; }
}  // namespace

void FendrixBonusSidecat::UpdatePaytable(const std::vector<int>& bets, Paytable* paytable,
                                         const std::vector<int>& calculateBets, bool useBonusPaytable) {
  if (paytable == nullptr || bets.empty()) return;
  // With several hands and a bet on the first, this stays 0 and the label keeps its text.
  int relevant = 0;
  if (bets.size() == 1) {
    relevant = bets[0];
    if (equalLabel) equalLabel->text = Pay(paytable, At(calculateBets, 0), useBonusPaytable);
  } else if (bets[0] == 0) {
    relevant = bets[1];
    if (equalLabel) equalLabel->text = Pay(paytable, At(calculateBets, 1), useBonusPaytable);
  }
  const BettingSystem* model = BettingSystem::GetInstance();
  const bool full = model != nullptr && relevant == model->GetMaximumBetPerHand(true);
  if (Engine::GameObject* bonus = bonusBg.Get()) bonus->SetActive(full);
  if (Engine::GameObject* plain = equalBG.Get()) plain->SetActive(!full);
  if (equalLabel) equalLabel->color = full ? Engine::Color::white() : Engine::Color(0, 0, 0, 1);
}

}  // namespace Poker::Fendrix
