#pragma once
// TavernixPlayScreen: the engine's play screen as the ladder game's own.
#include "poker/core/views/PlayScreenInterfaceBehaviour.h"

namespace Poker::Tavernix {

class TavernixPlayScreen : public PlayScreenInterfaceBehaviour {};

}  // namespace Poker::Tavernix
