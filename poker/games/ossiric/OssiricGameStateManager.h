#pragma once
// OssiricGameStateManager: the eights wheel game's round state machine, the engine's own unchanged (the game's
// holds are its controller's).
#include "poker/core/round/GameStateManagerBehaviour.h"

namespace Poker::Ossiric {

class OssiricGameStateManager : public GameStateManagerBehaviour {};

}  // namespace Poker::Ossiric
