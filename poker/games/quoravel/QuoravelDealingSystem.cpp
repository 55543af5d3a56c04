/*
 * Passes a hand's result to the category clips, returning early for Nothing so that a losing hand
 * stays silent.
 */
#include "poker/games/quoravel/QuoravelDealingSystem.h"

#include "poker/games/quoravel/QuoravelAudioManagerBehaviour.h"

namespace Poker::Quoravel {

void QuoravelDealingSystem::PlayWinSound(int hand, HandResultType result) {
  if (result == HandResultType::Nothing) return;
  QuoravelAudioManagerBehaviour::PlayHandCategory(result, hand);
}

}  // namespace Poker::Quoravel
