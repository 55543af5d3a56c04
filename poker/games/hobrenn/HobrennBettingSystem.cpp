/*
 * Turns presses of the bet buttons into a number of hands and a bet per hand, the pair HandsBet
 * and BetPerHand. The three step buttons open a press, test the credits for a raise, change the
 * pair and close the press with whether it changed. Bet Max and the last step of Bet Per Hand
 * instead go through BetEveryHand and BetMax, which spread the bets themselves. SetBet spreads an
 * ordinary bet with the bonus off.
 */
#include "poker/games/hobrenn/HobrennBettingSystem.h"

#include "engine/core/Log.h"
#include "foundation/Messenger.h"
#include "foundation/PublicMessenger.h"
#include "poker/core/dealing/DealingSystem.h"
#include "poker/core/round/GameStateManagerBehaviour.h"
#include "poker/core/round/RoundServices.h"
#include "poker/games/hobrenn/HobrennAudioManager.h"
#include "poker/games/hobrenn/HobrennBettingSystemInterface.h"

namespace Poker::Hobrenn {

namespace {
using Common::Core::MessengerMessage;
using Common::Core::PublicMessengerMessage;
using M = Common::Core::MessengerMessageType;
using P = Common::Core::PublicMessengerMessageType;
using Manager = GameStateManagerBehaviour;

// The table whose Select Hands 10 steps between 10 and 20 and leaves the last five to the other buttons.
constexpr int kTwentyFiveHands = 25;
}  // namespace

// The panel calls this from ConnectBetButtons, after its base class has connected the other
// buttons.
void HobrennBettingSystem::SelectHands10ButtonAnnounced(Engine::Button* button) {
  WireClick(button, &HobrennBettingSystem::SelectHands10Clicked);
}

void HobrennBettingSystem::SelectHandsClicked() {
  if (!OpenPress()) return;
  bool changed = false;
  if (HandsBet < NumberOfHandsAvailable) {
    // One more hand costs one more BetPerHand: with a total bet of 6 at 2 a hand, the press needs
    // 8 credits. With fewer, nothing changes, but the press is still closed.
    if (Manager::GetCash() >= BetPerHand + Manager::GetTotalBet()) {
      ++HandsBet;
      changed = true;
    }
  } else {
    HandsBet = 1;
    BetPerHand = 1;
    changed = true;
  }
  if (changed) HobrennAudioManager::PlaySelectHands(1);
  EndPress(changed);
}

void HobrennBettingSystem::SelectHands10Clicked() {
  if (!OpenPress()) return;
  // Integer division finds the next multiple of ten above HandsBet: 1 gives 10, 10 gives 20 and 14
  // gives 20.
  const int next = (HandsBet + 10) / 10 * 10;
  Engine::Log::Info("Next hands is ", next);
  bool changed = false;
  // Past the last hand the count goes back without a credit test, since it never rises here. With
  // 25 hands, both 20 and 25 give 30 and go back to 10.
  if (next > NumberOfHandsAvailable) {
    const DealingSystem* dealer = DealingSystem::GetInstance();
    if (dealer != nullptr && dealer->HandCount() == kTwentyFiveHands) {
      HandsBet = 10;
      HobrennAudioManager::PlaySelectHands(10);
    } else {
      HandsBet = 1;
      HobrennAudioManager::PlaySelectHands(1);
      Engine::Log::Info("BPH ", BetPerHand, " BBPH", BonusBetPerHand, " MaximumBetPerHand", GetMaximumBetPerHand(true));
    }
    // A bet at the very top, bonus included, does not survive the wrap and restarts at 1.
    if (BetPerHand == GetMaximumBetPerHand(true)) {
      Engine::Log::Info("Set Bet Per Hand to 1");
      BetPerHand = 1;
    }
    // Only the added hands are paid for: 14 to 20 hands at 2 a hand needs 12 credits beyond the
    // total bet.
    changed = true;
  } else if (Manager::GetCash() >= Manager::GetTotalBet() + BetPerHand * (next - HandsBet)) {
    HandsBet = next;
    HobrennAudioManager::PlaySelectHands(10);
    changed = true;
  }
  EndPress(changed);
}

void HobrennBettingSystem::BetPerHandClicked() {
  if (!OpenPress()) return;
  bool changed = false;
  if (BetPerHand < MaximumBetPerHand) {
    // Raising the bet by one costs one credit for each playing hand, hence HandsBet.
    if (Manager::GetCash() >= HandsBet + Manager::GetTotalBet()) {
      ++BetPerHand;
      HobrennAudioManager::PlayBetPerHand(BetPerHand);
      changed = true;
    }
  } else if (BetPerHand == MaximumBetPerHand && BonusBetPerHand > 0) {
    // The step to the top bets every hand: it is set here, not by SetBet.
    if (BetEveryHand()) {
      AnnounceBets();
      PublicMessengerMessage<P::AllHandsBetSet>::Broadcast(BetPerHand);
    }
  } else {
    // Reached from the bonus bet, which lies above MaximumBetPerHand, or from the maximum itself
    // when there is no bonus.
    BetPerHand = 1;
    HobrennAudioManager::PlayBetPerHand(1);
    changed = true;
  }
  EndPress(changed);
}

// False means that nothing was clicked or changed, so both callers announce the bets only after
// true.
bool HobrennBettingSystem::BetEveryHand() {
  if (Manager::GetCash() < BetPerHand * Manager::GetHandsAvailable()) return false;
  Click();
  BetMax();
  return true;
}

void HobrennBettingSystem::BetMaxClicked() {
  if (!bInitialized || !WaitingForDeal()) return;
  SetAnyBetButtonPressed(true);
  // The bet per hand before the press, as the machine does; the panel keeps Bet Max unusable unless every hand
  // is covered at the top bet.
  if (!BetEveryHand()) return;
  OnAutoDeal(0);
  AnnounceBets();
  PublicMessengerMessage<P::AllHandsBetSet>::Broadcast(BetPerHand);
}

void HobrennBettingSystem::SetBet() {
  PublicMessengerMessage<P::BonusBetChanges>::Broadcast(false);
  // Cleared before the labels and bets are redone, so that both run with the bonus off. The button
  // test comes after the spread and so sees the new bets.
  bBonusBetActive = false;
  UpdateLabels();
  SpreadBets(HandsBet, false, -1);
  MessengerMessage<M::TestBetButtons>::Broadcast(0.0f);
  PublicMessengerMessage<P::AllHandsBetSet>::Broadcast(BetPerHand);
}

void HobrennBettingSystem::BetMax() {
  // No credit test is made here, so the caller must make one first. Both values are set before the
  // labels and the spread that follow.
  BetPerHand = GetMaximumBetPerHand(true);
  HandsBet = NumberOfHandsAvailable;
  UpdateLabels();
  RoundServices::Get().PlayBetMaxSound();
  HobrennAudioManager::PlayBetMaxBalls();
  if (auto* panel = dynamic_cast<HobrennBettingSystemInterface*>(GetInterface())) panel->DisableBetMax();
  // Each hand shows the ordinary maximum; the bonus is held in BonusBets.
  SpreadBets(NumberOfHandsAvailable, false, MaximumBetPerHand);
}

}  // namespace Poker::Hobrenn
