/*
 * Picks a value to pair, marks the suits in use, and gives the joker the first free one.
 */
#include "poker/games/tirwell/mapper/JacksOrBetterMapper.h"

namespace Poker::Tirwell::Mapper {

void JacksOrBetterMapper::Map(MapperHand& hand, HandResultType evalName) {
  (void)evalName;
  SetInitialVars(hand);
  for (const Card& card : hand) {
    const int value = static_cast<int>(card.GetValue());
    // Value order starts at the Ace, so these bounds admit just Jack, Queen and King.
    if (!card.IsHeld() || value <= static_cast<int>(Card::Value::Ten) || value > static_cast<int>(Card::Value::King)) continue;
    kindRank = card.GetValue();
    // Held Jack of Clubs, then Queen of Hearts: both suits are taken and the joker becomes the
    // Queen of Spades.
    MarkSuit(card.GetSuit());
  }
  if (kindRank == Card::Value::None && numberOfBaseCards > 0) {
    const MapperHand sorted = SortByRank(hand);
    // Jokers sort last, so with one joker this is index 3.
    const Card high = sorted[static_cast<size_t>(5 - 1 - numberOfMagics)];
    kindRank = high.GetValue();
    MarkSuit(high.GetSuit());
  }
  if (const Card::Suit* suit = FreeSuit(); suit != nullptr && kindRank != Card::Value::None &&
                                           hand[4].GetValue() == Card::Value::Joker) {
    MarkSuit(*suit);
    hand[4] = Card(kindRank, *suit);
  }
  Settle(hand, "JacksOrBetterMapper");
}

}  // namespace Poker::Tirwell::Mapper
