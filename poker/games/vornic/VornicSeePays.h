#pragma once
// VornicSeePays: the pays window of the next-hand multiplier game. Beside the coin columns it has a multiplier
// section, each category again with what it earns for the next hand ("12X"), lit when the bet looked at is the
// full bet (the maximum plus the bonus). Bet Up from the last coin steps onto the full bet and Bet Down back.
//
// Every paytable set rebuilds the pay and multiplier cells; the name rows are made once and again only when a
// paytable of other categories comes (names beside another table's pays would mislabel them). The deuces wild
// bonus and triple double bonus tables, thirteen rows long, take a smaller font and row from then on
// (CompactRowsFor).
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "poker/core/cards/GameType.h"
#include "poker/core/views/SeePaysTable.h"

namespace Poker::Vornic {

class VornicEventListener;

class VornicSeePays : public SeePaysTable {
 public:
  static constexpr int kCompactFontSize = 20;
  static constexpr float kCompactRowHeight = 24;

  // ---- set in the scene
  Engine::Ref<Engine::GameObject> bonusRedColumn;  // lights the multiplier section at the full bet
  Engine::Ref<Engine::Text> bonusNameText;         // the template of the section's name cells
  Engine::Ref<Engine::Text> bonusMultiplierText;   // the template of its multiplier cells
  int bonusNameSize = 0;  // the most the section's names take (0: the table's size), so its longest name fits
  Engine::Ref<VornicEventListener> listener;

  // ---- state
  std::vector<Engine::Ref<Engine::Text>> bonusMultis;               // one per category row
  std::vector<std::vector<Engine::Ref<Engine::Text>>> payColumnsVals;  // per row, its pay cells by stake 1..N

  void BetUp() override;
  void BetDown() override;
  void Open(float ignored) override;
  void OnPaytableSet(Paytable* paytable) override;
  void RemoveExistingPayColumns() override;
  // The section's text for a category: its multiplier and "X", "1X" without a row.
  virtual std::string GetMultTextFor(GameType gameType, int hands, HandResultType result);

 protected:
  // The pay and multiplier cells of the paytable (and the name rows when there are none, or other categories).
  void BuildTable(Paytable* paytable);
  // The game types whose thirteen rows take the smaller font and row: triple double bonus, deuces wild bonus.
  virtual bool CompactRowsFor(GameType type) const;
  // The coin and section marks fitted to the rows the paytable has.
  void FitMarks();
  int FullBet() const;
  int MaximumWithoutBonus() const;
  void ShowBonusColumn(bool shown);
};

}  // namespace Poker::Vornic
