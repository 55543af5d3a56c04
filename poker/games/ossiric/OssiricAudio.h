#pragma once
// OssiricAudio: the eights wheel game's sound manager. The ordinary poker sounds stay the base's; the wheel bonus
// has six sources of its own (music, spin prompt, dragon, wheel, bonus roll-up, eights results), all kept at the
// player's volume by OnVolumeChanged. The wheel's stop lowers the bonus music to half: after the respin segment
// only for the length of its clip, after a paying segment until the next bonus is earned (OnBonusInitialised) -
// a volume change in between keeps it at half of the new volume.
//
// Every caller reaches it through Instance(), which is empty when the scene's manager is of another class, and
// then does nothing. Delayed steps are named delayed calls, so CancelBonusRollup can take the pending one back.
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Ref.h"
#include "foundation/audio/AudioManagerBehaviour.h"
#include "poker/core/cards/HandResultType.h"

namespace Poker::Ossiric {

class OssiricAudio : public Common::Core::Audio::AudioManagerBehaviour {
 public:
  // ---- set in the scene
  Engine::AudioClip bonusInit, bonusMusic, bonusEnd;
  Engine::AudioClip spinPrompt, spinInit;
  Engine::AudioClip dragonSwirl, dragonFireball;
  Engine::AudioClip wheelClick, wheelWedge, wheelRespinWedge, wheelFlip;
  Engine::AudioClip bonusRollup, bonusRollupTerm;
  Engine::AudioClip eval_four8s, eval_fullHouse8s, eval_three8s, eval_five8s;
  Engine::Ref<Engine::AudioSource> bonusSource, spinSource, dragonSource, wheelSource, rollupSource, evalSource;
  // ---- state
  bool isBonusVolumeHalved = false;

  static OssiricAudio* Instance();

  void OnVolumeChanged() override;
  void SetBonusVolume(bool halfVolume);
  void ResetBonusVolume() { SetBonusVolume(false); }
  void OnBonusInitialised();
  void PlayBonusMusic();
  void PlayBonusEnd();
  void OnWheelStop(bool landedOnRespin);
  void PlayBonusRollupSound(float duration);
  void OnBonusRollupComplete();
  void CancelBonusRollup();
  void PlayBonusEvalSound(HandResultType eval);
  void PlaySpinPrompt();
  void OnSpinPressed();
  void PlayDragonSwirl();
  void PlayDragonFireball();
  void PlayWheelClick();
  void PlayWheelFlip();

 private:
  float MainVolume() const;
  static void PlayOn(Engine::AudioSource* source, const Engine::AudioClip& clip, bool loop);
};

}  // namespace Poker::Ossiric
