#pragma once
// SH_GameSeePays: the cabinet's permanent pays table. One row per standard category of the active paytable (the
// name with a dot leader, then the pays for one to five coins), the column of hand 0's bet marked by its marker,
// and, while the hand view shows a paying result, that category's row blinking white.
//
// It keeps the fields of the pop-up pays table so that later cabinet tables can derive from it, but it is never
// opened: it does not listen for the open request and its bet buttons do nothing. The hidden templates (the name
// template and five pay templates) give each made text its font, size and column; row r sits r x height below.
//
// Bus contract while enabled: OnPaytableSet and UpdateBetNumbers (in-game, through the virtual slots, so a
// subclass's override receives them); SH_FlagBlinking and SH_WinningRow (app-wide). Senders start a blink with
// SH_FlagBlinking (true) then SH_WinningRow (result) and stop it with SH_FlagBlinking (false) then SH_WinningRow
// (Nothing).
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "poker/core/HandResultType.h"
#include "poker/core/Paytable.h"
#include "poker/core/PaytableValue.h"

namespace Poker::Ostrel {

class SH_GameSeePays : public Engine::Behaviour {
 public:
  static constexpr int kStakes = 5;
  static constexpr float kBlinkHalfPeriod = 0.7f;
  static constexpr int kDots = 70;

  // ---- the pays table's fields (set in the scene unless noted)
  int fontSize = 18;
  float height = 25;
  std::vector<Engine::Ref<Engine::GameObject>> redColumns;  // marker i marks stake i + 1
  Engine::Ref<Engine::Text> nameColumns;                    // hidden template of a name
  std::vector<Engine::Ref<Engine::Text>> payColumns;         // hidden templates of the pay cells, stake 1 .. 5
  Engine::Ref<Paytable> activePaytable;                      // state from here on
  int Bet = 1;
  std::string dotString;
  std::vector<PaytableValue> PayList;
  int NumCategories = 0;
  std::vector<Engine::Ref<Engine::Text>> createdEvalNames;
  std::vector<Engine::Ref<Engine::Text>> createdPayColumns;  // row r, stake s at r x kStakes + s - 1
  bool hasCreatedNames = false;

  // ---- own fields
  bool keepBlinking = false;
  int blinkRow = 0;
  Engine::Color rowTextColor{1, 1, 0, 1};
  Engine::RoutineHandle blinkRoutine{};

  // ================================================================ virtual operations, in slot order
  // (the creation and start steps: Awake, Start)
  virtual void BetUp() {}
  virtual void BetDown() {}
  virtual void ShowBet() {}
  // (the enable and disable steps)
  virtual void Open(float ignored) { (void)ignored; }
  virtual void Close(bool showingHelp) { (void)showingHelp; }
  virtual void OnPaytableSet(Paytable* paytable);
  virtual void RemoveExistingPayColumns();
  virtual void RemoveExistingEvalNames();
  virtual void UpdateBet(bool ignored);
  virtual void StopBlinking();
  virtual Engine::Routine Blink(Engine::Text* title);

  // ================================================================ plain operations
  void SetBlinkFlag(bool flag) { keepBlinking = flag; }
  void BlinkWinningRow(HandResultType result);
  // Whether the new rows differ from the shown ones in length or in a category at the same place.
  bool DoesPaytableDifferEvals(const std::vector<PaytableValue>& rows) const;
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
