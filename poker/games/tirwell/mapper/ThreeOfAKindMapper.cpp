#include "poker/games/tirwell/mapper/ThreeOfAKindMapper.h"

namespace Poker::Tirwell::Mapper {

void ThreeOfAKindMapper::Map(MapperHand& hand, HandResultType evalName) {
  (void)evalName;
  SetInitialVars(hand);
  rankSortedHand = SortByRank(hand);
  LookForPairs();
  if (!PairFound()) LookForHeldCard();
  if (!PairFound()) PickHighCard();
  SetCardIDsForKinds(hand);
  Settle(hand, "ThreeOfAKindMapper");
}

void ThreeOfAKindMapper::LookForPairs() {
  for (int i = 0; i + 1 < numberOfBaseCards; ++i) {
    const Card& a = rankSortedHand[static_cast<size_t>(i)];
    const Card& b = rankSortedHand[static_cast<size_t>(i + 1)];
    if (a.GetValue() != b.GetValue()) continue;
    // A later pair replaces an earlier one, so the higher pair is copied.
    for (auto& entry : usedSuits) entry.second = false;
    kindRank = a.GetValue();
    MarkSuit(a.GetSuit());
    MarkSuit(b.GetSuit());
  }
}

void ThreeOfAKindMapper::LookForHeldCard() {
  for (int i = 0; i < numberOfBaseCards; ++i) {
    const Card& card = rankSortedHand[static_cast<size_t>(i)];
    if (!card.IsHeld() || card.GetValue() == Card::Value::Two) continue;
    kindRank = card.GetValue();
    MarkSuit(card.GetSuit());
  }
  if (!PairFound()) return;
  // Three held cards of three suits would leave the second joker no suit and the hand short of its three of a
  // kind: then only the chosen value's suit is taken.
  int free = 0;
  for (const auto& entry : usedSuits) free += entry.second ? 0 : 1;
  if (free >= numberOfMagics) return;
  for (auto& entry : usedSuits) entry.second = false;
  for (int i = 0; i < numberOfBaseCards; ++i) {
    const Card& card = rankSortedHand[static_cast<size_t>(i)];
    if (card.GetValue() == kindRank) MarkSuit(card.GetSuit());
  }
}

void ThreeOfAKindMapper::PickHighCard() {
  if (numberOfBaseCards < 1) return;
  const Card& card = rankSortedHand[static_cast<size_t>(numberOfBaseCards - 1)];
  kindRank = card.GetValue();
  MarkSuit(card.GetSuit());
}

}  // namespace Poker::Tirwell::Mapper
