#include "poker/games/pollandy/PollandyDealingSystem.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "foundation/PublicMessenger.h"
#include "foundation/audio/AudioManagerBehaviour.h"
#include "foundation/startup/GaffChecker.h"
#include "poker/core/bets/BettingSystem.h"
#include "poker/core/round/BusWiring.h"
#include "poker/core/round/GameStateManagerBehaviour.h"
#include "poker/core/round/RoundServices.h"
#include "poker/core/round/WinningsInfo.h"
#include "poker/core/views/DealingSystemInterfaceBehaviour.h"
#include "poker/games/pollandy/PollandyAudioManager.h"
#include "poker/games/pollandy/PollandyBonus.h"
#include "poker/games/pollandy/PollandyHand.h"

namespace Poker::Pollandy {

namespace {
using Common::Core::MessengerMessage;
using Common::Core::PublicMessengerMessage;
using M = Common::Core::MessengerMessageType;
using P = Common::Core::PublicMessengerMessageType;
using Manager = GameStateManagerBehaviour;
using Audio = Common::Core::Audio::AudioManagerBehaviour;

// A held slot and the sixth-card step take no card time.
constexpr float kHeldSlotStep = 0.1f;
}  // namespace

bool PollandyDealingSystem::IsBonusActive() const { return bonusManager && bonusManager->IsBonusActive(); }

bool PollandyDealingSystem::MayForce() {
  return Common::Core::GaffChecker::CanGaff() && !RoundServices::Get().IsTrackingPlay();
}

void PollandyDealingSystem::SetGaffCardSix(const Card& card) {
  if (!Common::Core::GaffChecker::CanGaff()) {
    Engine::Log::Warning("PollandyDealingSystem: a forced sixth card is refused outside test play");
    return;
  }
  gaffCardSix = card;
}

void PollandyDealingSystem::OnStart() {
  audioManager = PollandyAudioManager::GetInstance();
  DealingSystem::OnStart();
}

// ---- the deal --------------------------------------------------------------------------------------------------

void PollandyDealingSystem::BeginDealing() {
  if (bonusManager) bonusManager->CheckBetLegend(false);
  DealingSystem::BeginDealing();
  ReturnGaffCard();
  // A forced card is for test rounds only: a round the frame tracks as the player's own draws its own.
  if (gaffCardSix && !MayForce()) gaffCardSix.reset();
  Hand* hand0 = GetHand(0);
  Pack* pack = hand0 != nullptr ? hand0->GetPack() : nullptr;
  if (!gaffCardSix || pack == nullptr) return;
  gaffCardTaken_ = pack->ContainsMatchingCard(gaffCardSix->GetValue(), gaffCardSix->GetSuit());
  pack->RemoveSimilarCard(*gaffCardSix);
}

void PollandyDealingSystem::ReturnGaffCard() {
  if (!gaffCardTaken_ || !gaffCardSix) {
    gaffCardTaken_ = false;
    return;
  }
  gaffCardTaken_ = false;
  Hand* hand0 = GetHand(0);
  Pack* pack = hand0 != nullptr ? hand0->GetPack() : nullptr;
  if (pack != nullptr && !pack->ContainsMatchingCard(gaffCardSix->GetValue(), gaffCardSix->GetSuit())) {
    pack->AddCard(Card(gaffCardSix->GetValue(), gaffCardSix->GetSuit()));
  }
}

void PollandyDealingSystem::HandIsUnbeatable(bool bDeleteListeners) {
  if (!IsBonusActive()) {
    DealingSystem::HandIsUnbeatable(bDeleteListeners);
    return;
  }
  Engine::Log::Info("Hand is Unbeatable");
  if (bDeleteListeners) ListenForDealEvaluation(true, false);
  PublicMessengerMessage<P::FinalCardDealt>::Broadcast(true);
  BettingSystem* bets = BettingSystem::GetInstance();
  if (bDealToAllHands && bets != nullptr && bets->GetHandsToDealTo() >= 1) {
    bSkipEnd = true;
    StartRoutine(PauseThenRF(kRoyalPauseSeconds));
    return;
  }
  Hand* hand0 = GetHand(0);
  RoyalFlushDealt(hand0 != nullptr ? hand0->GetResult() : HandResultType::Nothing);
}

void PollandyDealingSystem::RoyalFlushDealt(HandResultType result) {
  if (!IsBonusActive()) {
    DealingSystem::RoyalFlushDealt(result);
    return;
  }
  // With the bonus a dealt royal is drawn to: the five stay, the sixth card comes, the best reading is paid.
  Hand* hand0 = GetHand(0);
  if (hand0 == nullptr) return;
  for (int slot = 0; slot < 5; ++slot) {
    std::optional<Card>& card = hand0->Cards[static_cast<size_t>(slot)];
    if (!card) continue;
    card->Hold();
    MatchOtherHands(slot, *card);
  }
  if (Interface) Interface->ShowAllHeldIndicators();
  Manager::SetState(GameStateType::Drawing);
}

// ---- the draw --------------------------------------------------------------------------------------------------

bool PollandyDealingSystem::CheckLastCard(int nextCard, int handIndex) {
  if (nextCard < kSixthSlot) return false;
  if (!IsBonusActive()) return true;
  auto* hand = dynamic_cast<PollandyHand*>(GetHand(handIndex));
  if (hand == nullptr) return true;
  if (handIndex == 0 && gaffCardSix) {
    if (Pack* pack = hand->GetPack()) pack->AddCard(Card(gaffCardSix->GetValue(), gaffCardSix->GetSuit()));
    gaffCardTaken_ = false;  // it goes out again as the sixth card
    hand->DealSpecificSixthCard(kSixthSlot, *gaffCardSix, true, true, true);
  } else {
    hand->Deal(kSixthSlot, false, true);
  }
  return true;
}

void PollandyDealingSystem::UpdateDraw() {
  if (bFinishingEarly) return;
  if (audioManager != nullptr && audioManager->IsWinSourcePlaying() && !drawJammed) return;
  if (Manager::IsPaused()) return;
  AccumulatedTime += Engine::Time::deltaTime();
  if (!ShouldDraw(NextHand, NextCard)) AccumulatedTime = TimePerCard + kHeldSlotStep;
  TimePerCard = drawJammed ? 0 : Manager::GetTimePerCard(false);
  if (!(AccumulatedTime > TimePerCard)) return;
  const int drawHands = DrawHands();
  if (CheckLastCard(NextCard, NextHand)) {
    MessengerMessage<M::EvaluateDealtHands>::Broadcast(NextHand);
    ++NextHand;
    if (NextHand < drawHands) {
      NextCard = 0;
      PublicMessengerMessage<P::HandWillBeEvaluated>::Broadcast(NextHand);
    } else {
      PublicMessengerMessage<P::FinalCardDrawn>::Broadcast(true);
      SetStateCollectWinnings();
      drawJammed = false;
    }
  } else {
    OnDrawCard(DealCardRequest(NextHand, NextCard));
    ++NextCard;
  }
  AccumulatedTime = 0;
  if (NextHand < drawHands) {
    MessengerMessage<M::AnnounceNextDrawnCard>::Broadcast(DealCardRequest(NextHand, NextCard));
  }
  if (TimePerCard == 0 && NextHand < drawHands) FinishDrawingInstantly();
}

void PollandyDealingSystem::FinishDrawingInstantly() {
  bFinishingEarly = true;
  const int drawHands = DrawHands();
  while (NextHand < drawHands) {
    if (CheckLastCard(NextCard, NextHand)) {
      MessengerMessage<M::EvaluateDealtHands>::Broadcast(NextHand);
      ++NextHand;
      NextCard = 0;
    } else {
      OnDrawCard(DealCardRequest(NextHand, NextCard, true));
      ++NextCard;
    }
  }
  Hand* hand0 = GetHand(0);
  const bool heldWinner =
      hand0 != nullptr && hand0->AreAllCardsHeld() && hand0->GetResult() != HandResultType::Nothing && !drawJammed;
  const float wait = heldWinner && audioManager != nullptr ? audioManager->PlayDealtWinnerSound() - 1.0f : 0.0f;
  if (wait > 0) {
    StartRoutine(CompleteAfter(wait));
  } else {
    CompleteFinishDrawingInstantly();
  }
  gaffCardSix.reset();
}

Engine::Routine PollandyDealingSystem::CompleteAfter(float seconds) {
  co_await Engine::Seconds(seconds);
  CompleteFinishDrawingInstantly();
}

void PollandyDealingSystem::CompleteFinishDrawingInstantly() {
  PublicMessengerMessage<P::FinalCardDrawn>::Broadcast(true);
  SetStateCollectWinnings();
  drawJammed = false;
}

void PollandyDealingSystem::JamDraw(bool didWin) {
  if (drawJammed) return;
  drawJammed = true;
  if (!didWin && audioManager != nullptr) audioManager->PlayJamDrawSound();
}

void PollandyDealingSystem::FinishDrawing() {
  if (bonusManager) bonusManager->CheckBetLegend(true);
  if (!bPausingForARoyal) MessengerMessage<M::ResetStopLightAttempts>::Broadcast(0.0f);
  ReturnGaffCard();
  gaffCardSix.reset();
}

// ---- collecting ------------------------------------------------------------------------------------------------

void PollandyDealingSystem::SetStateCollectWinnings() {
  const Hand* last = Hands.empty() ? nullptr : Hands.back().Get();
  if (last == nullptr || last->Result == HandResultType::Nothing) {
    Manager::SetState(GameStateType::CollectWinnings);
    return;
  }
  StartRoutine(CoSetStateCollectWinnings());
}

Engine::Routine PollandyDealingSystem::CoSetStateCollectWinnings() {
  Manager::SetState(GameStateType::Pause);
  co_await Engine::Seconds(kCollectPauseSeconds);
  Manager::SetState(GameStateType::CollectWinnings);
}

void PollandyDealingSystem::TotalWinnings(float) {
  // A round without a draw (a royal paid on the deal) never reached FinishDrawing.
  ReturnGaffCard();
  gaffCardSix.reset();
  const int total = GetGameWinnings(true);
  const float duration = CalculateRollupDuration(total);
  if (total < 1) {
    MessengerMessage<M::RollUpFinished>::Broadcast(0.0f);
    return;
  }
  if (bRoyalFlushesDealt) {
    RoundServices::Get().PlayRoyalFlushSound();
    MessengerMessage<M::ShowWinnings>::Broadcast(total);
    MessengerMessage<M::RollUpFinished>::Broadcast(0.0f);
    return;
  }
  PublicMessengerMessage<P::AnnounceRollupDuration>::Broadcast(duration);
  Engine::Log::Info("Standard Rollup");
  MessengerMessage<M::RollUpWinnings>::Broadcast(WinningsInfo(total, duration));
}

// ---- sounds ----------------------------------------------------------------------------------------------------

void PollandyDealingSystem::PlayWinSound(int hand, HandResultType result) {
  if (hand >= GetHandsBet() - 1) return;
  if (!bCountUpWinSounds) {
    Audio::PlayWinSound(0);
  } else if (result != HandResultType::Nothing && audioManager != nullptr) {
    audioManager->PlayWinSoundFromResult(result);
  }
}

void PollandyDealingSystem::PlayDealWinSound(int hand, HandResultType result) {
  Engine::Log::Info("Play Deal WIn Sound");
  const int handsBet = GetHandsBet();
  if ((handsBet == 1 || hand < handsBet - 1) && audioManager != nullptr) audioManager->PlayWinSoundFromResult(result);
}

}  // namespace Poker::Pollandy
