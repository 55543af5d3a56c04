#pragma once
// TavernixAudioManager: the ladder game's sound manager. The bet sounds rise with the bet (one clip per bet of 2 to
// 5 coins, the bet-max pair at the full bet), the ladder's climbs sound by the highest rung reached, and four
// sources of its own follow the player's volume. A bet without a clip plays nothing.
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Ref.h"
#include "foundation/audio/AudioManagerBehaviour.h"

namespace Poker::Tavernix {

class TavernixAudioManager : public Common::Core::Audio::AudioManagerBehaviour {
 public:
  // ---- set in the scene
  Engine::Ref<Engine::AudioSource> dealtWinAllHeldSource, multiSource, winSource, fastDealSource;
  Engine::AudioClip dealtWinAllHeldClip, multiAppearsClip, multiIncreaseClip, multiSlideLow, multiSlideMid,
      multiSlideHigh, winClipNoMulti, winClipWithMulti, fastDealClip, selectHandsClip, tabClickClip,
      maxBetButtonClickedClip;
  std::vector<Engine::AudioClip> betSounds;         // entry bet - 1
  std::vector<Engine::AudioClip> multiplierSounds;  // the climbs: x2 or x4, x6, x12

  // The scene's sound manager when it is this game's; nullptr otherwise.
  static TavernixAudioManager* TavernixInstance();

  void OnVolumeChanged() override;
  void PlayBetSound(int bet);
  void PlaySelectHandsSound();
  void PlayTabClickSound();
  void PlayMaxBetClickedSound();
  void PlayMultiplierSound(int index);
  void StopAllSounds();

 private:
  static void PlayOn(Engine::AudioSource* source, const Engine::AudioClip& clip);
};

}  // namespace Poker::Tavernix
