#pragma once
// ComboHalvory25HandInterface: a hand of the twenty-five-hand multiplier table: the free game's hand view (the
// multiplied win, the colour from the listener), silent while hand 0 stands with all five cards held (every hand
// then repeats the same win) as well as in turbo.
#include "poker/games/halvory/HalvoryNoSplitHandInterface.h"

namespace Games::Poker::Tessaly {

class ComboHalvory25HandInterface : public Halvory::HalvoryNoSplitHandInterface {
 protected:
  bool PlaysCategoryClip() override;
};

}  // namespace Games::Poker::Tessaly
