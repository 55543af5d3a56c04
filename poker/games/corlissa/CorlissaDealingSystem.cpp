/*
 * Runs a round from the deal to the collect, with pauses that leave time for the win sounds. The
 * two waiting flags feed HoldsDraw: one is set briefly after a winning drawn hand, the other from
 * the request to collect until the next deal begins. The sound methods also choose waitTime, so
 * they must run before SetStateCollectWinnings reads it. An unbeatable deal skips that wait and
 * goes straight to the base's collect.
 */
#include "poker/games/corlissa/CorlissaDealingSystem.h"

#include "poker/core/bets/BettingSystem.h"
#include "poker/core/round/GameStateManagerBehaviour.h"
#include "poker/core/round/RoundServices.h"
#include "poker/games/corlissa/CorlissaAudioManagerBehaviour.h"
#include "poker/games/corlissa/CorlissaBonus.h"
#include "poker/games/corlissa/CorlissaDisplays.h"
#include "poker/games/corlissa/CorlissaInitialSplitBetBettingSystem.h"

namespace Poker::Corlissa {

namespace {
using Manager = GameStateManagerBehaviour;

// Both the round-ending test and the choice of deal sound come through here, so they cannot
// disagree.
bool Unbeatable(HandResultType result) {
  CorlissaBonusBehaviour* bonus = CorlissaBonusBehaviour::Instance();
  return bonus != nullptr ? bonus->HandIsUnbeatable(result) : IsRoyalFlush(result);
}
}  // namespace

bool CorlissaHand::EndsRoundOnDeal(HandResultType result) const { return Unbeatable(result); }

// BaseShowFinalEvaluation makes the same call with the same flags, so the prospective amount and
// the shown one agree.
int CorlissaHand::ProspectiveWin(HandResultType result) const {
  BettingSystem* bets = BettingSystem::GetInstance();
  const int bet = bets != nullptr ? bets->GetCurrentBet(HandIndex) : 0;
  return Manager::CollectWinnings(result, bet, HandIndex, true, false);
}

void CorlissaHand::PlayAllHeldWinSound(HandResultType result) {
  if (DealingSystem* dealer = DealingSystem::GetInstance()) dealer->PlayDealWinSound(0, result);
}

void CorlissaDealingSystem::BeginDealing() {
  DealingSystem::BeginDealing();
  // No other method here clears waitingToCollectWinnings. Left set, it would hold the next draw
  // and make RoyalFlushDealt return at once.
  handIsUnbeatable = false;
  waitingToCollectWinnings = false;
  waitingForSoundToFinish = false;
  waitTime = kCollectAfterWin;
}

float CorlissaDealingSystem::GetTimePerCard() { return Manager::GetTimePerCard(false); }

void CorlissaDealingSystem::FinishDealing() {
  // A dealt unbeatable hand is paid on every hand already: nothing to copy, no Draw.
  if (GetRoyalFlushesDealt()) return;
  DealingSystem::FinishDealing();
}

bool CorlissaDealingSystem::HoldsDraw() {
  return waitingToCollectWinnings || waitingForSoundToFinish || DealingSystem::HoldsDraw();
}

void CorlissaDealingSystem::AfterHandDrawn(int hand) {
  Hand* drawn = GetHand(hand);
  if (drawn == nullptr || drawn->GetWinnings() <= 0) return;
  waitingForSoundToFinish = true;
  StartRoutine(Delay(kWinPauseSeconds, [this] { waitingForSoundToFinish = false; }));
}

void CorlissaDealingSystem::SetStateCollectWinnings() {
  if (handIsUnbeatable) {
    DealingSystem::SetStateCollectWinnings();
    return;
  }
  waitingToCollectWinnings = true;
  StartRoutine(Delay(waitTime, [this] { DealingSystem::SetStateCollectWinnings(); }));
}

// Both parameters are taken by value because the coroutine outlives the call: they are kept in its
// frame across the wait, when the caller's lambda is already gone.
Engine::Routine CorlissaDealingSystem::Delay(float time, std::function<void()> methodCallback) {
  co_await Engine::Seconds(time);
  if (methodCallback) methodCallback();
}

void CorlissaDealingSystem::RoyalFlushDealt(HandResultType result) {
  // A late call is dropped once the delayed collect is pending. The flag is set after the base has
  // run, so whatever the base calls meanwhile still sees it false.
  if (waitingToCollectWinnings) return;
  DealingSystem::RoyalFlushDealt(result);
  handIsUnbeatable = true;
}

void CorlissaDealingSystem::PlayWinSound(int hand, HandResultType result) {
  // Reset on each win sound, so the long wait of an earlier deal-win clip does not carry over.
  waitTime = kCollectAfterWin;
  const int bet = BettingSystem::GetInstance() != nullptr ? BettingSystem::GetInstance()->GetCurrentBet(0) : 0;
  if (!RoundServices::Get().UseEvalWinSounds()) {
    DealingSystem::PlayWinSound(hand, result);
    return;
  }
  if (result == HandResultType::Nothing || hand >= GetHandsBet()) return;
  auto* bets = CorlissaInitialSplitBetBettingSystem::GetInstance();
  const int minStaged = bets != nullptr ? bets->minCorlissaBet : 6;
  Paytable* paytable = Manager::GetActivePaytable();
  const int pay =
      paytable != nullptr ? paytable->CalculateWinnings(result, bet, Paytable::PaytableType::Standard, false) : 0;
  auto* guides = CorlissaHandGuidesInterfaceBehaviour::GetInstance();
  const int guide = guides != nullptr ? guides->GetGuideIndexForResult(result) : 0;
  // With a minimum of 6, a bet of 6 paying 300 gets the special clip and one paying 240 the
  // guide's clip; a bet of 5 paying 300 also gets the guide's clip, since the amount alone is not
  // enough.
  if (bet >= minStaged && pay >= 250) {
    CorlissaAudioManagerBehaviour::PlayWinSpecialClip();
  } else if (bet >= minStaged || pay > 0) {
    CorlissaAudioManagerBehaviour::PlayEvalWinSound(guide);
  }
}

void CorlissaDealingSystem::PlayDealWinSound(int hand, HandResultType result) {
  Hand* dealt = GetHand(hand);
  // A beatable dealt win is announced like a drawn one; only a hand that is over on the deal gets the deal-win clip.
  if (Manager::GetState() == GameStateType::Dealing && dealt != nullptr && !dealt->AreAllCardsHeld() &&
      !Unbeatable(result)) {
    PlayWinSound(hand, result);
    return;
  }
  CorlissaAudioManagerBehaviour::PlayDealWinSound();
  waitTime = kCollectAfterDealWin;
}

void CorlissaDealingSystem::TotalWinnings(float ignored) {
  if (handIsUnbeatable && GetGameWinnings(true) > 0) CorlissaAudioManagerBehaviour::PlayWinSpecialClip();
  DealingSystem::TotalWinnings(ignored);
}

}  // namespace Poker::Corlissa
