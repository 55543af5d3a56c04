// Pollandy's stated figures: at the full bet each paytable states what holding for the sixth card returns, recomputed
// here from the game's own evaluator and pay rule; the values that figure rests on are what the game's own hand
// pays for the same six cards; and the advice light's five-card holds lose little to it.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

#include "poker/games/pollandy/PollandyBettingSystem.h"
#include "poker/games/pollandy/PollandyHand.h"
#include "poker/games/pollandy/PollandyReturns.h"
#include "poker/games/pollandy/PollandyScenes.h"
#include "poker/trainer/returns/PaytableReturns.h"
#include "tests/poker/games/SceneGame.h"

namespace {

using namespace Poker::Pollandy;
using Common::Stoplight::PaytableReturns;
using Manager = Poker::GameStateManagerBehaviour;
using R = Poker::HandResultType;

TEST(PollandyReturnTest, EachPaytableStatesWhatHoldingForTheSixthCardReturnsAtTheFullBet) {
  const std::vector<PollandyFigures> figures = PollandyReturnFigures();
  EXPECT_EQ(figures.size(), PollandyTableDesign().paytables.size());
  for (const PollandyFigures& figure : figures) {
    SCOPED_TRACE(Poker::ToString(figure.family));
    const PaytableReturns::GameEntry* row = PaytableReturns::GameRow(Common::Core::Game::Pollandy, figure.family);
    ASSERT_NE(row, nullptr) << "exact " << figure.goodPlay;
    EXPECT_EQ(row->figure, PaytableReturns::Figure::Exact);
    EXPECT_NEAR(row->percentage, figure.goodPlay, 0.005) << "exact " << figure.goodPlay;
    EXPECT_GE(figure.goodPlay, 88.0);
    EXPECT_LE(figure.goodPlay, 100.5);
    // The light holds by the five-card table: a fair coach still, a few points short of the sixth card's holds.
    EXPECT_LT(figure.lightsHold, figure.goodPlay);
    EXPECT_GT(figure.lightsHold, figure.goodPlay - 2.5) << "the light's holds return " << figure.lightsHold;
  }
}

// The value of six final cards is what the hand is paid for them at the full bet, whichever of them comes sixth:
// random sixes and one of each six-card category, read by the hand's own seven readings in the game's scene.
TEST(PollandyReturnTest, TheSixCardValuesAreWhatTheHandPays) {
  const Poker::GameFamily family = PollandyTableDesign().paytables.front();
  const PollandySixCards sixCards(family, BonusRows(family));
  const Common::Stoplight::SixCardHoldValues values = sixCards.Values(sixCards.rows());
  RoundTest::SceneGame game(kPollandyRoot, BuildPollandyRoot, 1000);
  PollandyBettingSystem::GetInstance()->BetMax();
  ASSERT_EQ(Manager::GetActivePaytable()->family, sixCards.family());
  PollandyHand& hand = *dynamic_cast<PollandyHand*>(Poker::DealingSystem::GetInstance()->GetHand(0));

  std::vector<std::array<int, 6>> sixes = {
      {7, 8, 9, 10, 11, 12},          // nine to ace of spades: six-card royal
      {2, 3, 4, 5, 6, 7},             // four to nine of spades: six-card straight flush
      {12, 25, 38, 51, 11, 24},       // four aces, a pair of kings
      {12, 25, 38, 11, 24, 37},       // three aces, three kings
      {12, 25, 11, 24, 10, 23},       // aces, kings, queens
      {26, 28, 30, 32, 34, 36},       // six hearts
      {1, 15, 29, 43, 5, 19},         // three to eight
      {8, 9, 10, 11, 12, 13},         // a royal flush and a deuce
  };
  std::mt19937 random(166);
  for (int i = 0; i < 3000; ++i) {
    std::array<int, 52> pack{};
    for (int c = 0; c < 52; ++c) pack[static_cast<size_t>(c)] = c;
    std::shuffle(pack.begin(), pack.end(), random);
    sixes.push_back({pack[0], pack[1], pack[2], pack[3], pack[4], pack[5]});
  }
  for (const auto& six : sixes) {
    for (size_t slot = 0; slot < 5; ++slot) hand.Cards[slot] = Poker::Card(six[slot]);
    hand.sixthCard = Poker::Card(six[5]);
    hand.PollandyEvaluateMe(0);
    const int paid = Manager::CollectWinnings(hand.GetResult(), PollandyHand::kBonusStake, 0, true, true);
    std::array<int, 6> sorted = six;
    std::sort(sorted.begin(), sorted.end());
    ASSERT_EQ(values.HandValue(sorted.data()), paid) << Poker::ToString(hand.GetResult());
  }
}

}  // namespace
