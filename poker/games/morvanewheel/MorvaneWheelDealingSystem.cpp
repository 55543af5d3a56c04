/*
 * Ties the dealer to the row multipliers and their displays: a deal wipes both before the base
 * class starts dealing, an evaluated hand is passed on to MorvaneWheelMultiplierManager, and a bet
 * message hides the rows. Where a scene has no multiplier manager or bonus UI, that step is
 * skipped.
 */
#include "poker/games/morvanewheel/MorvaneWheelDealingSystem.h"

#include "poker/core/round/BusWiring.h"
#include "poker/games/morvane/Morvane_DealingSystem.h"
#include "poker/games/morvanewheel/MorvaneWheelBonusUI.h"
#include "poker/games/morvanewheel/MorvaneWheelMultiplierManager.h"

namespace Games::Poker::MorvaneWheel {

namespace {
using M = Common::Core::MessengerMessageType;

void HideRows() {
  if (MorvaneWheelBonusUI* ui = MorvaneWheelBonusUI::Instance()) ui->SetAllLinesInactive();
}
}  // namespace

void MorvaneWheelDealingSystem::BeginDealing() {
  // The rows must be back at zero before any hand is drawn, because the manager only ever counts
  // them up during a draw.
  if (MorvaneWheelMultiplierManager* rows = MorvaneWheelMultiplierManager::Instance()) rows->ResetMultiplierSettings();
  HideRows();
  DealingSystem::BeginDealing();
}

void MorvaneWheelDealingSystem::HandDrawnAndEvaluated(int hand) {
  if (MorvaneWheelMultiplierManager* rows = MorvaneWheelMultiplierManager::Instance()) rows->OnHandDrawComplete(hand);
}

void MorvaneWheelDealingSystem::Listen(bool add) {
  ::Poker::Wire<M::UpdateBetNumbers>(add, {this, [](const bool&) { HideRows(); }});
}

void MorvaneWheelDealingSystem::PlayWinSound(int hand, ::Poker::HandResultType result) {
  Games::Poker::Morvane::Morvane_DealingSystem::PlayManyHandWinSound(*this, hand, result);
}

}  // namespace Games::Poker::MorvaneWheel
