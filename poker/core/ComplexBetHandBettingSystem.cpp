/*
 * Keeps the bet as HandsBet and BetPerHand and writes it out per hand into Bets and BonusBets,
 * from which costs and totals are read. A click handler checks the state and the cash, changes the
 * pair, and lets SetBet or BetMax rewrite the lists and tell the dealing system. The two lists
 * must stay the same length, since one index is checked against Bets and used for both.
 */
#include "poker/core/ComplexBetHandBettingSystem.h"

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
  // Without a dealing system the bet is kept only in this model.
  if (DealingSystem* dealer = DealingSystem::GetInstance()) dealer->SetHandBet(hand, bet);
}

void Click() { RoundServices::Get().PlayButtonClick(); }
void AnnounceBets() { MessengerMessage<M::UpdateBetPreviews>::Broadcast(0.0f); }
}  // namespace

// Registered under the base type, the slot that BettingSystem::GetInstance reads.
void ComplexBetHandBettingSystem::CreateInstance() { Engine::InstanceSlot<BettingSystem>::Set(this); }

void ComplexBetHandBettingSystem::SetNumberOfHandsAvailable(int count) {
  NumberOfHandsAvailable = count;
  // A negative count gives empty lists. The slots start at 0 although the pair starts at 1 by 1,
  // so hands cost nothing until SetBet has run.
  Bets.assign(static_cast<size_t>(std::max(count, 0)), 0);
  BonusBets.assign(Bets.size(), 0);
  BetPerHand = 1;
  HandsBet = 1;
}

int ComplexBetHandBettingSystem::GetCurrentBet(int hand) {
  if (hand < 0 || hand >= static_cast<int>(Bets.size())) return 0;
  const size_t i = static_cast<size_t>(hand);
  // For a hand at 5 plus a bonus of 5, this gives 5 with the flag set and 10 without it.
  return IgnoreBonusInPayTables ? Bets[i] : Bets[i] + BonusBets[i];
}

int ComplexBetHandBettingSystem::GetCurrentBetIncludingBonus(int hand) {
  if (hand < 0 || hand >= static_cast<int>(Bets.size())) return 0;
  return Bets[static_cast<size_t>(hand)] + BonusBets[static_cast<size_t>(hand)];
}

void ComplexBetHandBettingSystem::AnnounceHandsBet(float) {
  int hands = 1;  // hand 0 always counts
  // Counts the hands that carry a bet in the list instead of using HandsBet; empty lists still
  // give 1.
  for (size_t i = 1; i < Bets.size(); ++i) hands += Bets[i] > 0 ? 1 : 0;
  Manager::SetHandsBet(hands);
}

void ComplexBetHandBettingSystem::CollectAllBets() {
  BettingSystem::CollectAllBets();
  // The same test as in GetTotalBet, so that the amount collected matches the total reported.
  // Change both together.
  if (TakesFixedBonus()) Manager::CollectBet(FixedBonusBet);
}

int ComplexBetHandBettingSystem::GetTotalBet() {
  // Ten hands at 5 plus 5 with a fixed bonus of 20 make 100 + 20 = 120.
  return BettingSystem::GetTotalBet() + (TakesFixedBonus() ? FixedBonusBet : 0);
}

void ComplexBetHandBettingSystem::SelectHandsButtonAnnounced(Engine::Button* button) {
  // The reference is kept because SetBet locks and unlocks this button.
  SelectHandsButton = button;
  if (button != nullptr) button->onClick.AddListener([this] { SelectHandsClicked(); });
}

void ComplexBetHandBettingSystem::BetPerHandButtonAnnounced(Engine::Button* button) {
  BetPerHandButton = button;
  if (button != nullptr) button->onClick.AddListener([this] { BetPerHandClicked(); });
}

void ComplexBetHandBettingSystem::BetMaxButtonAnnounced(Engine::Button* button) {
  BetMaxButton = button;
  if (button != nullptr) button->onClick.AddListener([this] { BetMaxClicked(); });
}

void ComplexBetHandBettingSystem::FirstPress() {
  // Once the flag is set, later presses leave the table as it is.
  if (AnyBetButtonPressed) return;
  MessengerMessage<M::HideWinnings>::Broadcast(0);
  if (DealingSystem* dealer = DealingSystem::GetInstance()) dealer->HideAllCards();
  SetAnyBetButtonPressed(true);
}

void ComplexBetHandBettingSystem::SelectHandsClicked() {
  if (!WaitingForDeal()) return;
  MessengerMessage<M::DisableStopLight>::Broadcast(0.0f);
  MessengerMessage<M::HideAllHeldIndicators>::Broadcast(0.0f);
  if (HandsBet < Manager::GetHandsAvailable()) {
    // One more hand costs BetPerHand: with 3 hands at 2 credits the total is 6, and the press
    // needs 8 in cash.
    if (Manager::GetCash() >= Manager::GetTotalBet() + BetPerHand) {
      Click();
      ++HandsBet;
      SetBet();
      AnnounceBets();
    }
  } else {
    // Going back to one hand at the same bet per hand cannot cost more, so the cash is not tested.
    Click();
    HandsBet = 1;
    SetBet();
    AnnounceBets();
  }
  FirstPress();
}

