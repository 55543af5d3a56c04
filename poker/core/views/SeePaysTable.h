#pragma once
// The see-pays window: the active paytable in full, one row per pay category in paytable order and one pay
// column per coin of the bet, each cell what the pay rule pays for that category at that stake, with a red mark
// on the column of the bet looked at. See Pays opens it (OpenSeePayTableInterface); the marked bet steps up and
// down inside it; Exit or Help leave it. The round state machine is paused while it is open.
//
//   SeePaysTable            one column per coin (one pay template and one mark per column).
//   ScrollingSeePaysTable   four coin columns that scroll from coins 1-4 to 2-5, and a fifth for the bonus bet.
//
// Rows are copies of the name and pay templates, row k `height` x k below them. Names are rebuilt only when the
// categories change; pays on every paytable set. A bet beyond the marks the table has is shown at its last
// column, and categories or columns beyond the templates it has are skipped, both logged.
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "poker/core/cards/HandResultType.h"

namespace Poker {

class Paytable;

class SeePaysTable : public Engine::Behaviour {
 public:
  // ---- set in the scene
  int fontSize = 18;
  float height = 25;
  bool betLabelNewLine = true;
  Engine::Ref<Engine::GameObject> window;
  Engine::Ref<Engine::Button> buttonBetUp, buttonBetDown, buttonExit, buttonHelp;
  Engine::Ref<Engine::Text> betLabel;
  std::vector<Engine::Ref<Engine::GameObject>> redColumns;  // mark i stands for coin i + 1
  Engine::Ref<Engine::Text> nameColumns;                    // the template of a name row
  std::vector<Engine::Ref<Engine::Text>> payColumns;        // template i: the pays of coin i + 1
  // A full bet's caption longer than the bet's place ("(BASE+BONUS)BET 10") may reach over BET +, which that bet
  // hides: this place is taken only while BET + is hidden; a plain bet keeps the place it was built in, clear of it.
  bool wideBetPlace = false;
  Engine::Vector2 wideBetPosition, wideBetSize;

  // ---- state
  Engine::Ref<Paytable> activePaytable;  // reads as empty once that paytable is destroyed
  int Bet = 1;
  std::string dotString;
  std::vector<HandResultType> PayList;  // the standard rows' categories, in paytable order
  int NumCategories = 0;
  std::vector<Engine::Ref<Engine::Text>> createdEvalNames;
  std::vector<Engine::Ref<Engine::Text>> createdPayColumns;
  bool hasCreatedNames = false;

  // ---- virtual operations, in slot order (the wake, start, enable and disable callbacks are the component's)
  virtual void BetUp();
  virtual void BetDown();
  virtual void ShowBet();
  virtual void Open(float ignored);
  virtual void Close(bool showingHelp);
  virtual void OnPaytableSet(Paytable* paytable);
  virtual void RemoveExistingPayColumns();
  virtual void RemoveExistingEvalNames();

  void Return();
  void Help();
  bool DoesPaytableDifferEvals(const std::vector<HandResultType>& payList) const;
  bool IsOpen() const;

 protected:
  void Awake() override;
  void OnEnable() override { Listen(true); }
  void OnDisable() override { Listen(false); }

  // A copy of the template under the parent, `height` x row below it, shown with the text.
  Engine::Text* CopyRow(const Engine::Text& model, Engine::GameObject* parent, int row, const std::string& text);
  // The name and pay templates hidden and given the table's font size and row height.
  void PrepareTemplates();
  // The paytable's standard categories, and the name rows made when there are none yet.
  void BuildNames(Paytable* paytable);
  // The same over a list of categories of the caller's (a window that shows other rows than the standard ones).
  void BuildNames(Paytable* paytable, std::vector<HandResultType> list, int categories);
  // One pay cell per name row and pay template, template i showing coin i + 1 at its standard pay written by
  // `format`; made under `parent`, or under the template's own parent without one.
  void BuildPayCells(Engine::GameObject* parent, std::string (*format)(int pay));
  void ShowMark(int index, bool shown);
  void ShowButton(const Engine::Ref<Engine::Button>& button, bool shown);
  int Pay(HandResultType category, int stake, bool bonus) const;
  int MarkCount() const { return static_cast<int>(redColumns.size()); }
  // The bet label in its wide place while BET + is hidden, else in its own; ShowButton calls it for BET +.
  void PlaceBetLabel();

 private:
  void Listen(bool add);
  bool betPlaceKept_ = false;
  Engine::Vector2 betPosition_, betSize_;
};

class ScrollingSeePaysTable : public SeePaysTable {
 public:
  int bonusBet = 6;  // set at start-up to the maximum bet per hand with the bonus
  std::vector<Engine::Ref<Engine::Text>> frontPayColumns;  // four per category: category x 4 + column
  std::vector<Engine::Ref<Engine::Text>> coinHeadings;     // optional: the four columns' coin numbers

  void BetUp() override;
  void BetDown() override;
  void Open(float ignored) override;
  void OnPaytableSet(Paytable* paytable) override;
  void RemoveExistingPayColumns() override;
  // Front column c shows coin c + 1, or c + 2 while the bet is above 4 (its heading too).
  virtual void UpdateColumnDisplay();

 protected:
  void Start() override;
  // What the bonus column shows for a category: the pay at the bonus bet (the bonus family's, when the paytable
  // uses one); a game whose bonus only arms a feature shows another stake.
  virtual int BonusColumnPay(HandResultType category, const Paytable& paytable) const;
};

}  // namespace Poker
