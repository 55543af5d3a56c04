#pragma once
// CollectWinsYendrickKenoGameState: rolls the sum of the card payouts up on the win meter and the credits, or
// goes straight on to ServerConnection when the cards won nothing. The engine's end shows the game-over label.
#include "keno/core/CollectWinsKenoGameState.h"

namespace Keno::Yendrick {

class CollectWinsYendrickKenoGameState : public CollectWinsKenoGameState {
 public:
  void OnStateBegins() override;

 protected:
  static int CardPayouts();
};

}  // namespace Keno::Yendrick
