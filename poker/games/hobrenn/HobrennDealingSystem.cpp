/*
 * Paces the deal and the draw card by card and holds the draw while a rack hit is shown.
 * UpdateDraw takes slots 0 to 4 of a hand, has the hand evaluated, then moves on through
 * DrawNextHand until the hands run out. The rack manager sets pauseDrawing during the evaluation
 * and the display clears it when its sparkle ends; outside turbo speed sentEvaluate keeps the
 * waiting hand from being evaluated again.
 */
#include "poker/games/hobrenn/HobrennDealingSystem.h"

#include "engine/core/Time.h"
#include "foundation/Messenger.h"
#include "foundation/PublicMessenger.h"
#include "poker/core/dealing/DealCardRequest.h"
#include "poker/core/round/GameStateManagerBehaviour.h"
#include "poker/games/hobrenn/HobrennAudioManager.h"

namespace Poker::Hobrenn {

namespace {
using Common::Core::MessengerMessage;
using Common::Core::PublicMessengerMessage;
using M = Common::Core::MessengerMessageType;
using P = Common::Core::PublicMessengerMessageType;
using Manager = GameStateManagerBehaviour;
constexpr float kHeldSlotStep = 0.1f;
}  // namespace

void HobrennDealingSystem::BeginDrawing() {
  // A hit counted at turbo speed on the last hand has no sparkle to clear its pause: a new draw starts unpaused.
  pauseDrawing = false;
  sentEvaluate = false;
  DealingSystem::BeginDrawing();
}

void HobrennDealingSystem::UpdateDeal() {
  if (bFinishingInstantly) return;
  float timePerCard = Manager::GetTimePerCard(false);
  if (Manager::IsTurboSpeed()) {
    const Manager* manager = Manager::GetInstance();
    // Turbo speed takes the third setting as its pace, in place of the value from GetTimePerCard.
    timePerCard = manager != nullptr ? manager->TimePerCardSettings[2] : Manager::kDefaultTimePerCardSettings[2];
  }
  StepDeal(timePerCard);
}

void HobrennDealingSystem::UpdateDraw() {
  const bool turbo = Manager::IsTurboSpeed();
  if (pauseDrawing && !turbo) return;
  AccumulatedTime += Engine::Time::deltaTime();
  // A slot that needs no card passes in this same frame: at a steady 0.3 s per card the clock is
  // set to 0.4, which is past the limit tested below.
  if (!ShouldDraw(NextHand, NextCard)) AccumulatedTime = TimePerCard + kHeldSlotStep;
  TimePerCard = Manager::GetTimePerCard(false);
  if (!(AccumulatedTime > TimePerCard)) return;
  if (NextCard <= 4) {
    OnDrawCard(DealCardRequest(NextHand, NextCard));
    ++NextCard;
  } else if (turbo) {
    MessengerMessage<M::EvaluateDealtHands>::Broadcast(NextHand);
    DrawNextHand();
  } else {
    // The evaluation is synchronous: a hit on the rack has set the pause before this test.
    if (!sentEvaluate) {
      sentEvaluate = true;
      MessengerMessage<M::EvaluateDealtHands>::Broadcast(NextHand);
    }
    // After a hit the hand stays here with NextCard at 5; once the pause ends, the next pass
    // through this branch skips the broadcast and moves on.
    if (!pauseDrawing) {
      sentEvaluate = false;
      DrawNextHand();
    }
  }
  AccumulatedTime = 0;
  const int drawHands = Manager::GetInstance() != nullptr ? Manager::GetInstance()->GetHandsToDrawTo() : 0;
  if (NextHand < drawHands) {
    MessengerMessage<M::AnnounceNextDrawnCard>::Broadcast(DealCardRequest(NextHand, NextCard));
    if (TimePerCard == 0) FinishDrawingInstantly();
  }
}

void HobrennDealingSystem::DrawNextHand() {
  ++NextHand;
  const int drawHands = Manager::GetInstance() != nullptr ? Manager::GetInstance()->GetHandsToDrawTo() : 0;
  if (NextHand < drawHands) {
    NextCard = 0;
    PublicMessengerMessage<P::HandWillBeEvaluated>::Broadcast(NextHand);
  } else {
    PublicMessengerMessage<P::FinalCardDrawn>::Broadcast(true);
    SetStateCollectWinnings();
  }
}

// With 10 hands bet, hands 0 to 8 get a sound and hand 9 does not.
void HobrennDealingSystem::PlayWinSound(int hand, HandResultType result) {
  if (hand >= GetHandsBet() - 1) return;  // the last bet hand is silent
  if (bCountUpWinSounds && result != HandResultType::Nothing) {
    HobrennAudioManager::PlayWinSoundFromResult(result);
  } else {
    HobrennAudioManager::PlayLooseSound();
  }
}

}  // namespace Poker::Hobrenn
