/*
 * Adds hand 0's pre-check to the start of the deal and picks the draw's sounds hand by hand.
 */
#include "poker/games/pellisar/PellisarDealingSystem.h"

#include "poker/games/pellisar/PellisarAudioManagerBehaviour.h"
#include "poker/games/pellisar/PellisarHand.h"

namespace Poker::Pellisar {

void PellisarDealingSystem::BeginDealing() {
  DealingSystem::BeginDealing();
  if (auto* hand0 = dynamic_cast<PellisarHand*>(GetHand(0))) hand0->PreCheckDealCards();
}

void PellisarDealingSystem::FinishDealing() { CopyDealtHand(); }

void PellisarDealingSystem::PlayWinSound(int hand, HandResultType result) {
  // With three hands bet, hands 0 and 1 sound and hand 2 stays silent; with one hand bet nothing
  // plays here.
  if (hand >= GetHandsBet() - 1) return;
  if (bCountUpWinSounds) {
    PellisarAudioManagerBehaviour::PlayWinSoundFromResult(result);
  } else {
    PellisarAudioManagerBehaviour::PlayLooseSound();
  }
}

}  // namespace Poker::Pellisar
