#pragma once
// FendrixDeluxeAudio: the deluxe wheel game's sound manager: the bet-step sounds (one clip per step of Bet One
// and Bet All Hands, in the orders of the three- and five-hand tables), the wheel's stop and the spin button's
// flash on the wheel source, and on the bonus source the music of a qualified round (a start clip, then the
// bonus loop), the spin music once the wheel has left, and the pay-category sounds of the bonus round.
//
// Silent cases: a bet step with a number of main hands other than 3 or 5, or a step outside its table;
// PlayBonusWin past the end of its list plays the last clip.
#include <cstdint>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Ref.h"
#include "foundation/audio/AudioManagerBehaviour.h"

namespace Poker::FendrixDeluxe {

class FendrixDeluxeAudio : public Common::Core::Audio::AudioManagerBehaviour {
 public:
  // ---- set in the scene
  Engine::Ref<Engine::AudioSource> wheelSource;
  Engine::AudioClip wheelStop;
  Engine::AudioClip spinButtonFlash;
  Engine::Ref<Engine::AudioSource> bonusSource;
  Engine::AudioClip bonusStart;
  Engine::AudioClip bonusMusic;
  Engine::AudioClip spinMusic;
  std::vector<Engine::AudioClip> bonusWins;
  std::vector<Engine::AudioClip> betSounds;  // at least 16

  // ---- state (set at creation)
  std::vector<int32_t> betSoundSortOrders_3{1, 2, 3, 11, 12, 13, 14, 15};
  std::vector<int32_t> betSoundSortOrders_5{1, 2, 3, 4, 5, 11, 12, 13, 14, 15};

  // The shared sound manager when it is this kind; nullptr otherwise.
  static FendrixDeluxeAudio* Instance();

  void BetUp(int32_t betIndex);
  void PlayWheelStop();
  // bonusStart once, then LoopBonus after its length (not cancelled by StopBonusLoop).
  void PlayBonusLoop();
  void LoopBonus();
  void StopBonusLoop();
  void PlaySpinMusic();
  void PlaySpinButtonFlash();
  void PlayBonusWin(int index);
  void OnVolumeChanged() override;

 private:
  void Loop(const Engine::AudioClip& clip);
};

}  // namespace Poker::FendrixDeluxe
