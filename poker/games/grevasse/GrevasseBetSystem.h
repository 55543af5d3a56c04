#pragma once
// GrevasseBetSystem: the card-turn game's bet model, the engine's initial split bet with its own two steps. Bet
// One fills the hands without a bet first, then raises all hands together, and at the maximum adds the bonus
// coins (hand by hand, or on all hands at once) that arm the card turn. The steps never set the bonus flag, never
// raise the bet-max or bet-changed events and never play the bet-max sound: the automatic deal (a completed Bet
// One, or Bet Max) sets the flag, so only deals that start that way are examined for a turn.
#include "poker/core/bets/SplitBetBettingSystem.h"

namespace Poker::Grevasse {

class GrevasseBetSystem : public InitialSplitBetBettingSystem {
 public:
  void BetOne() override;
  void BetAllHands() override;
};

}  // namespace Poker::Grevasse
