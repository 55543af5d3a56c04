#pragma once
// PimsellDealingSystem: the deal-bet game's dealer. The scene deals every hand its own cards when deal bets are
// placed (bDealToAllHands) and pays each dealt hand from the deal values (the manager's bWinOnDeal); this class
// hides the other hands' own dealt cards at the draw, pays a dealt royal on every bet hand and picks the win sounds.
#include "poker/core/dealing/DealingSystem.h"

namespace Poker::Pimsell {

class PimsellDealingSystem : public DealingSystem {
 public:
  // The scene's dealer when it is this game's; nullptr otherwise.
  static PimsellDealingSystem* Instance();

  void BeginDrawing() override;
  void RoyalFlushDealt(HandResultType result) override;
  void PlayWinSound(int hand, HandResultType result) override;
  void PlayDealWinSound(int hand, HandResultType result) override;
};

}  // namespace Poker::Pimsell
