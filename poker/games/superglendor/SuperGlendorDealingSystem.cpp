/*
 * Limits win sounds to the hands that are bet and puts off the totals while the all-held clip
 * sounds. TotalWinnings then starts a routine, which waits for the clip to end and calls
 * TotalWinnings again.
 */
#include "poker/games/superglendor/SuperGlendorDealingSystem.h"

#include "poker/games/superglendor/SuperGlendorAudioManager.h"

namespace Poker::SuperGlendor {

bool SuperGlendorDealingSystem::AllHeldSoundPlaying() {
  const SuperGlendorAudioManager* audio = SuperGlendorAudioManager::Get();
  return audio != nullptr && audio->isPlayingAllHeldDealtWin();
}

void SuperGlendorDealingSystem::PlayWinSound(int hand, HandResultType result) {
  // Hands count from 0: with two bet, hand 2 is silent.
  if (hand >= GetHandsBet()) return;
  if (SuperGlendorAudioManager* audio = SuperGlendorAudioManager::Get()) audio->PlayWinSoundFromResult(result);
}

void SuperGlendorDealingSystem::TotalWinnings(float ignored) {
  if (SpinsPending()) return;  // the spins ask for the totals again after the last one
  if (AllHeldSoundPlaying()) {
    StartRoutine(WaitForAllHeldSoundAndRollup());
    return;
  }
  DealingSystem::TotalWinnings(ignored);
}

Engine::Routine SuperGlendorDealingSystem::WaitForAllHeldSoundAndRollup() {
  while (AllHeldSoundPlaying()) co_await Engine::Seconds(kAllHeldCheckSeconds);
  // Goes through the override again, so a spin owed by now still holds the totals back.
  TotalWinnings(0);
}

}  // namespace Poker::SuperGlendor
