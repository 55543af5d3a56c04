#pragma once
// VornicGoldGameStateController: the gold game's hook into every state change. It never holds the machine: it
// tells the ladder manager which state is about to begin (the manager redraws the ladders, removes flown
// multipliers at the deal and stops a running rise at the draw) and lets the change go on at once.
#include "poker/core/round/GameStateController.h"

namespace Poker::VornicGold {

class VornicGoldSideCatMultiplierManager;

class VornicGoldGameStateController : public GameStateController {
 public:
  bool InterceptGameState(GameStateType NextState) override;
  static VornicGoldSideCatMultiplierManager* SideCatMultiplierManager();
  void Deal() { Continue(); }
};

}  // namespace Poker::VornicGold
