/*
 * Reads the payouts once, hands them to Collect, and re-enables the card buttons only when at
 * least 1 was won.
 */
#include "keno/games/obrellan/CollectWinsObrellanKenoGameState.h"

#include "keno/games/yendrick/YendrickKenoCardManager.h"

namespace Keno::Obrellan {

void CollectWinsObrellanKenoGameState::OnStateBegins() {
  const int winnings = CardPayouts();
  Collect(winnings);
  if (winnings < 1) return;
  if (auto* cards = Yendrick::YendrickKenoCardManager::Instance()) cards->EnableAllButtons(true);
}

}  // namespace Keno::Obrellan
