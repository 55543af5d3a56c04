// A keno balance at its edges: a win at the int limit stays at the limit (and its roll-up's meter with it), a
// stored balance out of range reads as the default, a start the credits do not cover says why and puts START
// out, and a round posts its whole stake, bought balls included.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/io/Prefs.h"
#include "keno/core/KenoCredits.h"
#include "tests/keno/KenoTable.h"

namespace KenoTest {
namespace {

constexpr int kLimit = std::numeric_limits<int>::max();
constexpr const char* kPrompt = "Canvas/Board/Prompt";

TEST(KenoCreditsTest, SumsAndMeterValuesStayWithinTheRange) {
  EXPECT_EQ(Keno::SaturatedCredits(int64_t{2'147'483'644} + 25), kLimit);
  EXPECT_EQ(Keno::SaturatedCredits(int64_t{3} - 5), 0);
  EXPECT_EQ(Keno::SaturatedCredits(9'975), 9'975);
  // The roll-up tweens in single precision: near the limit its values round past it.
  EXPECT_EQ(Keno::CreditsFromMeter(static_cast<float>(kLimit)), kLimit);
  EXPECT_EQ(Keno::CreditsFromMeter(1e12), kLimit);
  EXPECT_EQ(Keno::CreditsFromMeter(-3.0), 0);
  EXPECT_EQ(Keno::CreditsFromMeter(std::nan("")), 0);
  EXPECT_EQ(Keno::CreditsFromMeter(2.5), 2);  // half to even, as the meters round
}

TEST(KenoCreditsTest, AWinAtTheLimitLeavesTheBalanceAndItsMeterAtTheLimit) {
  Table table([] { Engine::Prefs::SetInt("KenoClassic_Credits", 2'147'483'644); });
  table.engine.Click(kBetOne);
  table.Mark({1, 2, 3});
  table.Force({1, 2, 3});
  ASSERT_TRUE(table.engine.Click(kStart));
  ASSERT_TRUE(table.PlayUntilPick());
  ASSERT_GT(table.game().Winnings(), 3);  // three of three
  EXPECT_EQ(table.manager().Credits(), kLimit);
  EXPECT_EQ(Engine::Prefs::GetInt("KenoClassic_Credits"), kLimit);
  EXPECT_EQ(table.engine.TextOf(kCredits), std::to_string(kLimit));
}

TEST(KenoCreditsTest, AStoredBalanceBelowZeroReadsAsTheDefault) {
  // What a build that let the balance wrap stored.
  Table table([] { Engine::Prefs::SetInt("KenoClassic_Credits", -2'147'483'632); });
  EXPECT_EQ(table.manager().Credits(), Keno::KenoGameStateManager::kDefaultCredits);
  EXPECT_EQ(table.engine.TextOf(kCredits), "10000");
}

TEST(KenoCreditsTest, AStartTheCreditsDoNotCoverSaysWhyAndPutsStartOut) {
  Table table([] { Engine::Prefs::SetInt("KenoClassic_Credits", 3); });
  table.engine.Click(kBetMax);
  table.Mark({1, 2, 3});
  ASSERT_TRUE(table.engine.IsInteractable(kStart));
  ASSERT_TRUE(table.engine.Click(kStart));
  EXPECT_EQ(table.state(), GameState::Pick);
  EXPECT_FALSE(table.engine.IsInteractable(kStart));
  EXPECT_EQ(table.engine.TextOf(kPrompt), "NOT ENOUGH CREDITS FOR A BET OF 5");
  // A change of the ticket lights START again and the prompt goes back to the marks.
  table.Mark({4});
  EXPECT_TRUE(table.engine.IsInteractable(kStart));
  EXPECT_NE(table.engine.TextOf(kPrompt), "NOT ENOUGH CREDITS FOR A BET OF 5");
  // So does credit that covers the refused bet, with the ticket as it was.
  ASSERT_TRUE(table.engine.Click(kStart));
  ASSERT_EQ(table.engine.TextOf(kPrompt), "NOT ENOUGH CREDITS FOR A BET OF 5");
  table.manager().AddCredits(10'000);
  table.engine.Step(2);
  EXPECT_NE(table.engine.TextOf(kPrompt), "NOT ENOUGH CREDITS FOR A BET OF 5");
}

TEST(KenoCreditsTest, ThePostedBetIsTheRoundsWholeStake) {
  Table table;
  table.services.tracking = true;
  table.engine.Click(kBetOne);
  table.engine.Click(kBetOne);
  table.Mark({1, 2, 3});
  ASSERT_TRUE(table.engine.Click(kStart));
  table.engine.Step();
  // A bet taken during the round, as bought balls take theirs.
  table.manager().CollectBet();
  EXPECT_EQ(table.manager().RoundStake(), 4);
  ASSERT_TRUE(table.engine.StepUntil([&table] { return !table.services.posts.empty(); }, 3000));
  EXPECT_EQ(table.services.posts.back().rfind("bet 4 ", 0), 0u) << table.services.posts.back();
  table.manager().FinishServerConnectionState();
  EXPECT_EQ(table.manager().RoundStake(), 0);  // the next round starts from nothing
}

}  // namespace
}  // namespace KenoTest
