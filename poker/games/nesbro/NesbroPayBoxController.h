#pragma once
// NesbroPayBoxController: after a draw of the three-grid game it walks the round's winning lines one at a time
// (grid 0's in line order, then grid 1's, then grid 2's; ShowLinesTime apart, a third of it in turbo), sounds
// each, tells the reel views which line it shows (SpinShowHandMask) and adds one pay box per distinct result with
// the count of lines that made it (the box shows the first line's win). The collect-winnings state is held
// (NesbroGameStateController) until the last line is shown; after the round's roll-up the reel views cycle their
// line highlights (SpinShowHandHighlights), unless a Deal press came first.
//
// The walk starts again at grid 0 line 0 at every reset, and its search for the next line ends after the last
// grid: lines it can never reach (of a hand index outside the grids) are dropped, so it never loops for ever.
//
// Pay-box templates by result (index into payBoxTypes, entry 0 unused); a result not listed gets no box:
//   1 RoyalFlush_NoWild, FourOfAKind_JQK   2 RoyalFlush, RoyalFlush_Wild   3 FourW, FourOfAKind_AceKicker,
//   FourOfAKind_234Kicker   4 FiveOfAKind_6ThruK, FiveK, FourOfAKind_234   5 FourOfAKind_Aces
//   6 FiveOfAKind_3Thru5   7 FourTwoPlusAce   8 StraightFlush   9 FourOfAKind_5ThruK, FourOfAKind   10 FullHouse
//   11 Flush   12 FiveOfAKind_Aces, Straight   13 ThreeOfAKind   14 TwoPair   15 JacksOrBetterOr2Pair, JacksOrBetter
#include <vector>

#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "poker/core/cards/HandMask.h"
#include "poker/games/nesbro/NesbroPayBox.h"
#include "poker/games/yorrel/YorrelNesbroPayBoxes.h"

namespace Poker::Nesbro {

class NesbroGameStateController;

class NesbroPayBoxController : public Yorrel::NesbroPayBoxes {
 public:
  static constexpr int kTiers = 16;

  // ---- set in the scene
  Engine::Ref<Engine::Image> PayBoxTopMarker;
  std::vector<Engine::Ref<NesbroPayBox>> payBoxTypes;  // kTiers entries, 0 unused
  float payboxDivider = 1;

  // ---- state
  static float ShowLinesTime;
  static float nextLineTime;
  Engine::Ref<NesbroGameStateController> gameStateController;
  bool canShowPayboxes = false;
  int iNoWins = 0;
  int iTotalHandLinesBet = 0;
  std::vector<HandMask> payBoxEvals;
  std::vector<PayBoxDisplay> payBoxDisplay;
  bool handsAnalyzed = false;
  int iCurrentHandIndex = 0;
  int iCurrentLine = 0;
  bool waitForRollup = true;

  static NesbroPayBoxController* GetInstance();
  // The template tier of a result; 0 when it has none.
  static int TierOf(HandResultType result);

  void SetShowPayboxes(bool show) override;
  bool CanShowPayboxes() const override { return canShowPayboxes; }
  void StopPendingDisplay() override { StopDelayCoroutine(); }
  void StopDelayCoroutine();
  void Reset();
  void OnHandAnalyze(const HandMask& mask);
  void OnNoWins() { ++iNoWins; }
  void RollUpComplete() { waitForRollup = false; }
  void AddHand(const HandMask& mask);
  bool HighlightsPending() const { return delayRunning_; }

 protected:
  void Start() override;
  void Update() override;
  void OnEnable() override { Listen(true); }
  void OnDisable() override { Listen(false); }

 private:
  void Listen(bool add);
  void ShowNextLine();
  Engine::Routine DelayShowHandHighlights();
  Engine::RoutineHandle delay_{};
  bool delayRunning_ = false;
};

}  // namespace Poker::Nesbro
