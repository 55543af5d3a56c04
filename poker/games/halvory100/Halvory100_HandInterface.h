#pragma once
// Halvory100_HandInterface: a small hand of the hundred-hand multiplier table, its result background in the win
// list's colour of the category.
#include "poker/games/halvory100/Halvory100WinIndicatorController.h"
#include "poker/games/morvane/MorvaneHandInterface.h"

namespace Games::Poker::MorvaneHalvory {

class Halvory100_HandInterface : public Games::Poker::Morvane::MorvaneHandInterface {
 public:
  Engine::Color GetResultColor(::Poker::HandResultType result) override {
    return Halvory100WinIndicatorController::GetWinColor(result);
  }
};

}  // namespace Games::Poker::MorvaneHalvory
