#pragma once
// SpecificEvaluationHand: a request to test one pay category only (EvaluateSpecificPaycat). The answer is Paycat
// when the cards make it, Nothing otherwise; nothing is broadcast.
#include "poker/core/EvaluationHand.h"

namespace Poker {

class SpecificEvaluationHand : public EvaluationHand {
 public:
  SpecificEvaluationHand() = default;
  SpecificEvaluationHand(std::span<const int> C, std::span<const int> W, ResultCallback CB, int iHand,
                         HandResultType PayToCheck)
      : EvaluationHand(C, W, std::move(CB), iHand), Paycat(PayToCheck) {}

  HandResultType GetPaycat() const { return Paycat; }

  HandResultType Paycat = HandResultType::Nothing;
};

}  // namespace Poker

namespace Common::Core {
template <>
struct MessageArgumentType<MessageArgument::SpecificEvaluationHand> {
  using type = Poker::SpecificEvaluationHand;
};
}  // namespace Common::Core
