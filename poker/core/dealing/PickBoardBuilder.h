#pragma once
// PickBoardBuilder: the scene data of a table's pick screen: the board of all 52 cards that the play screen's
// Pick button opens in training play. It fills the pick screen's references (the four suit rows, the joker, the
// five hand slots, Clear and Return to Game) and hides the board; the pick screen shows it while open.
//
//   PickBoard                     pickScreenPanel (its own canvas over the table, sorted with the pop-ups)
//   PickBoard/Rows/<Suit>/Card<i> the card buttons, Two .. King, Ace (i = 0 .. 12)
//   PickBoard/Rows/Joker          the joker (shown only in joker games)
//   PickBoard/Hand/Slot<i>        the hand slots the picks fill, in picking order
//   PickBoard/Forcing             an empty band over the hand for a variant's own forcing buttons
//   PickBoard/Clear, PickBoard/Return
//
// The board keeps its buttons in place (the updated layout): a picked card fades out and its picture fills the
// next slot.
#include "engine/core/GameObject.h"

namespace Poker {

class UpdatedPickScreenInterfaceBehaviour;

class PickBoardBuilder {
 public:
  static constexpr const char* kName = "PickBoard";
  static constexpr const char* kForcing = "Forcing";

  // Builds the board under the table's canvas and answers the board's object.
  static Engine::GameObject* Build(Engine::GameObject* canvas, UpdatedPickScreenInterfaceBehaviour& pick);
};

}  // namespace Poker
