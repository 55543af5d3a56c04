#pragma once
// SuperGlendorAudioManager: the sound manager of the bonus-coin game. A drawn hand's final result plays its pay
// category's clip on winSource (14 clips; a losing hand the loser clip), a winning hand 0 that was held whole plays
// the all-held clip on allHeldSource (the round's count-up waits for it), and queued clips play on Source2 one
// after another, at least kQueueSeconds apart while Source2 still sounds (the jackpot game fills the queue).
//
// Category clip table (index into categorySounds):
//   0 FourTwoPlusAce   1 FiveK   2 FourW, FourOfAKind_AceKicker   3 FiveDeuces
//   4 RoyalFlush_Wild, StraightFlush, FourOfAKind_Aces   5 FourOfAKind_234Kicker   6 FourOfAKind_5ThruK
//   7 FourOfAKind_234, FourOfAKind   8 FullHouse   9 Flush   10 Straight   11 FiveOfAKind_Aces, ThreeOfAKind
//   12 TwoPair   13 JacksOrBetter;   Nothing: loserSound;   any other result (a natural royal): silence.
#include <array>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Ref.h"
#include "foundation/audio/AudioManagerBehaviour.h"
#include "poker/core/cards/HandResultType.h"

namespace Poker::SuperGlendor {

class SuperGlendorAudioManager : public Common::Core::Audio::AudioManagerBehaviour {
 public:
  static constexpr int kCategoryClips = 14;
  static constexpr float kQueueSeconds = 0.4f;
  static constexpr int kLoser = -1, kSilent = -2;

  // ---- set in the scene
  std::array<Engine::AudioClip, kCategoryClips> categorySounds;
  Engine::AudioClip loserSound;
  Engine::Ref<Engine::AudioSource> winSource;
  Engine::AudioClip last4KSound;
  Engine::AudioClip allHeldDealtWin;
  Engine::Ref<Engine::AudioSource> allHeldSource;

  // ---- state
  std::vector<Engine::AudioClip> nextSound;
  float nextTime = 0;

  // The scene's manager when it is this game's (or the jackpot game's), else nullptr.
  static SuperGlendorAudioManager* Get();

  // The clip index of a result in the table above: 0..13, kLoser or kSilent.
  static int CategoryIndex(HandResultType result);

  void OnVolumeChanged() override;
  // ---- new virtual operations, after the base's
  virtual void PlayWinSoundFromResult(HandResultType result);

  void PlayAllHeldDealtWin();
  bool isPlayingAllHeldDealtWin() const;

 protected:
  void Update() override;
  // The clip at `index` (or the loser clip) on winSource, cutting off what it played; nothing for kSilent.
  void PlayCategoryClip(int index);
};

}  // namespace Poker::SuperGlendor
