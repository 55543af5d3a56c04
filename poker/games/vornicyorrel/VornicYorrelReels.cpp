/*
 * Sets the reel's easing to linear before handing the spin to the base.
 */
#include "poker/games/vornicyorrel/VornicYorrelReels.h"

namespace Poker::VornicYorrel {

void VornicYorrelReelController::SpinStart(float duration) {
  spinEase = Engine::Ease::Linear;
  YorrelReelController::SpinStart(duration);
}

}  // namespace Poker::VornicYorrel
