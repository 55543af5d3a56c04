/*
 * Turns presses of the three bet buttons into coins and bonus bets on the hands. A clicked method
 * checks the round's state and the credits, then calls a raising method, which changes the bets
 * and normally ends in AfterRaise for the sound, the nag and the change event; the click then
 * refreshes the bet numbers. The raising methods do not look at the credits themselves, so a new
 * caller has to check first. Reaching the full bet through these buttons, or clearing it, also
 * switches the bonus manager and the play screen.
 */
#include "poker/games/crandish/CrandishSplitBettingSystem.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "foundation/Messenger.h"
#include "foundation/PublicMessenger.h"
#include "poker/core/dealing/DealingSystem.h"
#include "poker/core/round/GameStateManagerBehaviour.h"
#include "poker/games/crandish/CrandishAudioManager.h"
#include "poker/games/crandish/CrandishBonusManager.h"
#include "poker/games/crandish/CrandishPlayScreenInterfaceBehaviour.h"

namespace Poker::Crandish {

namespace {

using Common::Core::MessengerMessage;
using Common::Core::PublicMessengerMessage;
using M = Common::Core::MessengerMessageType;
using P = Common::Core::PublicMessengerMessageType;
using Manager = GameStateManagerBehaviour;

void BonusBetChanges(bool on) { PublicMessengerMessage<P::BonusBetChanges>::Broadcast(on); }

}  // namespace

// Gives null when the running betting system is of another type, because the cast then fails.
CrandishSplitBettingSystem* CrandishSplitBettingSystem::Current() {
  return dynamic_cast<CrandishSplitBettingSystem*>(GetInstance());
}

// The screen is looked up again as long as the reference is empty, so one that appears after
// OnStart is still found. The result can be null, and callers test it.
CrandishPlayScreenInterfaceBehaviour* CrandishSplitBettingSystem::Screen() {
  if (!playScreenInterface) playScreenInterface = CrandishPlayScreenInterfaceBehaviour::GetCrandishInstance();
  return playScreenInterface.Get();
}

CrandishAudioManager* CrandishSplitBettingSystem::Audio() {
  if (!audioManager) audioManager = CrandishAudioManager::Current();
  return audioManager.Get();
}

void CrandishSplitBettingSystem::OnStart() {
  SplitBetBettingSystem::OnStart();
  playScreenInterface = CrandishPlayScreenInterfaceBehaviour::GetCrandishInstance();
  audioManager = CrandishAudioManager::Current();
}

// The credits are compared with the whole new total, not with the raise alone: at 2-2-2 a raise of
// 3 needs 6 + 3 = 9 credits.
bool CrandishSplitBettingSystem::CreditsCover(int raise) { return Manager::GetCash() >= GetTotalBet() + raise; }

bool CrandishSplitBettingSystem::IsBonusRound() const {
  // Only the last hand is read. The buttons fill the hands in order, so 5 + 5 = 10 on the last one
  // stands for the full bet on the others too.
  return !Bets.empty() && BetAt(LastHand()) + BonusAt(LastHand()) == MaximumBetPerHand + BonusBetPerHand;
}

// Outside the bonus round one hand is counted, at a deal bet of 1, however many coins are placed.
int CrandishSplitBettingSystem::GetDealHandsBet() { return IsBonusRound() ? static_cast<int>(Bets.size()) : 1; }

int CrandishSplitBettingSystem::GetCurrentDealBet(int hand) { return IsBonusRound() ? GetCurrentBetWithoutBonus(hand) : 1; }

void CrandishSplitBettingSystem::SetInitialBet() {
  SplitBetBettingSystem::SetInitialBet();
  // The opening bet counts as raise 0. ZeroBet goes back to -1 instead, so that the next BetOne
  // brings the index to 0 again.
  betIndex = 0;
  DeactivateBonusRound();
}

// ---- the bonus round -------------------------------------------------------------------------------------------

void CrandishSplitBettingSystem::ActivateBonusRound(bool) {
  MessengerMessage<M::EnableStopLight>::Broadcast(true);
  if (CrandishAudioManager* audio = Audio()) audio->PlayBetMaxSound();
  if (CrandishPlayScreenInterfaceBehaviour* screen = Screen()) {
    screen->isBetMax = true;
    screen->SwitchOffBetNag();
  }
  if (CrandishBonusManager* manager = CrandishBonusManager::GetInstance()) manager->ActivateBonusRound(true);
}

void CrandishSplitBettingSystem::DeactivateBonusRound() {
  if (CrandishPlayScreenInterfaceBehaviour* screen = Screen()) screen->SetBetMax(false);
  if (CrandishBonusManager* manager = CrandishBonusManager::GetInstance()) manager->ActivateBonusRound(false);
}

void CrandishSplitBettingSystem::OnAutoDeal(float) {
  // The bonus round is switched on before the deal message goes out, so that its listeners already
  // find it active.
  ActivateBonusRound();
  MessengerMessage<M::Deal>::Broadcast(0.0f);
}

void CrandishSplitBettingSystem::ZeroBet() {
  SplitBetBettingSystem::ZeroBet();
  betIndex = -1;
  DeactivateBonusRound();
}

void CrandishSplitBettingSystem::ResetBets() {
  Engine::Log::Info("Reset bets");
  // Clearing comes first: it ends the bonus round, and BetOne then starts again from nothing and
  // places 1-0-0.
  ZeroBet();
  BetOne();
  Click();
  AnnounceBets();
}

void CrandishSplitBettingSystem::PlayBetSounds() {
  if (CrandishAudioManager* audio = Audio()) audio->PlayBetSound();
}

void CrandishSplitBettingSystem::PlayBetNag() {
  if (CrandishPlayScreenInterfaceBehaviour* screen = Screen()) screen->PlayBetNagLoop();
}

// ---- the raising steps -----------------------------------------------------------------------------------------

void CrandishSplitBettingSystem::AfterRaise() {
  PlayBetSounds();
  // The nag starts once the second hand has coins and hand 0 has no bonus bet: 1-1-0 and 3-3-3
  // start it, 1-0-0 and 5+5 do not.
  if (BetAt(1) > 0 && BonusAt(0) == 0) PlayBetNag();
  onBetChanged.Raise();
}

void CrandishSplitBettingSystem::BetOne() {
  if (Bets.empty()) return;
  const int last = LastHand();
  // BetOneClicked and ResetBets get here only while the last hand is empty, so for them this first
  // branch is the one that runs.
  if (!LastAtMaximum()) {
    const int hand = RaiseLowestHand();
    // A negative hand means that no hand was raised, and the index then stays.
    if (hand >= 0) ++betIndex;
    // Without bonus bets the last hand's top coin completes the bet, so the automatic deal is
    // asked for here.
    if (hand == last && BetAt(hand) == MaximumBetPerHand && BonusBetPerHand == 0) AutomaticallyDeal();
  } else if (BonusBetCanBeAppliedSeparately) {
    const int hand = GiveNextBonus(true);
    if (hand >= 0) {
      if (hand == last) AutomaticallyDeal();
      onBetChanged.Raise();
      // This return skips AfterRaise, so the change event is raised just above and this step plays
      // neither the bet sound nor the nag.
      return;
    }
  } else {
    for (int hand = 0; hand <= last; ++hand) {
      GiveBonus(hand, true);
      BonusBetChanges(true);
    }
    AutomaticallyDeal();
  }
  AfterRaise();
}

void CrandishSplitBettingSystem::BetAllHands() {
  if (Bets.empty()) return;
  if (LastAtMaximum()) {
    // The zero test matters when there are no bonus bets: 0 == 0 would otherwise count as a full
    // bonus and reset the bets.
    if (BonusAt(LastHand()) == BonusBetPerHand && BonusBetPerHand > 0) {
      ResetBets();
    } else {
      for (int hand = 0; hand <= LastHand(); ++hand) GiveBonus(hand, true);
      BonusBetChanges(true);
      // The bonus round is switched on here without a deal message, unlike in BetMaxClicked, which
      // goes through OnAutoDeal.
      ActivateBonusRound();
    }
  } else if (Bets.size() > 1 && std::any_of(Bets.begin() + 1, Bets.end(), [this](int bet) { return bet < Bets[0]; })) {
    // Uneven bets are first levelled to hand 0: 1-1-0 becomes 1-1-1, and only the next press gives
    // 2-2-2.
    for (size_t i = 1; i < Bets.size(); ++i) {
      Bets[i] = Bets[0];
      Tell(static_cast<int>(i), 1);
    }
  } else {
    for (size_t i = 0; i < Bets.size(); ++i) {
      Bets[i] = std::min(Bets[i] + 1, MaximumBetPerHand);
      Tell(static_cast<int>(i), Bets[i]);
    }
  }
  AfterRaise();
}

// ---- the buttons -----------------------------------------------------------------------------------------------

void CrandishSplitBettingSystem::BetOneClicked() {
  if (WaitingForDeal()) {
    MessengerMessage<M::DisableStopLight>::Broadcast(0.0f);
    if (!AnyBetButtonPressed) {
      HideAllHeldIndicators();
      const int credits = Manager::GetCash();
      // The round's first press drops the bet left from the last round. With no credits the bet
      // then stays at zero.
      ZeroBet();
      HideWinnings();
      if (credits > 0) BetOne();
      AnnounceBets();
      SetAnyBetButtonPressed(true);
    } else if (LastCarriesBonus()) {
      ResetBets();
    } else if (LastAtMaximum()) {
      // At 5-5-5 the bonus bets add 5 * 3 = 15 to a total of 15, so 30 credits are needed.
      if (CreditsCover(BonusBetPerHand * NumberOfHandsAvailable)) {
        BetAllHands();
        AnnounceBets();
      }
    } else if (BetAt(LastHand()) > 0) {
      // Every hand rises by one: the whole raise is counted.
      if (CreditsCover(NumberOfHandsAvailable)) {
        BetAllHands();
        AnnounceBets();
      }
    } else if (CreditsCover(CountBetHands())) {
      BetOne();
      AnnounceBets();
    }
  }
  UpdateBetNumbers();
}

void CrandishSplitBettingSystem::BetAllHandsClicked() {
  if (WaitingForDeal()) {
    MessengerMessage<M::DisableStopLight>::Broadcast(0.0f);
    if (!AnyBetButtonPressed) {
      HideAllHeldIndicators();
      const int credits = Manager::GetCash();
      ZeroBet();
      HideWinnings();
      if (credits >= NumberOfHandsAvailable) BetAllHands();
      AnnounceBets();
      SetAnyBetButtonPressed(true);
    } else {
      const int needed = LastAtMaximum() ? CountBetHands() * BonusBetPerHand
                                         : NumberOfHandsAvailable;
      // Back to 1-0-0 from the bonus round costs nothing.
      if (LastCarriesBonus() || CreditsCover(needed)) {
        BetAllHands();
        AnnounceBets();
      }
    }
  }
  UpdateBetNumbers();
}

void CrandishSplitBettingSystem::BetMaxClicked() {
  if (!bInitialized) return;
  if (WaitingForDeal()) {
    // The bonus bets are part of Bet Max's bet: it is placed only when the credits pay all of it.
    const bool enough = Manager::GetCash() >= (MaximumBetPerHand + BonusBetPerHand) * NumberOfHandsAvailable;
    if (!AnyBetButtonPressed) {
      ZeroBet();
      HideWinnings();
      // On the round's first press the old bet is already cleared, so too few credits leave a bet
      // of zero. On a later press the bet already placed is left as it is.
      if (!enough) {
        AnnounceBets();
        SetAnyBetButtonPressed(true);
        UpdateBetNumbers();
        return;
      }
    } else if (!enough) {
      UpdateBetNumbers();
      return;
    }
    // The bets have to be in place before OnAutoDeal, because that call sends the deal message.
    BetMax();
    OnAutoDeal(0);
    AnnounceBets();
  }
  UpdateBetNumbers();
}

}  // namespace Poker::Crandish
