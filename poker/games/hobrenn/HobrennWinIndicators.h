#pragma once
// HobrennWinIndicators: the rack game's win panel. Hand 0's result shows on its single indicator after the deal
// and the draw; each distinct final result opens a double indicator (its name, the pay of one hand at hand 0's
// bet, the hands that made it) in the order the results first arrive. Indicators go in pages of six: n mod 6
// below 3 in the left column, else the right, rows at indicatorY[n mod 3]; a seventh result turns to page 2 at
// once. Two results of one slot share the slot's indicator, which is then listed twice.
//
// After the roll-up (or a jam) the highlight cycle lights one listed indicator every 4 seconds (twice the hand
// views' blink), sending HobrennHighlight with its result: for 2 seconds every indicator of another result is
// grey (HobrennDoubleWinIndicator::SetLit). The cycle shows page 2 from the seventh listed indicator on and page 1 after wrapping; later pages are
// left to the paging of new results.
//
// Bus contract (while enabled): the many-hand panel's messages, and in-game RollUpFinished and JamRollup.
#include "engine/core/Routine.h"
#include "poker/games/hobrenn/HobrennDoubleWinIndicator.h"
#include "poker/games/morvane/Morvane_WinIndicatorController.h"

namespace Poker::Hobrenn {

class HobrennWinIndicators : public Games::Poker::Morvane::Morvane_WinIndicatorController {
 public:
  static constexpr float indicatorY[3] = {-105, -148, -190};
  static constexpr float kLeftColumnX = -223, kRightColumnX = 419;
  static constexpr int kPerPage = 6;

  // ---- set in the scene (read by no operation)
  float TimePerPage = 0;

  // ---- state
  bool flash = false;
  float nextIndicatorDelay = 4;
  float nextIndicatorTime = 0;
  int indicatorIndex = 0;

  void EvaluationsBegin(bool ignored) override;
  void SetPage(int page) override;
  void PlaceLine(Games::Poker::Morvane::Morvane_DoubleWinIndicator& line, int n) override;
  // The panel's lines are built to its own size (wider and taller than the hundred-hand list's, their names
  // shrunk to one line no further than the least type): they stay as built.
  void FitLine(Games::Poker::Morvane::Morvane_DoubleWinIndicator&) override {}
  void LineOpened() override;
  // A hand counted on an open line changes no page.
  void InstanceAdded() override {}
  void StartFlash();

  HobrennDoubleWinIndicator* Listed(size_t k) const;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  void ListenForRollUp(bool add);
  void Highlight(int index);
  Engine::Routine FlashIndicators(HandResultType shown);
  Engine::RoutineHandle flashRoutine_;
};

}  // namespace Poker::Hobrenn
