#pragma once
// PollandyAudioManager: the six-card game's sounds, the card-feature games' (WinClipAudioManager: a win clip per
// pay-category group on the win source, which the draw waits on, and a dealt-winner clip) with a rising ladder of
// bet-up clips (Bet One), a jam clip cut 0.3 s after it starts, and the six-card results' own clips; while the
// player has jammed the draw, the deal-card and win clips stay silent.
//
// Win clip by result: the five-card groups of WinClipAudioManager, and 5 for every result they do not list (Nothing
// included). Six-card results, bonusCategorySounds: 0 the royal and natural royal; 1 straight flush, four deuces
// with a pair; 2 four of a kind with a pair, six of a kind; 3 the wild royal, two threes; 4 flush; 5 straight;
// 6 three pairs.
//
// Lifecycle: enabled -> the base's listeners, then PollandyBonusEnabled (the bonus resets the ladder).
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Ref.h"
#include "poker/games/pollandy/WinClipAudioManager.h"

namespace Poker::Pollandy {

class PollandyAudioManager : public WinClipAudioManager {
 public:
  static constexpr float kJamClipSeconds = 0.3f;

  // ---- set in the scene
  std::vector<Engine::AudioClip> bonusCategorySounds;  // 7 entries
  Engine::AudioClip jamDrawSound;
  std::vector<Engine::AudioClip> betSounds;
  Engine::Ref<Engine::AudioSource> jamDrawSource;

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
  void PlayJamDrawSound();
  void StopJamDrawSound();
  void PlayCompleteWinSoundFromResult(HandResultType result) { PlayWinSoundFromResult(result); }
  Engine::AudioClip WinClipFor(HandResultType result) const override;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  bool WinClipsSilenced() const override { return DrawJammed(); }

 private:
  void Listen(bool add);
  Engine::Routine StopJamDrawSoundAfterDelay(float seconds);
  static bool DrawJammed();
};

}  // namespace Poker::Pollandy
