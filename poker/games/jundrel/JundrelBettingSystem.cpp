/*
 * Turns the three bet buttons into changes of the per-hand bets and ties a completed bet to the
 * bonus. A click handler checks that the round waits for a deal, tests the credits, changes the
 * bets, then plays the step sound and announces the result. AnyBetButtonPressed separates the
 * first press of a round, which starts from a cleared bet, from later ones that build on it.
 * ActivateBonusRound and DeactivateBonusRound keep BonusActive, the play screen and the listener's
 * eligibility in step, so bonus changes should go through them.
 */
#include "poker/games/jundrel/JundrelBettingSystem.h"

#include <algorithm>

#include "backend/APIInterface.h"
#include "engine/core/InstanceSlot.h"
#include "engine/core/Log.h"
#include "foundation/Messenger.h"
#include "foundation/PublicMessenger.h"
#include "poker/core/round/GameStateManagerBehaviour.h"
#include "poker/games/jundrel/JundrelAudioManager.h"
#include "poker/games/jundrel/JundrelBonusListener.h"
#include "poker/games/jundrel/JundrelDealingSystem.h"
#include "poker/games/jundrel/JundrelPlayScreen.h"

namespace Poker::Jundrel {

namespace {

using Common::Core::MessengerMessage;
using Common::Core::PublicMessengerMessage;
using M = Common::Core::MessengerMessageType;
using P = Common::Core::PublicMessengerMessageType;
using Manager = GameStateManagerBehaviour;

void BonusBetChanges(bool value) { PublicMessengerMessage<P::BonusBetChanges>::Broadcast(value); }
void DisableStopLight() { MessengerMessage<M::DisableStopLight>::Broadcast(0.0f); }

}  // namespace

// Null when the running betting system is of another type, so callers must test the result.
JundrelSplitBettingSystem* JundrelSplitBettingSystem::Instance() {
  return dynamic_cast<JundrelSplitBettingSystem*>(BettingSystem::GetInstance());
}

// Looks the dealer up again as long as the reference is empty; the result can still be null.
JundrelDealingSystem* JundrelSplitBettingSystem::GetJundrelDealingSystem() {
  if (!dealingSystem) dealingSystem = JundrelDealingSystem::GetInstance();
  return dealingSystem.Get();
}

// Bonus hands can outnumber the base hands. With 3 base hands and 9 bonus hands, a question about
// hand 7 has no bet of its own and is answered from hand 0. Outside the bonus draw the index
// passes through unchanged.
int JundrelSplitBettingSystem::Answering(int hand) {
  JundrelDealingSystem* dealer = GetJundrelDealingSystem();
  return dealer != nullptr && dealer->IsCurrentlyDrawingToBonusHands() ? 0 : hand;
}

int JundrelSplitBettingSystem::GetCurrentBet(int hand) { return SplitBetBettingSystem::GetCurrentBet(Answering(hand)); }

int JundrelSplitBettingSystem::GetCurrentBetIncludingBonus(int hand) {
  return SplitBetBettingSystem::GetCurrentBetIncludingBonus(Answering(hand));
}

int JundrelSplitBettingSystem::GetCurrentBetWithoutBonus(int hand) {
  return SplitBetBettingSystem::GetCurrentBetWithoutBonus(Answering(hand));
}

int JundrelSplitBettingSystem::GetDealHandsBet() {
  if (Bets.empty()) return 1;
  return GetCurrentBetIncludingBonus(LastHand()) == GetMaximumBetPerHand(true) ? NumberOfHandsAvailable : 1;
}

// Asks isBonusActive, which is set once an award is given, not mere eligibility. A complete bet
// without an award still answers 1.
int JundrelSplitBettingSystem::GetCurrentDealBet(int hand) {
  JundrelBonusListener* listener = JundrelBonusListener::GetInstance();
  return listener != nullptr && listener->isBonusActive ? GetCurrentBetWithoutBonus(hand) : 1;
}

void JundrelSplitBettingSystem::OnStart() {
  BonusActive = false;
  SplitBetBettingSystem::OnStart();
  playScreenInterface = JundrelPlayScreen::GetInstance();
  dealingSystem = JundrelDealingSystem::GetInstance();
  audioManager = JundrelAudioManager::GetInstance();
}

void JundrelSplitBettingSystem::SetInitialBet() {
  SplitBetBettingSystem::SetInitialBet();
  betIndex = 0;
  DeactivateBonusRound();
}

void JundrelSplitBettingSystem::ActivateBonusRound(bool) {
  BonusActive = true;
  JundrelAudioManager::PlayBetMax();
  MessengerMessage<M::EnableStopLight>::Broadcast(true);
  if (JundrelPlayScreen* screen = playScreenInterface.Get()) screen->SetBetMax(true);
  if (JundrelBonusListener* listener = JundrelBonusListener::GetInstance()) listener->SetBonusActive(true);
}

// EndBonusRound also takes down an award still standing from the last round, so clearing the bet
// removes its bonus hands as well as the eligibility.
void JundrelSplitBettingSystem::DeactivateBonusRound() {
  BonusActive = false;
  if (JundrelPlayScreen* screen = playScreenInterface.Get()) screen->SetBetMax(false);
  if (JundrelBonusListener* listener = JundrelBonusListener::GetInstance()) {
    listener->SetBonusActive(false);
    listener->EndBonusRound();
  }
}

// Eligibility has to be set before the Deal message, because DecideAward gives nothing when it
// finds the flag unset.
void JundrelSplitBettingSystem::OnAutoDeal(float) {
  ActivateBonusRound(true);
  MessengerMessage<M::Deal>::Broadcast(0.0f);
}

void JundrelSplitBettingSystem::ZeroBet() {
  SplitBetBettingSystem::ZeroBet();
  // One below the first step, so that the next increase of betIndex gives 0.
  betIndex = -1;
  DeactivateBonusRound();
}

void JundrelSplitBettingSystem::ResetBets(bool allHands) {
  Engine::Log::Info("Reset bets");
  ZeroBet();
  if (allHands) {
    BetAllHands();
  } else {
    BetOne();
  }
  PlayBetSound();
  AnnounceBets();
}

void JundrelSplitBettingSystem::BetOne() {
  // Sums the bets and bonus bets of all hands. Comparing the sum before and after shows whether
  // the base class really placed something: 3 to 4 moves betIndex on, 3 to 3 leaves it and its
  // sound where they were.
  const auto staked = [this] {
    int sum = 0;
    for (size_t i = 0; i < Bets.size(); ++i) sum += Bets[i] + BonusAt(static_cast<int>(i));
    return sum;
  };
  const int before = staked();
  SplitBetBettingSystem::BetOne();
  if (staked() > before) ++betIndex;
}

// Tests no credits itself; the click handlers check the cost before they call it.
void JundrelSplitBettingSystem::BetAllHands() {
  if (Bets.empty()) return;
  if (LastAtMaximum()) {
    // The test for a bonus bet above 0 matters: without it a game with no bonus bet would compare
    // 0 with 0 and start again instead of going on.
    if (BonusBetPerHand > 0 && BonusAt(LastHand()) == BonusBetPerHand) {
      ResetBets(true);
      return;
    }
    for (int hand = 0; hand <= LastHand(); ++hand) GiveBonus(hand, true);
    BonusBetChanges(true);
    ActivateBonusRound(true);
    onBetChanged.Raise();
    return;
  }
  // True when hand 0 has one coin and another hand has none, as Bet One leaves it part way. Then
  // the others are set to 1 and hand 0 stays: {1, 1, 0} becomes {1, 1, 1}. Otherwise each hand
  // below the maximum gains one, so {0, 0, 0} becomes {1, 1, 1} and {2, 2, 2} becomes {3, 3, 3}.
  const bool onlyHandZero = Bets[0] == 1 && std::any_of(Bets.begin() + 1, Bets.end(), [](int bet) { return bet == 0; });
  for (size_t i = 0; i < Bets.size(); ++i) {
    if (onlyHandZero ? i > 0 : Bets[i] < MaximumBetPerHand) {
      Bets[i] = onlyHandZero ? 1 : Bets[i] + 1;
      Tell(static_cast<int>(i), Bets[i]);
    }
  }
  // One step per press, however many hands were raised.
  ++betIndex;
  if (IsFull()) {
    BonusBetChanges(true);
    AutomaticallyDeal();
  }
  onBetChanged.Raise();
}

void JundrelSplitBettingSystem::PlaySoundForBet(int) { PlayBetSound(); }

void JundrelSplitBettingSystem::PlayBetSound() {
  if (JundrelAudioManager* audio = JundrelAudioManager::GetInstance()) audio->BetUp(betIndex);
}

void JundrelSplitBettingSystem::BetOneClicked() {
  if (WaitingForDeal() && !Bets.empty()) {
    DisableStopLight();
    if (!AnyBetButtonPressed) {
      const int credits = StartFreshBet();
      if (credits >= 1) {
        BetOne();
        PlayBetSound();
      }
      AnnounceBets();
      SetAnyBetButtonPressed(true);
    } else if (BonusAt(LastHand()) > 0) {
      ResetBets(false);
    } else {
      // The last hand tells the stage, as the hands fill in order. With 3 hands, {1, 1, 0} has
      // last 0 and goes on filling, {1, 1, 1} raises every hand, and at the maximum the bonus is
      // added.
      const int last = BetAt(LastHand());
      const int hands = NumberOfHandsAvailable;
      bool raised = false;
      if (last >= MaximumBetPerHand) {
        if ((raised = CoversTotalBetPlus(BonusBetPerHand * hands))) BetAllHands();
      } else if (last == 0) {
        if ((raised = CoversTotalBetPlus(CountBetHands()))) BetOne();
      } else if ((raised = CoversTotalBetPlus(hands))) {
        // Every hand goes up by one: the credits must pay a coin on each.
        BetAllHands();
      }
      // Stays false when the credits fall short, so a refused press makes no sound and announces
      // nothing.
      if (raised) {
        PlayBetSound();
        AnnounceBets();
      }
    }
  }
  UpdateBetNumbers();
}

void JundrelSplitBettingSystem::BetAllHandsClicked() {
  if (WaitingForDeal() && !Bets.empty()) {
    DisableStopLight();
    const int hands = NumberOfHandsAvailable;
    if (!AnyBetButtonPressed) {
      HideAllHeldIndicators();
      // Read before ZeroBet, so the test below uses the cash as it stood at the press.
      const int credits = Manager::GetCash();
      ZeroBet();
      HideWinnings();
      if (credits >= hands) {
        BetAllHands();
        PlayBetSound();
      }
      AnnounceBets();
      SetAnyBetButtonPressed(true);
    } else {
      const int withoutBet = hands - CountBetHands();
      // At the maximum the press buys the bonus for each hand with a bet: 3 hands and a bonus bet
      // of 2 cost 2 x (3 - 0) = 6. Below it the test asks for one coin per hand, here 3.
      const int cost = LastAtMaximum() ? BonusBetPerHand * (hands - withoutBet) : hands;
      if (CoversTotalBetPlus(cost)) {
        BetAllHands();
        PlayBetSound();
        AnnounceBets();
      }
    }
  }
  UpdateBetNumbers();
}

void JundrelSplitBettingSystem::BetMaxClicked() {
  if (!bInitialized || !WaitingForDeal()) return;
  const bool enough = Manager::GetCash() >= MaximumBetPerHand * NumberOfHandsAvailable;
  if (!AnyBetButtonPressed) {
    ZeroBet();
    HideWinnings();
    // Too little cash on the first press leaves the bet at zero but still counts as a press. On a
    // later press the current bet is kept untouched.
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
  // The bets must be in place before OnAutoDeal, which marks the bonus eligible and sends the
  // deal.
  BetMax();
  OnAutoDeal(0);
  AnnounceBets();
  UpdateBetNumbers();
}

// ---- the panel -------------------------------------------------------------------------------------------------

JundrelBettingSystemInterface* JundrelBettingSystemInterface::GetInstance() {
  return Engine::InstanceSlot<JundrelBettingSystemInterface>::Get();
}

void JundrelBettingSystemInterface::Awake() { Engine::InstanceSlot<JundrelBettingSystemInterface>::Set(this); }

void JundrelBettingSystemInterface::OnDestroy() { Engine::InstanceSlot<JundrelBettingSystemInterface>::Release(this); }

void JundrelBettingSystemInterface::ActivateAllBetButtons(float ignored) {
  // The request is dropped, not remembered: after the answer arrives another call is needed to
  // bring the buttons back.
  if (Common::Core::API::APIInterface::AwaitingScoreResponse()) return;
  SplitBettingSystemInterfaceBehaviour::ActivateAllBetButtons(ignored);
}

}  // namespace Poker::Jundrel
