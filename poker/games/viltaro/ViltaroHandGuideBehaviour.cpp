/*
 * Fills one category's pay label and paints the background behind it. The label is built in
 * layers: UpdatePaytable first writes the pay for the bet, then, for the bonus category alone,
 * lets two further texts overwrite it, so the order of the writes decides what is read.
 */
#include "poker/games/viltaro/ViltaroHandGuideBehaviour.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "poker/core/bets/BettingSystem.h"
#include "poker/core/paytables/Paytable.h"
#include "poker/core/views/WinIndicators.h"
#include "poker/games/pollandy/PollandySeePaysTable.h"
#include "poker/games/viltaro/ViltaroBonus.h"

namespace Poker::Viltaro {

namespace {
using Type = Paytable::PaytableType;
// A missing entry counts as a bet of 0.
int At(const std::vector<int>& list, size_t i) { return i < list.size() ? list[i] : 0; }
}  // namespace

void ViltaroHandGuideBehaviour::ApplyColor() {
  Engine::Image* image = equalBG ? equalBG->GetComponent<Engine::Image>() : nullptr;
  if (image != nullptr) image->color = IndicatorColor::GetColor(Hand);
}

void ViltaroHandGuideBehaviour::UpdatePaytable(const std::vector<int>& bets, Paytable* paytable,
                                               const std::vector<int>& calculateBets, bool) {
  if (paytable == nullptr) return;
  Engine::Text* label = equalLabel.Get();
  if (label == nullptr) return;
  // A single bet is priced from entry 0. With several bets and a first one of 0, entry 1 is priced
  // instead; with a non-zero first one the label keeps its text.
  if (bets.size() == 1) {
    label->text = std::to_string(paytable->CalculateWinnings(Hand, At(calculateBets, 0), Type::Standard));
  } else if (bets.size() > 1 && bets[0] == 0) {
    label->text = std::to_string(paytable->CalculateWinnings(Hand, At(calculateBets, 1), Type::Standard));
  }
  if (!isBonusCategory) return;
  BettingSystem* betting = BettingSystem::GetInstance();
  if (betting != nullptr && !betting->IsBonusBetActive()) label->text = kAtMaxBetOnly;
  const ViltaroBonus* bonus = ViltaroBonus::GetInstance();
  // Tested last so that a running bonus replaces the text written above.
  if (bonus != nullptr && bonus->IsBonusActive()) {
    label->text = std::to_string(paytable->CalculateWinnings(Hand, Pollandy::PollandySeePaysTable::kBonusLevel, Type::Standard));
  }
}

}  // namespace Poker::Viltaro
