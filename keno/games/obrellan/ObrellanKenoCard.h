#pragma once
// ObrellanKenoCard: a card of many-card keno. A card without a bet ignores the balls; a quick pick marks the
// manager's lastQuickPickAmount numbers (the count the player last marked on any card), and every start and mark
// sets that count. The lock that keeps the other cards' selectors off until a card with a bet has its marks
// applies only while a card is shown, not while quick pick all shows the cards in turn.
#include <vector>

#include "keno/games/yendrick/YendrickKenoCard.h"

namespace Keno::Obrellan {

class ObrellanKenoCard : public Yendrick::YendrickKenoCard {
 public:
  void Display(bool display) override;
  void QuickPick(std::function<void()> callback) override;
  void OnPicked(bool picked) override;
  void ValueDrawn(int number) override;

  void SetQuickPicks(int count) { QuickPicks = count; }
  // The numbers marked and drawn, in number order.
  std::vector<int> GetWinningValues() const;

 protected:
  void Start() override;
};

}  // namespace Keno::Obrellan
