/*
 * Advances the deal and picks the draw's win sound by comparing the hand index with the number of
 * hands bet.
 */
#include "poker/games/fennoch/FennochDealingSystem.h"

#include "poker/core/round/RoundServices.h"
#include "poker/games/fennoch/FennochAudioManager.h"

namespace Poker::Fennoch {

void FennochDealingSystem::UpdateDeal() {
  if (bFinishingInstantly) return;
  StepDeal(GetTimePerCard());
}

void FennochDealingSystem::PlayWinSound(int iHandIndex, HandResultType Result) {
  // With 3 hands bet, indexes 0 and 1 go on and index 2 returns here.
  if (iHandIndex >= GetHandsBet() - 1) return;
  RoundServices& services = RoundServices::Get();
  if (!bCountUpWinSounds) {
    services.PlayWinSound(0);
  } else if (Result == HandResultType::Nothing) {
    if (FennochAudioManager* audio = FennochAudioManager::GetInstance()) audio->PlayLoseOnDrawSound();
  } else {
    services.PlayWinSound(iHandIndex);
  }
}

}  // namespace Poker::Fennoch
