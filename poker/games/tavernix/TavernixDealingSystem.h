#pragma once
// TavernixDealingSystem: the engine's dealer as the ladder game's own; the ladders multiply through its per-hand
// multipliers.
#include "poker/core/dealing/DealingSystem.h"

namespace Poker::Tavernix {

class TavernixDealingSystem : public DealingSystem {};

}  // namespace Poker::Tavernix
