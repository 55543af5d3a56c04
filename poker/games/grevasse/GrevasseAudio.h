#pragma once
// GrevasseAudio: the card-turn game's sound manager. A turn plays one of three clips by the class of the category
// it makes (three of a kind, two pair, high pair; full house, flush, straight; anything higher), the turn back
// its own clip, and each step of a highlight run a tick by its position, on two sources of its own. After the
// draw one win clip per pay category plays on the win source (entries 3 and 5 are never played).
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Ref.h"
#include "foundation/audio/AudioManagerBehaviour.h"
#include "poker/core/cards/HandResultType.h"

namespace Poker::Grevasse {

class GrevasseAudio : public Common::Core::Audio::AudioManagerBehaviour {
 public:
  // ---- set in the scene
  Engine::Ref<Engine::AudioSource> flipSource;
  std::vector<Engine::AudioClip> flipClips;  // 3
  Engine::AudioClip unflipClip;
  std::vector<Engine::AudioClip> sideCatClips;
  Engine::Ref<Engine::AudioSource> sideCatSource;

  // The scene's sound manager when it is one of these.
  static GrevasseAudio* Instance();

  void PlayFlipFromTargetEval(HandResultType category);
  void PlayUnflip();
  void PlaySideCatHighlighted(int index);
  void PlayEvalWinSound(HandResultType result) override;
  void OnVolumeChanged() override;

  // The turn clip of a category (0, 1 or 2) and the win entry of a result (-1: the no-win sound; nullopt: none
  // listed).
  static int FlipClipOf(HandResultType category);
  static std::optional<int> WinEntryOf(HandResultType result);
};

}  // namespace Poker::Grevasse
