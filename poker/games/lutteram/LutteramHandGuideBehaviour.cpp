/*
 * Shows one category's pay and rewrites it when the dice multiplier changes. UpdatePaytable has to
 * store a paytable first, or SetMultiplier leaves the text alone.
 */
#include "poker/games/lutteram/LutteramHandGuideBehaviour.h"

#include <string>

#include "engine/core/Log.h"
#include "poker/core/bets/BettingSystem.h"
#include "poker/core/cards/HandResultType.h"
#include "poker/core/paytables/Paytable.h"

namespace Poker::Lutteram {

void LutteramHandGuideBehaviour::DoStart() { ToggleFlames(false); }

void LutteramHandGuideBehaviour::UpdatePaytable(const std::vector<int>& bets, Paytable* p,
                                                const std::vector<int>& calculateBets, bool) {
  if (p == nullptr) return;
  paytable = p;
  if (bets.size() > 1 && bets[0] == 0 && !equalLabel) Engine::Log::Warning("Equal Label is null on ", ToString(Hand));
  // Bets {5} and {0, 5} both take the single panel; {5, 10} does not.
  if (bets.size() == 1 || (bets.size() > 1 && bets[0] == 0)) ShowSinglePanel();
  // The standard pays, whatever the bonus: the dice multiply them.
  NoSplitHandGuideBehaviour::UpdatePaytable(bets, p, calculateBets, false);
}

void LutteramHandGuideBehaviour::SetMultiplier(int m) {
  BettingSystem* bets = BettingSystem::GetInstance();
  if (paytable == nullptr || bets == nullptr || !equalLabel) return;
  // Worked out from the pay, not from the text shown, so repeated calls do not compound: a pay of
  // 25 shows 175 at 7 and 25 again at 1.
  equalLabel->text = std::to_string(m * paytable->CalculateWinnings(Hand, bets->GetCurrentBet(0), Paytable::PaytableType::Standard));
}

void LutteramHandGuideBehaviour::ToggleFlames(bool show) {
  if (Engine::GameObject* f = flames.Get()) f->SetActive(show);
}

}  // namespace Poker::Lutteram
