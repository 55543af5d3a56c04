/*
 * Adds up each card's winnings as the state begins and passes the sum to the base class's Collect;
 * without a card manager the sum is zero.
 */
#include "keno/games/yendrick/CollectWinsYendrickKenoGameState.h"

#include "keno/games/yendrick/YendrickKenoCard.h"
#include "keno/games/yendrick/YendrickKenoCardManager.h"

namespace Keno::Yendrick {

int CollectWinsYendrickKenoGameState::CardPayouts() {
  const YendrickKenoCardManager* cards = YendrickKenoCardManager::Instance();
  int winnings = 0;
  if (cards == nullptr) return winnings;
  for (int i = 0; i < cards->CardCount(); ++i) winnings += cards->GetCardWinnings(i);
  return winnings;
}

void CollectWinsYendrickKenoGameState::OnStateBegins() { Collect(CardPayouts()); }

}  // namespace Keno::Yendrick
