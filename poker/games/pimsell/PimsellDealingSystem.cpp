/*
 * Adapts the common dealer to hands that were each dealt their own cards. Before the draw it hides
 * the unheld cards of the other hands, then lets the base class draw. Its sound overrides choose
 * between the no-win clip, the category's clip and the common deal-win sound.
 */
#include "poker/games/pimsell/PimsellDealingSystem.h"

#include "engine/core/Log.h"
#include "foundation/audio/AudioManagerBehaviour.h"
#include "poker/core/bets/BettingSystem.h"
#include "poker/core/round/GameStateManagerBehaviour.h"
#include "poker/games/pimsell/PimsellAudioManagerBehaviour.h"

namespace Poker::Pimsell {

PimsellDealingSystem* PimsellDealingSystem::Instance() { return dynamic_cast<PimsellDealingSystem*>(GetInstance()); }

void PimsellDealingSystem::BeginDrawing() {
  // The other hands still show their own dealt cards; only hand 0's holds are drawn to.
  const int drawTo = GameStateManagerBehaviour::GetInstance() != nullptr
                         ? GameStateManagerBehaviour::GetInstance()->GetHandsToDrawTo()
                         : 0;
  // Starts at 1 so that hand 0 keeps its cards in view, and runs before the base call so that the
  // old cards are gone when drawing starts.
  for (int i = 1; i < drawTo; ++i) {
    if (Hand* hand = GetHand(i)) hand->HideAllUnheldCards();
  }
  DealingSystem::BeginDrawing();
}

void PimsellDealingSystem::RoyalFlushDealt(HandResultType result) {
  BettingSystem* bets = BettingSystem::GetInstance();
  Engine::Log::Warning("Royal Flush Dealt ", bets != nullptr ? bets->GetHandsBet() : 0);
  DealingSystem::RoyalFlushDealt(result);
}

void PimsellDealingSystem::PlayWinSound(int hand, HandResultType result) {
  // With three hands bet, hands 0 and 1 get a sound and hand 2 returns here.
  if (hand >= GetHandsBet() - 1) return;
  if (result == HandResultType::Nothing) {
    PimsellAudioManagerBehaviour::PlayLooseSound();
  } else {
    PimsellAudioManagerBehaviour::PlayWinSoundFromResult(result);
  }
}

void PimsellDealingSystem::PlayDealWinSound(int hand, HandResultType result) {
  Engine::Log::Info("Play Deal Win Sound ", hand);
  if (result == HandResultType::Nothing) {
    PimsellAudioManagerBehaviour::PlayLooseSound();
  } else if (hand != 0) {
    PimsellAudioManagerBehaviour::PlayWinSoundFromResult(result);
  } else {
    Common::Core::Audio::AudioManagerBehaviour::PlayDealWinSound();
  }
}

}  // namespace Poker::Pimsell
