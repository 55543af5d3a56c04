#pragma once
// TirwellAudioManager: the joker game's sounds. Beside the shared manager's it plays the first reveal of the
// face-down jokers, a clip per landing cover, bet clips chosen from the hands' bets, a win clip per pay category
// on a source of its own (winSource, which the draw waits on) and, on the all-held source, the all-held win, the
// royal flush and the turbo-draw clips (the collect step and Jam wait on the all-held clip).
//
// Win clip by result, as indices into categorySounds:
//   0 RoyalFlush, RoyalFlush_NoWild       1 FiveOfAKind_Aces, FiveK
//   2 FourTwoPlusAce, FourW, RoyalFlush_Wild, FiveOfAKind_3Thru5, FiveOfAKind_6ThruK, FourOfAKind_AceKicker
//   3 FiveDeuces    4 StraightFlush    5 FourOfAKind_234Kicker    6 FourOfAKind_5ThruK
//   7 FourOfAKind_Aces, FourOfAKind_234, FourOfAKind    8 FullHouse    9 Flush    10 Straight
//   11 ThreeOfAKind    12 TwoPair    13 JacksOrBetter
// Nothing plays loserSound; any other category, an index past a list or an unset clip plays nothing.
//
// Bet clip (PlayBetSound): over the hands available, a running value from 1 and a counter from 0: a hand whose
// bet is above the running value sets it to that bet (without bonus), else a hand at exactly 1 counts. A running
// value of 2 or more plays highBets[value - 2], else lowBets[counter - 1].
// Turbo-draw index (PlayTurboDraw): 0 for 9 cards or fewer on fewer than 6 hands; else 1 below 16 cards, 2 below
// 26, 3 below 36, 4 up to 40, 5 above.
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Ref.h"
#include "foundation/audio/AudioManagerBehaviour.h"
#include "poker/core/cards/HandResultType.h"

namespace Poker::Tirwell {

class TirwellAudioManager : public Common::Core::Audio::AudioManagerBehaviour {
 public:
  // ---- set in the scene
  Engine::AudioClip magicCardDeal;
  std::vector<Engine::AudioClip> magicCardLand;
  std::vector<Engine::AudioClip> lowBets;
  std::vector<Engine::AudioClip> highBets;
  std::vector<Engine::AudioClip> turboDraws;
  std::vector<Engine::AudioClip> categorySounds;
  Engine::AudioClip loserSound;
  Engine::Ref<Engine::AudioSource> winSource;
  Engine::AudioClip allHeldClip;
  Engine::Ref<Engine::AudioSource> allHeldSource;

  // ---- state
  int cardCount = 0;
  float lastTirwellLand = -1;

  // The scene's manager when it is of this class.
  static TirwellAudioManager* GetInstance();

  static void PlayMagicCardDeal();
  static void ResetCardCount();
  // Once per moment (unscaled time): two covers landing in one frame play one clip.
  static void PlayMagicCardLand();
  void PlayWinSoundFromResult(HandResultType result);
  bool IsWinSourcePlaying() const;
  void PlayBetSound();
  void PlayAllHeldWinSound();
  bool IsPlayingAllHeld() const;
  void PlayRoyalFlush();
  void PlayTurboDraw(int cardsToDraw, int numHands);

  // The index of a category in categorySounds; -1 for none.
  static int CategoryIndex(HandResultType result);
  static int TurboDrawIndex(int cardsToDraw, int numHands);

  // ---- overrides, in slot order
  void OnVolumeChanged() override;
  void SetActualVolume(int level) override;

 private:
  // Once on the main source; nothing for an index outside the list or an unset clip.
  void PlayFrom(const std::vector<Engine::AudioClip>& clips, int index);
  static void PlayOn(Engine::AudioSource* source, const Engine::AudioClip& clip);
};

}  // namespace Poker::Tirwell
