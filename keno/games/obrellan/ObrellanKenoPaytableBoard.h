#pragma once
// ObrellanKenoPaytableBoard: the pay column of many-card keno, for the card shown last (the overview keeps it):
// its paying rows at its bet and the number of cards with a bet. After a round the shown winning card's catch
// row takes the flash colour, without blinking or a row highlight.
#include "keno/games/yendrick/YendrickKenoPaytableBoard.h"

namespace Keno::Obrellan {

class ObrellanKenoPaytableBoard : public Yendrick::YendrickKenoPaytableBoard {
 public:
  void HideHitLabel() override;
  void OnHit(int hits) override { hits_ = hits; }
  Engine::Routine DisplayWinnings() override;
  void StopDisplayingWins() override;
  void CallUpdateDisplay() override;
};

}  // namespace Keno::Obrellan
