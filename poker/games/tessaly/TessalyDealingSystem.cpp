/*
 * Routes both win sounds to shared code: the final one passes on this dealer, the hand and the
 * result, while the deal one ignores its arguments.
 */
#include "poker/games/tessaly/TessalyDealingSystem.h"

#include "foundation/audio/AudioManagerBehaviour.h"
#include "poker/games/morvane/Morvane_DealingSystem.h"

namespace Games::Poker::Tessaly {

void TessalyDealingSystem::PlayWinSound(int hand, ::Poker::HandResultType result) {
  Morvane::Morvane_DealingSystem::PlayManyHandWinSound(*this, hand, result);
}

void TessalyDealingSystem::PlayDealWinSound(int, ::Poker::HandResultType) {
  Common::Core::Audio::AudioManagerBehaviour::PlayDealWinSound();
}

}  // namespace Games::Poker::Tessaly
