#pragma once
// Morkesh_hand: a table hand whose cards take no touch while a bonus round runs (the trip cards stay held).
// Morkesh_HandInterface: its split view; the shown bet leaves out the bonus credit (a bet of 6 reads 5).
#include "poker/core/dealing/Hand.h"
#include "poker/core/views/StandardHandInterfaces.h"

namespace Poker::Morkesh {

class Morkesh_hand : public Hand {
 public:
  void Click(int slot) override;
};

class Morkesh_HandInterface : public StandardSplitHandInterfaceBehaviour {
 public:
  void SetCurrentBet(int bet) override;
  using StandardSplitHandInterfaceBehaviour::SetCurrentBet;
  // What the bet texts read for a bet.
  static int ShownBet(int bet) { return bet == 6 ? 5 : bet; }
};

}  // namespace Poker::Morkesh
