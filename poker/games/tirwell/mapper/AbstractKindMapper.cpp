/*
 * Turns jokers into copies of one value, counting them so the unused ones can be told.
 */
#include "poker/games/tirwell/mapper/AbstractKindMapper.h"

namespace Poker::Tirwell::Mapper {

void AbstractKindMapper::SetInitialVars(const MapperHand& hand) {
  AbstractWinTypeMapper::SetInitialVars(hand);
  cardsMorphed = 0;
}

void AbstractKindMapper::SetCardIDsForKinds(MapperHand& hand) {
  if (kindRank == Card::Value::None) return;
  for (int position = numberOfBaseCards; position < 5; ++position) {
    const Card::Suit* suit = FreeSuit();
    // With two suits already marked, three jokers yield two copies and the third stays a joker.
    if (suit == nullptr) return;
    hand[static_cast<size_t>(position)] = Card(kindRank, *suit);
    MarkSuit(*suit);
    ++cardsMorphed;
  }
}

}  // namespace Poker::Tirwell::Mapper
