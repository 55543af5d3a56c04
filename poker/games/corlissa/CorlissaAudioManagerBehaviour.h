#pragma once
// Corlissa Poker's sound manager: a clip per staged bet below the maximum, a big-win clip, the deal-win clip and
// the per-category win clips (by hand-guide position). Each operation acts on the scene's sound manager when it
// is this game's and does nothing otherwise.
#include <vector>

#include "engine/audio/AudioClip.h"
#include "foundation/audio/AudioManagerBehaviour.h"

namespace Poker::Corlissa {

class CorlissaAudioManagerBehaviour : public Common::Core::Audio::AudioManagerBehaviour {
 public:
  // ---- set in the scene
  std::vector<Engine::AudioClip> betClips;  // the staged bets below the maximum, lowest first
  Engine::AudioClip winSpecialClip;

  static CorlissaAudioManagerBehaviour* Instance();
  static void PlayBetAllClip(int clipIndex);
  static void PlayWinSpecialClip();
  static void PlayDealWinSound();
  static void PlayEvalWinSound(int index);
  using AudioManagerBehaviour::PlayEvalWinSound;
};

}  // namespace Poker::Corlissa