void ComplexBetHandBettingSystem::BetPerHandClicked() {
  if (!WaitingForDeal()) return;
  MessengerMessage<M::HideAllHeldIndicators>::Broadcast(0.0f);
  MessengerMessage<M::DisableStopLight>::Broadcast(0.0f);
  const int maximumHands = Manager::GetHandsAvailable();
  const int cash = Manager::GetCash();
  const int total = Manager::GetTotalBet();
  // Tested before the other cases, so the top bet wraps whatever its size: at 10 with a maximum of
  // 5 and a bonus of 5, at 5 without a bonus.
  if (BetPerHand >= MaximumBetPerHand + BonusBetPerHand) {
    Click();
    BetPerHand = 1;
    SetBet();
    AnnounceBets();
  } else if (BetPerHand == 1) {
    if (HandsBet < maximumHands) {
      // The first raise spreads one credit over all hands.
      if (cash >= maximumHands) {
        Click();
        // The new bet replaces the old one, so the cash is compared with the whole price: going
        // from 3 to 10 hands at one credit needs 10, not 7.
        HandsBet = maximumHands;
        BetPerHand = 1;
        SetBet();
        AnnounceBets();
      }
    } else if (cash >= total + HandsBet) {
      // Each bet hand rises by one credit: 10 hands at 1 make a total of 10, and the step to 2
      // needs 20.
      Click();
      ++BetPerHand;
      SetBet();
      AnnounceBets();
    }
    // Setting the flag here makes the FirstPress at the end return at once, which is what keeps
    // the cards from being hidden.
    if (!AnyBetButtonPressed) {
      // The cards of the last round stay on the table here.
      MessengerMessage<M::HideWinnings>::Broadcast(0);
      SetAnyBetButtonPressed(true);
    }
  } else if (BetPerHand < MaximumBetPerHand) {
    if (cash >= total + HandsBet) {
      Click();
      ++BetPerHand;
      SetBet();
      AnnounceBets();
    }
  } else if (cash >= total + HandsBet * BonusBetPerHand) {
    Click();
    // Skips the amounts between: with a maximum of 5 and a bonus of 5, the bet goes from 5 to 10,
    // and ten hands need 50 credits more.
    BetPerHand = MaximumBetPerHand + BonusBetPerHand;
    SetBet();
    AnnounceBets();
  }
  FirstPress();
}

void ComplexBetHandBettingSystem::BetMaxClicked() {
  if (!bInitialized || !WaitingForDeal()) return;
  // The full price is tested whatever is bet now: ten hands at 5 plus 5 need 100.
  if (Manager::GetCash() >= Manager::GetHandsAvailable() * (MaximumBetPerHand + BonusBetPerHand)) {
    Click();
    BetMax();
    OnAutoDeal(0);
    AnnounceBets();
  }
  FirstPress();
}

void ComplexBetHandBettingSystem::UpdateLabels() {
  if (Engine::Text* label = SelectHandsLabel.Get()) label->text = std::to_string(HandsBet);
  if (Engine::Text* label = BetPerHandLabel.Get()) label->text = std::to_string(BetPerHand);
}

void ComplexBetHandBettingSystem::SetBet() {
  // The bonus is switched off first; the loop switches it on again only for a bet above the
  // maximum.
  PublicMessengerMessage<P::BonusBetChanges>::Broadcast(false);
  bBonusBetActive = false;
  UpdateLabels();
  if (Engine::Button* selectHands = SelectHandsButton.Get()) {
    // With all hands bet the button is locked from 2 credits a hand upwards; at 1 credit it stays
    // usable and wraps to one hand.
    selectHands->interactable = !(HandsBet == Manager::GetHandsAvailable() && BetPerHand > 1);
  }
  for (size_t i = 0; i < Bets.size(); ++i) {
    if (static_cast<int>(i) < HandsBet) {
      Bets[i] = BetPerHand;
      BonusBets[i] = 0;
      if (BetPerHand > MaximumBetPerHand) {
        // A BetPerHand of 10 with a maximum of 5 and a bonus of 5 is stored as 5 and 5, while the
        // dealing system is told the undivided 10.
        Bets[i] = MaximumBetPerHand;
        BonusBets[i] = BonusBetPerHand;
        PublicMessengerMessage<P::BonusBetChanges>::Broadcast(true);
        bBonusBetActive = true;
      }
      TellHand(static_cast<int>(i), BetPerHand);
    } else {
      // Clearing the hands beyond HandsBet keeps bets from an earlier, wider spread out of the
      // total.
      Bets[i] = 0;
      BonusBets[i] = 0;
      TellHand(static_cast<int>(i), 0);
    }
  }
  MessengerMessage<M::TestBetButtons>::Broadcast(0.0f);
}

void ComplexBetHandBettingSystem::BetMax() {
  RoundServices::Get().PlayBetMaxSound();
  BetPerHand = MaximumBetPerHand + BonusBetPerHand;
  HandsBet = NumberOfHandsAvailable;
  UpdateLabels();
  for (size_t i = 0; i < Bets.size(); ++i) {
    Bets[i] = BetPerHand;
    if (BetPerHand > MaximumBetPerHand) {
      Bets[i] = MaximumBetPerHand;
      BonusBets[i] = BonusBetPerHand;
      PublicMessengerMessage<P::BonusBetChanges>::Broadcast(true);
      bBonusBetActive = true;
    }
    TellHand(static_cast<int>(i), BetPerHand);
  }
  // Raised after the loop, when all the hands have their new bets.
  onBetChanged.Raise();
}

}  // namespace Poker
