/*
 * Changes the bet, shows it on the play bar and announces it through static events. Each bet
 * operation settles the amount first, then the display and events, and only then a requested
 * automatic start. The pressed flag separates a round's first press from later ones and has to be
 * reset between rounds.
 */
#include "keno/core/KenoBettingSystem.h"

#include "engine/core/InstanceSlot.h"
#include "engine/core/Statics.h"
#include "keno/core/KenoGame.h"
#include "keno/core/KenoGameStateManager.h"
#include "keno/display/KenoBoard.h"
#include "keno/ui/KenoPlayBar.h"

namespace Keno {

Engine::Event<int> KenoBettingSystem::OnBetChanged;
Engine::Event<> KenoBettingSystem::OnBetMaxPressed;

namespace {

const bool registered = Engine::Statics::Register([] {
  KenoBettingSystem::OnBetChanged.Clear();
  KenoBettingSystem::OnBetMaxPressed.Clear();
});

}  // namespace

KenoBettingSystem* KenoBettingSystem::instance() { return Engine::InstanceSlot<KenoBettingSystem>::Get(); }

void KenoBettingSystem::SetInitialBet() {
  // Setting the floor does not go through OnBetChange, so it does not count as a press.
  currentBet_ = initialBet;
  DisplayBet();
  OnBetChanged.Raise(GetCurrentBet());
}

bool KenoBettingSystem::IncreaseBet(int amount) {
  // With a floor of 1, a last bet of 4 becomes 2 on the round's first press, whatever the amount.
  if (!anyBetButtonPressed_ && currentBet_ > initialBet) {
    currentBet_ = initialBet + 1;
    DisplayBet();
    OnBetChange();
    return true;
  }
  int bet = currentBet_ + amount;
  // With the defaults, 4 + 1 gives the maximum of 5, and a further 5 + 1 = 6 wraps to 2.
  if (bet > maxBet) bet = initialBet + 1;
  currentBet_ = bet;
  if (currentBet_ == maxBet) OnMaxBetReached();
  DisplayBet();
  OnBetChange();
  FinishBetOperation();
  return true;
}

void KenoBettingSystem::MaxBet() {
  currentBet_ = maxBet;
  DisplayBet();
  OnMaxBetReached();
  OnBetChange();
  OnBetMaxPressed.Raise();
  FinishBetOperation();
}

void KenoBettingSystem::OnMaxBetReached() {
  if (KenoPlayBar* playBar = KenoPlayBar::Instance()) playBar->DisableBetButtons();
  // The start is only noted here, because the callers have yet to raise their bet events.
  if (maxBetAutoStart) autoStartRequested_ = true;
}

void KenoBettingSystem::FinishBetOperation() {
  if (!autoStartRequested_) return;
  // The request is cleared before the start, so a bet operation set off by the state change cannot
  // start a second draw from it.
  autoStartRequested_ = false;
  AutoStart();
}

void KenoBettingSystem::AutoStart() {
  KenoGameStateManager* manager = KenoGameStateManager::Instance();
  // As the start button: never under a quick pick that is still marking.
  const KenoBoard* board = KenoBoard::instance();
  if (board != nullptr && board->isQuickPicking) return;
  if (manager != nullptr && manager->CanAfford(GetTotalBet())) manager->SetState(GameState::Draw);
}

void KenoBettingSystem::DisplayBet() {
  if (KenoPlayBar* playBar = KenoPlayBar::Instance()) playBar->SetBetLabel(currentBet_);
}

void KenoBettingSystem::OnBetChange() {
  if (!anyBetButtonPressed_) {
    if (KenoGame* game = KenoGame::Instance()) game->ClearLastGame();
    if (KenoBoard* board = KenoBoard::instance()) board->EnablePicking();
  }
  // Set before the event, so listeners already see BetChanged() as true.
  anyBetButtonPressed_ = true;
  OnBetChanged.Raise(GetCurrentBet());
}

void KenoBettingSystem::Awake() { Engine::InstanceSlot<KenoBettingSystem>::Set(this); }

void KenoBettingSystem::Start() { SetInitialBet(); }

void KenoBettingSystem::OnDestroy() { Engine::InstanceSlot<KenoBettingSystem>::Release(this); }

}  // namespace Keno
