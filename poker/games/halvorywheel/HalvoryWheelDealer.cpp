/*
 * Ties the feature's drawn outcome to the flow of the deal. The draw happens before the first
 * card, the deal halts when the bonus card is triggered, and the reveal calls back to apply a
 * multiplier or mark the wheel as due. BonusDealPause is the switch between them: while it is set,
 * neither the timed nor the instant deal goes on. The outcome itself stays in
 * HalvoryWheelBonusLogic, and the dealer reads it again when winnings are collected or the wheel
 * has stopped.
 */
#include "poker/games/halvorywheel/HalvoryWheelDealer.h"

#include "engine/core/Log.h"
#include "poker/core/bets/BettingSystem.h"
#include "poker/core/round/GameStateManagerBehaviour.h"
#include "poker/games/halvorywheel/HalvoryBonusBox.h"
#include "poker/games/halvorywheel/HalvoryBonusCard.h"
#include "poker/games/halvorywheel/HalvoryWheelBonusLogic.h"
#include "poker/games/halvorywheel/HalvoryWheelHand.h"
#include "poker/games/halvorywheel/HalvoryWheelSideCatController.h"
#include "poker/games/halvorywheel/HalvoryWheel_WheelController.h"
#include "poker/games/wheels/FendrixWinDisplay.h"

