/*
 * Clears winnings and result on disable, once the inherited OnDisable has run.
 */
#include "poker/games/delvonihigh/DelvoniHighBonusHand.h"

namespace Poker::DelvoniHigh {

void DelvoniHighBonusHand::OnDisable() {
  DelvoniHighHand::OnDisable();
  Winnings = 0;
  Result = HandResultType::Nothing;
}

}  // namespace Poker::DelvoniHigh
