/*
 * Sets the manager's shared debug joker count, and in the first test also runs the mapper on a
 * fixed hand and logs the outcome.
 */
#include "poker/games/tirwell/TirwellTester.h"

#include "engine/core/Log.h"
#include "poker/games/tirwell/TirwellManager.h"

namespace Poker::Tirwell {

Mapper::MapperHand TirwellTester::SelectTest1() {
  Engine::Log::Info("Select Test 1");
  TirwellManager::debugNumberOfMagics() = 3;
  // The jokers come last because the kind mappers fill positions from the number of base cards up
  // to 4, here 2, 3 and 4.
  Mapper::MapperHand hand = {Card(Card::Value::Three, Card::Suit::Clubs), Card(Card::Value::Five, Card::Suit::Spades),
                             Card(Card::JokerCode), Card(Card::JokerCode), Card(Card::JokerCode)};
  mapper.Map(hand, HandResultType::FourOfAKind_234);
  PrintHand(hand);
  return hand;
}

void TirwellTester::SelectTest2() {
  Engine::Log::Info("Select Test 2");
  TirwellManager::debugNumberOfMagics() = 2;
}

void TirwellTester::SelectTest3() {
  Engine::Log::Info("Select Test 3");
  TirwellManager::debugNumberOfMagics() = 3;
}

void TirwellTester::PrintHand(const Mapper::MapperHand& cards) {
  for (const Card& card : cards) Engine::Log::Warning("Card is ", card.ToString());
}

}  // namespace Poker::Tirwell
