// The entry to the engine by paytable family, its cached object, and the hold patterns the screens read.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/Statics.h"
#include "engine/testing/Harness.h"
#include "poker/trainer/engine/PokerStoplight.h"
#include "poker/trainer/engine/StoplightBinding.h"
#include "poker/trainer/engine/StoplightTables.h"

using namespace Common::Stoplight;
using Poker::GameFamily;
using ::testing::ElementsAre;

namespace {

// A code is thirteen times the suit plus the rank counted from two, with spades first, then clubs,
// hearts and diamonds: 37 is 2 * 13 + 11, the king of hearts, and 15 is 13 + 2, the four of clubs.
constexpr std::array<int, 5> kKings = {11, 37, 15, 44, 7};  // K♠ K♥ 4♣ 7♦ 9♠
constexpr std::array<int, 5> kRoyal = {12, 11, 10, 9, 8};   // A♠ K♠ Q♠ J♠ T♠
constexpr HoldFlags kAll = {true, true, true, true, true};

// Grades the hand on a table made for this call alone, outside the binding's cache, so it can
// serve as the reference for what the cached object answers. The result of Find is dereferenced
// unchecked, so the family must have a row.
std::vector<int> FreshGrades(GameFamily family, const std::array<int, 5>& h) {
  auto table = StoplightTables::Make(*StoplightTables::Find(family));
  const auto& grades = table->holdArray(h[0], h[1], h[2], h[3], h[4]);
  return {grades.begin(), grades.end()};
}

// The same hand through the binding, which may reuse or replace the cached object. Both helpers
// copy the grades into a vector, so the results compare directly and don't depend on the table's
// lifetime.
std::vector<int> Check(GameFamily family, const std::array<int, 5>& h) {
  const auto grades = StoplightBinding::CheckHand(family, h[0], h[1], h[2], h[3], h[4]);
  return {grades.begin(), grades.end()};
}

// The cache holds one family at a time. The test follows the object's address to see reuse, and
// the recorded family to see replacement.
TEST(StoplightBindingTest, CheckHandReusesTheCachedFamilyAndReplacesItForAnother) {
  Engine::Testing::Harness engine;
  EXPECT_EQ(StoplightBinding::activeStoplight(), nullptr);

  EXPECT_EQ(Check(GameFamily::F0SF0, kKings), FreshGrades(GameFamily::F0SF0, kKings));
  const Stoplight* first = StoplightBinding::activeStoplight()->stoplight.get();
  // A different hand on the same object: equal grades show that nothing of the kings hand carries
  // over, and the unchanged address below shows that no new table was made.
  EXPECT_EQ(Check(GameFamily::F0SF0, kRoyal), FreshGrades(GameFamily::F0SF0, kRoyal));
  EXPECT_EQ(StoplightBinding::activeStoplight()->stoplight.get(), first);

  EXPECT_EQ(Check(GameFamily::F9SF0, kKings), FreshGrades(GameFamily::F9SF0, kKings));
  EXPECT_EQ(StoplightBinding::activeStoplight()->gameFamily, GameFamily::F9SF0);
  // Going back to the first family has to work after its object was replaced, so the grades are
  // compared again and not just the family.
  EXPECT_EQ(Check(GameFamily::F0SF0, kKings), FreshGrades(GameFamily::F0SF0, kKings));
  EXPECT_EQ(StoplightBinding::activeStoplight()->gameFamily, GameFamily::F0SF0);

  // Families that share a table grade alike, each with its own cached object.
  EXPECT_EQ(Check(GameFamily::F7SF0_400800, kKings), FreshGrades(GameFamily::F7SF0, kKings));
  // The cache records the family that was asked for, not the name of the shared table, which is
  // F7SF0 for this one.
  EXPECT_EQ(StoplightBinding::activeStoplight()->gameFamily, GameFamily::F7SF0_400800);

  // The cached object is static state, so a reset of the statics must drop it; otherwise it would
  // carry over into the next test.
  Engine::Statics::ResetAll();
  EXPECT_EQ(StoplightBinding::activeStoplight(), nullptr);
}

TEST(StoplightBindingTest, GetEVMakesANewObjectAndGivesTheBestValue) {
  Engine::Testing::Harness engine;
  StoplightBinding::CheckHand(GameFamily::F0SF0, kRoyal[0], kRoyal[1], kRoyal[2], kRoyal[3], kRoyal[4]);
  // Kept only for comparing addresses; GetEV replaces this object, so the pointer must not be
  // dereferenced after that call.
  const Stoplight* checked = StoplightBinding::activeStoplight()->stoplight.get();
  const double ev = StoplightBinding::GetEV(GameFamily::F0SF0, kKings[0], kKings[1], kKings[2], kKings[3], kKings[4]);
  // Even for the cached family: the new object is made while the old one still exists, so the two differ.
  EXPECT_NE(StoplightBinding::activeStoplight()->stoplight.get(), checked);
  EXPECT_EQ(std::round(ev * 10000) / 10000, 7.6827);
  // Compared without rounding, because the returned value is the very one the new object keeps as
  // its last best value.
  EXPECT_EQ(StoplightBinding::activeStoplight()->stoplight->lastEV(), ev);
  EXPECT_EQ(StoplightBinding::GetEV(GameFamily::F0SF0, kRoyal[0], kRoyal[1], kRoyal[2], kRoyal[3], kRoyal[4]), 4000);
  // A hand the engine refuses has no value.
  EXPECT_EQ(StoplightBinding::GetEV(GameFamily::F0SF0, 1, 1, 2, 3, 4), -1);
}

TEST(StoplightBindingTest, AFamilyWithoutATableGivesNoAdviceAndLogsIt) {
  Engine::Testing::Harness engine;
  StoplightBinding::CheckHand(GameFamily::F0SF0, kKings[0], kKings[1], kKings[2], kKings[3], kKings[4]);
  const ActiveStoplightGame* cached = StoplightBinding::activeStoplight();
  const Stoplight* object = cached->stoplight.get();

  // With no table the answer is five zeros, not the 32 grades of an analysed hand, so callers
  // can't assume that every pattern has an entry.
  EXPECT_THAT(Check(GameFamily::F181SF2, kKings), ElementsAre(0, 0, 0, 0, 0));
  EXPECT_EQ(StoplightBinding::GetEV(GameFamily::F181SF2, 1, 2, 3, 4, 5), -1);
  EXPECT_EQ(StoplightBinding::GetEV(static_cast<GameFamily>(500), 1, 2, 3, 4, 5), -1);
  EXPECT_FALSE(StoplightBinding::HasStoplightFile(GameFamily::F181SF2));
  // Four requests have failed by now (CheckHand, GetEV twice and HasStoplightFile), but three
  // warnings are expected, so not each failed request logs one.
  EXPECT_EQ(engine.log().Count(Engine::LogLevel::Warning), 3);
  EXPECT_TRUE(engine.log().Contains("StoplightBinding: no strategy table for paytable family F181SF2"));
  // The cached object stays.
  EXPECT_EQ(StoplightBinding::activeStoplight()->stoplight.get(), object);
  EXPECT_EQ(StoplightBinding::activeStoplight()->gameFamily, GameFamily::F0SF0);

  std::vector<HoldFlags> green, yellow;
  PokerStoplight::GetHoldPatterns(kKings, GameFamily::F114SF0, green, yellow);
  EXPECT_TRUE(green.empty());
  EXPECT_TRUE(yellow.empty());
  // With nothing graded the best hold falls back to pattern 0, which holds no card. A caller can't
  // tell this from real advice to draw five by the flags alone.
  EXPECT_EQ(PokerStoplight::GetBestHoldPattern(kKings, GameFamily::F114SF0), HoldFlags{});
}

// The query has a side effect: asking about a family that has a table makes it the cached one, so
// it can displace the family in use.
TEST(StoplightBindingTest, HasStoplightFileCachesTheFamilyItFindsATableFor) {
  Engine::Testing::Harness engine;
  StoplightBinding::CheckHand(GameFamily::F0SF0, kKings[0], kKings[1], kKings[2], kKings[3], kKings[4]);
  EXPECT_TRUE(StoplightBinding::HasStoplightFile(GameFamily::F0SF0));
  EXPECT_EQ(StoplightBinding::activeStoplight()->gameFamily, GameFamily::F0SF0);
  EXPECT_TRUE(StoplightBinding::HasStoplightFile(GameFamily::F8SF0));
  EXPECT_EQ(StoplightBinding::activeStoplight()->gameFamily, GameFamily::F8SF0);
  // The displaced family is made again on demand and must grade as before.
  EXPECT_EQ(Check(GameFamily::F0SF0, kKings), FreshGrades(GameFamily::F0SF0, kKings));
  EXPECT_EQ(StoplightBinding::activeStoplight()->gameFamily, GameFamily::F0SF0);
}

TEST(PokerStoplightTest, HoldPatternsOfADealtRoyal) {
  Engine::Testing::Harness engine;
  // The list starts with one entry to tell appending from overwriting: after the call it has two,
  // and the new one is at index 1.
  std::vector<HoldFlags> green = {HoldFlags{}}, yellow;
  PokerStoplight::GetHoldPatterns(kRoyal, GameFamily::F0SF0, green, yellow);
  // Appended after what the list held.
  ASSERT_EQ(green.size(), 2u);
  EXPECT_EQ(green[1], kAll);
  const auto grades = FreshGrades(GameFamily::F0SF0, kRoyal);
  std::vector<HoldFlags> expectedYellow;
  // Built in rising pattern order, so the comparison below checks the order of the yellow holds as
  // well as their content.
  for (int p = 0; p < 32; ++p)
    if (grades[static_cast<size_t>(p)] == 2) expectedYellow.push_back(PokerStoplight::CalculateHold(p));
  EXPECT_EQ(yellow, expectedYellow);
  EXPECT_FALSE(yellow.empty());
  EXPECT_EQ(PokerStoplight::GetBestHoldPattern(kRoyal, GameFamily::F0SF0), kAll);

  // The kings are the first two cards, so the best pattern is 16 + 8 = 24 and the first two flags
  // are set.
  EXPECT_EQ(PokerStoplight::GetBestHoldPattern(kKings, GameFamily::F0SF0),
            (HoldFlags{true, true, false, false, false}));
  // A hand of another length grades nothing.
  std::vector<HoldFlags> none;
  PokerStoplight::GetHoldPatterns(std::span<const int>(kRoyal).first(4), GameFamily::F0SF0, none, none);
  EXPECT_TRUE(none.empty());
  EXPECT_TRUE(engine.log().Contains(Engine::LogLevel::Error, "PokerStoplight: a hand of five cards is needed, not 4"));
}

// The highest of the five bits is the first card and the lowest the last. Pattern 9 is 8 + 1, so
// it holds the second and fifth cards.
TEST(PokerStoplightTest, PatternIndicesAndFlags) {
  EXPECT_EQ(PokerStoplight::CalculateHold(0), HoldFlags{});
  EXPECT_EQ(PokerStoplight::CalculateHold(31), kAll);
  EXPECT_EQ(PokerStoplight::CalculateHold(9), (HoldFlags{false, true, false, false, true}));
  EXPECT_EQ(PokerStoplight::CalculateHold(16), (HoldFlags{true, false, false, false, false}));
  EXPECT_EQ(PokerStoplight::CalculateHold(1), (HoldFlags{false, false, false, false, true}));

  // The 24 entries not listed are 0. The first 1 is at index 4, which makes that the best hold
  // although index 6 has the same grade; grades 3 and 0 go into neither list.
  const std::array<int, 32> grades = {3, 3, 2, 3, 1, 3, 1, 2};
  EXPECT_EQ(PokerStoplight::GetBestHold(grades), 4);
  EXPECT_EQ(PokerStoplight::GetBestHold(std::array<int, 5>{}), 0);
  std::vector<int> green, yellow;
  PokerStoplight::OrganiseHolds(grades, green, yellow);
  EXPECT_THAT(green, ElementsAre(4, 6));
  EXPECT_THAT(yellow, ElementsAre(2, 7));

  // Codes pass through unchanged, the joker's 52 included, and a card made from value and suit
  // gets its code: the two of clubs is 13 + 0 = 13.
  const std::array<Poker::Card, 3> cards = {Poker::Card(12), Poker::Card(52),
                                            Poker::Card(Poker::Card::Value::Two, Poker::Card::Suit::Clubs)};
  EXPECT_THAT(PokerStoplight::GetCardInts(cards), ElementsAre(12, 52, 13));
}

}  // namespace
