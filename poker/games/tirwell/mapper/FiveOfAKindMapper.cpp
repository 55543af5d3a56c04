/*
 * Runs the four-of-a-kind steps for five cards: the range branches and the default reach
 * SetKindRank through inherited methods, and the override here makes them demand exactly five.
 */
#include "poker/games/tirwell/mapper/FiveOfAKindMapper.h"

namespace Poker::Tirwell::Mapper {

using R = HandResultType;

void FiveOfAKindMapper::Map(MapperHand& hand, HandResultType evalName) {
  SetInitialVars(hand);
  switch (evalName) {
    case R::FiveOfAKind_Aces: Map5K_Aces(hand); break;
    case R::FiveOfAKind_3Thru5: Map5k_345(hand); break;
    case R::FiveOfAKind_6ThruK: Map5k_6thruk(hand); break;
    default: Map4k(hand); break;
  }
  SetCardIDsForKinds(hand);
  if (UnusedMagicCards() > 0 && kindRank != Card::Value::None) hand[4] = Card(Card::Value::Two, Card::Suit::Clubs);
  Settle(hand, "FiveOfAKindMapper");
}

// King, King and a wild Two beside two jokers: totalWilds 3 plus 2 Kings is 5.
void FiveOfAKindMapper::SetKindRank() { ChooseKindRank(5, true); }

}  // namespace Poker::Tirwell::Mapper
