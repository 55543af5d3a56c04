#pragma once
// PollandyReturns: what the sixth-card game returns at the full bet (5 + 5 a hand), computed exactly from its own
// rules: every dealt hand, every one of its 32 holds, valued over every draw and every sixth card the pack then
// deals, each final six cards paid as the hand pays them (the best of the pure hand, the five hands the sixth card
// composes and the six-card hand, each read by the game's evaluator on its bonus list and paid by the pay rule at
// the bonus stake; a dealt royal flush is held whole, as the game holds it).
//
// Two players are priced: one who holds for the sixth card (the best of the 32 holds under the six-card values:
// the figure the paytables state) and one who holds as the advice light advises (the best hold of the family's
// five-card table, which knows nothing of the sixth card). Below the full bet no sixth card is dealt and the game
// is the family's own five-card game.
//
// Cost: classifying the 20 million six-card hands with the evaluator (a second or two on all cores) and valuing
// the dealt hands' classes (a fraction of a second); PollandySixCards keeps the classification, so that other
// pays for the same rows are valued without it.
#include <cstdint>
#include <optional>
#include <vector>

#include "poker/core/cards/GameFamily.h"
#include "poker/core/paytables/PaytableValue.h"
#include "poker/trainer/returns/ExactFigure.h"
#include "poker/trainer/returns/OptimalReturn.h"
#include "poker/trainer/returns/SixCardHoldValues.h"

namespace Poker::Pollandy {

// The six final cards of every hand of a bonus list, classified once by the game's evaluator: for each, the first
// row its best five-card reading meets and the first six-card row the six meet.
class PollandySixCards {
 public:
  PollandySixCards(GameFamily family, const std::vector<PaytableValue>& bonusRows);

  // The six-card values in credits at the bonus stake, paid by `rows`: the list classified, or one that differs
  // from it in its pays alone (the same categories in the same order). Anything else is a programming error
  // (std::logic_error).
  Common::Stoplight::SixCardHoldValues Values(const std::vector<PaytableValue>& rows) const;

  GameFamily family() const { return family_; }
  const std::vector<PaytableValue>& rows() const { return rows_; }

 private:
  GameFamily family_;
  std::vector<PaytableValue> rows_;
  // Category k of a six-card hand stands for the reading pair readings_[k]: the best five-card row (by the pays
  // of rows_, -1 for none) and the first six-card row (-1 for none).
  std::vector<std::pair<int, int>> readings_;
  std::vector<std::uint8_t> categories_;
};

// A paytable's two figures at the full bet, in percent of the ten credits a hand stakes.
struct PollandyFigures {
  GameFamily family;
  double goodPlay;    // holding for the sixth card
  double lightsHold;  // holding as the advice light advises
};

// The figures of the six-card values of a family (its five-card table advising the light); `returns` keeps the
// dealt hands' classes for the next family.
PollandyFigures FiguresOf(const PollandySixCards& sixCards, const Common::Stoplight::SixCardHoldValues& values,
                          Common::Stoplight::OptimalReturn& returns);

// Both figures of every paytable the table offers, each of its own bonus list.
std::vector<PollandyFigures> PollandyReturnFigures();
// The game's stated figures (Poker::Games::ExactFigureGames): the good-play figure of each, every hand count alike.
Common::Stoplight::ExactFigures ExactFigures();

}  // namespace Poker::Pollandy
