#pragma once
// FendrixSeePaysTable: the wheel-bonus game's pay table window: three visible bet columns that show bets B, B + 1
// and B + 2 for a bet B up to 3 (with the left column marked) and bets 3, 4 and 5 from 4 on (the column of the bet
// marked), and a bonus column for the full bet of 6 whose cells read "Wheel Win + " and the five-credit pay beside
// the categories that spin the wheel. The window assumes 5 + 1 per hand, as the game's views do.
//
// Cells: the name rows are made for the first paytable and kept; the pay and bonus cells are made again on every
// paytable change (row i, visible column c is createdPayColumns[3 i + c]); columnValues[b - 1] holds every row's
// pay at bet b, from which the visible columns are filled as the bet moves. The optional column headings name the
// bet each visible column shows.
#include <array>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "poker/core/cards/GameType.h"
#include "poker/core/views/SeePaysTable.h"

namespace Poker::Fendrix {

class FendrixSeePaysTable : public SeePaysTable {
 public:
  static constexpr int kVisibleColumns = 3;
  static constexpr int kBetColumns = 5;
  static constexpr int kFullBet = 6;

  // ---- set in the scene
  Engine::Ref<Engine::GameObject> bonusRedColumn;
  Engine::Ref<Engine::Text> bonusTextColumn;
  Engine::Ref<Engine::GameObject> deucesDescription;
  std::vector<Engine::Ref<Engine::Text>> columnHeadings;  // optional: one per visible column

  // ---- state
  std::array<std::vector<int>, kBetColumns> columnValues;
  std::vector<Engine::Ref<Engine::Text>> bonusPayColumns;

  void BetUp() override;
  void BetDown() override;
  void Open(float ignored) override;
  void OnPaytableSet(Paytable* paytable) override;
  void RemoveExistingPayColumns() override;

  // ---- own virtual operation
  // The bet to show on opening: the first hand's bet with the bonus.
  virtual int GetGameBet();

  void ClearColumnValues();
  // "Wheel Win + " beside the categories whose four of a kind spins the wheel under the game type, else empty.
  static std::string GetBonusPrefix(GameType gameType, HandResultType result);

 protected:
  // A row's bonus cell: the text beside the pay at 5 credits (the wheel's prefix and the pay here), and whether
  // the cell takes the rows' font size and height (true here) or keeps its template's. Games built on this window
  // mark their own categories.
  virtual std::string BonusCellText(GameType gameType, HandResultType result, int payAtFive);
  bool sizeBonusCellsLikeRows = true;

 private:
  // The visible columns show bets first .. first + 2.
  void FillColumns(int first);
  // Only the mark of the bet: the left column up to 3, the bet's own column at 4 and 5, the bonus column at 6.
  void MarkBet();
};

}  // namespace Poker::Fendrix
