#pragma once
// PimsellPaytable: a paytable of the deal-bet game. Its standard rows are its family's; its deal rows are the
// game's own (the table's designers set them in the scene), since no built-in family pays a dealt hand as a bet
// of its own: a family's rows price a hand after the draw, and on five dealt cards they return about a third.
// Taking the family's rows again (SetValues) keeps the game's deal rows.
#include "poker/core/paytables/Paytable.h"

namespace Poker::Pimsell {

class PimsellPaytable : public Paytable {
 public:
  // ---- set in the scene
  PaytableRows dealRows;  // the rows a hand's dealt cards are paid from for its deal bet

  void SetValues() override;
};

}  // namespace Poker::Pimsell
