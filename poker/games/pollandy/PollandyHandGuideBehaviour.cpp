/*
 * Writes one guide row's pay into its label and copies it to the glow box while the row glows.
 * UpdatePaytable sets the text; AnimateHandGuide and StopFlicker, called by the guide panel,
 * switch the glow.
 */
#include "poker/games/pollandy/PollandyHandGuideBehaviour.h"

#include <algorithm>

#include "engine/ui/Text.h"
#include "poker/core/paytables/Paytable.h"
#include "poker/core/round/GameStateManagerBehaviour.h"
#include "poker/games/pollandy/PollandyBonus.h"

namespace Poker::Pollandy {

namespace {
using Type = Paytable::PaytableType;
int At(const std::vector<int>& list, size_t i) { return i < list.size() ? list[i] : 0; }
}  // namespace

void PollandyHandGuideBehaviour::UpdatePaytable(const std::vector<int>& bets, Paytable* paytable,
                                                const std::vector<int>& calculateBets, bool) {
  if (paytable == nullptr) return;
  Engine::Text* label = equalLabel.Get();
  // The stake comes from calculateBets, at index 0 for a single bet or at index 1 when the first
  // of two bets is 0, as in {0, 5}. Other shapes leave the label as it was.
  if (label != nullptr && bets.size() == 1) {
    label->text = std::to_string(paytable->CalculateWinnings(Hand, At(calculateBets, 0), Type::Standard));
  } else if (label != nullptr && bets.size() == 2 && bets[0] == 0) {
    label->text = std::to_string(paytable->CalculateWinnings(Hand, At(calculateBets, 1), Type::Standard));
  }
  // Runs last, so a six-card row's text replaces whatever was written above.
  if (label == nullptr || !PollandyBonus::IsSixCardPayCategory(Hand)) return;
  const PollandyBonus* bonus = PollandyBonus::GetInstance();
  label->text = bonus != nullptr && bonus->bonusActive
                    ? std::to_string(paytable->CalculateWinnings(Hand, GameStateManagerBehaviour::kBonusBetStake, Type::Bonus))
                    : kBetUp;
}

void PollandyHandGuideBehaviour::AnimateHandGuide(const std::vector<HandResultType>& flickingResults, bool on) {
  if (flickingResults.empty() || !glowBox) return;
  if (std::find(flickingResults.begin(), flickingResults.end(), Hand) == flickingResults.end()) return;
  // Copied at each step so that the glow follows a label changed in the meantime.
  if (auto* text = glowBox->GetComponentInChildren<Engine::Text>(true); text != nullptr && equalLabel) {
    text->text = equalLabel->text;
  }
  glowBox->SetActive(on);
}

void PollandyHandGuideBehaviour::StopFlicker(int) {
  if (glowBox) glowBox->SetActive(false);
}

}  // namespace Poker::Pollandy
