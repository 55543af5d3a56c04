#pragma once
// ZindrelAudioManagerBehaviour: the category-multiplier game's sounds. Multiplier sounds rise: a multiplier
// sounds only above the highest one sounded since the last reset (waiting for the deal and the draw), so tabs of
// 2, 5 and 3 play 2 and 5. Each hand's win plays its category's clip from the win-clip list, chosen by the active
// paytable's game type.
#include <vector>

#include "engine/audio/AudioClip.h"
#include "foundation/audio/AudioManagerBehaviour.h"
#include "poker/core/cards/GameType.h"
#include "poker/core/cards/HandResultType.h"

namespace Poker::Zindrel {

class ZindrelAudioManagerBehaviour : public Common::Core::Audio::AudioManagerBehaviour {
 public:
  std::vector<Engine::AudioClip> multiplierSounds;  // entry m: the sound of times m
  Engine::AudioClip fastDrawSound;
  static int lastMultiplier;

  static void PlayHighestMultiplier(int m);
  static void ResetMultiplierSounds() { lastMultiplier = 1; }
  static void PlayFastDrawSound(float delay);
  // The index in evalWinSounds of the category's clip for the game type; -1 when the category has none.
  static int WinClipIndex(GameType type, HandResultType category);

  void PlayEvalWinSound(HandResultType category) override;
};

}  // namespace Poker::Zindrel
