#pragma once
// TirwellEvalManager: the joker game's evaluator. Three differences from the shared one:
//   - in the bonus families the straight-flush row moves in the standard table (StraightFlushIndex): index 2 in
//     Bonus Deluxe and Bonus, 6 in Double Double and Triple Double Bonus, and in Double Bonus directly below the
//     four-of-a-kind rows that pay at least as much per coin (a fixed 6 would put it under the flush of the
//     eleven-row tables, where the flush test, which a straight flush also passes, would take it);
//   - with jokers in the hand, three jokers beside a Two, Three or Four make four of those rather than four Fives
//     to Kings, and a wild royal holding no Two is the royal without wild cards (unbeatable);
//   - while the cards are dealt with jokers in play every result but an unbeatable one answers Nothing, so the
//     covered jokers give nothing away; an unbeatable one is first announced (TirwellHandleRoyalOnDeal) so that
//     hand 0 turns its jokers into the royal.
// Only the standard table answers, whatever bonus bet is on.
#include <optional>
#include <span>
#include <vector>

#include "poker/core/cards/GameType.h"
#include "poker/core/round/EvalManagerBehaviour.h"

namespace Poker::Tirwell {

class TirwellEvalManager : public EvalManagerBehaviour {
 public:
  void CreateEvaluationTables() override;
  void Evaluate(const EvaluationHand& H) override;
  using EvalManagerBehaviour::Evaluate;

  static int GetMagicCards(std::span<const int> codes);
  static bool IsCard234(int code) { return code >= 0 && code < 52 && code % 13 <= 2; }
  static bool RoyalFlushWildContainsNoDeuces(std::span<const int> codes, std::span<const int> wildcards);
  static int GetValueOfCard(int code) { return code == 52 ? 52 : code % 13; }

  // Where the straight-flush row goes in a table of that game type (counted without it); none for the types
  // that keep their stored order.
  static std::optional<size_t> StraightFlushIndex(GameType type, const std::vector<PaytableValue>& rowsWithout,
                                                  int straightFlushPay);
  // Moves the first StraightFlush row of the rows to its place for the game type.
  static void OrderForGameType(std::vector<PaytableValue>& rows, GameType type);
};

}  // namespace Poker::Tirwell
