#pragma once
// TavernixGameStateController: the engine's controller as the ladder game's own. It never holds the deal, so the
// ladders move as the deal begins.
#include "poker/core/round/GameStateController.h"

namespace Poker::Tavernix {

class TavernixGameStateController : public GameStateController {};

}  // namespace Poker::Tavernix
