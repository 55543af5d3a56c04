#pragma once
// WendrakHand: a hand of the deck-stacking game. Its pays are at its bet with bonus (the bet plus the bonus
// bet): the bonus values at that stake while its bonus bet is on. A royal flush keeps the round engine's rule
// (the bonus values at stake 5 with the bonus bet).
//
// WendrakHandInterface: its view. The bet chip shows the bet with bonus, wins read at that stake, a bonus win
// marks its pay row and leaves the result banner untappable, and the labels are the game's own.
#include <string>

#include "poker/core/dealing/Hand.h"
#include "poker/core/views/StandardHandInterfaces.h"

namespace Poker::Wendrak {

class WendrakHand : public Hand {
 public:
  // The pay of a result for hand `hand` at its bet with bonus, without the stake override.
  static int PayAtBetWithBonus(HandResultType result, int hand);

 protected:
  int ProspectiveWin(HandResultType result) const override;
};

class WendrakHandInterface : public StandardNoSplitHandInterfaceBehaviour {
 public:
  void SetCurrentBet(int bet) override;
  using HandInterfaceBehaviour::SetCurrentBet;
  void ShowProspectiveEvaluation(int pretendWinnings) override;
  void BaseShowStandardEvaluation(HandResultType result) override;
  void BaseShowFinalEvaluation(HandResultType result) override;
  void ShowHandIndicator() override;
  std::string SetHandIndicatorLabel(HandResultType result) override;

 private:
  HandResultType CurrentResult();
  void MarkResult(HandResultType result);
};

}  // namespace Poker::Wendrak
