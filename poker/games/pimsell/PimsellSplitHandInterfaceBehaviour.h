#pragma once
// PimsellSplitHandInterfaceBehaviour: a hand of the deal-bet game. Its bet chip shows the hand's draw and deal
// bets together; every hand shows its own dealt cards until the player holds on hand 0, whose held cards then
// replace them on every other bet hand.
#include "poker/core/views/StandardHandInterfaces.h"

namespace Poker::Pimsell {

class PimsellSplitHandInterfaceBehaviour : public StandardSplitHandInterfaceBehaviour {
 public:
  void HideHandIndicator() override;
  void ShowHandIndicator() override;
  void SetCurrentBetOnDeal(int bet) override;
  void SetCurrentBet(int bet) override;
  using StandardSplitHandInterfaceBehaviour::SetCurrentBet;
  bool ToggleHold(int slot, const Card& card) override;
  void SetGold(bool gold) override { bGold = gold; }

  void UpdateText();
  int ShownBet() const { return DealBet + DrawBet; }

 private:
  int DealBet = 0;
  int DrawBet = 0;
};

}  // namespace Poker::Pimsell
