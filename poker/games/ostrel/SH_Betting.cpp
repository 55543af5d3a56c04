#include "poker/games/ostrel/SH_Betting.h"

#include "backend/APIInterface.h"
#include "engine/core/Log.h"
#include "foundation/Messenger.h"
#include "foundation/PublicMessenger.h"
#include "poker/core/DealingSystem.h"
#include "poker/core/GameStateManagerBehaviour.h"
#include "poker/core/RoundServices.h"

namespace Poker::Ostrel {

namespace {
using Common::Core::MessengerMessage;
using Common::Core::PublicMessengerMessage;
using M = Common::Core::MessengerMessageType;
using P = Common::Core::PublicMessengerMessageType;
using Manager = GameStateManagerBehaviour;

bool InWaitingForDeal() { return Manager::GetState() == GameStateType::WaitingForDeal; }
void UpdatePreviews() { MessengerMessage<M::UpdateBetPreviews>::Broadcast(0.0f); }
}  // namespace

// ---- the bet model -----------------------------------------------------------------------------------------------

int SH_SplitBetBettingSystem::BetOf(int hand) const {
  return hand >= 0 && hand < static_cast<int>(Bets.size()) ? Bets[static_cast<size_t>(hand)] : 0;
}

int SH_SplitBetBettingSystem::BonusOf(int hand) const {
  return hand >= 0 && hand < static_cast<int>(BonusBets.size()) ? BonusBets[static_cast<size_t>(hand)] : 0;
}

void SH_SplitBetBettingSystem::Store(int hand, int bet, int bonus) {
  if (hand < 0 || hand >= static_cast<int>(Bets.size())) return;
  Bets[static_cast<size_t>(hand)] = bet;
  if (static_cast<size_t>(hand) < BonusBets.size()) BonusBets[static_cast<size_t>(hand)] = bonus;
  // The hand model's counters follow hand 0, so its queries, labels and Bet Max see the same stake.
  if (hand == 0) BetPerHand = bet + bonus;
  if (DealingSystem* dealer = DealingSystem::GetInstance()) dealer->SetHandBet(hand, bet + bonus);
}

void SH_SplitBetBettingSystem::BetOneButtonAnnounced(Engine::Button* button) {
  if (button != nullptr) button->onClick.AddListener([this] { BetOneClicked(); });
}

void SH_SplitBetBettingSystem::BetMax() {
  BasicBetHandBettingSystem::BetMax();
  MessengerMessage<M::UpdateBetNumbers>::Broadcast(true);
}

void SH_SplitBetBettingSystem::PlayAudioBasedOnBet() { RoundServices::Get().PlayButtonClick(); }

void SH_SplitBetBettingSystem::ZeroBet() {
  for (size_t i = 0; i < Bets.size(); ++i) Store(static_cast<int>(i), 0, 0);
  bBonusBetActive = false;
  PublicMessengerMessage<P::BonusBetChanges>::Broadcast(false);
  if (DealingSystem* dealer = DealingSystem::GetInstance()) dealer->HideAllCards();
}

void SH_SplitBetBettingSystem::BetOneClicked() {
  if (InWaitingForDeal()) {
    MessengerMessage<M::DisableStopLight>::Broadcast(0.0f);
    const int credits = Manager::GetCash();
    if (!AnyBetButtonPressed) {
      MessengerMessage<M::HideAllHeldIndicators>::Broadcast(0.0f);
      if (credits < 1) {
        PlayAudioBasedOnBet();
        ZeroBet();
        MessengerMessage<M::HideWinnings>::Broadcast(0);
      } else {
        ZeroBet();
        MessengerMessage<M::HideWinnings>::Broadcast(0);
        BetOne();
        PlayAudioBasedOnBet();
      }
      UpdatePreviews();
      SetAnyBetButtonPressed(true);
    } else if (BonusOf(LastHand()) == 0) {
      const int last = BetOf(LastHand());
      const int total = GetTotalBet();
      if (last < MaximumBetPerHand) {
        if (credits >= total + 1) {
          BetOne();
          PlayAudioBasedOnBet();
          UpdatePreviews();
        }
      } else if (BonusBetPerHand > 0 && BonusBetCanBeAppliedSeparately) {
        if (credits >= total + BonusBetPerHand) {
          BetOne();
          PlayAudioBasedOnBet();
          UpdatePreviews();
        }
      } else if (credits >= total + BonusBetPerHand * NumberOfHandsAvailable) {
        // Past the maximum the cycle starts again at one coin; it never deals by itself.
        ZeroBet();
        Store(0, 1, 0);
        UpdatePreviews();
        SetAnyBetButtonPressed(true);
        PlayAudioBasedOnBet();
        UpdatePreviews();
      }
    }
  }
  MessengerMessage<M::UpdateBetNumbers>::Broadcast(true);
}

void SH_SplitBetBettingSystem::BetOne() {
  if (BetOf(LastHand()) < MaximumBetPerHand) {
    int lowest = 0;
    for (int i = 1; i < static_cast<int>(Bets.size()); ++i) {
      if (BetOf(i) < BetOf(lowest)) lowest = i;
    }
    if (BetOf(lowest) < MaximumBetPerHand) {
      Store(lowest, BetOf(lowest) + 1, BonusOf(lowest));
      if (BetOf(lowest) == MaximumBetPerHand) MessengerMessage<M::EnableStopLight>::Broadcast(true);
    }
    return;
  }
  if (BonusBetCanBeAppliedSeparately) {
    Engine::Log::Info("Separate Bonus Bets");
    for (int i = 0; i < static_cast<int>(Bets.size()); ++i) {
      if (BonusOf(i) != 0) continue;
      Store(i, BetOf(i), BonusBetPerHand);
      return;
    }
    return;
  }
  for (int i = 0; i < static_cast<int>(Bets.size()); ++i) {
    PublicMessengerMessage<P::BonusBetChanges>::Broadcast(true);
    Store(i, BetOf(i), BonusBetPerHand);
  }
}

// ---- the panel ---------------------------------------------------------------------------------------------------

void SH_SplitBettingSystemInterfaceBehaviour::ConnectBetButtons() {
  Engine::Log::Info("Connect Bet Buttons");
  BettingSystem* bets = BettingSystem::GetInstance();
  if (bets == nullptr || bets->GetBetSystemType() != BetSystemType::SplitBet) return;
  if (betOneButton) bets->BetOneButtonAnnounced(betOneButton.Get());
  if (betMaxButton) bets->BetMaxButtonAnnounced(betMaxButton.Get());
}

bool SH_SplitBettingSystemInterfaceBehaviour::TestBetButtons() {
  if (!InWaitingForDeal()) return false;
  bool creditsZero = false;
  BettingSystem* bets = BettingSystem::GetInstance();
  if (bets != nullptr && bets->GetBetSystemType() == BetSystemType::SplitBet) {
    const int credits = Manager::GetCash();
    if (credits < 1) {
      Engine::Log::Info("Cannot bet 1");
      SetUsable(betOneButton.Get(), false);
      creditsZero = true;
    } else {
      SetUsable(betOneButton.Get(), true);
    }
    const int fullBet = bets->GetNumberOfHandsAvailable() * bets->GetMaximumBetPerHand(true);
    SetUsable(betMaxButton.Get(), credits >= fullBet);
  }
  return ReportDealButton(creditsZero);
}

void SH_SplitBettingSystemInterfaceBehaviour::DisableAllControls() { DeactivateAllBetButtons(0); }

void SH_SplitBettingSystemInterfaceBehaviour::StoreAllControls() {
  if (betOneButton) BetOneButtonState = betOneButton->interactable;
  if (betMaxButton) BetMaxButtonState = betMaxButton->interactable;
}

void SH_SplitBettingSystemInterfaceBehaviour::RestoreAllControls() {
  if (betOneButton) betOneButton->interactable = BetOneButtonState;
  if (betMaxButton) betMaxButton->interactable = BetMaxButtonState;
}

void SH_SplitBettingSystemInterfaceBehaviour::ActivateAllBetButtons(float) {
  // Bets wait until the backend has answered the posted round.
  if (Common::Core::API::APIInterface::AwaitingScoreResponse()) return;
  SetUsable(betOneButton.Get(), true);
  SetUsable(betMaxButton.Get(), true);
}

void SH_SplitBettingSystemInterfaceBehaviour::DeactivateAllBetButtons(float) {
  SetUsable(betOneButton.Get(), false);
  SetUsable(betMaxButton.Get(), false);
}

}  // namespace Poker::Ostrel
