#pragma once
// HobrennAudioManager: the rack game's sound manager: the many-hand games' win clips by result (natural and
// wild-deuce columns), losing, bet and hand-count calls, and the rack's own: pool-ball breaks and pockets on the
// second source, a sparkle per rack display and the top-award sound. Every operation is static and plays on the
// scene's manager when it is of this kind; otherwise nothing plays.
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Routine.h"
#include "poker/games/morvane/Morvane_AudioManagerBehaviour.h"

namespace Poker::Hobrenn {

class HobrennAudioManager : public Games::Poker::Morvane::Morvane_AudioManagerBehaviour {
 public:
  static constexpr int kBetMaxBreaks = 5;
  static constexpr float kBreakGapMin = 0.2f, kBreakGapMax = 0.4f;

  // ---- set in the scene
  Engine::AudioClip TopBonusClip;
  std::vector<Engine::AudioClip> breakSound, pocketSound, sparkleSound;

  // The scene's manager, set when it wakes; nullptr in a scene without one.
  static HobrennAudioManager* HobrennInstance();

  static void PlaySelectHands(int hands);
  // Five break sounds, each followed by a random wait of 0.2 to 0.4 seconds.
  static void PlayBetMaxBalls();
  static void PlayBreakSound();
  static void PlayPocketSound();
  static void PlaySparkleSound(int index);
  static void PlayTopBonus();

 private:
  Engine::Routine BetMaxRollBalls();
  // A random entry of the list on the second source.
  void PlayAnyOf(const std::vector<Engine::AudioClip>& clips);
  void PlaySecond(const Engine::AudioClip& clip);
};

}  // namespace Poker::Hobrenn
