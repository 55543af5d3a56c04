#pragma once
// Morvane_GameStateManagerBehaviour: the many-hand games' state machine; the engine's, under the game's own name.
#include "poker/core/round/GameStateManagerBehaviour.h"

namespace Games::Poker::Morvane {

class Morvane_GameStateManagerBehaviour : public ::Poker::GameStateManagerBehaviour {};

}  // namespace Games::Poker::Morvane
