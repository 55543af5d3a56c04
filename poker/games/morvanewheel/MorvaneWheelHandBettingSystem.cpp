/*
 * Runs the two buttons that change the number of hands. A press counts only while the game waits
 * for a deal; it then goes through BeforePress, the new count, SetBet, AnnounceBets and
 * AfterPress.
 */
#include "poker/games/morvanewheel/MorvaneWheelHandBettingSystem.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "foundation/Messenger.h"
#include "poker/core/round/GameStateManagerBehaviour.h"
#include "poker/games/morvanewheel/MorvaneWheelAudioManagerBehaviour.h"

namespace Games::Poker::MorvaneWheel {

namespace {
using Manager = ::Poker::GameStateManagerBehaviour;
}

MorvaneWheelHandBettingSystem* MorvaneWheelHandBettingSystem::GetInstance() {
  // Gives null when there is no betting system or when the current one is of another kind, so
  // callers must test the result.
  return dynamic_cast<MorvaneWheelHandBettingSystem*>(BettingSystem::GetInstance());
}

void MorvaneWheelHandBettingSystem::SetBet() {
  Morvane_HandBettingSystem::SetBet();
  // Sent after the base class has applied the bet, so listeners that read the bet see the new one.
  Common::Core::MessengerMessage<Common::Core::MessengerMessageType::UpdateBetNumbers>::Broadcast(true);
}

void MorvaneWheelHandBettingSystem::SelectOneHandButtonAnnounced(Engine::Button* button) {
  if (button == nullptr) return;
  // The listener holds a Ref instead of a bare pointer, so a click after this object is gone does
  // nothing.
  Engine::Ref<MorvaneWheelHandBettingSystem> self(this);
  button->onClick.AddListener([self] {
    if (MorvaneWheelHandBettingSystem* bets = self.Get()) bets->SelectHandsAddOneClicked();
  });
}

void MorvaneWheelHandBettingSystem::SelectTenHandButtonAnnounced(Engine::Button* button) {
  if (button == nullptr) return;
  Engine::Ref<MorvaneWheelHandBettingSystem> self(this);
  button->onClick.AddListener([self] {
    if (MorvaneWheelHandBettingSystem* bets = self.Get()) bets->SelectHandsAddTenClicked();
  });
}

void MorvaneWheelHandBettingSystem::SelectHandsAddOneClicked() {
  if (!WaitingForDeal()) return;
  BeforePress();
  bool changed = false;
  if (HandsBet < NumberOfHandsAvailable) {
    // One more hand costs one more BetPerHand: with 3 hands at 5 the total is 15, and the fourth
    // needs 20 credits. A refused press changes and plays nothing but still reaches AfterPress.
    if (Manager::GetCash() >= BetPerHand + Manager::GetTotalBet()) {
      ++HandsBet;
      MorvaneWheelAudioManagerBehaviour::PlaySelectHands(HandsBet);
      changed = true;
    }
  } else {
    MorvaneWheelAudioManagerBehaviour::PlaySelectHands(1);
    HandsBet = 1;
    changed = true;
  }
  if (changed) {
    SetBet();
    AnnounceBets();
  }
  AfterPress();
}

int MorvaneWheelHandBettingSystem::NextTen(int hands, int available) {
  // Dropping the units and adding ten gives the next multiple: 40 becomes 50. The cap covers a
  // limit that is no multiple of ten: 25 of 28 would give 30 and stops at 28, and the next press
  // returns to 1.
  return hands == available ? 1 : std::min(hands - hands % 10 + 10, available);
}

void MorvaneWheelHandBettingSystem::SelectHandsAddTenClicked() {
  if (!WaitingForDeal()) return;
  BeforePress();
  HandsBet = NextTen(HandsBet, NumberOfHandsAvailable);
  MorvaneWheelAudioManagerBehaviour::PlaySelectHands(HandsBet);
  Engine::Log::Info(HandsBet, "<-- Hands Bet : Hands Available -->", NumberOfHandsAvailable);
  SetBet();
  AnnounceBets();
  AfterPress();
}

}  // namespace Games::Poker::MorvaneWheel
