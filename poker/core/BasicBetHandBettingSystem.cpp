#include "poker/core/BasicBetHandBettingSystem.h"

#include <string>

#include "engine/core/InstanceSlot.h"
#include "foundation/Messenger.h"
#include "foundation/PublicMessenger.h"
#include "poker/core/DealingSystem.h"
#include "poker/core/GameStateManagerBehaviour.h"
#include "poker/core/RoundServices.h"

namespace Poker {

namespace {
using Common::Core::MessengerMessage;
using Common::Core::PublicMessengerMessage;
using M = Common::Core::MessengerMessageType;
using P = Common::Core::PublicMessengerMessageType;
using Manager = GameStateManagerBehaviour;

bool WaitingForDeal() { return Manager::GetState() == GameStateType::WaitingForDeal; }

void TellHand(int hand, int bet) {
  if (DealingSystem* dealer = DealingSystem::GetInstance()) dealer->SetHandBet(hand, bet);
}

void Click() { RoundServices::Get().PlayButtonClick(); }
void AnnounceBets() { MessengerMessage<M::UpdateBetPreviews>::Broadcast(0.0f); }
}  // namespace

void BasicBetHandBettingSystem::CreateInstance() { Engine::InstanceSlot<BettingSystem>::Set(this); }

void BasicBetHandBettingSystem::SetNumberOfHandsAvailable(int count) {
  NumberOfHandsAvailable = count;
  Bets.assign(static_cast<size_t>(std::max(count, 0)), 0);
  BonusBets.assign(Bets.size(), 0);
  BetPerHand = 1;
  HandsBet = count;
}

int BasicBetHandBettingSystem::GetCurrentBet(int hand) {
  if (Bets.empty()) return 1;  // asked before the arrays exist
  if (hand < 0 || hand >= static_cast<int>(Bets.size())) return 0;
  const size_t i = static_cast<size_t>(hand);
  return IgnoreBonusInPayTables ? Bets[i] : Bets[i] + BonusBets[i];
}

int BasicBetHandBettingSystem::GetCurrentBetIncludingBonus(int hand) {
  if (hand < 0 || hand >= static_cast<int>(Bets.size())) return 0;
  return Bets[static_cast<size_t>(hand)] + BonusBets[static_cast<size_t>(hand)];
}

void BasicBetHandBettingSystem::AnnounceHandsBet(float) {
  int hands = 1;  // hand 0 always counts
  for (size_t i = 1; i < Bets.size(); ++i) hands += Bets[i] > 0 ? 1 : 0;
  Manager::SetHandsBet(hands);
}

void BasicBetHandBettingSystem::SelectHandsButtonAnnounced(Engine::Button* button) {
  if (button != nullptr) button->onClick.AddListener([this] { SelectHandsClicked(); });
}

void BasicBetHandBettingSystem::BetPerHandButtonAnnounced(Engine::Button* button) {
  if (button != nullptr) button->onClick.AddListener([this] { BetPerHandClicked(); });
}

void BasicBetHandBettingSystem::BetMaxButtonAnnounced(Engine::Button* button) {
  if (button != nullptr) button->onClick.AddListener([this] { BetMaxClicked(); });
}

void BasicBetHandBettingSystem::FirstPress(bool setFlag) {
  if (AnyBetButtonPressed) return;
  MessengerMessage<M::HideWinnings>::Broadcast(0);
  if (DealingSystem* dealer = DealingSystem::GetInstance()) dealer->HideAllCards();
  SetAnyBetButtonPressed(setFlag);
}

void BasicBetHandBettingSystem::SelectHandsClicked() {
  if (!WaitingForDeal()) return;
  MessengerMessage<M::HideAllHeldIndicators>::Broadcast(0.0f);
  MessengerMessage<M::DisableStopLight>::Broadcast(0.0f);
  if (HandsBet < NumberOfHandsAvailable) {
    if (Manager::GetCash() >= Manager::GetTotalBet() + BetPerHand) {
      Click();
      ++HandsBet;
      SetBet();
      AnnounceBets();
    }
  } else {
    Click();
    HandsBet = 1;
    SetBet();
    AnnounceBets();
  }
  FirstPress(true);
}

void BasicBetHandBettingSystem::BetPerHandClicked() {
  if (!WaitingForDeal()) return;
  MessengerMessage<M::HideAllHeldIndicators>::Broadcast(0.0f);
  MessengerMessage<M::DisableStopLight>::Broadcast(0.0f);
  if (BetPerHand < MaximumBetPerHand) {
    if (Manager::GetCash() >= Manager::GetTotalBet() + HandsBet) {
      Click();
      ++BetPerHand;
      SetBet();
      AnnounceBets();
    }
  } else {
    Click();
    BetPerHand = 1;
    SetBet();
    AnnounceBets();
  }
  FirstPress(true);
}

void BasicBetHandBettingSystem::BetMaxClicked() {
  if (!bInitialized || !WaitingForDeal()) return;
  // The current bet per hand, not the maximum, as the machine this copies does; the panel keeps the button
  // unusable unless every hand is covered at the full bet.
  if (Manager::GetCash() >= BetPerHand * Manager::GetHandsAvailable()) {
    Click();
    BetMax();
    OnAutoDeal(0);
    AnnounceBets();
  }
  FirstPress(false);
}

void BasicBetHandBettingSystem::UpdateLabels() {
  if (Engine::Text* label = SelectHandsLabel.Get()) label->text = std::to_string(HandsBet);
  if (Engine::Text* label = BetPerHandLabel.Get()) label->text = std::to_string(BetPerHand);
}

void BasicBetHandBettingSystem::SetBet() {
  PublicMessengerMessage<P::BonusBetChanges>::Broadcast(false);
  onBetMax.Raise(false);
  bBonusBetActive = false;
  UpdateLabels();
  for (size_t i = 0; i < Bets.size(); ++i) {
    if (static_cast<int>(i) < HandsBet) {
      Bets[i] = BetPerHand;
      BonusBets[i] = 0;
      if (BetPerHand > MaximumBetPerHand) {
        Bets[i] = MaximumBetPerHand;
        BonusBets[i] = BonusBetPerHand;
        PublicMessengerMessage<P::BonusBetChanges>::Broadcast(true);
        onBetMax.Raise(true);
        bBonusBetActive = true;
      }
      TellHand(static_cast<int>(i), BetPerHand);
    } else {
      Bets[i] = 0;
      BonusBets[i] = 0;
      TellHand(static_cast<int>(i), 0);
    }
  }
  MessengerMessage<M::TestBetButtons>::Broadcast(0.0f);
}

void BasicBetHandBettingSystem::BetMax() {
  BetPerHand = MaximumBetPerHand + BonusBetPerHand;
  HandsBet = NumberOfHandsAvailable;
  UpdateLabels();
  RoundServices::Get().PlayBetMaxSound();
  for (size_t i = 0; i < Bets.size(); ++i) {
    Bets[i] = BetPerHand;
    if (BetPerHand > MaximumBetPerHand) {
      Bets[i] = MaximumBetPerHand;
      BonusBets[i] = BonusBetPerHand;
      PublicMessengerMessage<P::BonusBetChanges>::Broadcast(true);
      onBetMax.Raise(true);
      bBonusBetActive = true;
    }
    TellHand(static_cast<int>(i), MaximumBetPerHand);
  }
}

}  // namespace Poker
