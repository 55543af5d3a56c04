/*
 * Finds the gold sound manager by a checked cast and picks the clip for a bet: 3 plays
 * betSounds[2], 6 the bet-max clip.
 */
#include "poker/games/vornicgold/VornicGoldAudioManager.h"

namespace Poker::VornicGold {

VornicGoldAudioManager* VornicGoldAudioManager::GoldInstance() {
  return dynamic_cast<VornicGoldAudioManager*>(AudioManagerBehaviour::Instance());
}

void VornicGoldAudioManager::PlayBetSound(int bet) {
  if (bet < 1) return;
  const size_t entry = static_cast<size_t>(bet - 1);
  if (bet <= 5) {
    if (entry < betSounds.size()) PlayOn(Source, betSounds[entry]);
  } else {
    PlayOn(Source, BetMaxSound);
  }
}

}  // namespace Poker::VornicGold
