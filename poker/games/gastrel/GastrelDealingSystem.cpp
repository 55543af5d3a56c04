/*
 * Steps the deal and the draw one card at a time, using accumulated frame time against the time
 * per card. NextHand and NextCard say where the step stands; a NextCard of 5 means the hand has
 * all its cards and is due for evaluation. In a peek round the two canProceed flags hold these
 * steps back, and GastrelGameStateController closes and opens them as cards fly and land.
 */
#include "poker/games/gastrel/GastrelDealingSystem.h"

#include "engine/core/Time.h"
#include "foundation/Messenger.h"
#include "foundation/PublicMessenger.h"
#include "poker/core/bets/BettingSystem.h"
#include "poker/core/round/GameStateManagerBehaviour.h"
#include "poker/games/gastrel/GastrelAudioManager.h"
#include "poker/games/gastrel/GastrelGameStateController.h"
#include "poker/games/gastrel/GastrelHand.h"

namespace Poker::Gastrel {

namespace {
using Common::Core::MessengerMessage;
using Common::Core::PublicMessengerMessage;
using M = Common::Core::MessengerMessageType;
using P = Common::Core::PublicMessengerMessageType;
using Manager = GameStateManagerBehaviour;

constexpr float kHeldSlotStep = 0.1f;  // a held slot passes at once: its wait is set just past the time per card
}  // namespace

GastrelDealingSystem* GastrelDealingSystem::Instance() { return dynamic_cast<GastrelDealingSystem*>(GetInstance()); }

void GastrelDealingSystem::OnStart() { bettingSystem = BettingSystem::GetInstance(); }

bool GastrelDealingSystem::IsPeekRound() const {
  // Before OnStart has stored the bet model, it is looked up directly.
  BettingSystem* bets = bettingSystem ? bettingSystem.Get() : BettingSystem::GetInstance();
  return bets != nullptr && bets->IsBonusBetActive();
}

// Every Gastrel hand is given the card, since each hand draws its own replacement; hands of
// another class are skipped.
void GastrelDealingSystem::SetPeekCard(const Card& card) {
  for (const Engine::Ref<Hand>& hand : Hands) {
    if (auto* gastrel = dynamic_cast<GastrelHand*>(hand.Get())) gastrel->nextPeekCard = card;
  }
}

void GastrelDealingSystem::ClearPeekCards() {
  for (const Engine::Ref<Hand>& hand : Hands) {
    if (auto* gastrel = dynamic_cast<GastrelHand*>(hand.Get())) gastrel->nextPeekCard.reset();
  }
}

// ---- the deal --------------------------------------------------------------------------------------------------

void GastrelDealingSystem::UpdateDeal() {
  if (bFinishingInstantly) return;
  AccumulatedTime += Engine::Time::deltaTime();
  TimePerCard = Manager::GetTimePerCard(false);
  // The comparison is strict, so with a time per card of 0 any frame with a positive delta takes a
  // step.
  if (!(AccumulatedTime > TimePerCard)) return;
  if (NextCard <= 4) {
    MessengerMessage<M::PreDealCard>::Broadcast(DealCardRequest(NextHand, NextCard));
    ++NextCard;
  } else if (NextHand < GetHandsToDealTo()) {
    // Hand 0's cards are still in the air: the evaluation waits for the last landing.
    if (!canProceedToEvaluate) return;
    ListenForDealEvaluation(false, true);
    BeforeDealtHandEvaluated(NextHand);
    MessengerMessage<M::EvaluateDealtHands>::Broadcast(NextHand);
  } else {
    AfterDealtHandEvaluated();
  }
  AccumulatedTime = 0;
  if (TimePerCard == 0 && NextHand < GetHandsToDealTo() && canProceedToEvaluate) FinishDealingInstantly();
}

// ---- the draw --------------------------------------------------------------------------------------------------

void GastrelDealingSystem::UpdateDraw() {
  AccumulatedTime += Engine::Time::deltaTime();
  // A slot that is not drawn needs no waiting: at 0.2 seconds per card the time is set to 0.3,
  // which passes the test below in this same update.
  if (!ShouldDraw(NextHand, NextCard)) AccumulatedTime = TimePerCard + kHeldSlotStep;
  TimePerCard = Manager::GetTimePerCard(false);
  if (!(AccumulatedTime > TimePerCard)) return;
  const int drawHands = DrawHands();
  if (NextCard < 5) {
    // Hand 0 of a peek round draws up to its peek slot, then waits for the peek card to land.
    const bool waits = NextHand == 0 && IsPeekRound() && GastrelGameStateController::peekIndex < NextCard &&
                       !canProceedToNextHand;
    if (waits) return;
    OnDrawCard(DealCardRequest(NextHand, NextCard));
    ++NextCard;
  } else {
    // This second test is needed when the peek slot is 4: no later slot exists for the wait above
    // to stop, so the hand would be evaluated with its card still in flight.
    if (!canProceedToNextHand) return;
    MessengerMessage<M::EvaluateDealtHands>::Broadcast(NextHand);
    // The hand advances only after the evaluation message, which must carry the number of the
    // finished hand.
    ++NextHand;
    if (NextHand < drawHands) {
      NextCard = 0;
      PublicMessengerMessage<P::HandWillBeEvaluated>::Broadcast(NextHand);
    } else {
      PublicMessengerMessage<P::FinalCardDrawn>::Broadcast(true);
      SetStateCollectWinnings();
    }
  }
  AccumulatedTime = 0;
  if (NextHand < drawHands) {
    MessengerMessage<M::AnnounceNextDrawnCard>::Broadcast(DealCardRequest(NextHand, NextCard));
    if (TimePerCard == 0 && canProceedToNextHand) FinishDrawingInstantly();
  }
}

// ---- sounds ----------------------------------------------------------------------------------------------------

void GastrelDealingSystem::PlayWinSound(int hand, HandResultType result) {
  // With three hands bet, hands 0 and 1 make a sound here and hand 2 does not.
  if (hand >= GetHandsBet() - 1) return;
  if (bCountUpWinSounds && result != HandResultType::Nothing) {
    GastrelAudioManager::PlayWinSoundFromResult(result);
  } else {
    GastrelAudioManager::PlayLooseSound();
  }
}

}  // namespace Poker::Gastrel
