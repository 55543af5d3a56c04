// Glendor Keno Draw Poker, three hands with a keno side game: the XML pay table as read (and as shipped, with its
// return recomputed from the hypergeometric odds), the bag and the forced balls, the bet model's keno bet, and
// rounds on the table: the 20 timed balls, the lookup, the one roll-up of multiplied poker pay plus keno pay, plain
// poker without a keno bet and the dealt royal's order with one.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/io/Paths.h"
#include "foundation/Messenger.h"
#include "foundation/PublicMessenger.h"
#include "poker/core/dealing/PickScreenInterfaceBehaviour.h"
#include "poker/games/glendorkeno/GlendorKenoScenes.h"
#include "poker/games/glendorkeno/KenoConfig.h"
#include "poker/games/glendorkeno/KenoDealingSystem.h"
#include "poker/games/glendorkeno/KenoManager.h"
#include "poker/games/glendorkeno/KenoPayTableSource.h"
#include "poker/games/glendorkeno/KenoSplitBetBettingSystem.h"
#include "poker/trainer/returns/PaytableReturns.h"
#include "tests/poker/games/SceneGame.h"

namespace {

using Poker::Card;
using Poker::GameStateType;
using Manager = Poker::GameStateManagerBehaviour;
using V = Card::Value;
using S = Card::Suit;
using namespace Poker::GlendorKeno;
using Common::Core::PublicMessengerMessage;
using P = Common::Core::PublicMessengerMessageType;
using Entries = std::vector<PayTableEntry>;

std::string Doc(const std::string& bets) { return "<keno>" + bets + "</keno>"; }

// ---- the pay table as read ------------------------------------------------------------------------------------------

TEST(GlendorKenoPayTableTest, TheFirstMatchCountsAndEntriesComeInDocumentOrder) {
  KenoConfig config;
  ASSERT_TRUE(config.SetPayTableText(Doc(
      R"(<bet value="5"><mark value="2"><entry hits="1" pay="0" multiply="2"/><entry hits="2" pay="30" multiply="1"/>)"
      R"(<entry hits="2" pay="99" multiply="9"/></mark><mark value="2"><entry hits="2" pay="7" multiply="1"/></mark></bet>)"
      R"(<bet value="5"><mark value="3"><entry hits="3" pay="1" multiply="1"/></mark></bet>)")));
  // Unsorted lines keep their order; two lines of one hit count are both shown, the first counts.
  EXPECT_EQ(config.GetPayTable(5, 2), (Entries{{1, 0, 2}, {2, 30, 1}, {2, 99, 9}}));
  // The second bet 5 is never read, so 3 spots has no table.
  EXPECT_FALSE(config.GetPayTable(5, 3));
  EXPECT_FALSE(config.GetPayTable(10, 2));
  EXPECT_FALSE(config.GetPayTable(5, 1));
}

TEST(GlendorKenoPayTableTest, OutsideTextIsReadCheckedEntriesThatBreakTheRulesAreLeftOutAndLogged) {
  Engine::LogCapture log;
  KenoConfig config;
  // Before any text, and after text that is no document: no table, no throw.
  EXPECT_FALSE(config.GetPayTable(5, 2));
  EXPECT_FALSE(config.SetPayTableText("<keno><bet value=\"5\">"));
  EXPECT_FALSE(config.GetPayTable(5, 2));
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "does not parse"));
  ASSERT_TRUE(config.SetPayTableText("<other/>"));
  EXPECT_FALSE(config.HasPayTable());
  EXPECT_FALSE(config.GetPayTable(5, 2));

  ASSERT_TRUE(config.SetPayTableText(Doc(
      R"(<bet value="five"><mark value="2"><entry hits="2" pay="1" multiply="1"/></mark></bet>)"
      R"(<bet value="5"><mark><entry hits="2" pay="1" multiply="1"/></mark><mark value="2">)"
      R"(<entry hits="2" multiply="3"/>)"              // no pay
      R"(<entry hits="2x" pay="5" multiply="1"/>)"     // not a number
      R"(<entry hits="3" pay="5" multiply="1"/>)"      // more hits than spots
      R"(<entry hits="-1" pay="5" multiply="1"/>)"     // fewer than none
      R"(<entry hits="1" pay="-5" multiply="1"/>)"     // a pay that takes
      R"(<entry hits="1" pay="5" multiply="0"/>)"      // a multiplier that wipes the poker win
      R"(<entry hits="0" pay="0" multiply="3"/>)"      // no pay, but the poker wins tripled: a line
      R"(<entry hits="2" pay="40" multiply="1"/></mark></bet>)")));
  EXPECT_EQ(config.GetPayTable(5, 2), (Entries{{0, 0, 3}, {2, 40, 1}}));
  EXPECT_EQ(config.SkippedEntries(), 6);
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "a bet without a number"));
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "a mark without a number"));
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "entry 0 of bet 5 mark 2 is left out"));
  // A mark without entries is a table of no lines.
  ASSERT_TRUE(config.SetPayTableText(Doc(R"(<bet value="5"><mark value="4"/></bet>)")));
  EXPECT_EQ(config.GetPayTable(5, 4), Entries{});
}

