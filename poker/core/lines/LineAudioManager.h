#pragma once
// LineAudioManager: the sound manager of the pay-line spin games: reel-spin loops on a looping source, the
// select-line and bet-per-line sounds, the reel stop, and win sounds chosen by pay category. Its volume levels
// are those of the base but for any other level (0.5), and a volume change reaches Source and LoopSource only.
//
// Win sounds by category: the active paytable's game type picks the column (Deuces, or every other type), the
// category the element of CategorySound:
//   category                Deuces  other      category                 Deuces  other
//   RoyalFlush                -       0        FourOfAKind_5ThruK         -       6
//   RoyalFlush_NoWild         0       -        FourOfAKind                5       7
//   FourW                     1       2        FullHouse                  6       8
//   RoyalFlush_Wild           2       -        Flush                      7       9
//   FiveK                     3       -        Straight                   8      10
//   StraightFlush             4       1        ThreeOfAKind               9      11
//   FourOfAKind_AceKicker     -       2        FiveOfAKind_Aces           -      11
//   FourOfAKind_234Kicker     -       3        TwoPair                    -      12
//   FourOfAKind_Aces          -       4        JacksOrBetter              -      13
//   FourOfAKind_234           -       5        FourTwoPlusAce             -       6
// Every other category plays nothing. The static operations do nothing unless the scene's manager is one.
#include <optional>
#include <vector>

#include "foundation/audio/AudioManagerBehaviour.h"
#include "poker/core/cards/GameType.h"
#include "poker/core/cards/HandResultType.h"

namespace Poker {

class LineAudioManager : public Common::Core::Audio::AudioManagerBehaviour {
 public:
  // ---- set in the scene
  Engine::Ref<Engine::AudioSource> LoopSource;
  std::vector<Engine::AudioClip> SelectLineSound;  // one per number of lines, from 1
  std::vector<Engine::AudioClip> BetPerLineSound;  // one per bet per line, from 1
  Engine::AudioClip DealSpinReelSound;
  Engine::AudioClip DrawSpinReelSound;
  Engine::AudioClip ReelStopSound;
  std::vector<Engine::AudioClip> CategorySound;

  static LineAudioManager* Instance();

  static void PlaySelectLineSound(int lines);
  static void PlayBetPerLineSound(int bet);
  static void PlayReelStopSound();
  static void PlayDealSpinReelSound();
  static void PlayDrawSpinReelSound();
  static void StopLoopingSound();
  static void PlayWinSoundFromResult(HandResultType category);

  // The CategorySound element of a category for a game type; nullopt where the table has none.
  static std::optional<int> CategoryElement(GameType gameType, HandResultType category);
  static float VolumeOf(int level);

  void SetActualVolume(int level) override;

 private:
  void PlayLoop(const Engine::AudioClip& clip);
};

}  // namespace Poker
