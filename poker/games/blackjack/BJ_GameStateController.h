#pragma once
// BJ_GameStateController: the blackjack game's state hook. It never holds the round; it turns state changes into
// requests for the blackjack indicators (BJ_Bonus): a dealt top award shows its indicator when the round waits for
// the draw and hides it at the next wait for a deal; a round with blackjack results and no dealt top award asks for
// the large marker when it collects its winnings.
#include "poker/core/round/GameStateController.h"

namespace Poker::BlackJack {

class BJ_GameStateController : public GameStateController {
 public:
  bool InterceptGameState(GameStateType NextState) override;

  static void showTopBJ(bool show);
  static void showBJBug(bool show);
};

}  // namespace Poker::BlackJack
