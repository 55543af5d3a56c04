/*
 * Fits the base dealer to the streak game's sounds and its second Draw press. A TotalWinnings call
 * that finds the all-held clip playing starts a routine and returns; the routine polls the clip,
 * sets waitedClip_ and calls TotalWinnings again, which then goes on to the base. waiting_ keeps
 * further calls from starting a second routine meanwhile.
 */
#include "poker/games/vornicbonusstreak/VornicBonusStreakDealingSystem.h"

#include "poker/core/round/GameStateManagerBehaviour.h"
#include "poker/games/vornicbonusstreak/VornicBonusStreakAudioManager.h"
#include "poker/games/vornicbonusstreak/VornicBonusStreakPlayScreen.h"

namespace Poker::VornicBonusStreak {

namespace {
using Manager = GameStateManagerBehaviour;
}  // namespace

float VornicBonusStreakDealingSystem::GetTimePerCard() {
  const float time = DealingSystem::GetTimePerCard();
  const VornicBonusStreakPlayScreen* screen = VornicBonusStreakPlayScreen::StreakInstance();
  if (screen == nullptr || !screen->isJammingDraw()) return time;
  const Manager* manager = Manager::GetInstance();
  const float fastest = manager != nullptr ? manager->TimePerCardSettings[2] : Manager::kDefaultTimePerCardSettings[2];
  return fastest / 2;
}

// The draw steps on while the main screen is paused.
void VornicBonusStreakDealingSystem::UpdateDraw() { StepDraw(); }

void VornicBonusStreakDealingSystem::FinishDrawing() {
  DealingSystem::FinishDrawing();
  // Read after the base call: during a pause for a royal the fast-draw clip is left playing.
  if (bPausingForARoyal) return;
  if (VornicBonusStreakAudioManager* audio = VornicBonusStreakAudioManager::StreakInstance()) audio->StopFastDealSound();
}

void VornicBonusStreakDealingSystem::PlayWinSound(int iHandIndex, HandResultType Result) {
  if (Result == HandResultType::Nothing || iHandIndex >= GetHandsBet()) return;
  if (VornicBonusStreakAudioManager* audio = VornicBonusStreakAudioManager::StreakInstance()) {
    audio->PlayWinSound(GetHandMultiplier(iHandIndex) > 1);
  }
}

bool VornicBonusStreakDealingSystem::audioManagerIsPlaying() const {
  const VornicBonusStreakAudioManager* audio = VornicBonusStreakAudioManager::StreakInstance();
  return audio != nullptr && audio->preRollupSoundsPlaying();
}

void VornicBonusStreakDealingSystem::TotalWinnings(float ignored) {
  if (!waitedClip_ && audioManagerIsPlaying()) {
    if (!waiting_) StartRoutine(WaitForAudioFinishAndRollup());
    return;
  }
  // Cleared as it is used, so the next round waits for its own clip.
  waitedClip_ = false;
  DealingSystem::TotalWinnings(ignored);
}

Engine::Routine VornicBonusStreakDealingSystem::WaitForAudioFinishAndRollup() {
  waiting_ = true;
  const VornicBonusStreakAudioManager* audio = VornicBonusStreakAudioManager::StreakInstance();
  const float limit = (audio != nullptr ? audio->AllHeldClipSeconds() : 0) + kClipMarginSeconds;
  float waited = 0;
  // For a 2 s clip the limit is 2.25 s, so the loop ends after at most 23 polls, about 2.3 s.
  while (audioManagerIsPlaying() && waited < limit) {
    co_await Engine::Seconds(kPollSeconds);
    waited += kPollSeconds;
  }
  waiting_ = false;
  // Set before the call, which would otherwise start another wait if the clip still played.
  waitedClip_ = true;
  TotalWinnings(0);
}

}  // namespace Poker::VornicBonusStreak
