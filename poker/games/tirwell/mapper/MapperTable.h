#pragma once
// MapperTable: a hand's mappers by result category, one instance of each mapper, the four-of-a-kind, five-of-a-
// kind and royal-flush mappers shared by their categories. Nothing has the plain mapper, which changes nothing;
// any category not listed has none (Find gives nullptr), and the hand then draws its jokers as ordinary cards.
//
//   JacksOrBetter                                                        JacksOrBetterMapper
//   ThreeOfAKind                                                         ThreeOfAKindMapper
//   FourOfAKind, _Aces, _AceKicker, _234, _234Kicker, _5ThruK, FourW,
//   FourTwoPlusAce                                                       FourOfAKindMapper
//   FiveK, FiveOfAKind_Aces, _3Thru5, _6ThruK                            FiveOfAKindMapper
//   RoyalFlush, RoyalFlush_NoWild, RoyalFlush_Wild                       RoyalFlushMapper
//   Flush, FullHouse, Straight, StraightFlush                            their own mappers
#include <memory>
#include <unordered_map>
#include <vector>

#include "poker/games/tirwell/mapper/AbstractWinTypeMapper.h"

namespace Poker::Tirwell::Mapper {

class MapperTable {
 public:
  explicit MapperTable(AbstractWinTypeMapper::DeucesRule deuces = {});

  AbstractWinTypeMapper* Find(HandResultType category) const;
  bool Has(HandResultType category) const { return Find(category) != nullptr; }

 private:
  std::vector<std::unique_ptr<AbstractWinTypeMapper>> mappers_;
  std::unordered_map<HandResultType, AbstractWinTypeMapper*> byCategory_;
};

}  // namespace Poker::Tirwell::Mapper
