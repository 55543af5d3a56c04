#pragma once
// DelvoniHand: one row of the stacked vertical-hands game. Every row is one, but only hand 0 acts on the
// game's messages: it keeps the round's column state, draws the vertical multiplier when the controller holds the
// change to drawing, and scores the five columns when it holds the change to collect-winnings.
//
// A column is slot c of hands 4, 3, 2, 1, 0, in that order; each hand draws from its own pack, so a column may
// hold the same card more than once (five packs can make five of a kind, or five identical cards). A column whose
// slot is held on hand 0 shows one card five times and is not scored.
//
// Each hold is released exactly once: at once (nothing to do), after the 1 s multiplier wait, or after the last
// column. Columns are paid only from the DelvoniVerticalPayTable beside the active paytable.
#include <array>
#include <optional>

#include "engine/core/Routine.h"
#include "poker/core/cards/GameType.h"
#include "poker/core/dealing/Hand.h"
#include "poker/games/delvoni/DelvoniVerticalPayTable.h"

namespace Poker {
class DealingSystem;
}

namespace Poker::Delvoni {

class DelvoniGameStateController;
class DelvoniHandInterface;

class DelvoniHand : public Hand {
 public:
  static constexpr int kColumns = 5;

  // ---- state (hand 0's)
  std::array<int, kColumns> verticalWinAmount{};  // credits per column before the multiplier
  int verticalMultiplier = 1;
  std::array<int, kColumns> verticalCardValues{};  // rank values 0..12 (Two..Ace) of the column being scored
  int CurrentVertical = 0;
  DealingSystem* dealingSystem = nullptr;

  // What one column came to: nothing (dimmed), an extended result or a category, with its win before the
  // multiplier. The rule of ReceiveVerticalEvaluation, apart so that it can be read (and tested) on its own.
  struct ColumnResult {
    enum class Kind { None, Extended, Category } kind = Kind::None;
    DelvoniExtendedVerticalHandTypes extended = DelvoniExtendedVerticalHandTypes::Nothing;
    HandResultType result = HandResultType::Nothing;
    bool suited = false;
    int win = 0;
  };
  using Column = std::array<Card, kColumns>;
  // `r` is the evaluator's answer for the column's five cards (wild deuces in deuces games only).
  static ColumnResult Classify(HandResultType r, const Column& column, GameType type, const DelvoniVerticalPayTable& pays);
  static bool IsDeucesGame(GameType type) { return type == GameType::Deuces || type == GameType::DeucesWildBonus; }
  static int CountDeuces(const Column& column);
  static bool CheckForSixesOrBetter(const Column& column, GameType type);
  // Sorts the values ascending in place.
  static bool CheckForTwoPairDW(std::array<int, kColumns>& values);
  static bool IsSuited(HandResultType r, const Column& column, int numDeuces);

  // The column's five cards (hand 4 first); empty when a row or a card is missing.
  std::optional<Column> ColumnCards(int column) const;

  // Listener of DelvoniEvaluateVerticalWins and its step-wise column routine.
  void EvaluateVerticalWin(float ignored);
  Engine::Routine DelayEvaluateVerticalWin();
  void ReceiveVerticalEvaluation(HandResultType r);
  // Listener of DelvoniCheckForMultiplier and its wait.
  void CheckForMultiplier(float ignored);
  Engine::Routine WaitForMultiplier();
  // At every deal (hand 0's view calls it): no column wins, multiplier 1, announced.
  void ClearVerticalWins();
  int VerticalTotal() const;

 protected:
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Listen(bool add);
  DelvoniHandInterface* View();
  static DelvoniVerticalPayTable* ActivePays();
  static void Release();
  bool RoundPlaysColumns();
  EvaluationHand columnRequest_;
  Column column_{};
};

}  // namespace Poker::Delvoni
