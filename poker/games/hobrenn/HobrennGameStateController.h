#pragma once
// HobrennGameStateController: puts the rack into the round: a fresh rack when waiting for a deal, its pictures
// cleared when the deal begins, the eligibility committed (and the balls rolled) before the draw, and the rack's
// awards paid before the winnings are collected. The draw and the collect are held while the rack is on; the
// rack releases them.
#include "poker/core/round/GameStateController.h"

namespace Poker::Hobrenn {

class HobrennGameStateController : public GameStateController {
 public:
  bool InterceptGameState(GameStateType NextState) override;
};

}  // namespace Poker::Hobrenn
