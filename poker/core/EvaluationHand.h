#pragma once
// EvaluationHand: one evaluation request to the scene's evaluation manager, sent on the in-game bus
// (EvaluateThisHand, EvaluateThisHand_Deal). The sending hand owns it and reuses it between requests; the answer
// comes through Callback while the broadcast runs, so the sender reads it as soon as its broadcast returns.
//
// Cards: five (or six) card evaluation codes in hand order. Wildcards: the codes that count as wild, the list
// holding only -1 for none.
#include <functional>
#include <span>
#include <vector>

#include "foundation/MessageArgument.h"
#include "poker/core/HandResultType.h"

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

}  // namespace Poker

namespace Common::Core {
template <>
struct MessageArgumentType<MessageArgument::EvaluationHand> {
  using type = Poker::EvaluationHand;
};
}  // namespace Common::Core
