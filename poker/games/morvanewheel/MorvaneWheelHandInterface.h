#pragma once
// MorvaneWheelHandInterface: a small hand of the hundred-hand wheel game: no bet display, its result background in
// the game's win colour of the category, the colour of the category's line in the win list.
#include "poker/core/views/StandardHandInterfaces.h"
#include "poker/games/morvanewheel/MorvaneWheelWinIndicatorController.h"

namespace Games::Poker::MorvaneWheel {

class MorvaneWheelHandInterface : public ::Poker::ColoredBGNoBetHandInterfaceBehaviour {
 public:
  Engine::Color GetResultColor(::Poker::HandResultType result) override {
    return MorvaneWheelWinIndicatorController::GetWinColor(result);
  }
};

}  // namespace Games::Poker::MorvaneWheel
