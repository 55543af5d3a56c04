/*
 * Times the draw and the collecting of winnings around the win clips. HoldsDraw keeps the draw
 * back while a clip plays, DrawFinishedInstantly may delay the end of an instant draw, and both
 * CompleteFinishDrawingInstantly and the collect routine move the round on through its states.
 * TotalWinnings then turns the round's total into roll-up messages.
 */
#include "poker/games/pollandy/WinClipDealingSystem.h"

#include "engine/core/Log.h"
#include "foundation/Messenger.h"
#include "foundation/PublicMessenger.h"
#include "foundation/audio/AudioManagerBehaviour.h"
#include "poker/core/round/GameStateManagerBehaviour.h"
#include "poker/core/round/RoundServices.h"
#include "poker/core/round/WinningsInfo.h"
#include "poker/games/pollandy/WinClipAudioManager.h"

namespace Poker::Pollandy {

namespace {
using Common::Core::MessengerMessage;
using Common::Core::PublicMessengerMessage;
using M = Common::Core::MessengerMessageType;
using P = Common::Core::PublicMessengerMessageType;
using Manager = GameStateManagerBehaviour;
}  // namespace

void WinClipDealingSystem::OnStart() {
  // Looked up before the base start, so anything that start triggers already finds the manager. It
  // stays null when the scene's manager is of another kind, hence the null checks below.
  audioManager = WinClipAudioManager::GetWinClipInstance();
  DealingSystem::OnStart();
}

bool WinClipDealingSystem::HoldsDraw() {
  if (bFinishingEarly) return true;
  if (DrawWaitsForWinClip() && audioManager != nullptr && audioManager->IsWinSourcePlaying()) return true;
  return DealingSystem::HoldsDraw();
}

void WinClipDealingSystem::DrawFinishedInstantly() {
  Hand* hand0 = GetHand(0);
  const bool heldWinner = PlaysDealtWinnerClip() && hand0 != nullptr && hand0->AreAllCardsHeld() &&
                          hand0->GetResult() != HandResultType::Nothing;
  // A clip of 2.5 s gives a wait of 1.5 s. A clip of 1 s or less, or no clip (0 - 1 = -1),
  // finishes the draw at once.
  const float wait = heldWinner && audioManager != nullptr ? audioManager->PlayDealtWinnerSound() - 1.0f : 0.0f;
  if (wait > 0) {
    StartRoutine(CompleteAfter(wait));
  } else {
    CompleteFinishDrawingInstantly();
  }
}

Engine::Routine WinClipDealingSystem::CompleteAfter(float seconds) {
  co_await Engine::Seconds(seconds);
  CompleteFinishDrawingInstantly();
}

void WinClipDealingSystem::CompleteFinishDrawingInstantly() {
  PublicMessengerMessage<P::FinalCardDrawn>::Broadcast(true);
  SetStateCollectWinnings();
}

void WinClipDealingSystem::SetStateCollectWinnings() {
  // Only the last hand is looked at, so a win on an earlier hand alone brings no pause.
  const Hand* last = Hands.empty() ? nullptr : Hands.back().Get();
  if (last == nullptr || last->Result == HandResultType::Nothing) {
    Manager::SetState(GameStateType::CollectWinnings);
    return;
  }
  StartRoutine(CoSetStateCollectWinnings());
}

Engine::Routine WinClipDealingSystem::CoSetStateCollectWinnings() {
  // The Pause state is set before the first wait, so the round stays in it until the routine sets
  // CollectWinnings.
  Manager::SetState(GameStateType::Pause);
  co_await Engine::Seconds(kCollectPauseSeconds);
  if (collectWaitsForWinClip) {
    while (audioManager != nullptr && audioManager->IsWinSourcePlaying()) co_await Engine::NextFrame();
  }
  Manager::SetState(GameStateType::CollectWinnings);
}

// Each path ends in RollUpFinished or starts a roll-up with RollUpWinnings. With nothing won, the
// finish is still broadcast, with 0, for whoever waits on it.
void WinClipDealingSystem::TotalWinnings(float) {
  const int total = GetGameWinnings(true);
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
  const float duration = CalculateRollupDuration(total);
  PublicMessengerMessage<P::AnnounceRollupDuration>::Broadcast(duration);
  Engine::Log::Info("Standard Rollup");
  MessengerMessage<M::RollUpWinnings>::Broadcast(WinningsInfo(total, duration));
}

void WinClipDealingSystem::PlayWinSound(int hand, HandResultType result) {
  // The last hand bet is left out: with three hands, hands 0 and 1 play and hand 2 does not, and a
  // single hand plays nothing here.
  if (hand >= GetHandsBet() - 1) return;
  if (!bCountUpWinSounds) {
    Common::Core::Audio::AudioManagerBehaviour::PlayWinSound(0);
  } else if (result != HandResultType::Nothing && audioManager != nullptr) {
    audioManager->PlayWinSoundFromResult(result);
  }
}

void WinClipDealingSystem::PlayDealWinSound(int hand, HandResultType result) {
  Engine::Log::Info("Play Deal WIn Sound");
  const int handsBet = GetHandsBet();
  // Unlike PlayWinSound, a single hand does play its clip on the deal; with three hands the last
  // is still left out.
  if ((handsBet == 1 || hand < handsBet - 1) && audioManager != nullptr) audioManager->PlayWinSoundFromResult(result);
}

}  // namespace Poker::Pollandy
