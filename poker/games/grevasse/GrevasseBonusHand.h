#pragma once
// GrevasseBonusHand: one candidate turn of the card-turn game: which slot turns, one rank which way, and what the
// hand makes with the turned card. A record read from an override table carries the same fields; there
// `flipFound` false means the table says "no turn for this hand".
#include "poker/core/cards/HandResultType.h"

namespace Poker::Grevasse {

struct GrevasseBonusHand {
  HandResultType eval = HandResultType::RoyalFlush;  // set once evaluated
  int flipCard = 0;                                  // slot 0..4
  int flipCardDiff = 0;                              // subtracted from the value: 1 one rank down, -1 one rank up
  int win = 0;                                       // pay of eval at 5 coins, set while choosing
  bool flipFound = false;
  bool overrideFound = false;  // never set: kept for the table's readers

  GrevasseBonusHand() = default;
  // A searched candidate.
  GrevasseBonusHand(int slot, int difference) : flipCard(slot), flipCardDiff(difference), flipFound(true) {}
  // An override entry; flipFound is read from the table afterwards.
  explicit GrevasseBonusHand(HandResultType result) : eval(result) {}
};

}  // namespace Poker::Grevasse
