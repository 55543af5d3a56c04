#pragma once
// HalvoryStacksHandInterface: the view of a stacks hand. Its win amounts (the prospective one at the deal and the
// final one) are shown times the hand's multiplier, its hand indicator takes the pay category's colour, and a final
// result sounds its miss or win clip outside turbo. Its bet chip shows the bet with the bonus bet.
#include "poker/core/views/StandardHandInterfaces.h"

namespace Poker::HalvoryPrennick {

class HalvoryStacksHandInterface : public StandardNoSplitHandInterfaceBehaviour {
 public:
  void BaseShowProspectiveEvaluation(int winnings) override;
  void SetWinningIndicator(int winnings) override;
  void ShowStandardEvaluation(HandResultType eval) override;
  void ShowFinalEvaluation(HandResultType eval) override;
  void SetCurrentBet(int bet) override;
  using StandardNoSplitHandInterfaceBehaviour::SetCurrentBet;

  void SetHandIndicatorColour(HandResultType eval);
  const std::vector<Engine::Ref<Engine::Image>>& cards() const { return cardSprites; }

 private:
  int Multiplier();
};

}  // namespace Poker::HalvoryPrennick
