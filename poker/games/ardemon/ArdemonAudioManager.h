#pragma once
// ArdemonAudioManager: the three-wheel game's sounds: a won clip per wheel, the bonus intro (an intro, then its
// loop), the wheel moves, the swipe prompts, the spin loop and its stop, the bonus-credits loop and its stop, and
// a clip per dealt or drawn pay category (categorySounds, indexed by the game type's own table).
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "foundation/audio/AudioManagerBehaviour.h"
#include "poker/core/cards/HandResultType.h"
#include "poker/core/round/CategoryWinSounds.h"

namespace Poker::Ardemon {

class ArdemonAudioManager : public Common::Core::Audio::AudioManagerBehaviour {
 public:
  // ---- set in the scene
  Engine::AudioClip goldWheelWonClip, silverWheelWonClip, bronzeWheelWonClip, bonusIntroClip, bonusIntroLoopClip,
      wheelMovesDownClip, wheelReturnsClip, spinPrompt1Clip, spinPrompt2Clip, wheelSpinClip, wheelStopClip,
      bonusCreditsClip, bonusCreditsStopClip, wheelSwitchClip, loseSound;
  Engine::Ref<Engine::AudioSource> bonusCreditsSource, bonusIntroSource, wheelSpinSource;
  std::vector<Engine::AudioClip> categorySounds;

  static ArdemonAudioManager* GetInstance();
  void OnVolumeChanged() override;
  void PlayWheelWon(int type);
  void PlayBonusIntro();
  void StopBonusIntro();
  void PlayWheelMovesDown() { PlayClip(wheelMovesDownClip); }
  void PlayWheelMovesUp() { PlayClip(wheelReturnsClip); }
  void PlayWheelSwitch() { PlayClip(wheelSwitchClip); }
  void PlayLoseOnDrawSound() { PlayClip(loseSound); }
  void PlaySpinPrompt(int attempt);
  void PlayWheelSpin();
  void PlayWheelStop();
  void PlayBonusCredits();
  void PlayBonusCreditsStop();
  void PlayWinSoundFromResult(HandResultType result);
  // The categorySounds entry of a category, -1 for none; deuces games (game type Deuces) have their own table.
  static int CategoryIndex(HandResultType result, bool deuces) { return CategoryWinSoundEntry(result, deuces); }

 private:
  Engine::Routine IntroThenLoop();
};

}  // namespace Poker::Ardemon
