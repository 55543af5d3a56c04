#include "poker/games/halvorywheel/HalvoryWheelGameStateController.h"

#include "poker/games/halvorywheel/HalvoryWheelBonusLogic.h"
#include "poker/games/halvorywheel/HalvoryWheelDealer.h"
#include "poker/games/halvorywheel/HalvoryWheel_WheelController.h"

namespace Poker::HalvoryWheel {

bool HalvoryWheelGameStateController::InterceptGameState(GameStateType NextState) {
  HalvoryWheelDealer* dealer = HalvoryWheelDealer::_instance();
  switch (NextState) {
    case GameStateType::WaitingForDeal:
      HalvoryWheelBonusLogic::ResetGaff();
      // Every later return resets, with the bonus bet on or not: a round played with the bonus and followed by
      // a bet without it must not leave the side rows showing the old multiplier.
      if (!firstLoad && dealer != nullptr) dealer->ResetMultipliers();
      firstLoad = false;
      return false;
    case GameStateType::WaitingForDraw:
      if (dealer != nullptr) dealer->DealComplete();
      return false;
    case GameStateType::CollectWinnings:
      if (dealer != nullptr && dealer->AwaitingWheelSpin) {
        if (HalvoryWheel_WheelController* wheel = HalvoryWheel_WheelController::_instance()) {
          wheel->ShowWheel();
          return true;
        }
      }
      return false;
    default:
      return false;
  }
}

}  // namespace Poker::HalvoryWheel
