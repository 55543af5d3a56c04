#pragma once
// The reel multiplier game's reels: each turns at a steady speed to its stop, and each stop sounds as its reel's
// spin time ends (none in turbo), in place of the one stop at the end of the spin.
#include "poker/games/yorrel/YorrelReelController.h"
#include "poker/games/yorrel/YorrelReelSpindleController.h"

namespace Poker::VornicYorrel {

class VornicYorrelReelController : public Yorrel::YorrelReelController {
 public:
  void SpinStart(float duration) override;
};

class VornicYorrelReelSpindleController : public Yorrel::YorrelReelSpindleController {
 public:
  VornicYorrelReelSpindleController() { stopSoundPerReel = true; }
  void StartReelsSpinning(float duration) override { YorrelReelSpindleController::StartReelsSpinning(duration); }
  void StopReelSound() override { YorrelReelSpindleController::StopReelSound(); }
  void OnSpinComplete(Yorrel::YorrelReelController* reel) override { YorrelReelSpindleController::OnSpinComplete(reel); }
};

}  // namespace Poker::VornicYorrel
