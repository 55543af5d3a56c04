#include "poker/games/fennoch/FennochHand.h"

#include "poker/core/dealing/DealingSystem.h"

namespace Poker::Fennoch {

void FennochHand::PlayDealtWinSound(HandResultType result) {
  if (DealingSystem* dealer = DealingSystem::GetInstance()) dealer->PlayDealWinSound(0, result);
}

}  // namespace Poker::Fennoch
