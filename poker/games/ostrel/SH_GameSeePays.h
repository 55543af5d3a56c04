#pragma once
// SH_GameSeePays: the cabinet's permanent pays table. One row per standard category of the active paytable (the
// name with a dot leader, then the pays for one to five coins), the column of hand 0's bet marked by its marker,
// and, while the hand view shows a paying result, that category's row blinking white.
//
// It is the pop-up pays table (SeePaysTable) with its fields, so that later cabinet tables can derive from it, but
// it is never opened: it does not listen for the open request and its bet buttons do nothing. The hidden templates
// (the name template and five pay templates) give each made text its font, size and column; row r sits r x height
// below.
//
// Bus contract while enabled: OnPaytableSet and UpdateBetNumbers (in-game, through the virtual slots, so a
// subclass's override receives them); SH_FlagBlinking and SH_WinningRow (app-wide). Senders start a blink with
// SH_FlagBlinking (true) then SH_WinningRow (result) and stop it with SH_FlagBlinking (false) then SH_WinningRow
// (Nothing).
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "poker/core/cards/HandResultType.h"
#include "poker/core/paytables/Paytable.h"
#include "poker/core/views/SeePaysTable.h"

namespace Poker::Ostrel {

// The pays table's fields are the base's: redColumns (marker i marks stake i + 1), nameColumns and payColumns
// (the hidden templates, stakes 1 .. 5), and createdPayColumns holds row r, stake s at r x kStakes + s - 1.
class SH_GameSeePays : public SeePaysTable {
 public:
  static constexpr int kStakes = 5;
  static constexpr float kBlinkHalfPeriod = 0.7f;
  static constexpr int kDots = 70;

  // ---- own fields
  bool keepBlinking = false;
  int blinkRow = 0;
  Engine::Color rowTextColor{1, 1, 0, 1};
  Engine::RoutineHandle blinkRoutine{};

  // ================================================================ virtual operations, in slot order
  // The base's, with the window's steps inert on a table that never opens.
  void BetUp() override {}
  void BetDown() override {}
  void ShowBet() override {}
  void Open(float ignored) override { (void)ignored; }
  void Close(bool showingHelp) override { (void)showingHelp; }
  void OnPaytableSet(Paytable* paytable) override;
  // Its own.
  virtual void UpdateBet(bool ignored);
  virtual void StopBlinking();
  virtual Engine::Routine Blink(Engine::Text* title);

  // ================================================================ plain operations
  void SetBlinkFlag(bool flag) { keepBlinking = flag; }
  void BlinkWinningRow(HandResultType result);
  bool IsBlinking() const { return static_cast<bool>(blinkRoutine) && IsRoutineRunning(blinkRoutine); }

 protected:
  void Awake() override;
  void OnEnable() override { Listen(true); }
  void OnDisable() override { Listen(false); }

 private:
  void Listen(bool add);
  void ColourRow(int row, Engine::Color color);
};

}  // namespace Poker::Ostrel
