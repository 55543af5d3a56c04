#pragma once
// CrandishAudioManager: the sounds of the best-of-three-hands game over the app's sound manager (which stays the
// scene's Instance): one win clip per pay category on a source of its own, bet clips chosen by the three hands'
// bets, the featured hand's move and the swaps, a coin shower for big final wins, the all-held clip of a dealt win
// and the looping count of the deal roll-up.
//
// Volumes: the base step for its sources, then winSource 0 / 0.3 / 0.6 / 1.0 for levels 0..3 and 0.4 for any
// other level; the all-held, coin-shower and bet-max sources take winSource's volume.
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Ref.h"
#include "foundation/audio/AudioManagerBehaviour.h"
#include "poker/core/cards/HandResultType.h"

namespace Poker::Crandish {

class CrandishAudioManager : public Common::Core::Audio::AudioManagerBehaviour {
 public:
  // ---- set in the scene
  Engine::AudioClip swapClicked, initialSwap, looseSound;
  std::vector<Engine::AudioClip> dealCardSounds;  // one per card position of the deal
  Engine::AudioClip dealtWinAllHeld;
  Engine::AudioClip resultTwoPair, resultThreeKind, resultFourKind, resultFlush, resultFullHouse, resultJacks,
      resultRoyalFlush, resultStraight, resultStraightFlush;
  Engine::AudioClip dealCredits, dealCreditsEnd, coinShower;
  std::vector<Engine::AudioClip> lowBets;   // one credit on hand 0, 1 or 2
  std::vector<Engine::AudioClip> highBets;  // 2, 3, 4 or 5 credits on hand 0
  Engine::Ref<Engine::AudioSource> winSource, coinShowerSource, allHeldSource, betMaxSource;

  // ---- state
  bool playDealRollupEnd = false;

  // The scene's sound manager when it is this kind; nullptr otherwise.
  static CrandishAudioManager* Current();
  // The win source's volume at a volume level.
  static float WinVolumeOf(int level);

  void SetActualVolume(int level) override;

  void PlayBetMaxSound();
  void PlayDealCard(int cardIndex);
  bool WaitToEvaluateNextHand() const;
  bool IsWinSourcePlaying() const { return WaitToEvaluateNextHand(); }
  bool IsAllHeldSourcePlaying() const;
  // The category's own clip; empty for a category the table leaves to the base manager.
  Engine::AudioClip WinClipOf(HandResultType result) const;
  void PlayWinSoundFromResult(HandResultType result, int handIndex);
  void PlayCoinShower();
  void StopCoinShower();
  void PlayDealtWinAllHeld();
  void PlayInitialCrandish();
  void PlayCrandishSwap();
  // The clip the bets (b0, b1, b2) call for; empty for none.
  Engine::AudioClip BetClipFor(int b0, int b1, int b2) const;
  void PlayBetSound();
  void PlayDealCreditsRollup(float duration);
  void SkipDealRollupSound();
  Engine::Routine PlayDealtWinAllHeldSound();

 private:
  void Once(const Engine::AudioClip& clip);
};

}  // namespace Poker::Crandish
