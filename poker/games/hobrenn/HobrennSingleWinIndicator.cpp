/*
 * Logs the name of the result, then leaves the display to the base class with both arguments
 * unchanged.
 */
#include "poker/games/hobrenn/HobrennSingleWinIndicator.h"

#include "engine/core/Log.h"
#include "poker/core/round/EvalManagerBehaviour.h"

namespace Poker::Hobrenn {

void HobrennSingleWinIndicator::Show(HandResultType result, int amount) {
  Engine::Log::Info("Result is ", EvalManagerBehaviour::GetHandName(result));
  Morvane_SingleWinIndicator::Show(result, amount);
}

}  // namespace Poker::Hobrenn
