#pragma once
// SuperGastrelAudio: the super peek game's sound manager: the peek game's, with a source of its own for the
// burn-or-hold sounds (held, unheld, burn, the held card moving, the peek card appearing). Each plays its clip
// on that source, cutting off the one before; the source follows the manager's volume.
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Ref.h"
#include "poker/games/gastrel/GastrelAudioManager.h"

namespace Poker::SuperGastrel {

class SuperGastrelAudio : public Gastrel::GastrelAudioManager {
 public:
  // ---- set in the scene
  Engine::Ref<Engine::AudioSource> peekSource;
  Engine::AudioClip heldClip;
  Engine::AudioClip unheldClip;
  Engine::AudioClip burnClip;
  Engine::AudioClip peekCardMovesClip;
  Engine::AudioClip peekAppears;

  // The scene's sound manager when it is a super peek one; nullptr otherwise.
  static SuperGastrelAudio* Instance();

  void OnVolumeChanged() override;
  static void PlayHeldPeek(bool held);
  static void PlayBurn();
  static void PlayCardMoves();
  static void PlayCardAppears();

 private:
  static void PlayOnPeekSource(Engine::AudioClip SuperGastrelAudio::*clip);
};

}  // namespace Poker::SuperGastrel
