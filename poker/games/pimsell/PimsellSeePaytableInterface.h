#pragma once
// PimsellSeePaytableInterface: the deal-bet game's pays window, two tables side by side: the standard pays, paid
// on the final hands for the draw bet, and the deal pays, paid on the dealt hands for the deal bet, each with a
// column per bet. The red mark of the bet looked at is lit in both, and moves in both as the bet steps.
//
// Every paytable set rebuilds the pay cells of both tables; the name rows are made for the first paytable and
// again only when a paytable of other categories comes (names beside another table's pays would mislabel them).
// The deal rows read "QB" as "Queens or Better".
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "poker/core/cards/HandResultType.h"
#include "poker/core/views/SeePaysTable.h"

namespace Poker::Pimsell {

class PimsellSeePaytableInterface : public SeePaysTable {
 public:
  // ---- set in the scene
  std::vector<Engine::Ref<Engine::Text>> dealPayColumns;       // template i: the deal pays of bet i + 1
  std::vector<Engine::Ref<Engine::GameObject>> dealRedColumns;  // mark i stands for bet i + 1
  Engine::Ref<Engine::Text> dealNameColumns;                    // the template of a deal name row

  // ---- state
  std::vector<Engine::Ref<Engine::Text>> createdDealPayColumns;
  std::vector<Engine::Ref<Engine::Text>> createdDealNames;
  std::vector<HandResultType> DealPayList;  // the deal rows' categories, in paytable order
  int NumDealCategories = 0;

  void BetUp() override;
  void BetDown() override;
  void ShowBet() override;
  void Open(float ignored) override;
  void OnPaytableSet(Paytable* paytable) override;
  void RemoveExistingPayColumns() override;
  void RemoveExistingEvalNames() override;

  // ---- own virtual operation
  // The standard table: its name rows (when there are none, or other categories) and pay cells.
  virtual void OnDrawPaytableSet(Paytable* paytable);

  // A category's name as the deal table shows it.
  static std::string DealName(HandResultType category, const Paytable* paytable);

 protected:
  void Awake() override;

 private:
  void ShowDealMark(int bet, bool shown);
  void OnDealPaytableSet(Paytable* paytable, bool buildNames);
  // A table's marks cover its own rows: the deal table may have more than the standard one.
  void FitMarks(const std::vector<Engine::Ref<Engine::GameObject>>& marks, const std::vector<Engine::Ref<Engine::Text>>& cells,
                int rows) const;
};

}  // namespace Poker::Pimsell
