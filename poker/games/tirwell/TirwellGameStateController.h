#pragma once
// TirwellGameStateController: the joker game's answer to the round's intercepts.
//   to Dealing         the bonus flag goes to the manager's signs; with the bonus the joker count is decided
//                      (TirwellManager::CheckMagicCards), without it the count is 0. Nothing is held: the count is
//                      known before the first card.
//   to WaitingForDraw  with jokers: held while the covers fly in; the manager releases it when the last lands.
//   to Drawing         with jokers: held while every hand pre-evaluates its draw and maps its jokers; the last
//                      hand to map releases it.
// Release continues a held change and does nothing when none is held, so the bookkeeping of the flips may call it
// after every hand.
#include "poker/core/round/GameStateController.h"

namespace Poker::Tirwell {

class TirwellGameStateController : public GameStateController {
 public:
  bool InterceptGameState(GameStateType NextState) override;
  static bool HasDealtMagicCards();
  void Release();
  bool Holding() const { return holding_; }

 private:
  bool holding_ = false;
  bool intercepting_ = false;
};

}  // namespace Poker::Tirwell
