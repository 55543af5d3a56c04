#pragma once
// Combo25HandInterface: a hand of the twenty-five-hand table: its cards, its result and its pay. Where the bet
// model permits per-hand multipliers the pay reads "m x pay" (for example "3 x 40"). The long name of a four
// with an ace kicker is shown larger so it reads on a small hand.
#include "engine/core/Vector.h"
#include "poker/core/views/StandardHandInterfaces.h"

namespace Games::Poker::Tessaly {

class Combo25HandInterface : public ::Poker::StandardNoSplitHandInterfaceBehaviour {
 public:
  Engine::Vector3 _handIndicatorScale{1, 1, 1};

  void Disable() override { BaseDisable(); }
  void Enable() override { BaseEnable(); }
  void ShowStandardEvaluation(::Poker::HandResultType result) override;
  void ShowFinalEvaluation(::Poker::HandResultType result) override;
  void SetCurrentBet(int bet) override { BaseSetCurrentBet(bet); }
  using StandardNoSplitHandInterfaceBehaviour::SetCurrentBet;

  // The win label's text for the view's pay.
  std::string WinText();

 protected:
  void Start() override;

 private:
  void ScaleHandLabel(::Poker::HandResultType result);
};

}  // namespace Games::Poker::Tessaly
