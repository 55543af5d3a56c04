#pragma once
// HandResultType: the pay categories of every poker game. Paytable rows name one, evaluations answer with one (or
// Nothing), and views, win sounds and variants switch on it. The numbers are fixed: scene data, the built-in
// paytable rows and the variants use them.
//
// Groups: 0..37, 55 and 56 are the ordinary five-card categories; 23..25 the four-of-a-kind side-check ones (a four
// of a kind, or a three of a kind the other two cards complete); 38..48 the six-card draw game's; 49..54 the
// colour categories; 58..79 and 85 the face-card bonus ones; 80..84 the deck-stacking game's; 86 and 87 the staged
// virtual-hands game's; 88..91 the eights; 92..101 further rank ranges of four and five of a kind.
// PayCategories holds each member's evaluation code, unbeatable flag and display name.
#include <cstdint>
#include <string>

#include "foundation/MessageArgument.h"

namespace Poker {

enum class HandResultType : int32_t {
  RoyalFlush = 0,
  RoyalFlush_NoWild = 1,
  FourTwoPlusAce = 2,
  FourW = 3,
  RoyalFlush_Wild = 4,
  FiveOfAKind_Aces = 5,
  FiveOfAKind_3Thru5 = 6,
  FiveOfAKind_6ThruK = 7,
  FiveK_1Deuce = 8,
  FiveK = 9,
  StraightFlush = 10,
  FourOfAKind_Aces_BJ = 11,
  FourOfAKind_234_BJ = 12,
  FourOfAKind_BJ = 13,
  FourOfAKind_Or_4Jacks = 14,
  FourOfAKind_AceKicker = 15,
  FourOfAKind_234Kicker = 16,
  FourOfAKind_Aces = 17,
  FourOfAKind_234 = 18,
  FourOfAKind_5ThruK = 19,
  FourOfAKind_JQK = 20,
  FourOfAKind_2ThruT = 21,
  FourOfAKind_Natural = 22,
  FourOfAKind_Brondel = 23,
  FourOfAKind_234Brondel = 24,
  FourOfAKind_5ThruKBrondel = 25,
  FourOfAKind = 26,
  FullHouse = 27,
  Flush = 28,
  Straight = 29,
  ThreeOfAKind = 30,
  TwoPair = 31,
  PairAces = 32,
  QB = 33,
  JacksOrBetterOr2Pair = 34,
  JacksOrBetter = 35,
  Pair5ThruT = 36,
  FiveDeuces = 37,
  SixCards_RoyalFlush = 38,
  SixCards_RoyalFlush_NoWild = 39,
  SixCards_RoyalFlush_Wild = 40,
  SixCards_StraightFlush = 41,
  SixCards_FourW_wPair = 42,
  SixCards_FourOfAKind_wPair = 43,
  SixCards_SixOfAKind = 44,
  SixCards_TwoThreeOfAKinds = 45,
  SixCards_Flush = 46,
  SixCards_Straight = 47,
  SixCards_ThreePairs = 48,
  Ombrisk_RedRoyalFlush = 49,
  Ombrisk_RedStraightFlush = 50,
  Ombrisk_RedFlush = 51,
  Ombrisk_BlackRoyalFlush = 52,
  Ombrisk_BlackStraightFlush = 53,
  Ombrisk_BlackFlush = 54,
  KingsOrBetter = 55,
  AcesOrBetter = 56,
  Nothing = 57,
  Noxabel_FourKind5thruK_A = 58,
  Noxabel_FourKind5thruK_K = 59,
  Noxabel_FourKind5thruK_Q = 60,
  Noxabel_FourKind5thruK_J = 61,
  Noxabel_Four234wJQK = 62,
  Noxabel_FourAceswJQK = 63,
  Noxabel_FullHouse_3A = 64,
  Noxabel_FullHouse_3K = 65,
  Noxabel_FullHouse_3Q = 66,
  Noxabel_FullHouse_3J = 67,
  Noxabel_FourKind_A = 68,
  Noxabel_FourKind_K = 69,
  Noxabel_FourKind_Q = 70,
  Noxabel_FourKind_J = 71,
  Noxabel_FiveK_A = 72,
  Noxabel_FiveK_K = 73,
  Noxabel_FiveK_Q = 74,
  Noxabel_FiveK_J = 75,
  Noxabel_FourW_A = 76,
  Noxabel_FourW_K = 77,
  Noxabel_FourW_Q = 78,
  Noxabel_FourW_J = 79,
  Wendrak_FiveAces = 80,
  Wendrak_BabyRoyalFlush = 81,
  Wendrak_Five234s = 82,
  Wendrak_Five5thruK = 83,
  Wendrak_BabyRoyalFlushNoDeuces = 84,
  Noxabel_Four234wJQKA = 85,
  Corlissa_FourOfAKind_AceKicker = 86,
  Corlissa_RoyalFlush = 87,
  FourEights = 88,
  FullHouseWithThreeEights = 89,
  ThreeEights = 90,
  FiveEights = 91,
  FourOfAKind_5Thru10 = 92,
  FiveOfAKind_Aces_1Deuce = 93,
  FiveOfAKind_3Thru5_1Deuce = 94,
  FiveOfAKind_6ThruK_1Deuce = 95,
  FourOfAKind_3Thru5 = 96,
  FourOfAKind_6ThruK = 97,
  FiveOfAKind_2Thru4 = 98,
  FiveOfAKind_5ThruK = 99,
  FiveOfAKind_JQK = 100,
  FiveOfAKind_5Thru10 = 101,
};

inline constexpr int kHandResultTypeCount = 102;

// Whether the value is one of the members (0..101).
constexpr bool IsHandResultType(HandResultType category) {
  return static_cast<uint32_t>(category) < kHandResultTypeCount;
}
// The two royal flushes the round treats alike (copied to every hand on the deal); the wild royal is not one.
constexpr bool IsRoyalFlush(HandResultType category) {
  return category == HandResultType::RoyalFlush || category == HandResultType::RoyalFlush_NoWild;
}
// The member's own name ("RoyalFlush"), for logs and stored keys; the number in decimal for any other value.
std::string ToString(HandResultType category);

}  // namespace Poker

namespace Common::Core {
template <>
struct MessageArgumentType<MessageArgument::HandResultType> {
  using type = Poker::HandResultType;
};
}  // namespace Common::Core
