#pragma once
// AbstractKindMapper: the base of the mappers that copy one value into the jokers (four and five of a kind, full
// house, three of a kind). The subclass chooses kindRank and marks the suits the base cards already hold of it;
// SetCardIDsForKinds then gives each joker, in position order, that value in the next free suit.
#include "poker/games/tirwell/mapper/AbstractWinTypeMapper.h"

namespace Poker::Tirwell::Mapper {

class AbstractKindMapper : public AbstractWinTypeMapper {
 public:
  using AbstractWinTypeMapper::AbstractWinTypeMapper;

  void SetInitialVars(const MapperHand& hand) override;
  // Each joker position from b to 4: (kindRank, the free suit), the suit marked; with no free suit (or no value
  // chosen) the joker stays a joker.
  void SetCardIDsForKinds(MapperHand& hand);
  int UnusedMagicCards() const { return numberOfMagics - cardsMorphed; }

 protected:
  int cardsMorphed = 0;
};

}  // namespace Poker::Tirwell::Mapper
