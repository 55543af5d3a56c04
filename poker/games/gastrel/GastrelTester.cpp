/*
 * Forwards a test press to the game controller, and does nothing when no controller is bound.
 */
#include "poker/games/gastrel/GastrelTester.h"

#include "poker/games/gastrel/GastrelGameStateController.h"

namespace Poker::Gastrel {

void GastrelTester::TestAnimation1() {
  if (GastrelGameStateController* target = controller.Get()) target->AnimatePeekCard(Card(Card::Value::Ace, Card::Suit::Spades));
}

}  // namespace Poker::Gastrel
