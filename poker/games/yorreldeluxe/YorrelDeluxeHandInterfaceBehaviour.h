#pragma once
// YorrelDeluxeHandInterfaceBehaviour: the row view of the twenty-line grid. Its left bet markers stay on the table,
// grey for a line without a bet and white for a line bet; every bet change resets the highlights (line 0's bet is
// set first on every change, so the reset runs whenever a bet changes, also while a round's wins loop); a winning
// line's pay box takes the line's colour. Twenty lines: results for line 20 or above are ignored.
#include "poker/games/yorrel/YorrelHandInterfaceBehaviour.h"

namespace Poker::YorrelDeluxe {

class YorrelDeluxeHandInterfaceBehaviour : public Yorrel::YorrelHandInterfaceBehaviour {
 public:
  static constexpr int kLastLine = 19;

  // ---- virtual operations, in slot order
  void SetCurrentBet(int line, int bet) override;
  using Yorrel::YorrelHandInterfaceBehaviour::SetCurrentBet;
  void ShowFinalEvaluation(HandResultType result, int line) override;
  using Yorrel::YorrelHandInterfaceBehaviour::ShowFinalEvaluation;
  void OnPaytableSet(Paytable* paytable) override;

 protected:
  // The engine's start only (not the single grid view's, which hides the markers).
  void Start() override;
};

}  // namespace Poker::YorrelDeluxe
