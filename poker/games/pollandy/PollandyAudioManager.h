#pragma once
// PollandyAudioManager: the six-card game's sounds. Beside the round's own it keeps a rising ladder of bet-up
// clips (Bet One), a win clip per pay category on a source of its own (the draw waits while it plays), a
// dealt-winner clip and a jam clip cut 0.3 s after it starts; while the player has jammed the draw, the deal-card
// and win clips stay silent.
//
// Win clip by result (categorySounds unless named): 0 RoyalFlush; 1 StraightFlush; 2 FourW, FourOfAKind_AceKicker;
// 3 FiveK, FourOfAKind_234Kicker, FiveDeuces; 4 FourOfAKind_Aces; 6 FourTwoPlusAce, FourOfAKind_5ThruK;
// 7 FourOfAKind; 8 FullHouse; 9 Flush; 10 Straight; 11 FiveOfAKind_Aces, ThreeOfAKind; 12 TwoPair; 13 JacksOrBetter;
// 5 every other result (Nothing included). Six-card results, bonusCategorySounds: 0 the royal and natural royal;
// 1 straight flush, four deuces with a pair; 2 four of a kind with a pair, six of a kind; 3 the wild royal, two
// threes; 4 flush; 5 straight; 6 three pairs.
//
// Lifecycle: enabled -> the base's listeners, then PollandyBonusEnabled (the bonus resets the ladder).
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Ref.h"
#include "foundation/audio/AudioManagerBehaviour.h"
#include "poker/core/cards/HandResultType.h"

namespace Poker::Pollandy {

class PollandyAudioManager : public Common::Core::Audio::AudioManagerBehaviour {
 public:
  static constexpr float kJamClipSeconds = 0.3f;

  // ---- set in the scene
  std::vector<Engine::AudioClip> categorySounds;       // 14 entries
  std::vector<Engine::AudioClip> bonusCategorySounds;  // 7 entries
  Engine::AudioClip dealtWinnerSound;
  Engine::AudioClip jamDrawSound;
  std::vector<Engine::AudioClip> betSounds;
  Engine::Ref<Engine::AudioSource> jamDrawSource;
  Engine::Ref<Engine::AudioSource> winSource;

  // ---- state
  int nextBetSoundIdx = 1;

  // The scene's manager when it is of this class.
  static PollandyAudioManager* GetInstance();

  // ---- overrides, in slot order
  void SetActualVolume(int level) override;
  void PlayDealCardSoundOverride(int hand) override;

  // ---- own operations
  void BonusActive(bool on);
  void PlayBetUpSound();
  // The clip's length in seconds, 0 without a clip.
  float PlayDealtWinnerSound();
  void PlayJamDrawSound();
  void StopJamDrawSound();
  void PlayWinSoundFromResult(HandResultType result);
  void PlayCompleteWinSoundFromResult(HandResultType result) { PlayWinSoundFromResult(result); }
  bool IsWinSourcePlaying() const { return winSource && winSource->isPlaying(); }
  // The clip a result plays.
  Engine::AudioClip WinClipFor(HandResultType result) const;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Listen(bool add);
  Engine::Routine StopJamDrawSoundAfterDelay(float seconds);
  static bool DrawJammed();
};

}  // namespace Poker::Pollandy
