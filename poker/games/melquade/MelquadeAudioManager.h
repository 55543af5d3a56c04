#pragma once
// MelquadeAudioManager: the multiplier-offer game's sounds. The game itself plays the bet sound on every bet
// change, the box's sounds, the award and the stop of the two main sources; the rest are for the scene's controls
// and displays (the Vornic multiplier games' shared sounds, see VornicMultiplierAudioManager). Nothing waits for a
// sound.
#include <vector>

#include "engine/audio/AudioClip.h"
#include "poker/games/vornic/VornicMultiplierAudioManager.h"

namespace Poker::Melquade {

class MelquadeAudioManager : public Vornic::VornicMultiplierAudioManager {
 public:
  // ---- set in the scene (besides the shared sounds)
  std::vector<Engine::AudioClip> bonusBoxSounds;  // off, on
  Engine::AudioClip bonusWon;

  static MelquadeAudioManager* Instance();

  // Below 2 the select-hands click, 2 to 5 the bet's own clip, above 5 the bet-max pair on both sources.
  void PlayBetSound(int bet);
  void PlayBonusBoxSound(bool on);
  void PlayBonusWonSound();
  void StopAllSounds();

 protected:
  void Awake() override;
  void OnDestroy() override;
};

}  // namespace Poker::Melquade
