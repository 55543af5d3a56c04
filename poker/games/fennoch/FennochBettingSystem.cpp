#include "poker/games/fennoch/FennochBettingSystem.h"

#include <algorithm>

#include "backend/APIInterface.h"
#include "engine/core/InstanceSlot.h"
#include "engine/core/Log.h"
#include "foundation/Messenger.h"
#include "foundation/PublicMessenger.h"
#include "poker/core/dealing/DealingSystem.h"
#include "poker/core/round/BusWiring.h"
#include "poker/core/round/GameStateManagerBehaviour.h"
#include "poker/games/fennoch/FennochBonusManager.h"

namespace Poker::Fennoch {

namespace {
using Common::Core::MessengerMessage;
using Common::Core::PublicMessengerMessage;
using M = Common::Core::MessengerMessageType;
using P = Common::Core::PublicMessengerMessageType;
using Manager = GameStateManagerBehaviour;

void BonusBetChanges(bool on) { PublicMessengerMessage<P::BonusBetChanges>::Broadcast(on); }
void HideWinnings() { MessengerMessage<M::HideWinnings>::Broadcast(0); }
void HideGameOver() { MessengerMessage<M::HideGameOver>::Broadcast(true); }
void HideAllCards() {
  if (DealingSystem* dealer = DealingSystem::GetInstance()) dealer->HideAllCards();
}
// The opening of Bet One's and Bet All Hands' presses.
void OpenCounterPress() {
  MessengerMessage<M::DisableStopLight>::Broadcast(0.0f);
  HideWinnings();
  HideAllCards();
}
}  // namespace

// ---- the model --------------------------------------------------------------------------------------------------

void FennochBettingSystem::CreateInstance() { Engine::InstanceSlot<BettingSystem>::Set(this); }

void FennochBettingSystem::SetNumberOfHandsAvailable(int iNum) {
  NumberOfHandsAvailable = iNum;
  SizePerHand(Bets, BonusBets, iNum);
}

int FennochBettingSystem::GetCurrentBet(int iHand) { return PayBet(Bets, BonusBets, iHand); }

int FennochBettingSystem::GetCurrentBetIncludingBonus(int iHand) { return At(Bets, iHand) + At(BonusBets, iHand); }

int FennochBettingSystem::CountBetHands() const {
  return static_cast<int>(std::count_if(Bets.begin(), Bets.end(), [](int bet) { return bet > 0; }));
}

void FennochBettingSystem::SetInitialBet() {
  if (!Bets.empty()) Place(0, 1);
  AnnounceBets();
  SetAnyBetButtonPressed(true);
}

void FennochBettingSystem::AnnounceHandsBet(float) { AnnounceHandsWithBets(Bets); }

void FennochBettingSystem::BetAllHandsButtonAnnounced(Engine::Button* button) {
  WireClick(betAllHandsButton, button, &FennochBettingSystem::BetAllHandsClicked);
}
void FennochBettingSystem::BetOneButtonAnnounced(Engine::Button* button) {
  WireClick(betOneButton, button, &FennochBettingSystem::BetOneClicked);
}
void FennochBettingSystem::BetMaxButtonAnnounced(Engine::Button* button) {
  WireClick(betMaxButton, button, &FennochBettingSystem::BetMaxClicked);
}

void FennochBettingSystem::OnAutoDeal(float) { MessengerMessage<M::Deal>::Broadcast(0.0f); }

void FennochBettingSystem::OnEnable() {
  BettingSystem::OnEnable();
  Listen(true);
}

void FennochBettingSystem::OnDisable() {
  Listen(false);
  BettingSystem::OnDisable();
}

void FennochBettingSystem::Listen(bool add) {
  Wire<M::ResetAnyBetButtonPressed>(add, {this, [this](const float& f) { ResetAnyBetButtonPressed(f); }});
  Wire<M::ForceAnyBetButtonPressed>(add, {this, [this](const float& f) { ForceAnyBetButtonPressed(f); }});
}

void FennochBettingSystem::Place(int hand, int bet) {
  Bets[static_cast<size_t>(hand)] = bet;
  Tell(hand, bet);
}

void FennochBettingSystem::ZeroBet() {
  BonusBetChanges(false);
  for (size_t hand = 0; hand < Bets.size(); ++hand) {
    Place(static_cast<int>(hand), 0);
    BonusBets[hand] = 0;
  }
  HideAllCards();
}

void FennochBettingSystem::BetOne() {
  if (Bets.empty()) return;
  if (!LastAtMaximum()) {
    const auto lowest = std::min_element(Bets.begin(), Bets.end());
    if (*lowest > 0) {
      BetAllHands();  // every hand bets already: all go up together (and BetAllHands disarms)
      return;
    }
    Place(static_cast<int>(lowest - Bets.begin()), 1);
  } else {
    ZeroBet();
    Place(0, 1);
  }
  SetHasBetMax(false);
}

void FennochBettingSystem::BetAllHands() {
  if (Bets.empty()) return;
  if (LastAtMaximum()) {
    if (!BonusBets.empty() && BonusBets[0] == BonusBetPerHand) ZeroBet();
  } else if (Bets.back() == 0) {
    for (size_t hand = 0; hand < Bets.size(); ++hand) Place(static_cast<int>(hand), 1);
  } else {
    for (size_t hand = 0; hand < Bets.size(); ++hand) {
      if (Bets[hand] < MaximumBetPerHand) Place(static_cast<int>(hand), Bets[hand] + 1);
    }
  }
  SetHasBetMax(false);
}

void FennochBettingSystem::BetMax() {
  BonusBetChanges(true);
  for (size_t hand = 0; hand < Bets.size(); ++hand) {
    Bets[hand] = MaximumBetPerHand;
    if (BonusBetPerHand > 0) BonusBets[hand] = BonusBetPerHand;
    Tell(static_cast<int>(hand), MaximumBetPerHand);
  }
  SetHasBetMax(true);
}

void FennochBettingSystem::AddBonusBets() {
  BonusBetChanges(true);
  for (size_t hand = 0; hand < Bets.size(); ++hand) {
    BonusBets[hand] = BonusBetPerHand;
    Tell(static_cast<int>(hand), MaximumBetPerHand);
  }
  SetHasBetMax(true);
}

void FennochBettingSystem::SetHasBetMax(bool hasBetMax) {
  if (hasBetMax == isCurrentlyBetMax) return;
  isCurrentlyBetMax = hasBetMax;
  if (!bonusManager) bonusManager = FennochBonusManager::GetInstance();
  if (FennochBonusManager* manager = bonusManager.Get()) manager->SetBetMax(hasBetMax);
  if (hasBetMax) MessengerMessage<M::EnableStopLight>::Broadcast(true);
}

// ---- the buttons ------------------------------------------------------------------------------------------------

void FennochBettingSystem::BetOneClicked() {
  if (WaitingForDeal()) {
    OpenCounterPress();
    const int credits = Manager::GetCash();
    if (AnyBetButtonPressed) {
      if (LastBonus() > 0) {
        ZeroBet();
        BetOne();
      } else {
        Click();
        const int total = Manager::GetTotalBet();
        if (total == NumberOfHandsAvailable * MaximumBetPerHand) {
          if (!onBetMax.Empty()) onBetMax.Raise(true);
          AddBonusBets();
        } else {
          const int step = total >= NumberOfHandsAvailable ? NumberOfHandsAvailable : 1;
          if (credits < total + step) ZeroBet();
          BetOne();
        }
      }
      AnnounceBets();
    } else {
      Engine::Log::Warning("Any Bet Button Not pressed");
      MessengerMessage<M::HideAllHeldIndicators>::Broadcast(0.0f);
      Click();
      if (credits < 1) {
        ZeroBet();
        HideWinnings();
      } else {
        // The previous round's bets stay and are raised.
        HideWinnings();
        BetOne();
      }
      AnnounceBets();
      SetAnyBetButtonPressed(true);
    }
  }
  HideGameOver();
}

void FennochBettingSystem::BetAllHandsClicked() {
  if (WaitingForDeal()) {
    OpenCounterPress();
    const int credits = Manager::GetCash();
    const int maximumHands = Manager::GetHandsAvailable();
    if (AnyBetButtonPressed) {
      if (LastAtMaximum()) {
        if (LastBonus() == BonusBetPerHand) {
          ZeroBet();
          BetAllHands();
        } else {
          AddBonusBets();
        }
        Click();
        AnnounceBets();
        return;
      }
      if (credits >= maximumHands + Manager::GetTotalBet()) {
        Click();
        BetAllHands();
        AnnounceBets();
      }
    } else {
      MessengerMessage<M::HideAllHeldIndicators>::Broadcast(0.0f);
      Click();
      ZeroBet();
      HideWinnings();
      if (credits >= maximumHands) BetAllHands();
      AnnounceBets();
      SetAnyBetButtonPressed(true);
    }
  }
  HideGameOver();
}

void FennochBettingSystem::BetMaxClicked() {
  if (bInitialized && WaitingForDeal()) {
    HideWinnings();
    HideAllCards();
    const bool shortOfCredits = Manager::GetCash() < MaximumBetPerHand * Manager::GetHandsAvailable();
    const bool first = !AnyBetButtonPressed;
    if (first) {
      Click();
      ZeroBet();
      HideWinnings();
    }
    if (!shortOfCredits) {
      if (!first) Click();
      BetMax();
      OnAutoDeal(0);
    }
    AnnounceBets();
    if (first) SetAnyBetButtonPressed(true);
    // A short press arms nothing: the banks are armed only by the full bet that BetMax placed, and a first press
    // that cleared the bet leaves them disarmed.
    if (shortOfCredits && first) SetHasBetMax(false);
  }
  HideGameOver();
}

// ---- the panel --------------------------------------------------------------------------------------------------

bool FennochBettingSystemInterface::TestBetButtons() {
  if (Manager::GetState() != GameStateType::WaitingForDeal) return false;
  auto* bets = dynamic_cast<FennochBettingSystem*>(BettingSystem::GetInstance());
  const int credits = Manager::GetCash();
  const int hands = Manager::GetHandsAvailable();
  const int full = bets != nullptr ? bets->MaximumBetPerHand + bets->BonusBetPerHand : 0;
  SetUsable(betAllHandsButton.Get(), credits >= hands);
  SetUsable(betMaxButton.Get(), credits >= hands * full);
  MessengerMessage<M::CreditsAreZero>::Broadcast(false);
  if (credits <= 0) {
    MessengerMessage<M::SetDealButtonDisabled>::Broadcast(0.0f);
    return false;
  }
  if (credits < Manager::GetTotalBet() && bets != nullptr) {
    bets->ZeroBet();
    bets->BetOne();
    MessengerMessage<M::UpdateBetPreviews>::Broadcast(0.0f);
  }
  MessengerMessage<M::SetDealButtonEnabled>::Broadcast(0.0f);
  return true;
}

void FennochBettingSystemInterface::ActivateAllBetButtons(float ignored) {
  // A posted round keeps the bet buttons off until the server has answered.
  if (Common::Core::API::APIInterface::AwaitingScoreResponse()) return;
  NoSplitBettingSystemInterfaceBehaviour::ActivateAllBetButtons(ignored);
}

void FennochBettingSystemInterface::DisableAllControls() {
  SetUsable(betAllHandsButton.Get(), false);
  SetUsable(betMaxButton.Get(), false);
}

void FennochBettingSystemInterface::StoreAllControls() {
  BetAllButtonState = Usable(betAllHandsButton.Get());
  BetMaxButtonState = Usable(betMaxButton.Get());
}

void FennochBettingSystemInterface::RestoreAllControls() {
  SetUsable(betAllHandsButton.Get(), BetAllButtonState);
  SetUsable(betMaxButton.Get(), BetMaxButtonState);
}

}  // namespace Poker::Fennoch
