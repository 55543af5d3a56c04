#pragma once
// PimsellAudioManagerBehaviour: the deal-bet game's sound manager: one clip per winning category, looked up by the
// active paytable's game type (clip1 the top award down to clip14), and the no-win clip.
#include <array>
#include <optional>

#include "engine/audio/AudioClip.h"
#include "foundation/audio/AudioManagerBehaviour.h"
#include "poker/core/cards/GameType.h"
#include "poker/core/cards/HandResultType.h"

namespace Poker::Pimsell {

class PimsellAudioManagerBehaviour : public Common::Core::Audio::AudioManagerBehaviour {
 public:
  static constexpr int kClips = 14;

  // ---- set in the scene
  std::array<Engine::AudioClip, kClips> clips;  // clip1 .. clip14
  Engine::AudioClip looseClip;
  Engine::AudioClip fastDealClip;

  // The scene's sound manager when it is this game's; nullptr otherwise.
  static PimsellAudioManagerBehaviour* Instance();
  static void PlayWinSoundFromResult(HandResultType result);
  static void PlayLooseSound();
  static void PlayFastDealSound();
  // The clip number (1 .. 14) of a category in a game type's table; none without a row.
  static std::optional<int> ClipFor(GameType type, HandResultType result);
};

}  // namespace Poker::Pimsell
