#pragma once
// DelvoniDealingSystem: the dealing system of the stacked vertical-hands game. Its draw goes on while the game is
// paused; with the vertical bet on, the draw's end waits 1 s before it asks for collect-winnings (the controller
// then holds that change while the columns are scored). The round's total and its reported result are the rows'
// wins plus every column's win times the round's vertical multiplier. A dealt royal is paid as the engine pays
// it; such a round scores no column and leaves the column meter blank.
#include "engine/core/Routine.h"
#include "poker/core/dealing/DealingSystem.h"

namespace Poker::Delvoni {

class DelvoniHand;

class DelvoniDealingSystem : public DealingSystem {
 public:
  int verticalMultiplier = 1;  // the round's, from DelvoniSetMultiplier

  void SetMultiplier(int multiplier) { verticalMultiplier = multiplier; }
  void BeginDrawing() override;
  void UpdateDraw() override;
  void OnEnableComplete() override;
  void OnDisableComplete() override;
  void RoyalFlushDealt(HandResultType result) override;
  void TotalWinnings(float ignored) override;
  int GetGameWinnings(bool isRollupCheck) override;
  void OnDrawCard(const DealCardRequest& request) override;
  void SetStateCollectWinnings() override;
  Engine::Routine YieldAndCollectWinnings();

  // Whether hand 0's view carries the vertical bet.
  bool VerticalBetOn() const;
  // Σ over the columns of the multiplier times the column's win.
  int VerticalWinnings() const;

 protected:
  bool HoldsDraw() override { return false; }

 private:
  // The draw is over and waits its second before the collect: no further draw step runs meanwhile.
  bool drawDone_ = false;
  DelvoniHand* Hand0() const;
  void Listen(bool add);
};

}  // namespace Poker::Delvoni
