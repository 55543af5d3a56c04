/*
 * Decides whether a finished draw goes straight to CollectWinnings or is held for the wheels.
 * Returning true from InterceptGameState holds the transition; false lets it go on. The order is
 * fixed: the multiplier manager totals its rows first, the bonus manager then works out its
 * wheels, and only a positive wheel count starts the wheel phase.
 */
#include "poker/games/morvanewheel/MorvaneWheelGameStateController.h"

#include "engine/core/Log.h"
#include "poker/core/bets/BettingSystem.h"
#include "poker/games/morvanewheel/MorvaneWheelAnimationController.h"
#include "poker/games/morvanewheel/MorvaneWheelBonusManager.h"
#include "poker/games/morvanewheel/MorvaneWheelMultiplierManager.h"
#include "poker/games/morvanewheel/MorvaneWheelWheelController.h"

namespace Games::Poker::MorvaneWheel {

MorvaneWheelBonusManager* MorvaneWheelGameStateController::BonusManager() const { return MorvaneWheelBonusManager::Instance(); }

bool MorvaneWheelGameStateController::InterceptGameState(::Poker::GameStateType nextState) {
  Engine::Log::Info("MorvaneWheelGameStateController: ", ::Poker::NameOf(nextState));
  if (nextState != ::Poker::GameStateType::CollectWinnings) return false;
  ::Poker::BettingSystem* bets = ::Poker::BettingSystem::GetInstance();
  if (bets == nullptr || !bets->IsBonusBetActive()) return false;
  // This must run before the bonus manager's OnDrawComplete, which takes over the wheel list that
  // this call fills.
  if (MorvaneWheelMultiplierManager* rows = MorvaneWheelMultiplierManager::Instance()) rows->OnDrawComplete();
  MorvaneWheelBonusManager* bonus = BonusManager();
  if (bonus == nullptr) return false;
  bonus->OnDrawComplete();
  if (bonus->numberOfWheels <= 0) return false;
  StartWheelPhase();
  return true;
}

void MorvaneWheelGameStateController::StartWheelPhase() {
  MorvaneWheelAnimationController* intro = MorvaneWheelAnimationController::Instance();
  // The wheel controller is looked up when the callback runs, not now, and nothing is captured, so
  // the intro can keep the callback for as long as its animation lasts.
  const auto show = [] {
    if (MorvaneWheelWheelController* wheel = MorvaneWheelWheelController::Instance()) wheel->ShowWheel();
  };
  if (intro != nullptr) {
    intro->GrowBlueCircleAnimation(show);
  } else {
    show();
  }
}

}  // namespace Games::Poker::MorvaneWheel
