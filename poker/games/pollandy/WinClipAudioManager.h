#pragma once
// WinClipAudioManager: the card-feature games' sound manager base (the six-card and the split-card game). Beside
// the round's own sounds it plays one win clip per pay-category group on a source of its own, which the dealing
// system waits on (WinClipDealingSystem) so each hand's win clip ends before the next hand draws, and a dealt-winner
// clip when a complete held winner is drawn at once. A clip played on the win source replaces the one playing there.
//
// Five-card groups (categorySounds), shared by both games: 0 RoyalFlush; 1 StraightFlush; 2 FourW,
// FourOfAKind_AceKicker; 3 FiveK, FourOfAKind_234Kicker, FiveDeuces; 4 FourOfAKind_Aces; 6 FourTwoPlusAce,
// FourOfAKind_5ThruK; 7 FourOfAKind; 8 FullHouse; 9 Flush; 10 Straight; 11 FiveOfAKind_Aces, ThreeOfAKind; 12 TwoPair;
// 13 JacksOrBetter. The games differ in what the rest plays (WinClipFor).
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Ref.h"
#include "foundation/audio/AudioManagerBehaviour.h"
#include "poker/core/cards/HandResultType.h"

namespace Poker::Pollandy {

class WinClipAudioManager : public Common::Core::Audio::AudioManagerBehaviour {
 public:
  static constexpr int kGroups = 14;

  // ---- set in the scene
  std::vector<Engine::AudioClip> categorySounds;  // kGroups entries
  Engine::AudioClip dealtWinnerSound;
  Engine::Ref<Engine::AudioSource> winSource;

  // The scene's manager when it is one of these.
  static WinClipAudioManager* GetWinClipInstance();

  void SetActualVolume(int level) override;

  // The clip's length in seconds, 0 (and nothing played) without a clip.
  virtual float PlayDealtWinnerSound();
  // The result's clip on the win source, from its start; nothing for a group without a clip.
  virtual void PlayWinSoundFromResult(HandResultType result);
  bool IsWinSourcePlaying() const { return winSource && winSource->isPlaying(); }
  // The clip a result plays.
  virtual Engine::AudioClip WinClipFor(HandResultType result) const = 0;

  // The five-card group of a result, -1 for a result no group lists.
  static int FiveCardGroup(HandResultType result);

 protected:
  Engine::AudioClip CategoryClip(int group) const;
  // While true no win clip plays (the six-card game's jammed draw).
  virtual bool WinClipsSilenced() const { return false; }
};

}  // namespace Poker::Pollandy
