/*
 * Computes pays, evaluates hands and writes the rate sentence for the Heliorn game. The paytable's
 * pay rule stands alone, while the evaluator looks up the active paytable to decide whether a
 * dealt category is unbeatable. The rate text listens for paytable changes while enabled and
 * rebuilds its sentence from the new game type.
 */
#include "poker/games/heliorn/HeliornCustomPaytable.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Statics.h"
#include "poker/core/dealing/Hand.h"
#include "poker/core/paytables/CreditMath.h"
#include "poker/core/round/BusWiring.h"

namespace Poker::Heliorn {

namespace {
using M = Common::Core::MessengerMessageType;
HeliornEvalManagerBehaviour*& EvalInstance() {
  static HeliornEvalManagerBehaviour* instance = nullptr;
  static const bool registered = (Engine::Statics::Register([] { instance = nullptr; }), true);
  (void)registered;
  return instance;
}
}  // namespace

// ---- the pay rule

int HeliornCustomPaytable::CalcWinnings(const std::vector<PaytableValue>& vals, int stake, float payMod,
                                        HandResultType eval) const {
  const auto row = std::ranges::find(vals, eval, &PaytableValue::eval);
  if (row == vals.end()) return 0;
  // Every comparison of the stake is made against this half; with a maximum of 10 it is 5.
  const int half = MaximumBetPerHand() / 2;
  // A negative factor counts as 0, and the 64-bit type keeps the product with the stake from
  // overflowing an int.
  const int64_t perCredit = std::max(row->betFactor, 0);
  int64_t base;
  // With a maximum of 10 and a factor of 9, a stake of 3 gives 27. A stake of 5 gives 45 if
  // maxBonus is -1 or reserved for the bonus bet; a stake of 10 gives 45 only if maxBonus is -1.
  if (stake < half) {
    base = int64_t{stake} * perCredit;
  } else if (row->maxBonus == -1 || (stake == half && row->maxBonusOnBonusBetOnly)) {
    base = 5 * perCredit;
  } else {
    // The flat amount returns here, before payMod is applied.
    return row->maxBonus;
  }
  const float product = static_cast<float>(base) * payMod;
  if (!std::isfinite(product)) {
    Engine::Log::Warning("HeliornCustomPaytable: the pay of ", static_cast<int>(eval), " at ", stake, " times ", payMod,
                         " is no number; it pays 0");
    return 0;
  }
  // In the default rounding mode halves go to the even number: a base of 45 times 0.5 is 22.5 and
  // becomes 22.
  return CreditMath::FromReal(std::nearbyint(product));
}

// ---- the evaluator

HeliornEvalManagerBehaviour* HeliornEvalManagerBehaviour::Instance() { return EvalInstance(); }

void HeliornEvalManagerBehaviour::Awake() {
  EvalInstance() = this;
  EvalManagerBehaviour::Awake();
}

void HeliornEvalManagerBehaviour::OnDestroy() {
  // An evaluator destroyed after another has taken over must not clear the newer one's pointer.
  if (EvalInstance() == this) EvalInstance() = nullptr;
}

int HeliornEvalManagerBehaviour::GetPCat(HandResultType category, bool& unbeatable) {
  const Paytable* paytable = activePaytable.Get();
  // This case answers without asking the base class; a missing paytable or another game type falls
  // through to the engine's own categories.
  if (category == HandResultType::FourOfAKind_AceKicker && paytable != nullptr &&
      paytable->GetGameType(Paytable::PaytableType::Standard) == GameType::TripleDoubleBonus) {
    unbeatable = true;
    return 2;
  }
  return EvalManagerBehaviour::GetPCat(category, unbeatable);
}

void HeliornEvalManagerBehaviour::GetHandEvaluation(const EvaluationHand& hand) {
  bool unbeatable = false;
  const EvaluationTableEntry* entry = FirstMatch(EvaluationTable, hand, unbeatable);
  if (hand.Callback) hand.Callback(entry != nullptr ? entry->Result : HandResultType::Nothing);
}

HandResultType HeliornEvalManagerBehaviour::GetHandEvaluation(Hand& hand) {
  std::vector<int> codes;
  // Empty slots are skipped, so fewer than five codes may be evaluated.
  for (int slot = 0; slot < 5; ++slot) {
    if (const std::optional<Card>& card = hand.GetCard(slot)) codes.push_back(card->ToEval());
  }
  HandResultType result = HandResultType::Nothing;
  // The lambda writes to a local by reference, which works because the overload calls it before
  // returning.
  GetHandEvaluation(EvaluationHand(codes, NullWildcards, [&result](HandResultType r) { result = r; }, hand.HandIndex));
  return result;
}

// ---- the rate text

std::string HeliornFeaturePercentageRate::RateText(GameType type) {
  switch (type) {
    case GameType::Jacks: return "17.55%";
    case GameType::BonusDeluxe: return "14.50%";
    case GameType::Bonus: return "17.30%";
    case GameType::DoubleBonus: return "15.70%";
    case GameType::DoubleDoubleBonus: return "13.90%";
    case GameType::TripleDoubleBonus: return "11.50%";
    case GameType::Deuces: return "16.00%";
    case GameType::DeucesWildBonus: return "15.80%";
    default: return "error";
  }
}

std::string HeliornFeaturePercentageRate::Sentence(GameType type) {
  return "Bet 5 credits per hand on all hands plus an additional 5 credits per hand on all hands to enable the "
         "Heliorn feature. The Heliorn feature is activated at an average rate of " +
         RateText(type) + " when enabled.";
}

void HeliornFeaturePercentageRate::Listen(bool add) {
  Wire<M::OnPaytableSet>(add, {this, [this](Paytable* const& paytable) { OnPaytableSet(paytable); }});
}

void HeliornFeaturePercentageRate::OnPaytableSet(Paytable* paytable) {
  if (paytable == nullptr || !text) return;
  text->text = Sentence(paytable->GetGameType(Paytable::PaytableType::Standard));
}

}  // namespace Poker::Heliorn
