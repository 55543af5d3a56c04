/*
 * Ending a halt clears drawingPaused before replaying the kept request, so SetStateCollectWinnings
 * passes its own check and reaches the base class. Several requests made during one halt become
 * one.
 */
#include "poker/games/tramedo/TramedoDealingSystem.h"

#include "foundation/audio/AudioManagerBehaviour.h"

namespace Poker::Tramedo {

TramedoDealingSystem* TramedoDealingSystem::Get() { return dynamic_cast<TramedoDealingSystem*>(DealingSystem::GetInstance()); }

void TramedoDealingSystem::SetStateCollectWinnings() {
  if (drawingPaused) {
    collectWinningsOnUnpause = true;
    return;
  }
  // Cleared so that a later unpause does not collect again.
  collectWinningsOnUnpause = false;
  DealingSystem::SetStateCollectWinnings();
}

void TramedoDealingSystem::UpdateDraw() {
  if (drawingPaused) return;
  DealingSystem::UpdateDraw();
}

void TramedoDealingSystem::PlayDealWinSound(int, HandResultType) {
  Common::Core::Audio::AudioManagerBehaviour::PlayDealWinSound();
}

void TramedoDealingSystem::SetDrawingPaused(bool paused) {
  drawingPaused = paused;
  if (!paused && collectWinningsOnUnpause) SetStateCollectWinnings();
}

}  // namespace Poker::Tramedo
