#pragma once
// ObrellanKenoBettingSystem: the per-card bets of many-card keno. Bet max always concerns every card (from a
// shown card it returns to the overview first); bet all raises every card together by one; after a round both
// start a new set of bets from zero. In the overview the quick pick (all) button is usable once any card has a
// bet, and the card-view erase is off.
#include <vector>

#include "keno/games/yendrick/YendrickKenoBettingSystem.h"

namespace Keno::Obrellan {

class ObrellanKenoBettingSystem : public Yendrick::YendrickKenoBettingSystem {
 public:
  static ObrellanKenoBettingSystem* GetInstance();

  void MaxBet() override;
  void OnBetChange() override;
  void OnCardSwitched() override;
  virtual void IncreaseBetAll(int amount);

  // The positions of the cards whose payout is above 0, in card order.
  std::vector<int> GetWinningCards() const;
};

}  // namespace Keno::Obrellan
