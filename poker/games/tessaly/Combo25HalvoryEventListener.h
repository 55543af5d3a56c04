#pragma once
// Combo25HalvoryEventListener: the multiplier listener of the twenty-five-hand multiplier table; the free game's.
#include "poker/games/halvory/HalvoryEventListener.h"

namespace Games::Poker::Tessaly {

class Combo25HalvoryEventListener : public Halvory::HalvoryEventListener {};

}  // namespace Games::Poker::Tessaly
