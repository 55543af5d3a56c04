#pragma once
// VornicYorrelLineHand: the grid's middle row. With the bonus bet on, each line's result (and a dealt royal
// flush) earns the line's next multiplier, and each line's base win counts times its current multiplier; with it
// off nothing is earned or multiplied. A hold press waits while a door of that column moves on an outer row.
#include "poker/core/lines/LineGame.h"

namespace Poker::VornicYorrel {

class VornicYorrelLineBettingSystem;

class VornicYorrelLineHand : public LineGame {
 public:
  Engine::Ref<VornicYorrelLineBettingSystem> bettingSystem;

  void ReceiveEvaluation(HandResultType result) override;
  int GetWinnings(int line) override;
  int GetWinnings() override { return TotalWinnings; }
  void Click(int slot) override;
  void HandleRoyalFlush(HandResultType result) override { LineGame::HandleRoyalFlush(result); }

  int GetWinningsWithoutMultiplier(int line) { return LineGame::GetWinnings(line); }

 protected:
  void Start() override;
  int MultipliedLineWin(int line, int win) override;
  bool DealtWinSoundAllowed() override;
};

}  // namespace Poker::VornicYorrel
