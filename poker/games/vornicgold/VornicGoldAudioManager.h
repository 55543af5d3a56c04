#pragma once
// VornicGoldAudioManager: the gold game's sound manager, the Vornic multiplier games' shared one (see
// VornicMultiplierAudioManager) with the gold game's bet sounds.
#include "poker/games/vornic/VornicMultiplierAudioManager.h"

namespace Poker::VornicGold {

class VornicGoldAudioManager : public Vornic::VornicMultiplierAudioManager {
 public:
  // The scene's sound manager when it is the gold one; nullptr otherwise.
  static VornicGoldAudioManager* GoldInstance();

  // Below 1 nothing; 1 .. 5 its own clip; above 5 the base's bet-max clip.
  void PlayBetSound(int bet);
};

}  // namespace Poker::VornicGold
