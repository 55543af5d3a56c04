#pragma once
// PellisarBettingSystem: the aces-multiplier game's split bet (every hand its own bet, 0 .. MaximumBetPerHand,
// and the bonus coins on top). The multiplier is in play only for a round dealt at the full bet, and the bet model
// says so with the bonus-bet flag: only the automatic deal raises it (OnAutoDeal: Bet Max, and the Bet One or Bet
// All Hands press that completes the full bet), Bet One and Bet All Hands clear it, and so does the round's first
// bet press (ZeroBet). A Deal press at the same bet after a full-bet round keeps it.
//
// Bet One: a coin on hand 0, then hand 1, then hand 2 (low-bet sounds 0, 1, 2), then all hands together (Bet All
// Hands); with the last hand at the maximum the bonus coins, hand by hand or all at once as the scene says, and the
// press that completes them deals. Bet All Hands: one coin on every hand, then all hands up one, then the bonus
// coins, which deal. Bet Max: every hand at the maximum with its bonus; the engine's press then deals.
#include "engine/core/Routine.h"
#include "poker/core/bets/SplitBetBettingSystem.h"

namespace Poker::Pellisar {

class PellisarBettingSystem : public SplitBetBettingSystem {
 public:
  static constexpr int kAutoDealHighBetSound = 5;

  void OnAutoDeal(float ignored) override;
  void BetOne() override;
  void BetAllHands() override;
  void BetMax() override;

  // Low-bet sound i at once, then one frame.
  Engine::Routine PlayLowBetSounds(int i);
};

}  // namespace Poker::Pellisar
