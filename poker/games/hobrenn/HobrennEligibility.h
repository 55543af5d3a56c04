#pragma once
// The rack's eligibility tables: from hand 0's held and discarded cards (each in hand order) the verdict for each
// of the six rack categories, in the order the rack names them. A lit category is, as a rule, one the draw can
// still reach and the hold does not already guarantee; the tables keep a few deliberate exceptions (a held pair
// of aces beside another card darkens the full house, a held four of a kind in a wild game keeps it lit).
#include <array>
#include <vector>

#include "poker/core/cards/Card.h"
#include "poker/core/cards/HandResultType.h"

namespace Poker::Hobrenn {

using Verdicts = std::array<bool, 6>;

// Natural games: ThreeOfAKind, Straight, Flush, FullHouse, FourOfAKind, FourOfAKind_Aces.
inline constexpr std::array<HandResultType, 6> kNaturalCategories = {
    HandResultType::ThreeOfAKind, HandResultType::Straight,    HandResultType::Flush,
    HandResultType::FullHouse,    HandResultType::FourOfAKind, HandResultType::FourOfAKind_Aces};
// Wild-deuce games: FullHouse, FourOfAKind, StraightFlush, FiveK, RoyalFlush_Wild, FourW.
inline constexpr std::array<HandResultType, 6> kDeucesCategories = {
    HandResultType::FullHouse, HandResultType::FourOfAKind,     HandResultType::StraightFlush,
    HandResultType::FiveK,     HandResultType::RoyalFlush_Wild, HandResultType::FourW};

// Number of discarded cards of that value.
int wasThisCardDiscarded(const std::vector<Card>& discarded, Card::Value value);
// Ten, Jack, Queen, King or Ace.
bool isFaceCardOrTen(const Card& card);

// One table per number of held cards (0 to 4); five held cards never reach a table.
Verdicts NaturalVerdicts(const std::vector<Card>& held, const std::vector<Card>& discarded);
Verdicts DeucesVerdicts(const std::vector<Card>& held, const std::vector<Card>& discarded);

}  // namespace Poker::Hobrenn
