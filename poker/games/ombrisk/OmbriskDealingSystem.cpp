/*
 * Puts a wait for the win source in front of the base class's deal, draw and roll-up steps.
 * Evaluating a dealt hand only sets dealtHandEvaluated_; a later UpdateDeal acts on it once the
 * source is silent. TotalWinnings waits in a routine and then calls itself again. The bonus guides
 * are stopped when dealing or drawing begins and started when the deal finishes.
 */
#include "poker/games/ombrisk/OmbriskDealingSystem.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "poker/core/round/GameStateManagerBehaviour.h"
#include "poker/games/ombrisk/OmbriskAudioManager.h"
#include "poker/games/ombrisk/OmbriskBonusHandGuideManager.h"
#include "poker/games/ombrisk/OmbriskHand.h"
#include "poker/games/ombrisk/OmbriskHandGuidesInterfaceBehaviour.h"

namespace Poker::Ombrisk {

OmbriskDealingSystem* OmbriskDealingSystem::GetInstance() {
  return dynamic_cast<OmbriskDealingSystem*>(DealingSystem::GetInstance());
}

void OmbriskDealingSystem::StopPaycatsFlashing() {
  // The bonus manager is called directly only when the scene's guides interface is missing or of
  // another type.
  if (auto* guides = dynamic_cast<OmbriskHandGuidesInterfaceBehaviour*>(HandGuidesInterfaceBehaviour::GetInstance()))
    guides->StopFlashing();
  else if (OmbriskBonusHandGuideManager* bonus = OmbriskBonusHandGuideManager::GetInstance())
    bonus->ResetBonusWin();
}

bool OmbriskDealingSystem::ResultIsOmbrisk(HandResultType result) { return OmbriskHand::IsColourResult(result); }

void OmbriskDealingSystem::OnStart() {
  DealingSystem::OnStart();
  audioManager = OmbriskAudioManager::GetInstance();
}

bool OmbriskDealingSystem::WinSourcePlaying() const {
  // Looks the manager up again if OnStart found none. Having no manager counts as silence, so a
  // scene without one is never held up.
  const OmbriskAudioManager* audio = audioManager != nullptr ? audioManager : OmbriskAudioManager::GetInstance();
  return audio != nullptr && audio->preRollupSoundsPlaying();
}

void OmbriskDealingSystem::BeginDealing() {
  // Cleared before the base begins, so a flag left from an earlier deal cannot end the new one
  // early.
  dealtHandEvaluated_ = false;
  DealingSystem::BeginDealing();
  StopPaycatsFlashing();
}

void OmbriskDealingSystem::BeginDrawing() {
  DealingSystem::BeginDrawing();
  StopPaycatsFlashing();
}

void OmbriskDealingSystem::UpdateDeal() {
  if (bFinishingInstantly) return;
  // Must come before the flag check: otherwise the deal would move on while the dealt winner's
  // clip is still playing.
  if (WinSourcePlaying()) {
    AccumulatedTime += Engine::Time::deltaTime();
    return;
  }
  if (dealtHandEvaluated_) {
    dealtHandEvaluated_ = false;
    AfterDealtHandEvaluated();
    return;
  }
  StepDeal(GameStateManagerBehaviour::GetTimePerCard(false));
}

void OmbriskDealingSystem::Deal_HandIsBeatable(bool) {
  // Stops listening for the evaluation now but leaves AfterDealtHandEvaluated to UpdateDeal, which
  // gives the win clip time to end.
  ListenForDealEvaluation(false, false);
  dealtHandEvaluated_ = true;
}

void OmbriskDealingSystem::Deal_HandIsUnbeatable(bool) {
  ListenForDealEvaluation(false, false);
  SetRoyalFlushesDealt(true);
  dealtHandEvaluated_ = true;
}

void OmbriskDealingSystem::UpdateDraw() {
  if (WinSourcePlaying()) {
    AccumulatedTime += Engine::Time::deltaTime();
    return;
  }
  StepDraw();
}

void OmbriskDealingSystem::FinishDealingInstantly() {
  DealingSystem::FinishDealingInstantly();
  // Comes after the base has finished the deal, and flashes only the guides marked by then.
  if (OmbriskBonusHandGuideManager* bonus = OmbriskBonusHandGuideManager::GetInstance()) bonus->StartFlashing();
}

void OmbriskDealingSystem::FinishDealing() {
  DealingSystem::FinishDealing();
  if (OmbriskBonusHandGuideManager* bonus = OmbriskBonusHandGuideManager::GetInstance()) bonus->StartFlashing();
}

void OmbriskDealingSystem::TotalWinnings(float ignored) {
  if (WinSourcePlaying()) {
    // The routine calls TotalWinnings again when the source falls silent. That call tests the
    // source once more, so a clip started in between causes another wait instead of a roll-up over
    // it.
    StartRoutine(WaitForAudioManagerAndRollup());
    return;
  }
  DealingSystem::TotalWinnings(ignored);
}

Engine::Routine OmbriskDealingSystem::WaitForAudioManagerAndRollup() {
  while (WinSourcePlaying()) co_await Engine::Seconds(kWinSourcePoll);
  TotalWinnings(0);
}

void OmbriskDealingSystem::PlayWinSound(int hand, HandResultType result) {
  // Hands at or beyond the number of hands bet on make no sound. For the others, Nothing plays the
  // lose clip as a one-shot, which does not hold the draw as a win clip does.
  if (hand >= GetHandsBet()) return;
  OmbriskAudioManager* audio = OmbriskAudioManager::GetInstance();
  if (audio == nullptr) return;
  if (result == HandResultType::Nothing)
    audio->PlayLoseSound();
  else
    audio->PlayWinSoundFromResult(result);
}

void OmbriskDealingSystem::PlayDealWinSound(int hand, HandResultType result) {
  Engine::Log::Info("Play Deal Win Sound");
  const int handsBet = GetHandsBet();
  // With several hands bet on, the last one is left out: of 3 hands, 0 and 1 sound their clip and
  // 2 stays silent. A single hand always sounds.
  if (handsBet == 1 || hand < handsBet - 1) {
    if (OmbriskAudioManager* audio = OmbriskAudioManager::GetInstance()) audio->PlayWinSoundFromResult(result);
  }
}

}  // namespace Poker::Ombrisk