namespace Poker::HalvoryWheel {

namespace {
using Manager = GameStateManagerBehaviour;

bool BonusBetActiveOnHand0() {
  BettingSystem* bets = BettingSystem::GetInstance();
  return bets != nullptr && bets->IsBonusBetActive(0);
}
}  // namespace

HalvoryWheelDealer* HalvoryWheelDealer::_instance() { return dynamic_cast<HalvoryWheelDealer*>(DealingSystem::GetInstance()); }

HalvoryWheelHand* HalvoryWheelDealer::GetHalvoryHand(int index) const { return dynamic_cast<HalvoryWheelHand*>(GetHand(index)); }

void HalvoryWheelDealer::OnStart() {
  if (HalvoryWheel_WheelController* wheel = HalvoryWheel_WheelController::_instance()) {
    // The callback holds a Ref and checks it, so a spin that ends after the dealer has gone does
    // nothing.
    Engine::Ref<HalvoryWheelDealer> self(this);
    spinComplete_ = wheel->OnSpinComplete.Add([self] {
      if (HalvoryWheelDealer* dealer = self.Get()) dealer->OnWheelSpinComplete();
    });
  }
}

void HalvoryWheelDealer::OnDestroy() {
  if (HalvoryWheel_WheelController* wheel = HalvoryWheel_WheelController::_instance()) wheel->OnSpinComplete.Remove(spinComplete_);
  DealingSystem::OnDestroy();
}

void HalvoryWheelDealer::OnPaytableSet(Paytable* paytable) {
  // The tables are chosen before the base handles the paytable, and the card is hidden because it
  // belongs to the old one.
  HalvoryWheelBonusLogic::OnPayTableSet(paytable);
  if (HalvoryBonusCard* card = HalvoryBonusCard::_instance()) card->Hide();
  DealingSystem::OnPaytableSet(paytable);
}

void HalvoryWheelDealer::BeginDealing() {
  // Everything left from the last round is cleared before CheckForMultiplier, which may set
  // AwaitingWheelSpin again, and the base starts dealing only after the card has been loaded.
  AwaitingWheelSpin = false;
  NextMultiplier = 1;
  BonusDealPause = false;
  SetHandMultiplier(1);
  HalvoryWheelBonusLogic::OnGameStart();
  if (HalvoryBonusBox* box = HalvoryBonusBox::Instance()) box->SetLastGame(false);
  if (HalvoryBonusCard* card = HalvoryBonusCard::_instance()) card->Hide();
  CheckForMultiplier();
  DealingSystem::BeginDealing();
}

void HalvoryWheelDealer::CheckForMultiplier() {
  HalvoryBonusCard* card = HalvoryBonusCard::_instance();
  if (!BonusBetActiveOnHand0()) {
    // Without the bonus bet no roll is made, and OnGameStart has already left the outcome at
    // multiplier 1 and prize 0.
    if (card != nullptr) card->SetNoWin();
    return;
  }
  HalvoryWheelBonusLogic::RollForHalvory();
  // The prize is tested first, so a round with a prize is shown as a wheel whatever its multiplier
  // says.
  if (HalvoryWheelBonusLogic::WheelWin() > 0) {
    AwaitingWheelSpin = true;
    if (card != nullptr) card->SetWheelWin();
  } else if (HalvoryWheelBonusLogic::Multiplier() > 1) {
    if (card != nullptr) card->SetMultiplierWin(HalvoryWheelBonusLogic::Multiplier());
  } else if (card != nullptr) {
    card->SetNoWin();
  }
}

void HalvoryWheelDealer::UpdateDeal() {
  // Skipping the base update freezes the timed deal at the current card until a reveal callback
  // clears the pause.
  if (BonusDealPause) return;
  DealingSystem::UpdateDeal();
}

bool HalvoryWheelDealer::StopDealAfter(int slot) {
  // The order of the tests matters: Trigger is asked only while hand 0 is being dealt, so slots of
  // the other hands never reach the card.
  HalvoryBonusCard* card = HalvoryBonusCard::_instance();
  // The outcome shows on the player's hand only: the copies are dealt from it afterwards.
  if (card == nullptr || NextHand != 0 || !card->Trigger(slot)) return false;
  BonusDealPause = true;
  // An instant deal has no update that would pick it up again, so a routine waits for the pause to
  // end and restarts it.
  if (bFinishingInstantly) StartRoutine(ResumeInstantDealAfterReveal());
  return true;
}

Engine::Routine HalvoryWheelDealer::ResumeInstantDealAfterReveal() {
  while (BonusDealPause) co_await Engine::NextFrame();
  FinishDealingInstantly();
}

// The hands take the multiplier before the pause is lifted, so the rest of the deal runs with it
// in place. NextMultiplier keeps a copy for DealComplete.
void HalvoryWheelDealer::HalvoryMultiplierAwarded(int32_t multiplier) {
  NextMultiplier = multiplier;
  SetHandMultiplier(multiplier);
  BonusDealPause = false;
}

void HalvoryWheelDealer::HalvoryWheelAwarded() {
  BonusDealPause = false;
  AwaitingWheelSpin = true;
}

void HalvoryWheelDealer::DealComplete() {
  if (NextMultiplier <= 1) return;
  if (HalvoryWheelSideCatController* sides = HalvoryWheelSideCatController::_instance()) sides->SetMultiplier(NextMultiplier);
  // Back to 1 once handed over, so a second call in the same round changes nothing.
  NextMultiplier = 1;
}

void HalvoryWheelDealer::ResetMultipliers() {
  if (HalvoryWheelSideCatController* sides = HalvoryWheelSideCatController::_instance()) sides->SetMultiplier(1);
  SetHandMultiplier(1);
}

void HalvoryWheelDealer::SetHandMultiplier(int multiplier) {
  // The qualified call picks the base's version for a single hand, while this override covers them
  // all.
  for (int hand = 0; hand < HandCount(); ++hand) DealingSystem::SetHandMultiplier(hand, multiplier);
}

void HalvoryWheelDealer::SetStateCollectWinnings() {
  // This branch covers multiplier rounds; a wheel round fills the box in OnWheelSpinComplete, once
  // its prize has been shown.
  if (HalvoryWheelBonusLogic::Multiplier() > 1) {
    if (HalvoryBonusBox* box = HalvoryBonusBox::Instance()) {
      box->SetWheelWin(HalvoryWheelBonusLogic::WheelWin());
      box->SetLastGame(true);
    }
  }
  DealingSystem::SetStateCollectWinnings();
}

void HalvoryWheelDealer::OnWheelSpinComplete() {
  // The prize is still the one drawn at the deal, since only the next deal start clears it.
  const int32_t prize = HalvoryWheelBonusLogic::WheelWin();
  if (Sulvane::FendrixWinDisplay* display = Sulvane::FendrixWinDisplay::Instance()) {
    StartRoutine(display->PrepareToRollUp(prize, false));
  }
  if (HalvoryBonusBox* box = HalvoryBonusBox::Instance()) {
    box->SetWheelWin(prize);
    box->SetLastGame(true);
  }
}

}  // namespace Poker::HalvoryWheel
