// The pay-category vocabulary: every member's number, name, evaluation code, unbeatable flag and display names.
#include <gtest/gtest.h>

#include <string_view>

#include "poker/core/cards/HandResultType.h"
#include "poker/core/cards/PayCategories.h"

using Poker::HandResultType;
using Poker::PayCategories;

namespace {

// One row of expected answers for a single category. The text fields are views of string literals,
// which live as long as the program, so a row owns nothing and is cheap to build.
struct CategoryFact {
  // Cast to HandResultType to get the category under test. The rows run from 0 to 101 without a
  // gap, so this is also the row's place in the table.
  int value;
  // Must equal the enumerator's spelling exactly, underscores included, because it is compared
  // with what ToString gives.
  std::string_view member;
  // What GetPCat returns, which is neither the member's number nor unique. RoyalFlush_Wild is 4
  // but has code 22; code 2 belongs to both FourOfAKind_AceKicker and
  // Corlissa_FourOfAKind_AceKicker, and code 0 to RoyalFlush, Nothing and the Noxabel rows among
  // others. A code therefore can't be turned back into a category.
  int code;
  // What GetPCat leaves in a flag that was false before the call. It does not follow from the
  // code: RoyalFlush and Corlissa_RoyalFlush both have code 0, yet only the first sets the flag.
  bool unbeatable;
  std::string_view name;       // in any family but Joker Poker
  // Differs from name in two rows only, RoyalFlush_NoWild and RoyalFlush_Wild, whose usual names
  // mention deuces. In a Joker Poker family the wild royal reads "Royal Flush", the same text as
  // the plain one, so a display name does not identify a category either.
  std::string_view jokerName;  // in a Joker Poker family
};

// Pins the whole vocabulary row by row. Each number is cast to a category and run through
// ToString, GetPCat and both forms of GetHandName, so renumbering, renaming or recoding a member
// fails here and names the member concerned.
TEST(PayCategoriesTest, EveryMemberHasItsCodeFlagAndNames) {
  // A new category needs a row here as well as a higher kHandResultTypeCount. Names are compared
  // character by character, so odd capitals, spacing and the line break inside "Jacks or
  // Better\nor 2 Pair" are part of what is expected.
  const CategoryFact facts[] = {
      {0, "RoyalFlush", 0, true, "Royal Flush", "Royal Flush"},
      {1, "RoyalFlush_NoWild", 21, true, "Royal Flush No Deuces", "Royal Flush No Wild"},
      {2, "FourTwoPlusAce", 27, false, "4 Deuces plus Ace", "4 Deuces plus Ace"},
      {3, "FourW", 19, false, "4 Deuces", "4 Deuces"},
      {4, "RoyalFlush_Wild", 22, false, "Royal Flush W/Deuces", "Royal Flush"},
      {5, "FiveOfAKind_Aces", 23, false, "5 Aces", "5 Aces"},
      {6, "FiveOfAKind_3Thru5", 24, false, "5 3S,4S,5S", "5 3S,4S,5S"},
      {7, "FiveOfAKind_6ThruK", 25, false, "5 6S thru KS", "5 6S thru KS"},
      {8, "FiveK_1Deuce", 32, false, "5 of a Kind w/ 1 Deuce", "5 of a Kind w/ 1 Deuce"},
      {9, "FiveK", 20, false, "5 of a Kind", "5 of a Kind"},
      {10, "StraightFlush", 1, false, "Straight Flush", "Straight Flush"},
      {11, "FourOfAKind_Aces_BJ", 33, false, "4 Aces + BJ", "4 Aces + BJ"},
      {12, "FourOfAKind_234_BJ", 34, false, "4 2S,3S,4S + BJ", "4 2S,3S,4S + BJ"},
      {13, "FourOfAKind_BJ", 35, false, "4 of a Kind + BJ", "4 of a Kind + BJ"},
      {14, "FourOfAKind_Or_4Jacks", 36, false, "4 Aces or 4 Jacks", "4 Aces or 4 Jacks"},
      {15, "FourOfAKind_AceKicker", 2, false, "4 Aces W/Any 2,3,4", "4 Aces W/Any 2,3,4"},
      {16, "FourOfAKind_234Kicker", 3, false, "4 2S, 3S, 4S W/Ace,2,3,4", "4 2S, 3S, 4S W/Ace,2,3,4"},
      {17, "FourOfAKind_Aces", 4, false, "4 Aces", "4 Aces"},
      {18, "FourOfAKind_234", 5, false, "4 2S, 3S, 4S", "4 2S, 3S, 4S"},
      {19, "FourOfAKind_5ThruK", 6, false, "4 5S thru KS", "4 5S thru KS"},
      {20, "FourOfAKind_JQK", 14, false, "4 JS,QS,KS", "4 JS,QS,KS"},
      {21, "FourOfAKind_2ThruT", 15, false, "4 2S thru 10S", "4 2S thru 10S"},
      {22, "FourOfAKind_Natural", 31, false, "4 of a Kind Natural", "4 of a Kind Natural"},
      {23, "FourOfAKind_Brondel", 26, false, "4 of a Kind Brondel", "4 of a Kind Brondel"},
      {24, "FourOfAKind_234Brondel", 16, false, "4 2S, 3S, 4S Brondel", "4 2S, 3S, 4S Brondel"},
      {25, "FourOfAKind_5ThruKBrondel", 18, false, "4 5S thru KS Brondel", "4 5S thru KS Brondel"},
      {26, "FourOfAKind", 13, false, "4 of a Kind", "4 of a Kind"},
      {27, "FullHouse", 7, false, "Full House", "Full House"},
      {28, "Flush", 8, false, "Flush", "Flush"},
      {29, "Straight", 9, false, "Straight", "Straight"},
      {30, "ThreeOfAKind", 10, false, "3 of a Kind", "3 of a Kind"},
      {31, "TwoPair", 11, false, "2 Pair", "2 Pair"},
      {32, "PairAces", 30, false, "Pair Aces", "Pair Aces"},
      {33, "QB", 28, false, "QB", "QB"},
      {34, "JacksOrBetterOr2Pair", 17, false, "Jacks or Better\nor 2 Pair", "Jacks or Better\nor 2 Pair"},
      {35, "JacksOrBetter", 12, false, "Jacks or Better", "Jacks or Better"},
      {36, "Pair5ThruT", 29, false, "Pair 5 thru T", "Pair 5 thru T"},
      {37, "FiveDeuces", 37, false, "5 Deuces", "5 Deuces"},
      {38, "SixCards_RoyalFlush", 38, true, "Six Card Royal Flush", "Six Card Royal Flush"},
      {39, "SixCards_RoyalFlush_NoWild", 39, true, "6 Card Natural Royal Flush", "6 Card Natural Royal Flush"},
      {40, "SixCards_RoyalFlush_Wild", 48, false, "6 Card Royal Flush w/Deuces", "6 Card Royal Flush w/Deuces"},
      {41, "SixCards_StraightFlush", 45, false, "Six Card Straight Flush", "Six Card Straight Flush"},
      {42, "SixCards_FourW_wPair", 46, false, "Four Deuces with a Pair", "Four Deuces with a Pair"},
      {43, "SixCards_FourOfAKind_wPair", 40, false, "4 of a Kind with a Pair", "4 of a Kind with a Pair"},
      {44, "SixCards_SixOfAKind", 47, false, "Six of a Kind", "Six of a Kind"},
      {45, "SixCards_TwoThreeOfAKinds", 41, false, "Two 3 of a Kinds", "Two 3 of a Kinds"},
      {46, "SixCards_Flush", 42, false, "Six Card Flush", "Six Card Flush"},
      {47, "SixCards_Straight", 43, false, "Six Card Straight", "Six Card Straight"},
      {48, "SixCards_ThreePairs", 44, false, "3 Pair", "3 Pair"},
      {49, "Ombrisk_RedRoyalFlush", 53, false, "Red Royal Flush", "Red Royal Flush"},
      {50, "Ombrisk_RedStraightFlush", 51, false, "Red Straight Flush", "Red Straight Flush"},
      {51, "Ombrisk_RedFlush", 49, false, "Red Flush", "Red Flush"},
      {52, "Ombrisk_BlackRoyalFlush", 54, false, "Black Royal Flush", "Black Royal Flush"},
      {53, "Ombrisk_BlackStraightFlush", 52, false, "Black Straight Flush", "Black Straight Flush"},
      {54, "Ombrisk_BlackFlush", 50, false, "Black Flush", "Black Flush"},
      {55, "KingsOrBetter", 55, false, "Kings or Better", "Kings or Better"},
      {56, "AcesOrBetter", 56, false, "Aces or Better", "Aces or Better"},
      {57, "Nothing", 0, false, "", ""},
      {58, "Noxabel_FourKind5thruK_A", 0, false, "Four 5s thru Ks + 1 Ace", "Four 5s thru Ks + 1 Ace"},
      {59, "Noxabel_FourKind5thruK_K", 0, false, "Four 5s thru Ks + 1 King", "Four 5s thru Ks + 1 King"},
      {60, "Noxabel_FourKind5thruK_Q", 0, false, "Four 5s thru Ks + 1 Queen", "Four 5s thru Ks + 1 Queen"},
      {61, "Noxabel_FourKind5thruK_J", 0, false, "Four 5s thru Ks + 1 Jack", "Four 5s thru Ks + 1 Jack"},
      {62, "Noxabel_Four234wJQK", 0, false, "Four 234s + JQK", "Four 234s + JQK"},
      {63, "Noxabel_FourAceswJQK", 0, false, "Four Aces + JQK", "Four Aces + JQK"},
      {64, "Noxabel_FullHouse_3A", 0, false, "Full House w/ 3 Aces", "Full House w/ 3 Aces"},
      {65, "Noxabel_FullHouse_3K", 0, false, "Full House w/ 3 Kings", "Full House w/ 3 Kings"},
      {66, "Noxabel_FullHouse_3Q", 0, false, "Full House w/ 3 Queens", "Full House w/ 3 Queens"},
      {67, "Noxabel_FullHouse_3J", 0, false, "Full House w/ 3 Jacks", "Full House w/ 3 Jacks"},
      {68, "Noxabel_FourKind_A", 0, false, "Four of a kind w/ Ace", "Four of a kind w/ Ace"},
      {69, "Noxabel_FourKind_K", 0, false, "Four of a kind w/ King", "Four of a kind w/ King"},
      {70, "Noxabel_FourKind_Q", 0, false, "Four of a kind w/ Queen", "Four of a kind w/ Queen"},
      {71, "Noxabel_FourKind_J", 0, false, "Four of a kind w/ Jack", "Four of a kind w/ Jack"},
      {72, "Noxabel_FiveK_A", 0, false, "Five Aces", "Five Aces"},
      {73, "Noxabel_FiveK_K", 0, false, "Five Kings", "Five Kings"},
      {74, "Noxabel_FiveK_Q", 0, false, "Five Queens", "Five Queens"},
      {75, "Noxabel_FiveK_J", 0, false, "Five Jacks", "Five Jacks"},
      {76, "Noxabel_FourW_A", 0, false, "Four Deuces with Ace", "Four Deuces with Ace"},
      {77, "Noxabel_FourW_K", 0, false, "Four Deuces with King", "Four Deuces with King"},
      {78, "Noxabel_FourW_Q", 0, false, "Four Deuces with Queen", "Four Deuces with Queen"},
      {79, "Noxabel_FourW_J", 0, false, "Four Deuces with Jack", "Four Deuces with Jack"},
      {80, "Wendrak_FiveAces", 79, false, "Five Aces", "Five Aces"},
      {81, "Wendrak_BabyRoyalFlush", 80, false, "Baby Royal (9-K Suited)", "Baby Royal (9-K Suited)"},
      {82, "Wendrak_Five234s", 81, false, "Five 2s, 3s, 4s", "Five 2s, 3s, 4s"},
      {83, "Wendrak_Five5thruK", 82, false, "Five 5 thru K", "Five 5 thru K"},
      {84, "Wendrak_BabyRoyalFlushNoDeuces", 84, false, "Baby Royal No Deuces", "Baby Royal No Deuces"},
      {85, "Noxabel_Four234wJQKA", 0, false, "Four 234s + JQKA", "Four 234s + JQKA"},
      {86, "Corlissa_FourOfAKind_AceKicker", 2, true, "4 Aces W/Any 2,3,4", "4 Aces W/Any 2,3,4"},
      {87, "Corlissa_RoyalFlush", 0, false, "Royal Flush", "Royal Flush"},
      {88, "FourEights", 86, false, "Four 8s", "Four 8s"},
      {89, "FullHouseWithThreeEights", 87, false, "Full House w/ Three 8s", "Full House w/ Three 8s"},
      {90, "ThreeEights", 88, false, "Three 8s", "Three 8s"},
      {91, "FiveEights", 89, false, "Five 8s", "Five 8s"},
      {92, "FourOfAKind_5Thru10", 90, false, "4 5s thru 10s", "4 5s thru 10s"},
      {93, "FiveOfAKind_Aces_1Deuce", 91, false, "Five Aces With One Deuce", "Five Aces With One Deuce"},
      {94, "FiveOfAKind_3Thru5_1Deuce", 92, false, "Five 3's,4's,5's With 1 Deuce", "Five 3's,4's,5's With 1 Deuce"},
      {95, "FiveOfAKind_6ThruK_1Deuce", 93, false, "Five 6's-K's With One Deuce", "Five 6's-K's With One Deuce"},
      {96, "FourOfAKind_3Thru5", 94, false, "Four 3's,4's,5's", "Four 3's,4's,5's"},
      {97, "FourOfAKind_6ThruK", 95, false, "Four 6's thru K's", "Four 6's thru K's"},
      {98, "FiveOfAKind_2Thru4", 96, false, "5 2's, 3's, 4's", "5 2's, 3's, 4's"},
      {99, "FiveOfAKind_5ThruK", 97, false, "5 5's thru K's", "5 5's thru K's"},
      {100, "FiveOfAKind_JQK", 98, false, "5 J's, Q's, K's", "5 J's, Q's, K's"},
      {101, "FiveOfAKind_5Thru10", 99, false, "5 5's thru 10's", "5 5's thru 10's"},
  };
  // The loop below can only check rows that exist, so this catches a member added to the count
  // without a row. It is an ASSERT because results from a table of the wrong length would mislead.
  ASSERT_EQ(std::size(facts), static_cast<size_t>(Poker::kHandResultTypeCount));
  for (const CategoryFact& fact : facts) {
    // Starting from the number rather than the enumerator is what pins the numbering: if two
    // members swapped places, ToString would give the wrong name for both.
    const auto category = static_cast<HandResultType>(fact.value);
    // Adds the member's name to any failure below. Without it a message would show only the two
    // values that differ, not which of the 102 rows they came from.
    SCOPED_TRACE(fact.member);
    EXPECT_EQ(Poker::ToString(category), fact.member);
    // Declared inside the loop so that each row starts from false. GetPCat never clears the flag,
    // so a variable shared between rows would stay true after RoyalFlush, and FourTwoPlusAce, two
    // rows on, would fail.
    bool unbeatable = false;
    // Has to come before the check of the flag, since this call is what sets it.
    EXPECT_EQ(PayCategories::GetPCat(category, unbeatable), fact.code);
    EXPECT_EQ(unbeatable, fact.unbeatable);
    // The second argument selects the Joker Poker wording; false covers every other family.
    EXPECT_EQ(PayCategories::GetHandName(category, false), fact.name);
    EXPECT_EQ(PayCategories::GetHandName(category, true), fact.jokerName);
  }
}

// Covers what the table can't: how GetPCat treats a flag that is already true, and what the
// lookups give for numbers that belong to no member.
TEST(PayCategoriesTest, TheFlagIsOnlyEverSetAndOutsideValuesTestForARoyal) {
  // Starts true on purpose. FullHouse does not set the flag, so only a function that wrote false
  // would change it.
  bool unbeatable = true;
  EXPECT_EQ(PayCategories::GetPCat(HandResultType::FullHouse, unbeatable), 7);
  EXPECT_TRUE(unbeatable);  // left as the caller had it
  // Reset by hand, because the call would otherwise leave the earlier true in place and the next
  // check would prove nothing.
  unbeatable = false;
  // This category and FourOfAKind_AceKicker share code 2 and differ only in the flag, so a caller
  // that needs to tell them apart can't rely on the code alone.
  EXPECT_EQ(PayCategories::GetPCat(HandResultType::Corlissa_FourOfAKind_AceKicker, unbeatable), 2);
  EXPECT_TRUE(unbeatable);
  unbeatable = false;
  EXPECT_EQ(PayCategories::GetPCat(HandResultType::FourOfAKind_AceKicker, unbeatable), 2);
  EXPECT_FALSE(unbeatable);

  // The values are the one just below the range, the first one past the last member (101), and one
  // far beyond it.
  for (int outside : {-1, 102, 500}) {
    const auto category = static_cast<HandResultType>(outside);
    unbeatable = false;
    // Code 0 is also the code of RoyalFlush, so an unknown value looks like a royal to anyone who
    // reads only the code. The flag stays false, unlike for the real RoyalFlush, and
    // IsHandResultType is the direct way to tell.
    EXPECT_EQ(PayCategories::GetPCat(category, unbeatable), 0);
    EXPECT_FALSE(unbeatable);
    // An unknown value gives the text "Null", while the member Nothing gives an empty string.
    EXPECT_EQ(PayCategories::GetHandName(category, false), "Null");
    // With no member name to return, ToString falls back to the decimal number, such as "-1" or
    // "102".
    EXPECT_EQ(Poker::ToString(category), std::to_string(outside));
    EXPECT_FALSE(Poker::IsHandResultType(category));
  }
  // Nothing is a real member in spite of its code 0 and empty name, so the range check must accept
  // it.
  EXPECT_TRUE(Poker::IsHandResultType(HandResultType::Nothing));
}

}  // namespace