// ---- the shipped pay table ------------------------------------------------------------------------------------------

std::string AssetText() {
  std::ifstream in(Engine::Paths::AssetsFolder() / KenoPayTableSource::kAddress, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

double Choose(int n, int k) {
  double c = 1;
  for (int i = 0; i < k; ++i) c = c * (n - i) / (i + 1);
  return k < 0 || k > n ? 0 : c;
}

TEST(GlendorKenoPayTableTest, TheShippedTableCoversBothBetsAndEveryMarkCountAndReturnsALittleUnderTheBet) {
  ASSERT_EQ(AssetText(), KenoPayTableSource::Xml()) << "run quendral-keno-pays to write the asset again";
  KenoConfig config;
  ASSERT_TRUE(config.SetPayTableText(AssetText()));
  EXPECT_EQ(config.SkippedEntries(), 0);
  // What the keno multiplier adds: the poker win a round brings at the maximum bet of the best paytable.
  const double pokerWin = *Common::Stoplight::PaytableReturns::Percentage(GlendorKenoTableDesign().paytables.front()) /
                          100 * kHands * kMaximumBet;
  for (int bet : {5, 10}) {
    for (int marks = 2; marks <= 10; ++marks) {
      const auto table = config.GetPayTable(bet, marks);
      ASSERT_TRUE(table) << bet << " " << marks;
      double value = 0;
      std::set<int> hits;
      for (const PayTableEntry& entry : *table) {
        EXPECT_TRUE(hits.insert(entry.hits).second) << "one line per hit count";
        value += Choose(marks, entry.hits) * Choose(80 - marks, 20 - entry.hits) / Choose(80, 20) *
                 (entry.pays + (entry.multiply - 1) * pokerWin);
      }
      EXPECT_TRUE(hits.count(marks)) << "every spot hit pays";
      EXPECT_GT(value / bet, 0.92) << bet << " credits on " << marks << " spots";
      EXPECT_LT(value / bet, 0.95) << bet << " credits on " << marks << " spots";
    }
  }
  EXPECT_FALSE(config.GetPayTable(5, 1));
  EXPECT_FALSE(config.GetPayTable(5, 11));
}

// ---- on the table -------------------------------------------------------------------------------------------------

// A test table: 2 spots at 10 credits pay 30 and triple the poker for both hits, double the poker for one; 3 spots
// have a table without a line for 1 hit.
constexpr const char* kTestPays =
    R"(<keno><bet value="10"><mark value="2"><entry hits="2" pay="30" multiply="3"/><entry hits="1" pay="0" multiply="2"/>)"
    R"(</mark><mark value="3"><entry hits="3" pay="100" multiply="1"/></mark></bet>)"
    R"(<bet value="5"><mark value="2"><entry hits="0" pay="8" multiply="1"/></mark></bet></keno>)";

class Game : public RoundTest::SceneGame {
 public:
  Game() : SceneGame(kGlendorKenoRoot, BuildGlendorKenoRoot, 5000) {
    Config().SetPayTableText(kTestPays);
    Manager::SetGameSpeed(2);
  }
  static KenoManager& Keno() { return *KenoManager::instance(); }
  static KenoConfig& Config() { return *Keno().kenoConfig.Get(); }
  static KenoSplitBetBettingSystem& Bets() { return *dynamic_cast<KenoSplitBetBettingSystem*>(Poker::BettingSystem::GetInstance()); }
  static KenoDealingSystem& Dealer() { return *KenoDealingSystem::Instance(); }
  static void Mark(std::initializer_list<int> spots) {
    for (int spot : spots) PublicMessengerMessage<P::KenoSelectBall>::Broadcast(spot);
  }
  static void Force(const std::vector<int>& balls) {
    for (int ball : balls) PublicMessengerMessage<P::KenoGaffBall>::Broadcast(ball);
  }
  // Every hand at the maximum, the keno bet, and the deal of `cards` (held by slot numbers in `hold`) up to the
  // draw: true once the round waits for the draw and the first ten balls are out.
  bool DealToTheDraw(int kenoBet, const std::vector<Card>& cards) {
    if (!BetToTheMaximum()) return false;
    Bets().KenoSetBet(kenoBet);
    Poker::PickScreenInterfaceBehaviour::GetInstance()->SetPickedCards(cards);
    if (!engine.Click("Table/Bar/Deal") || !StepUntil(GameStateType::WaitingForDraw)) return false;
    return kenoBet == 0 || engine.StepUntil([] { return Keno().ballsDrawn == 10; }, 2000);
  }
  // Bet One until every hand bets the maximum (the table opens with one credit on hand 0).
  bool BetToTheMaximum() {
    for (int press = 0; press < kHands * kMaximumBet && Bets().Bets.back() < kMaximumBet; ++press) {
      if (!engine.Click("Table/Bar/BetOne")) return false;
    }
    return Bets().Bets == std::vector<int>(kHands, kMaximumBet);
  }
  bool DrawToTheEnd() {
    engine.Step(2);
    return engine.Click("Table/Bar/Draw") && StepUntil(GameStateType::WaitingForDeal, 20000);
  }
};

std::vector<Card> PairOfKings() {
  return {{V::King, S::Hearts}, {V::King, S::Spades}, {V::Seven, S::Clubs}, {V::Four, S::Diamonds}, {V::Two, S::Hearts}};
}
std::vector<Card> Nothing() {
  return {{V::King, S::Hearts}, {V::Nine, S::Spades}, {V::Seven, S::Clubs}, {V::Four, S::Diamonds}, {V::Two, S::Hearts}};
}
std::vector<Card> RoyalFlush() {
  return {{V::Ten, S::Spades}, {V::Jack, S::Spades}, {V::Queen, S::Spades}, {V::King, S::Spades}, {V::Ace, S::Spades}};
}

TEST(GlendorKenoBagTest, TwentyDistinctBallsForcedBallsFirstInOrderAndAnEleventhStartsAgain) {
  Game game;
  KenoManager& keno = Game::Keno();
  keno.Reset();
  ASSERT_EQ(keno.Bag().size(), 80u);
  EXPECT_EQ(std::set<int>(keno.Bag().begin(), keno.Bag().end()).size(), 80u);
  std::vector<int> twenty = keno.Draw(10), second = keno.Draw(10);
  twenty.insert(twenty.end(), second.begin(), second.end());
  EXPECT_EQ(std::set<int>(twenty.begin(), twenty.end()).size(), 20u);
  EXPECT_TRUE(std::ranges::all_of(twenty, [](int ball) { return ball >= 1 && ball <= 80; }));

  keno.Reset();
  const std::vector<int> forced = {44, 3, 80, 1, 17, 29, 62, 8, 51, 70};
  Game::Force(forced);
  Game::Force({0, 81, 44});  // outside the bag, or forced already: left out
  EXPECT_EQ(keno.GaffBalls(), forced);
  const std::vector<int> first = keno.Draw(10);
  EXPECT_EQ(first, forced);
  EXPECT_TRUE(keno.GaffBalls().empty()) << "the forced balls are used up";
  const std::vector<int> next = keno.Draw(10);
  for (int ball : next) EXPECT_EQ(std::ranges::count(forced, ball), 0) << ball;
  // Four forced balls make the first four of a draw of ten; an eleventh forced ball is a list of its own.
  keno.Reset();
  Game::Force({5, 6, 7, 8});
  const std::vector<int> mixed = keno.Draw(10);
  EXPECT_EQ(std::vector<int>(mixed.begin(), mixed.begin() + 4), (std::vector<int>{5, 6, 7, 8}));
  EXPECT_EQ(mixed.size(), 10u);
  Game::Force(forced);
  Game::Force({33});
  EXPECT_EQ(keno.GaffBalls(), std::vector<int>{33});
}

TEST(GlendorKenoBagTest, BallDelaysFollowTheGameSpeed) {
  Game game;
  for (auto [speed, delay] : {std::pair{0, 0.3f}, {1, 0.1f}, {2, 0.05f}}) {
    Manager::SetGameSpeed(speed);
    EXPECT_FLOAT_EQ(KenoManager::GetBallDelay(), delay) << speed;
  }
}

TEST(GlendorKenoBetTest, BetOneFillsTheHandsInTurnAndShowsTheKenoButtonsInsteadOfDealing) {
  Game game;
  KenoSplitBetBettingSystem& bets = Game::Bets();
  // The table opens at one credit on hand 0; the presses go on from there, hand by hand.
  EXPECT_EQ(bets.Bets, (std::vector<int>{1, 0, 0}));
  EXPECT_FALSE(game.engine.IsDrawn("Table/Bar/KenoBets/Bet5"));
  for (int press = 2; press <= 3 * kMaximumBet; ++press) {
    ASSERT_TRUE(game.engine.Click("Table/Bar/BetOne"));
    if (press == 4) {
      EXPECT_EQ(bets.Bets, (std::vector<int>{2, 1, 1}));
    }
  }
  game.engine.Step(2);
  EXPECT_EQ(bets.Bets, (std::vector<int>{5, 5, 5}));
  EXPECT_EQ(Manager::GetState(), GameStateType::WaitingForDeal) << "the full bet does not deal by itself";
  EXPECT_TRUE(game.engine.IsDrawn("Table/Bar/KenoBets/Bet5"));
  EXPECT_TRUE(game.engine.IsDrawn("Table/Bar/KenoBets/Bet10"));
  EXPECT_FALSE(game.engine.IsDrawn("Table/Bar/KenoBets/BetZero"));
  ASSERT_TRUE(game.engine.Click("Table/Bar/KenoBets/Bet5"));
  EXPECT_EQ(Game::Keno().kenoBet(), 5);
  EXPECT_EQ(bets.GetTotalBet(), 15 + 5);
  // One more press starts again at one credit, without the keno bet.
  ASSERT_TRUE(game.engine.Click("Table/Bar/BetOne"));
  EXPECT_EQ(bets.Bets, (std::vector<int>{1, 0, 0}));
  EXPECT_EQ(Game::Keno().kenoBet(), 0);
  EXPECT_FALSE(game.engine.IsDrawn("Table/Bar/KenoBets/Bet5"));
  EXPECT_TRUE(game.engine.IsDrawn("Table/Bar/KenoBets/BetZero"));
}

TEST(GlendorKenoBetTest, BetAllHandsAtTheMaximumWrapsToOneCreditAHandAndClearsTheKenoBet) {
  Game game;
  KenoSplitBetBettingSystem& bets = Game::Bets();
  for (int press = 0; press < kMaximumBet; ++press) ASSERT_TRUE(game.engine.Click("Table/Bar/BetAllHands"));
  EXPECT_EQ(bets.Bets, (std::vector<int>{5, 5, 5}));
  EXPECT_TRUE(game.engine.IsDrawn("Table/Bar/KenoBets/Bet10"));
  ASSERT_TRUE(game.engine.Click("Table/Bar/KenoBets/Bet10"));
  EXPECT_EQ(Game::Keno().kenoBet(), 10);
  ASSERT_TRUE(game.engine.Click("Table/Bar/BetAllHands"));
  EXPECT_EQ(bets.Bets, (std::vector<int>{1, 1, 1}));
  EXPECT_EQ(Game::Keno().kenoBet(), 0);
  EXPECT_EQ(bets.kenoBet, 0);
  EXPECT_FALSE(game.engine.IsDrawn("Table/Bar/KenoBets/Bet10"));
}

TEST(GlendorKenoBetTest, BetMaxWithoutTwoSpotsOpensTheKenoScreenAtTenAndNeedsCreditsForKenoToo) {
  {
    Game game;
    Game::Mark({12});
    ASSERT_TRUE(game.engine.Click("Table/Bar/BetMax"));
    EXPECT_EQ(Manager::GetState(), GameStateType::WaitingForDeal);
    EXPECT_EQ(Game::Bets().Bets, (std::vector<int>{5, 5, 5}));
    EXPECT_EQ(Game::Keno().kenoBet(), 10);
    EXPECT_TRUE(Game::Keno().kenoScreenOpen());
  }
  {
    // One credit short of 10 + 3 x 5: Bet Max does nothing but clear the old bet.
    Game game;
    Manager::SetCash(24);
    Game::Mark({12, 40});
    game.engine.Step(2);
    EXPECT_FALSE(game.engine.IsInteractable("Table/Bar/BetMax"));
    Game::Bets().BetMaxClicked();
    EXPECT_EQ(Game::Keno().kenoBet(), 0);
    EXPECT_EQ(Manager::GetState(), GameStateType::WaitingForDeal);
  }
  {
    // With two spots marked Bet Max deals at once; the poker bets are taken first, the keno bet last.
    Game game;
    Manager::SetCash(100);
    Game::Mark({12, 40});
    std::vector<int> cash;
    const auto record = Common::Core::MessengerMessage<Common::Core::MessengerMessageType::SetCash>::Handler(
        &game, [&cash](const int& credits) { cash.push_back(credits); });
    Common::Core::MessengerMessage<Common::Core::MessengerMessageType::SetCash>::AddListener(record);
    ASSERT_TRUE(game.engine.Click("Table/Bar/BetMax"));
    Common::Core::MessengerMessage<Common::Core::MessengerMessageType::SetCash>::RemoveListener(record);
    EXPECT_NE(Manager::GetState(), GameStateType::WaitingForDeal);
    EXPECT_EQ(cash, (std::vector<int>{95, 90, 85, 75}));
  }
}

TEST(GlendorKenoRoundTest, TwentyBallsThenOneRollUpOfTheMultipliedPokerPayAndTheKenoPay) {
  Game game;
  Game::Mark({12, 40});
  // Both spots among the first ten balls and the second ten: hits add up over the two halves.
  Game::Force({12, 1, 2, 3, 4, 5, 6, 7, 8, 9});
  const int credits = Manager::GetCash();
  std::vector<int> hits, misses;
  const auto hit = PublicMessengerMessage<P::KenoBallHit>::Handler(&game, [&hits](const int& ball) { hits.push_back(ball); });
  const auto miss = PublicMessengerMessage<P::KenoBallDrawn>::Handler(&game, [&misses](const int& ball) { misses.push_back(ball); });
  PublicMessengerMessage<P::KenoBallHit>::AddListener(hit);
  PublicMessengerMessage<P::KenoBallDrawn>::AddListener(miss);
  ASSERT_TRUE(game.DealToTheDraw(10, PairOfKings()));
  EXPECT_EQ(hits, std::vector<int>{12});
  EXPECT_TRUE(game.engine.IsInteractable("Table/Bar/Draw")) << "the tenth ball enables Draw";
  // Spot 40 comes with the second ten: it is the first ball left in the bag once it moves to the front.
  auto& bag = const_cast<std::vector<int>&>(Game::Keno().Bag());
  std::iter_swap(bag.begin(), std::ranges::find(bag, 40));
  for (int slot : {0, 1}) ASSERT_TRUE(game.engine.Click("Table/Hands/Hand0/Card" + std::to_string(slot)));
  ASSERT_TRUE(game.DrawToTheEnd());
  PublicMessengerMessage<P::KenoBallHit>::RemoveListener(hit);
  PublicMessengerMessage<P::KenoBallDrawn>::RemoveListener(miss);
  EXPECT_EQ(hits, (std::vector<int>{12, 40}));
  EXPECT_EQ(hits.size() + misses.size(), 20u);
  std::set<int> all(misses.begin(), misses.end());
  all.insert(hits.begin(), hits.end());
  EXPECT_EQ(all.size(), 20u);
  // Both spots hit: each hand's pay tripled, and 30 credits of keno pay, in one win.
  int poker = 0;
  for (int h = 0; h < kHands; ++h) {
    Poker::Hand* hand = Game::Dealer().GetHand(h);
    EXPECT_GE(hand->Winnings, 3 * kMaximumBet) << "a pair of kings or better, tripled";
    EXPECT_EQ(hand->Winnings % 3, 0);
    poker += hand->Winnings;
  }
  EXPECT_EQ(Manager::GetGameSpecificWinnings(), 30);
  EXPECT_EQ(Game::Dealer().GetGameWinnings(false), poker + 30);
  EXPECT_EQ(Manager::GetCash(), credits - 25 + poker + 30);
}

TEST(GlendorKenoRoundTest, AKenoWinAloneRollsUpAndAHitCountWithoutALinePaysNothing) {
  {
    Game game;
    Game::Mark({12, 40, 77});
    Game::Force({12, 40, 77});
    const int credits = Manager::GetCash();
    ASSERT_TRUE(game.DealToTheDraw(10, Nothing()));
    ASSERT_TRUE(game.DrawToTheEnd());
    // Whatever the draw made of the hands, the three hits pay 100 without a multiplier.
    EXPECT_EQ(Manager::GetGameSpecificWinnings(), 100);
    int poker = 0;
    for (int h = 0; h < kHands; ++h) poker += Game::Dealer().GetHand(h)->GetWinnings();
    EXPECT_EQ(Manager::GetCash(), credits - 25 + poker + 100);
  }
  {
    // 3 spots and one hit: the table has no line for it, so x1 and no keno pay.
    Game game;
    Game::Mark({12, 40, 77});
    Game::Force({12});
    ASSERT_TRUE(game.DealToTheDraw(10, PairOfKings()));
    std::vector<int> multipliers;
    const auto seen = PublicMessengerMessage<P::KenoMultiplier>::Handler(&game, [&](const int& m) { multipliers.push_back(m); });
    PublicMessengerMessage<P::KenoMultiplier>::AddListener(seen);
    auto& bag = const_cast<std::vector<int>&>(Game::Keno().Bag());
    std::erase_if(bag, [](int ball) { return ball == 40 || ball == 77; });
    ASSERT_TRUE(game.DrawToTheEnd());
    PublicMessengerMessage<P::KenoMultiplier>::RemoveListener(seen);
    EXPECT_TRUE(multipliers.empty());
    EXPECT_EQ(Manager::GetGameSpecificWinnings(), 0);
    EXPECT_EQ(Game::Dealer().GetHand(0)->Multiplier, 1);
  }
}

TEST(GlendorKenoRoundTest, WithoutAKenoBetItIsPlainThreeHandPokerWithNoBalls) {
  Game game;
  Game::Mark({12, 40});
  const int credits = Manager::GetCash();
  ASSERT_TRUE(game.DealToTheDraw(0, PairOfKings()));
  EXPECT_TRUE(game.engine.IsInteractable("Table/Bar/Draw")) << "Draw comes with the deal's end";
  for (int slot : {0, 1}) ASSERT_TRUE(game.engine.Click("Table/Hands/Hand0/Card" + std::to_string(slot)));
  ASSERT_TRUE(game.DrawToTheEnd());
  EXPECT_EQ(Game::Keno().ballsDrawn, 0);
  EXPECT_FALSE(Game::Keno().IsDrawing());
  int poker = 0;
  for (int h = 0; h < kHands; ++h) poker += Game::Dealer().GetHand(h)->GetWinnings();
  EXPECT_GE(poker, 3 * kMaximumBet);
  EXPECT_EQ(Manager::GetCash(), credits - 15 + poker);
}

TEST(GlendorKenoRoundTest, ADealtRoyalWithAKenoBetReachesTheOtherHandsAfterTheTenthBallAndIsCreditedOnce) {
  Game game;
  Game::Mark({12, 40});
  Game::Force({12, 40});
  const int credits = Manager::GetCash();
  bool copiedAtTen = true;
  int balls = 0;
  const auto count = [&](const int&) {
    if (++balls == 10) copiedAtTen = Game::Dealer().rfDealtCardsDrawn;
  };
  const auto hit = PublicMessengerMessage<P::KenoBallHit>::Handler(&game, count);
  const auto miss = PublicMessengerMessage<P::KenoBallDrawn>::Handler(&game, count);
  PublicMessengerMessage<P::KenoBallHit>::AddListener(hit);
  PublicMessengerMessage<P::KenoBallDrawn>::AddListener(miss);
  ASSERT_TRUE(game.BetToTheMaximum());
  Game::Bets().KenoSetBet(10);
  Poker::PickScreenInterfaceBehaviour::GetInstance()->SetPickedCards(RoyalFlush());
  ASSERT_TRUE(game.engine.Click("Table/Bar/Deal"));
  ASSERT_TRUE(game.StepUntil(GameStateType::WaitingForDeal, 20000));
  PublicMessengerMessage<P::KenoBallHit>::RemoveListener(hit);
  PublicMessengerMessage<P::KenoBallDrawn>::RemoveListener(miss);
  EXPECT_EQ(balls, 20);
  EXPECT_FALSE(copiedAtTen) << "the royal is copied only after the tenth ball";
  // Each hand pays the royal at five coins, tripled by the two hits, plus 30 of keno pay, credited once.
  for (int h = 0; h < kHands; ++h) {
    EXPECT_EQ(Game::Dealer().GetHand(h)->GetCard(4)->GetValue(), V::Ace) << h;
    EXPECT_EQ(Game::Dealer().GetHand(h)->Winnings, 3 * 4000) << h;
  }
  EXPECT_EQ(Manager::GetCash(), credits - 25 + 3 * 3 * 4000 + 30);
}

TEST(GlendorKenoRoundTest, ADealtRoyalWithoutAKenoBetIsPaidToEveryHandWithNoBalls) {
  Game game;
  const int credits = Manager::GetCash();
  ASSERT_TRUE(game.BetToTheMaximum());
  Poker::PickScreenInterfaceBehaviour::GetInstance()->SetPickedCards(RoyalFlush());
  ASSERT_TRUE(game.engine.Click("Table/Bar/Deal"));
  ASSERT_TRUE(game.StepUntil(GameStateType::WaitingForDeal, 20000));
  EXPECT_EQ(Game::Keno().ballsDrawn, 0);
  for (int h = 0; h < kHands; ++h) EXPECT_EQ(Game::Dealer().GetHand(h)->Winnings, 4000) << h;
  EXPECT_EQ(Manager::GetCash(), credits - 15 + 3 * 4000);
}

TEST(GlendorKenoRoundTest, TheKenoBetIsLatchedForTheRound) {
  Game game;
  Game::Mark({12, 40});
  ASSERT_TRUE(game.DealToTheDraw(10, Nothing()));
  PublicMessengerMessage<P::KenoSetBet>::Broadcast(5);
  EXPECT_EQ(Game::Keno().kenoBet(), 10);
  EXPECT_EQ(Game::Dealer().kenoBet, 10);
  ASSERT_TRUE(game.DrawToTheEnd());
  EXPECT_EQ(Game::Keno().kenoBet(), 10) << "the keno bet carries over to the next round";
}

}  // namespace
