#pragma once
// AstravelAudio: the travelling-multiplier game's sound manager. The token sounds share one source; the all-held
// dealt-win sound has its own, which the roll-up and the Jam button wait for. Evaluation win sounds come from a
// fixed category table (entry 7 is never played); a missing clip plays nothing.
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Ref.h"
#include "poker/core/cards/HandResultType.h"
#include "foundation/audio/AudioManagerBehaviour.h"

namespace Poker::Astravel {

class AstravelAudio : public Common::Core::Audio::AudioManagerBehaviour {
 public:
  // ---- set in the scene
  Engine::Ref<Engine::AudioSource> multiSource, dealtWinSource;
  Engine::AudioClip multiAppear, multiMove, multiLeave, multiWin, dealtWinAllHeld;

  // The scene's sound manager when it is this game's; nullptr otherwise.
  static AstravelAudio* Instance();

  bool IsDealtWinPlaying() const;
  void PlayMultiAppears();
  void PlayMultiMove();
  void PlayMultiLeave();
  void PlayMultiWin();
  void PlayDealtWinAllHeld();

  void PlayEvalWinSound(Poker::HandResultType result) override;
  void OnVolumeChanged() override;

 private:
  static void PlayOn(Engine::AudioSource* source, const Engine::AudioClip& clip);
};

}  // namespace Poker::Astravel
