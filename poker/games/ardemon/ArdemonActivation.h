#pragma once
// ArdemonActivation: which wheel a dealt pay category wins at the full bet. Wild-card games (the bet model reports
// wild cards) and the others have their own column; a category outside both columns wins nothing.
#include <cstdint>

#include "engine/core/Behaviour.h"
#include "poker/core/cards/HandResultType.h"

namespace Poker::Ardemon {

class ArdemonActivation : public Engine::Behaviour {
 public:
  // The wheel type (ArdemonBonusManager::WheelType as an integer) for the game the bet model plays now.
  int32_t GetBonusActivation(HandResultType result) const;
  // The same for a game with or without wild cards.
  static int32_t GetBonusActivation(HandResultType result, bool wildCards);
};

}  // namespace Poker::Ardemon
