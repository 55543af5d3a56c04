#include "poker/core/cards/Pack.h"

#include <stdexcept>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Random.h"

namespace Poker {

Card Pack::Deal() {
  if (Cards.empty()) throw std::out_of_range("Pack::Deal from an empty pack");
  Card top = Cards.front();
  Cards.erase(Cards.begin());
  top.Unhold();
  return top;
}

std::vector<Card> Pack::Peek(int iNumCardsToPeek) const {
  if (iNumCardsToPeek < 0 || iNumCardsToPeek > static_cast<int>(Cards.size()))
    throw std::out_of_range("Pack::Peek beyond the pack");
  return {Cards.begin(), Cards.begin() + iNumCardsToPeek};
}

void Pack::Shuffle() {
  // Swapping each position from the bottom up with a uniformly chosen one at or above it gives every order the
  // same chance; random transpositions in a fixed number would leave traces of the previous round's order.
  Engine::Random::Shuffle(Cards.data(), Cards.size());
}

void Pack::ReplaceCard(const Card& C) {
  if (C.Replace) Cards.push_back(C);
}

int Pack::GetCardIndex(const Card& c) const {
  for (size_t i = 0; i < Cards.size(); ++i)
    if (Cards[i].Matches(c)) return static_cast<int>(i);
  return -1;
}

void Pack::RemoveCard(const Card& c) {
  const int index = GetCardIndex(c);
  if (index >= 0) Cards.erase(Cards.begin() + index);
}

bool Pack::ContainsMatchingCard(Card::Value val, Card::Suit suit) const { return GetCardIndex(Card(val, suit)) >= 0; }

Card Pack::FindMatchingCard(const Card& Other, bool doDebug) {
  const int index = GetCardIndex(Other);
  if (index >= 0) {
    Card found = Cards[static_cast<size_t>(index)];
    if (doDebug) Engine::Log::Error("FOUND REPLACEMENT FOR ", Other.ToString(), " AT ", found.ToString());
    Cards.erase(Cards.begin() + index);
    found.Unhold();
    return found;
  }
  if (doDebug) Engine::Log::Error("CAN'T FIND REPLACEMENT FOR ", Other.ToString());
  Card standIn(Other.MyValue, Other.MySuit);
  standIn.Replace = false;
  return standIn;
}

}  // namespace Poker
