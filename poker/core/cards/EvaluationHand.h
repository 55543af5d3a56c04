#pragma once
// EvaluationHand: one evaluation request to the scene's evaluation manager, sent on the in-game bus
// (EvaluateThisHand, EvaluateThisHand_Deal). The sending hand owns it and reuses it between requests; the answer
// comes through Callback while the broadcast runs, so the sender reads it as soon as its broadcast returns.
//
// Cards: five (or six) card evaluation codes in hand order. Wildcards: the codes that count as wild, the list
// holding only -1 for none.
//
// SpecificEvaluationHand, below, is the request to test one pay category only (EvaluateSpecificPaycat): the
// answer is Paycat when the cards make it, Nothing otherwise; nothing is broadcast.
#include <functional>
#include <span>
#include <vector>

#include "foundation/MessageArgument.h"
#include "poker/core/cards/HandResultType.h"

namespace Poker {

class EvaluationHand {
 public:
  using ResultCallback = std::function<void(HandResultType)>;

  EvaluationHand() = default;
  EvaluationHand(std::span<const int> C, std::span<const int> W, ResultCallback CB, int iHand) {
    SetHand(C, W, std::move(CB), iHand);
  }
  virtual ~EvaluationHand() = default;

  // Refills all four; the code lists keep their storage, so a reused request does not allocate.
  void SetHand(std::span<const int> C, std::span<const int> W, ResultCallback CB, int iHand) {
    Cards.assign(C.begin(), C.end());
    Wildcards.assign(W.begin(), W.end());
    Callback = std::move(CB);
    iHandIndex = iHand;
  }

  const std::vector<int>& GetCards() const { return Cards; }
  const std::vector<int>& GetWildcards() const { return Wildcards; }
  int GetHandIndex() const { return iHandIndex; }

  std::vector<int> Cards;
  std::vector<int> Wildcards;
  int iHandIndex = 0;
  ResultCallback Callback;
};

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
struct MessageArgumentType<MessageArgument::EvaluationHand> {
  using type = Poker::EvaluationHand;
};
template <>
struct MessageArgumentType<MessageArgument::SpecificEvaluationHand> {
  using type = Poker::SpecificEvaluationHand;
};
}  // namespace Common::Core
