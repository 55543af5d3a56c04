/*
 * Builds the mappers once and answers lookups by category. The vector owns the objects and the map
 * holds plain pointers to them, so several categories can share one mapper. The unique_ptr members
 * also keep the table from being copied, which would leave a copy's pointers aimed at another
 * table's mappers.
 */
#include "poker/games/tirwell/mapper/MapperTable.h"

#include "poker/games/tirwell/mapper/FiveOfAKindMapper.h"
#include "poker/games/tirwell/mapper/FlushMapper.h"
#include "poker/games/tirwell/mapper/FullHouseMapper.h"
#include "poker/games/tirwell/mapper/JacksOrBetterMapper.h"
#include "poker/games/tirwell/mapper/RoyalFlushMapper.h"
#include "poker/games/tirwell/mapper/StraightFlushMapper.h"
#include "poker/games/tirwell/mapper/ThreeOfAKindMapper.h"

namespace Poker::Tirwell::Mapper {

using R = HandResultType;

MapperTable::MapperTable(AbstractWinTypeMapper::DeucesRule deuces) {
  // The pointer argument only carries the type M and is never read, hence the null casts below.
  // Each mapper gets its own copy of the deuces rule.
  auto add = [&]<class M>(std::initializer_list<R> categories, M*) {
    mappers_.push_back(std::make_unique<M>(deuces));
    // The pointer is to the heap object, so it stays valid when the vector grows. A category
    // listed twice would end with the later mapper.
    for (R category : categories) byCategory_[category] = mappers_.back().get();
  };
  add({R::Nothing}, static_cast<AbstractWinTypeMapper*>(nullptr));
  add({R::JacksOrBetter}, static_cast<JacksOrBetterMapper*>(nullptr));
  add({R::ThreeOfAKind}, static_cast<ThreeOfAKindMapper*>(nullptr));
  add({R::FourOfAKind, R::FourOfAKind_Aces, R::FourOfAKind_AceKicker, R::FourOfAKind_234, R::FourOfAKind_234Kicker,
       R::FourW, R::FourTwoPlusAce, R::FourOfAKind_5ThruK},
      static_cast<FourOfAKindMapper*>(nullptr));
  add({R::FiveK, R::FiveOfAKind_Aces, R::FiveOfAKind_3Thru5, R::FiveOfAKind_6ThruK},
      static_cast<FiveOfAKindMapper*>(nullptr));
  add({R::RoyalFlush, R::RoyalFlush_NoWild, R::RoyalFlush_Wild}, static_cast<RoyalFlushMapper*>(nullptr));
  add({R::Flush}, static_cast<FlushMapper*>(nullptr));
  add({R::FullHouse}, static_cast<FullHouseMapper*>(nullptr));
  add({R::Straight}, static_cast<StraightMapper*>(nullptr));
  add({R::StraightFlush}, static_cast<StraightFlushMapper*>(nullptr));
}

AbstractWinTypeMapper* MapperTable::Find(HandResultType category) const {
  // Uses find because operator[] would insert an empty entry for an unlisted category.
  auto found = byCategory_.find(category);
  return found == byCategory_.end() ? nullptr : found->second;
}

}  // namespace Poker::Tirwell::Mapper
