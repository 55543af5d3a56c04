#pragma once
// ActiveStoplightGame: the strategy table object that StoplightBinding keeps, with the family it was made for.
#include <memory>

#include "poker/core/cards/GameFamily.h"
#include "poker/trainer/engine/Stoplight.h"

namespace Common::Stoplight {

class ActiveStoplightGame {
 public:
  ActiveStoplightGame(Poker::GameFamily gameFamily, std::unique_ptr<Stoplight> stoplight)
      : gameFamily(gameFamily), stoplight(std::move(stoplight)) {}

  Poker::GameFamily gameFamily;
  std::unique_ptr<Stoplight> stoplight;
};

}  // namespace Common::Stoplight
