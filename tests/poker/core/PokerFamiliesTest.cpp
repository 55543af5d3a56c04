// Families: member values and names, the game type of every family, wild deuces, display names and suffixes.
#include <gtest/gtest.h>

#include <map>

#include "engine/testing/Harness.h"
#include "poker/core/cards/PokerFamilies.h"
#include "tests/poker/core/FamilyFacts.h"

using Poker::GameFamily;
using Poker::GameType;
using Poker::PokerFamilies;

namespace {

// Walks the fact table row by row, casting each stored number to a family and comparing what the
// code under test returns with the row. The rows are also tallied by game type, so a family filed
// under the wrong type in the table shows up in the totals.
TEST(PokerFamiliesTest, EveryMemberHasItsValueNameAndGameType) {
  Engine::Testing::Harness engine;
  // An ASSERT, because the loop checks only the rows it finds: a family without a row would
  // otherwise go untested.
  ASSERT_EQ(PokerTest::kFamilyFacts.size(), static_cast<size_t>(Poker::kGameFamilyCount));
  std::map<GameType, int> perType;
  for (const PokerTest::FamilyFact& fact : PokerTest::kFamilyFacts) {
    const auto family = static_cast<GameFamily>(fact.value);
    SCOPED_TRACE(fact.name);
    EXPECT_EQ(Poker::ToString(family), fact.name);
    EXPECT_EQ(PokerFamilies::GetGameType(family), fact.type);
    // The expected flag comes from the row's own type, not from GetGameType, so an error there
    // cannot hide one here.
    EXPECT_EQ(PokerFamilies::IsDeucesGame(family),
              fact.type == GameType::Deuces || fact.type == GameType::DeucesWildBonus);
    ++perType[fact.type];
  }
  // The ten counts add up to 197. Comparing whole maps also fails on a type that is not listed,
  // such as a row of type None.
  const std::map<GameType, int> expected = {
      {GameType::Jacks, 15},       {GameType::BonusDeluxe, 17},       {GameType::Bonus, 23},
      {GameType::DoubleBonus, 24}, {GameType::DoubleDoubleBonus, 24}, {GameType::TripleDoubleBonus, 34},
      {GameType::Deuces, 26},      {GameType::DeucesWildBonus, 13},   {GameType::TripleBonus, 6},
      {GameType::JokerPoker, 15}};
  EXPECT_EQ(perType, expected);
  // GetGameType logs an error for a value it does not know, so a count of zero shows that no
  // listed family took that path.
  EXPECT_EQ(engine.log().Count(Engine::LogLevel::Error), 0);
}

TEST(PokerFamiliesTest, AValueThatIsNoFamilyLogsAndGivesNone) {
  Engine::Testing::Harness engine;
  for (int value : {197, -1}) {
    // Emptied on each pass, so the error found below was logged for this value.
    engine.log().Clear();
    const auto family = static_cast<GameFamily>(value);
    EXPECT_EQ(PokerFamilies::GetGameType(family), GameType::None);
    EXPECT_TRUE(engine.log().Contains(Engine::LogLevel::Error,
                                      "Game family: " + std::to_string(value) + " not added to type check"));
    EXPECT_FALSE(PokerFamilies::IsDeucesGame(family));
    // Without a name to return, ToString gives the number itself as text, for example "197" or
    // "-1".
    EXPECT_EQ(Poker::ToString(family), std::to_string(value));
  }
  EXPECT_TRUE(PokerFamilies::IsDeucesGame(GameFamily::F1810SF3));
  EXPECT_FALSE(PokerFamilies::IsDeucesGame(GameFamily::F8SF0));
}

TEST(PokerFamiliesTest, DisplayNamesAndSceneSuffixes) {
  struct Case {
    GameType type;
    const char* name;
    const char* capitals;
    const char* suffix;
  };
  // The last three rows, None and two values outside the listed types, must give empty strings.
  const Case cases[] = {
      {GameType::Jacks, "Jacks or Better", "JACKS OR BETTER", "JB"},
      {GameType::BonusDeluxe, "Bonus Deluxe", "BONUS DELUXE", "BPD"},
      {GameType::Bonus, "Bonus Poker", "BONUS POKER", "BP"},
      {GameType::DoubleBonus, "Double Bonus", "DOUBLE BONUS", "DB"},
      {GameType::DoubleDoubleBonus, "Double Double Bonus", "DOUBLE DOUBLE BONUS", "DDB"},
      {GameType::TripleDoubleBonus, "Triple Double Bonus", "TRIPLE DOUBLE BONUS", "TDB"},
      {GameType::Deuces, "Deuces Wild", "DEUCES WILD", "DW"},
      {GameType::DeucesWildBonus, "Deuces Wild Bonus", "DEUCES WILD BONUS", "DWB"},
      {GameType::TripleBonus, "Triple Bonus Plus", "TRIPLE BONUS PLUS", "TB"},
      {GameType::JokerPoker, "Joker Poker", "JOKER POKER", "JP"},
      {GameType::None, "", "", ""},
      {static_cast<GameType>(-3), "", "", ""},
      {static_cast<GameType>(11), "", "", ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(PokerFamilies::GetFormattedFamilyName(c.type, false), c.name);
    EXPECT_EQ(PokerFamilies::GetFormattedFamilyName(c.type, true), c.capitals);
    EXPECT_EQ(PokerFamilies::GetSceneNameFamilySuffix(c.type), c.suffix);
  }
  // The order of the array is checked here as well as its contents.
  EXPECT_EQ(PokerFamilies::DeucesGames[0], GameType::Deuces);
  EXPECT_EQ(PokerFamilies::DeucesGames[1], GameType::DeucesWildBonus);
}

}  // namespace
