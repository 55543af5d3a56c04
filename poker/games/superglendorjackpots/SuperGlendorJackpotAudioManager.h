#pragma once
// SuperGlendorJackpotAudioManager: the bonus-coin sounds with the jackpot game's own category table and the wheel's
// sounds: a pending wheel plays its intro, then its loop, and the bonus announcement 0.5 s after the intro began;
// pressing spin stops the loop for the turning sound; the stop (the top-award stop on the jackpot), the value
// flying to the hand (and the next pending wheel 0.5 s later while spins remain), and the hurried draw's sound.
// A bonus hand's transition clip is queued on the bonus-coin queue (the last bet hand's being last4KSound).
//
// Jackpot category clips (index into categorySounds):
//   0 RoyalFlush, RoyalFlush_NoWild   1 FiveOfAKind_Aces, FiveK   2 FourTwoPlusAce, FourW, RoyalFlush_Wild,
//   FiveOfAKind_3Thru5, FiveOfAKind_6ThruK, FourOfAKind_AceKicker   3 FiveDeuces   4 StraightFlush
//   5 FourOfAKind_234Kicker   6 FourOfAKind_5ThruK   7 FourOfAKind_Aces, FourOfAKind_234, FourOfAKind
//   8 FullHouse   9 Flush   10 Straight   11 ThreeOfAKind   12 TwoPair   13 JacksOrBetter
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Ref.h"
#include "poker/games/superglendor/SuperGlendorAudioManager.h"

namespace Poker::SuperGlendorJackpots {

class SuperGlendorJackpotAudioManager : public SuperGlendor::SuperGlendorAudioManager {
 public:
  static constexpr float kAnnouncementSeconds = 0.5f;
  static constexpr float kNextPendingSeconds = 0.5f;

  // ---- set in the scene
  Engine::AudioClip wheelSpin, wheelStop, wheelStopTopAward, wheelPendingIntro, wheelPendingLoop, valueFlies,
      bonusWheelAnnouncement, fastDealClip;
  Engine::Ref<Engine::AudioSource> wheelSpinSource, fastDealSource;

  // ---- state
  bool wheelIsPending = false;

  static SuperGlendorJackpotAudioManager* Get();
  static int JackpotCategoryIndex(HandResultType result);

  void OnVolumeChanged() override;
  void PlayWinSoundInternal(int index) override;
  void PlayWinSoundFromResult(HandResultType result) override;

  void PlayFastDeal();
  void StopFastDeal();
  bool IsWheelSpinningSoundPlaying() const;
  void PlayWheelSpin();
  void PlayWheelSpinStop(bool topAward);
  void PlayWheelPending();
  void LoopPending();
  void PlayValueFlies();
  void PlayBonusAnnouncement();
};

}  // namespace Poker::SuperGlendorJackpots
