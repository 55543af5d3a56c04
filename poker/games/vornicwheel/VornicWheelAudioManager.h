#pragma once
// VornicWheelAudioManager: the multiplier wheel game's sounds. Every hand-result sound is chosen by the active
// paytable's rows: the clip of the result's row in evalWinSounds, or the clip past the last row for a result the
// paytable does not list (a losing hand). There is no fast-deal sound.
#include "poker/core/cards/HandResultType.h"
#include "poker/games/fendrix/FendrixAudioManager.h"

namespace Poker::VornicWheel {

class VornicWheelAudioManager : public Fendrix::FendrixAudioManager {
 public:
  static VornicWheelAudioManager* Instance();
  void PlayFastDealSound() {}
  static void PlayWinSoundFromResult(HandResultType result);
};

}  // namespace Poker::VornicWheel
