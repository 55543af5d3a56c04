#pragma once
// SkarnetDealingSystem: the random-jokers game's dealing system. With the bonus bet on, each deal draws 0 to 3
// jokers (Clubs) from the active paytable's weights and adds them at the bottom of every hand's pack, which is
// then shuffled; the next deal, and any paytable change, takes them out again (every dealt card has gone back to
// its pack by then, so each pack returns to its normal content; the Spades joker of joker-poker paytables is
// never taken). At the end of the deal hands 1 and up show a badge with the count and its sound plays.
#include <cstdint>
#include <vector>

#include "poker/core/dealing/DealingSystem.h"

namespace Poker::Skarnet {

class SkarnetDealingSystem : public DealingSystem {
 public:
  int32_t wildsWon = 0;
  std::vector<std::vector<Card>> bonusCards;  // per hand: the jokers added to its pack this round

  // The scene's dealing system when it is this game's; nullptr otherwise.
  static SkarnetDealingSystem* Instance();
  const std::vector<int32_t>& wildWeights() const { return wildWeights_; }

  void BeginDealing() override;
  void FinishDealing() override;
  void OnPaytableSet(Paytable* paytable) override;

  void ResetBonus();
  void AddBonusCardsToDeck();
  void RemoveBonusCardsFromDeck();
  void SetWildIndicators();
  void HideAllWildsIndicators();

 private:
  std::vector<int32_t> wildWeights_;
};

}  // namespace Poker::Skarnet
