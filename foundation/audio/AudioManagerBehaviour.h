#pragma once
// AudioManagerBehaviour: the sound manager of a game scene, which the round engine, the play screens and the game
// variants call through static operations for every sound of a round. Variants subclass it and override the
// virtual operations. The clips and sources are scene data; the code decides which clip plays when and where.
//
// Every static operation does nothing when the scene has no manager, and every clip that is empty plays nothing.
// Volume levels 0..3 give 0, 0.3, 0.6 and 1.0 on every source (any other level 0.3); each change is broadcast as
// VolumeChanged on the app-wide bus.
//
// The roll-up: duration / clip length + 0.5, in single precision, rounded half to even, is the number of passes
// (2 s over a 1 s clip: 2; 3 s: 4; 0.2 s: 1); the clip starts at least once. Skipping a roll-up whose clip is
// current stops it and plays the end clip once per armed roll-up.
//
// Lifecycle: wake -> Instance (replacing the previous scene's), currentVolume from Source, VolumeChanged;
// enabled -> listens to UpdateBetPreviews (a bet change cuts a royal-flush sound short); disabled -> stops.
// The delayed plays, the roll-up passes and the royal-flush clean-up are routines of the manager.
#include <cstdint>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace Poker {
enum class HandResultType : int32_t;  // the pay categories, defined by the poker core
}

namespace Common::Core::Audio {

class AudioManagerBehaviour : public Engine::Behaviour {
 public:
  // ---- set in the scene
  Engine::Ref<Engine::AudioSource> Source;
  Engine::Ref<Engine::AudioSource> Source2;
  std::vector<Engine::AudioClip> Trans;  // win clips by win-sound index; element 9 is the empty hand
  Engine::AudioClip sound_press;
  Engine::AudioClip RollupSound;
  Engine::AudioClip RoyalFlushSound;
  Engine::AudioClip MissSound;
  Engine::AudioClip DealWinSound;
  Engine::AudioClip RollUpEndSound;
  Engine::AudioClip DealCardSound;
  Engine::AudioClip CardClickSound;
  Engine::AudioClip BetMaxSound;
  bool useEvalWinSounds = false;
  std::vector<Engine::AudioClip> evalWinSounds;
  Engine::AudioClip evalNoWinSound;
  Engine::Ref<Engine::AudioSource> evalWinSource;
  bool UseBonusSounds = false;
  std::vector<Engine::AudioClip> TransBonus;
  Engine::AudioClip DealWinSoundBonus;
  bool bSkipDealSoundsIfFastestSpeed = false;

  bool bPlayRollUpEnd = false;
  float currentVolume = 0;
  bool bRollingUp = false;

  static AudioManagerBehaviour* Instance();

  static void SetVolume(int level);
  static void PlayButtonClick();
  static void StopAll();
  static void PlayDealCardSound(int hand = 0);
  static void PlayCardClick();
  static void PlayMissSound();
  static void PlayBetMaxSound();
  static void PlayEmptyHand();
  static void PlayWinSound(int index);
  static void PlayDealWinSound();
  static bool IsDealWinSoundPlaying();
  static void PlayCreditsRollupSound(float duration);
  static void SkipRollUpSound();
  static float GetRollUpSoundLength();
  static void PlayRoyalFlushSound();
  static void SkipRoyalFlushSound();

  // Once on Source at once; one frame later (whatever the flag); after delay seconds.
  void PlayClip(const Engine::AudioClip& clip);
  void PlayClip(const Engine::AudioClip& clip, bool wait);
  void PlayClip(const Engine::AudioClip& clip, float delay);
  void PlayCreditsRollup(int count);
  bool PlayingRollup() const { return bRollingUp; }
  // Ends the repeat routine of PlayCreditsRollup, leaving the sources alone (a variant that loops its own clip).
  void StopCreditsRollup();

  // The source volume of a level.
  static float VolumeOf(int level);

  // ---- virtual operations, in slot order
  virtual void StopAllInternal();
  virtual void PlayEvalWinSound(Poker::HandResultType category) { (void)category; }
  virtual void PlayEvalNoWinSound();
  virtual void SetActualVolume(int level);
  virtual void OnVolumeChanged() {}
  virtual void PlayDealCardSoundOverride(int hand);
  virtual void PlayWinSoundInternal(int index);

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  // One shot on Source, when the clip is set.
  void OneShot(const Engine::AudioClip& clip);
  static void BroadcastVolume(float volume);

 private:
  Engine::Routine PlayRollup(int count);
  Engine::Routine WaitAndPlay(Engine::AudioClip clip, float delay);
  Engine::Routine PlayNextFrame(Engine::AudioClip clip);
  Engine::Routine ClearRoyalFlushWhenDone();
  void OnBetPreviewsUpdated(const float& value);

  Engine::RoutineHandle rollupRoutine_;
};

}  // namespace Common::Core::Audio
