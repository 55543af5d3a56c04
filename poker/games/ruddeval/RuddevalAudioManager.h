#pragma once
// RuddevalAudioManager: the stacked-bonus game's sound manager. The feature's clips play on a source of their own
// (BonusSource) so they never cut the deal and win sounds; the held-rank clip and the lightning's fizzle use the
// engine's second source. A clip left unset plays nothing; the lightning plays only with both of its clips.
//
// Lifecycle: wakes after the engine's manager (Instance is then this game's); the bonus source follows the main
// source's volume on every volume change.
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Ref.h"
#include "foundation/audio/AudioManagerBehaviour.h"

namespace Engine {
class AudioSource;
}

namespace Poker::Ruddeval {

class RuddevalAudioManager : public Common::Core::Audio::AudioManagerBehaviour {
 public:
  // ---- set in the scene
  Engine::Ref<Engine::AudioSource> BonusSource;
  std::vector<Engine::AudioClip> bonusHandHighlights;
  Engine::AudioClip lightningBoom, lightningFizzle, bonusRankHit, bonusRankHeld, stickyHandWarning;

  // The scene's sound manager when it is this game's; nullptr otherwise.
  static RuddevalAudioManager* Instance();
  int bonusHandSoundLength() const { return static_cast<int>(bonusHandHighlights.size()); }

  void SetActualVolume(int level) override;
  virtual void PlayBonusHandHighlight(int index);
  virtual void PlayLightningEffects();
  virtual void PlayBonusRankHit();
  virtual void PlayBonusRankHeld();
  virtual void PlayPlayStickyHandWarning();

 private:
  static void PlayOn(Engine::AudioSource* source, const Engine::AudioClip& clip);
};

}  // namespace Poker::Ruddeval
