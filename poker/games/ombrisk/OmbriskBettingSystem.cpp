/*
 * Holds a base bet and a bonus bet per hand in two parallel vectors and moves them as the bet
 * buttons are pressed. A click handler checks the round state and the credits, calls the step
 * methods, which change the vectors and tell the hands, and then announces the bets. Hands are
 * filled from hand 0 upwards, so the last hand's bet shows how far the ladder has gone. betIndex
 * follows the steps only to choose the bet-up clip.
 */
#include "poker/games/ombrisk/OmbriskBettingSystem.h"

#include <algorithm>

#include "engine/core/InstanceSlot.h"
#include "engine/core/Log.h"
#include "foundation/Messenger.h"
#include "foundation/PublicMessenger.h"
#include "poker/core/dealing/DealingSystem.h"
#include "poker/core/round/GameStateManagerBehaviour.h"
#include "poker/core/round/RoundServices.h"
#include "poker/games/ombrisk/OmbriskAudioManager.h"
#include "poker/games/ombrisk/OmbriskDealingSystem.h"
#include "poker/games/ombrisk/OmbriskPlayScreenInterface.h"

namespace Poker::Ombrisk {

namespace {
using Common::Core::MessengerMessage;
using Common::Core::PublicMessengerMessage;
using M = Common::Core::MessengerMessageType;
using P = Common::Core::PublicMessengerMessageType;
using Manager = GameStateManagerBehaviour;

void BonusBetChanges(bool value) { PublicMessengerMessage<P::BonusBetChanges>::Broadcast(value); }
void HideWinnings() { MessengerMessage<M::HideWinnings>::Broadcast(0); }
void HideAllCards() {
  if (DealingSystem* dealer = DealingSystem::GetInstance()) dealer->HideAllCards();
}
void BetMaxSound() { RoundServices::Get().PlayBetMaxSound(); }
}  // namespace

OmbriskBettingSystem* OmbriskBettingSystem::GetInstance() {
  return dynamic_cast<OmbriskBettingSystem*>(BettingSystem::GetInstance());
}

void OmbriskBettingSystem::CreateInstance() { Engine::InstanceSlot<BettingSystem>::Set(this); }

// Both vectors are sized together because the loops below use an index taken from Bets on
// BonusBets without checking it.
void OmbriskBettingSystem::SetNumberOfHandsAvailable(int count) {
  NumberOfHandsAvailable = count;
  SizePerHand(Bets, BonusBets, count);
}

int OmbriskBettingSystem::GetCurrentBet(int hand) {
  if (Bets.empty()) return 0;
  // With a base of 5 and a bonus of 5 this is 10, or 5 while IgnoreBonusInPayTables is set;
  // GetCurrentBetIncludingBonus gives 10 either way.
  return IgnoreBonusInPayTables ? At(Bets, hand) : At(Bets, hand) + At(BonusBets, hand);
}

int OmbriskBettingSystem::GetCurrentBetIncludingBonus(int hand) { return At(Bets, hand) + At(BonusBets, hand); }

void OmbriskBettingSystem::SetInitialBet() {
  if (Bets.empty()) return;
  Bets[0] = 1;
  Tell(0, 1);
  betIndex = 0;
  AnnounceBets();
  // Marks the bet as begun, so the next press steps on from it instead of taking the first-press
  // branch of the click handlers.
  SetAnyBetButtonPressed(true);
}

int OmbriskBettingSystem::CountBetHands() const {
  return static_cast<int>(std::ranges::count_if(Bets, [](int bet) { return bet > 0; }));
}

void OmbriskBettingSystem::AnnounceHandsBet(float) { AnnounceHandsWithBets(Bets); }

void OmbriskBettingSystem::OnStart() { audioManager = OmbriskAudioManager::GetInstance(); }

void OmbriskBettingSystem::BetAllHandsButtonAnnounced(Engine::Button* button) {
  WireClick(betAllHandsButton, button, &OmbriskBettingSystem::BetAllHandsClicked);
}
void OmbriskBettingSystem::BetMaxButtonAnnounced(Engine::Button* button) {
  WireClick(betMaxButton, button, &OmbriskBettingSystem::BetMaxClicked);
}
void OmbriskBettingSystem::BetOneButtonAnnounced(Engine::Button* button) {
  WireClick(betOneButton, button, &OmbriskBettingSystem::BetOneClicked);
}

// ---- the steps

void OmbriskBettingSystem::SetBet(int hand, int bet) {
  Bets[static_cast<size_t>(hand)] = bet;
  Tell(hand, bet);
}

// Tells only the hands that had a bet. The -1 keeps BetUpSound silent until a step raises betIndex
// again. isCurrentlyBetMax is not touched here; BetOne and BetAllHands clear it after their own
// change.
void OmbriskBettingSystem::ZeroBet() {
  betIndex = -1;
  BonusBetChanges(false);
  for (size_t i = 0; i < Bets.size(); ++i) {
    if (Bets[i] > 0) SetBet(static_cast<int>(i), 0);
    if (BonusBets[i] > 0) BonusBets[i] = 0;
  }
  HideAllCards();
}

void OmbriskBettingSystem::BetOne() {
  if (Bets.empty()) return;
  if (LastBet() < MaximumBetPerHand) {
    // Taking the first of the lowest makes hands join in order: 1,0,0 becomes 1,1,0, then 1,1,1,
    // and with no zero left BetAllHands makes it 2,2,2. Each joining hand sets betIndex to 0 and
    // so repeats the first clip.
    const auto lowest = std::ranges::min_element(Bets);  // the first of the lowest
    if (*lowest == 0) {
      betIndex = 0;
      SetBet(static_cast<int>(lowest - Bets.begin()), 1);
    } else {
      BetAllHands();
    }
  } else {
    // With the last hand at the maximum the ladder starts over, leaving 1 on hand 0 alone.
    ZeroBet();
    betIndex = 0;
    SetBet(0, 1);
  }
  SetHasBetMax(false);
}

void OmbriskBettingSystem::BetAllHands() {
  if (Bets.empty()) return;
  // If the last hand has no bet, every hand is set to 1, so 1,1,0 evens out to 1,1,1. At the
  // maximum without the bonus no bet changes here; BetAllHandsClicked places the bonus through
  // BonusStep.
  if (LastBet() != MaximumBetPerHand) {
    const bool anyBet = LastBet() > 0;
    for (size_t i = 0; i < Bets.size(); ++i) {
      if (!anyBet)
        SetBet(static_cast<int>(i), 1);
      else if (Bets[i] < MaximumBetPerHand)
        SetBet(static_cast<int>(i), Bets[i] + 1);
    }
    // After ZeroBet this goes from -1 to 0, so the step that puts 1 on every hand plays the first
    // clip.
    ++betIndex;
  } else if (BonusBets[0] == BonusBetPerHand) {
    ZeroBet();
  }
  SetHasBetMax(false);
}

void OmbriskBettingSystem::BetMax() {
  for (size_t i = 0; i < Bets.size(); ++i) {
    Bets[i] = MaximumBetPerHand;
    if (BonusBetPerHand > 0) BonusBets[i] = BonusBetPerHand;
    Tell(static_cast<int>(i), MaximumBetPerHand);
  }
  SetHasBetMax(true);
  // Sent after BonusBets is filled, because the bonus guides work out their pay on hearing it and
  // that pay depends on the bonus of hand 0.
  BonusBetChanges(true);
}

// Expects the base bets to be at the maximum already: the hands are told that figure, but Bets is
// not written.
void OmbriskBettingSystem::BonusStep() {
  for (size_t i = 0; i < Bets.size(); ++i) {
    BonusBets[i] = BonusBetPerHand;
    Tell(static_cast<int>(i), MaximumBetPerHand);
  }
  SetHasBetMax(true);
  BetMaxSound();
  BonusBetChanges(true);
}

void OmbriskBettingSystem::BetUpSound() {
  if (audioManager != nullptr && betIndex >= 0) audioManager->BetUp(betIndex);
}

void OmbriskBettingSystem::SetHasBetMax(bool value) {
  // The play screen hears changes only, so setting the same state twice, as BetMaxClicked does
  // after BetMax, is harmless.
  if (value == isCurrentlyBetMax) return;
  isCurrentlyBetMax = value;
  if (OmbriskPlayScreenInterface* screen = OmbriskPlayScreenInterface::GetInstance()) screen->SetBonusActive(value);
}

// ---- the buttons

void OmbriskBettingSystem::BetOneClicked() {
  if (!WaitingForDeal() || Bets.empty()) return;
  MessengerMessage<M::DisableStopLight>::Broadcast(0.0f);
  HideWinnings();
  OmbriskDealingSystem::StopPaycatsFlashing();
  HideAllCards();
  if (AnyBetButtonPressed) {
    // A press with the bonus on wraps the ladder back to 1 on hand 0.
    if (LastBonus() != 0) {
      ZeroBet();
      BetOne();
      BetUpSound();
      Click();
    } else {
      Click();
      const int total = Manager::GetTotalBet();
      // With 3 hands and a maximum of 5 this is a total of 15: the base bets are full and only the
      // bonus is left to add.
      if (total == NumberOfHandsAvailable * MaximumBetPerHand) {
        BonusStep();
      } else {
        // A step costs 1 while hands are still joining and one credit per hand once all are in.
        // With 3 hands, a total of 2 needs 3 credits, but a total of 6 needs 9; with fewer, the
        // bets are cleared and BetOne starts again at 1.
        const int nextStep = total >= NumberOfHandsAvailable ? NumberOfHandsAvailable : 1;
        if (Manager::GetCash() < total + nextStep) ZeroBet();
        BetOne();
        BetUpSound();
      }
    }
    AnnounceBets();
    return;
  }
  Engine::Log::Warning("Any Bet Button Not pressed");
  MessengerMessage<M::HideAllHeldIndicators>::Broadcast(0.0f);
  Click();
  if (Manager::GetCash() < 1) {
    ZeroBet();
    HideWinnings();
  } else {
    HideWinnings();
    // Unlike the first press of Bet All Hands, this does not clear the bets beforehand: BetOne
    // goes on from the stored ones and wraps if the last hand is at the maximum.
    BetOne();
    BetUpSound();
  }
  AnnounceBets();
  SetAnyBetButtonPressed(true);
}

void OmbriskBettingSystem::BetAllHandsClicked() {
  if (!WaitingForDeal() || Bets.empty()) return;
  MessengerMessage<M::DisableStopLight>::Broadcast(0.0f);
  HideWinnings();
  HideAllCards();
  OmbriskDealingSystem::StopPaycatsFlashing();
  if (AnyBetButtonPressed) {
    if (LastBet() == MaximumBetPerHand) {
      // If BonusBetPerHand is 0 this also holds with no bonus placed, so the ladder goes from the
      // maximum straight back to 1.
      if (LastBonus() == BonusBetPerHand) {
        ZeroBet();
        BetAllHands();
        BetUpSound();
      } else {
        BonusStep();
      }
      Click();
    } else {
      // Three hands at 2 each need 9 credits for the next step. With fewer, the press ends here
      // without a click and the bets stay as they are.
      if (Manager::GetCash() < NumberOfHandsAvailable + Manager::GetTotalBet()) return;
      Click();
      BetAllHands();
      BetUpSound();
    }
    AnnounceBets();
    return;
  }
  MessengerMessage<M::HideAllHeldIndicators>::Broadcast(0.0f);
  Click();
  // The old bets are cleared first, so one credit per hand is enough; with less, the hands stay at
  // 0.
  ZeroBet();
  HideWinnings();
  if (Manager::GetCash() >= NumberOfHandsAvailable) {
    BetAllHands();
    BetUpSound();
  }
  AnnounceBets();
  SetAnyBetButtonPressed(true);
}

void OmbriskBettingSystem::BetMaxClicked() {
  if (!bInitialized || !WaitingForDeal() || Bets.empty()) return;
  HideWinnings();
  HideAllCards();
  // Short of what Bet Max places, the bonus included: a bet the credits can't pay for would neither deal nor show.
  const bool shortOfCredits = Manager::GetCash() < GetMaximumBetPerHand(true) * NumberOfHandsAvailable;
  if (!AnyBetButtonPressed) {
    Click();
    // A first press clears the old bets even when credits are short, whereas a later press that is
    // short leaves the current bets standing.
    ZeroBet();
    HideWinnings();
    if (!shortOfCredits) {
      BetMax();
      OnAutoDeal(0);
    }
    AnnounceBets();
    SetAnyBetButtonPressed(true);
  } else if (!shortOfCredits) {
    Click();
    BetMax();
    OnAutoDeal(0);
    AnnounceBets();
  }
  BetMaxSound();
  // Short of credits nothing was placed: the bonus display and the colour pays stay as the bets are.
  if (!shortOfCredits) SetHasBetMax(true);
}

}  // namespace Poker::Ombrisk
