#pragma once
// VornicYorrelAudioManager: the reel sounds plus the multiplier moves (one clip for up to three icons, another
// for four or five, a third for six and more) and the doors over the outer rows.
#include "poker/core/lines/LineAudioManager.h"

namespace Poker::VornicYorrel {

class VornicYorrelAudioManager : public LineAudioManager {
 public:
  Engine::AudioClip Multiply1, Multiply2, Multiply3, closeSound, openSound;

  static VornicYorrelAudioManager* Get();
  static void PlayMultiplyShift(int count);
  static void PlayCloseSound();
  static void PlayDoorOpenSound();
};

}  // namespace Poker::VornicYorrel
