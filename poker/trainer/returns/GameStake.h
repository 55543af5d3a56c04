#pragma once
// GameStake: what a player of the game that uses a paytable family puts on a hand at its top bet, the stake its
// rows are paid at, and the order in which that game evaluates the rows. The returns of a family are priced on
// this, because the games that carry the colour and side-bet categories stake more than five credits and the
// colour game rebuilds its row order:
//
//   colour rows (Ombrisk_*)      5 credits + 5 bonus credits = 10 staked; paid from the bonus rows at a stake of 5
//                                (the pay rule's maximum-bet branch); the colour rows moved behind their ordinary
//                                category (ColourOrder)
//   side-bet rows (*Brondel)     5 credits + 1 side credit = 6 staked and paid at; the rows in their listed order
//   any other family             5 credits staked and paid at; the rows in their listed order
//
// A family whose rows the colour game could not arrange (a colour row or an anchor row missing) is not priced;
// `notPriced` says why.
#include <optional>
#include <string>
#include <vector>

#include "poker/core/cards/GameFamily.h"
#include "poker/core/paytables/PaytableValue.h"

namespace Common::Stoplight {

struct GameStake {
  static constexpr int kMaximumBet = 5;
  static constexpr int kColourBonusBet = 5;
  static constexpr int kSideBet = 1;

  int staked = kMaximumBet;  // credits on the hand
  int paidAt = kMaximumBet;  // the stake the pay rule is given
  std::vector<Poker::PaytableValue> rows;  // in the order the game evaluates them
  std::string notPriced;                   // why the family can't be priced; empty when it can

  // Nothing for a family without built-in rows.
  static std::optional<GameStake> Of(Poker::GameFamily family);
  static GameStake Of(const std::vector<Poker::PaytableValue>& rows, bool deucesGame);

  // The colour game's order of a bonus list: the six colour rows taken out, then put back behind the last royal
  // flush (black, red), the last straight flush (black, red; in a deuces game both ahead of the row three above
  // it, red first) and the last flush (black, red). Nothing when a colour row or an anchor row is missing.
  static std::optional<std::vector<Poker::PaytableValue>> ColourOrder(const std::vector<Poker::PaytableValue>& rows,
                                                                      bool deucesGame);

  // The same order for a game that must play whatever list it is given: a colour row that is missing, or whose
  // anchor row is, is left out and named in `skipped` ("Ombrisk_RedFlush: no Flush row"); the other rows stand
  // where ColourOrder puts them, counting only the colour rows actually placed.
  struct ColourArrangement {
    std::vector<Poker::PaytableValue> rows;
    std::vector<std::string> skipped;
  };
  static ColourArrangement ArrangeColourRows(const std::vector<Poker::PaytableValue>& rows, bool deucesGame);
};

}  // namespace Common::Stoplight
