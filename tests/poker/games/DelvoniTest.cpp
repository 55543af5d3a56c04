// Delvoni Bonus Poker, five rows scored as columns too: the column rule over its edge cases, the multiplier rows
// and their seeded draws, the vertical bet's ladders, the column views and badges, the win cycle, the pay window,
// the pick screen's draw mode, the sounds, and rounds played on the table with and without the vertical bet.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"
#include "poker/core/dealing/PickScreenInterfaceBehaviour.h"
#include "poker/core/paytables/Paytable.h"
#include "poker/core/round/EvalManagerBehaviour.h"
#include "poker/core/round/GameStateManagerBehaviour.h"
#include "poker/games/delvoni/DelvoniAudioManager.h"
#include "poker/games/delvoni/DelvoniBettingSystem.h"
#include "poker/games/delvoni/DelvoniDealingSystem.h"
#include "poker/games/delvoni/DelvoniHand.h"
#include "poker/games/delvoni/DelvoniHandInterface.h"
#include "poker/games/delvoni/DelvoniHandResultManager.h"
#include "poker/games/delvoni/DelvoniHelpUpdate.h"
#include "poker/games/delvoni/DelvoniMultiplierFlash.h"
#include "poker/games/delvoni/DelvoniPickScreen.h"
#include "poker/games/delvoni/DelvoniPlayInterface.h"
#include "poker/games/delvoni/DelvoniScenes.h"
#include "poker/games/delvoni/DelvoniSeePays.h"
#include "tests/poker/games/SceneGame.h"

namespace {

using Poker::Card;
using Poker::GameStateType;
using Poker::GameType;
using Manager = Poker::GameStateManagerBehaviour;
using V = Card::Value;
using S = Card::Suit;
using H = Poker::HandResultType;
using X = Poker::Delvoni::DelvoniExtendedVerticalHandTypes;
using namespace Poker::Delvoni;
using Kind = DelvoniHand::ColumnResult::Kind;

// "As Kd 7h 2c Jk": rank (A 2..9 T J Q K, Jk the joker) and suit (c d h s).
std::vector<Card> Cards(const std::string& text) {
  std::vector<Card> cards;
  const std::string ranks = "A23456789TJQK", suits = "cdhs";
  for (size_t i = 0; i + 1 < text.size(); ++i) {
    if (text[i] == ' ') continue;
    if (text.compare(i, 2, "Jk") == 0) {
      cards.emplace_back(V::Joker, S::Spades);
    } else {
      cards.emplace_back(static_cast<V>(ranks.find(text[i])), static_cast<S>(suits.find(text[i + 1])));
    }
    ++i;
  }
  return cards;
}

DelvoniHand::Column ColumnOf(const std::string& text) {
  const std::vector<Card> cards = Cards(text);
  DelvoniHand::Column column{};
  for (size_t i = 0; i < column.size() && i < cards.size(); ++i) column[i] = cards[i];
  return column;
}

// ---- the column rule --------------------------------------------------------------------------------------------

class ColumnRuleTest : public ::testing::Test {
 protected:
  // A table with a ranked four, the deuces' extended results and one of everything the rule reaches.
  DelvoniVerticalPayTable pays;
  void SetUp() override {
    pays.verticalWins = {{H::FiveK, true, X::Nothing, 9000},          {H::FiveK, false, X::Nothing, 2000},
                         {H::FourOfAKind, true, X::Nothing, 1000},    {H::FourOfAKind, false, X::Nothing, 125},
                         {H::FourOfAKind_Aces, false, X::Nothing, 400}, {H::FourTwoPlusAce, false, X::Nothing, 700},
                         {H::TwoPair, false, X::Nothing, 5},          {H::FullHouse, false, X::Nothing, 45},
                         {H::Nothing, false, X::SixesOrBetter, 6},    {H::Nothing, false, X::FourDeuces, 1100},
                         {H::Nothing, false, X::FiveDeuces, 8000}};
  }
};

TEST_F(ColumnRuleTest, ClassifiesEveryEdgeCaseInTheRulesOrder) {
  struct Case {
    const char* what;
    GameType type;
    H reported;  // the evaluator's answer for the column
    const char* column;
    Kind kind;
    H result;
    X extended;
    bool suited;
    int win;
  };
  const Case cases[] = {
      // Five identical cards from five packs: suited five of a kind, whatever four the evaluator saw.
      {"identical aces", GameType::Jacks, H::FourOfAKind_Aces, "As As As As As", Kind::Category, H::FiveK, X::Nothing, true, 9000},
      {"identical threes", GameType::Bonus, H::FourOfAKind_234, "3h 3h 3h 3h 3h", Kind::Category, H::FiveK, X::Nothing, true, 9000},
      {"identical nines", GameType::DoubleBonus, H::FourOfAKind_5ThruK, "9d 9d 9d 9d 9d", Kind::Category, H::FiveK, X::Nothing, true, 9000},
      {"identical sevens", GameType::Jacks, H::FourOfAKind, "7c 7c 7c 7c 7c", Kind::Category, H::FiveK, X::Nothing, true, 9000},
      {"five threes, two suits", GameType::Bonus, H::FourOfAKind_234, "3c 3d 3c 3c 3c", Kind::Category, H::FiveK, X::Nothing, false, 2000},
      // Ranked fours: a suited four always pays the suited plain four; an unsuited one keeps its ranked entry.
      {"four identical aces", GameType::DoubleBonus, H::FourOfAKind_Aces, "As As As As Kd", Kind::Category, H::FourOfAKind, X::Nothing, true, 1000},
      {"three aces of a suit", GameType::DoubleBonus, H::FourOfAKind_Aces, "As As As Ah Kd", Kind::Category, H::FourOfAKind_Aces, X::Nothing, false, 400},
      {"ranked four, no entry", GameType::Bonus, H::FourOfAKind_234, "3s 3s 3s 3h Kd", Kind::Category, H::FourOfAKind, X::Nothing, false, 125},
      // Deuce counts: five deuces; four with an ace only in deuces wild bonus; four with any card otherwise.
      {"five deuces", GameType::Deuces, H::FourW, "2c 2d 2h 2s 2c", Kind::Extended, H::Nothing, X::FiveDeuces, false, 8000},
      {"four deuces and an ace, bonus", GameType::DeucesWildBonus, H::FourW, "2c 2d 2h 2s Ad", Kind::Category, H::FourTwoPlusAce, X::Nothing, false, 700},
      {"four deuces and a king, bonus", GameType::DeucesWildBonus, H::FourW, "2c 2d 2h 2s Kd", Kind::Extended, H::Nothing, X::FourDeuces, false, 1100},
      {"four deuces and an ace", GameType::Deuces, H::FourW, "2c 2d 2h 2s Ad", Kind::Extended, H::Nothing, X::FourDeuces, false, 1100},
      // Wild fours: suited when the four's natural cards share the suit.
      {"wild four, one suit", GameType::Deuces, H::FourOfAKind, "2c 7h 7h 7h Kd", Kind::Category, H::FourOfAKind, X::Nothing, true, 1000},
      {"wild four, two suits", GameType::Deuces, H::FourOfAKind, "2c 7h 7h 7d Kd", Kind::Category, H::FourOfAKind, X::Nothing, false, 125},
      {"three deuces", GameType::Deuces, H::FourOfAKind, "2c 2d 2h 7d Kd", Kind::Category, H::FourOfAKind, X::Nothing, true, 1000},
      {"wild five, one suit", GameType::Deuces, H::FiveOfAKind_6ThruK, "2c 7s 7s 7s 7s", Kind::Category, H::FiveK, X::Nothing, true, 9000},
      // Sixes or better, only without wild cards; a natural two pair pays only in the deuces games.
      {"pair of sevens", GameType::Jacks, H::Nothing, "7c 7d 3h 9s Kd", Kind::Extended, H::Nothing, X::SixesOrBetter, false, 6},
      {"pair of sixes", GameType::Jacks, H::Nothing, "6c 6d 3h 9s Kd", Kind::Extended, H::Nothing, X::SixesOrBetter, false, 6},
      {"pair of fives", GameType::Jacks, H::Nothing, "5c 5d 3h 9s Kd", Kind::None, H::Nothing, X::Nothing, false, 0},
      {"pair of sevens, deuces", GameType::Deuces, H::Nothing, "7c 7d 3h 9s Kd", Kind::None, H::Nothing, X::Nothing, false, 0},
      {"two pair, deuces", GameType::Deuces, H::Nothing, "7c 7d 9h 9s Kd", Kind::Category, H::TwoPair, X::Nothing, false, 5},
      {"two pair at the ends", GameType::DeucesWildBonus, H::Nothing, "4c Kd 4h 9s 9d", Kind::Category, H::TwoPair, X::Nothing, false, 5},
      // A joker game's columns have no wild card: its joker is no pair to anything.
      {"joker and a pair", GameType::JokerPoker, H::Nothing, "Jk 8c 8d 3h Kd", Kind::Extended, H::Nothing, X::SixesOrBetter, false, 6},
      {"joker alone", GameType::JokerPoker, H::Nothing, "Jk 8c 5d 3h Kd", Kind::None, H::Nothing, X::Nothing, false, 0},
      // A category the table does not pay is still a result, with a win of 0.
      {"unpaid straight", GameType::Jacks, H::Straight, "3c 4d 5h 6s 7d", Kind::Category, H::Straight, X::Nothing, false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const DelvoniHand::ColumnResult r = DelvoniHand::Classify(c.reported, ColumnOf(c.column), c.type, pays);
    EXPECT_EQ(r.kind, c.kind);
    EXPECT_EQ(r.result, c.result);
    EXPECT_EQ(r.extended, c.extended);
    EXPECT_EQ(r.suited, c.suited);
    EXPECT_EQ(r.win, c.win);
  }
}

TEST_F(ColumnRuleTest, ThreeAcesOfASuitFallBackToThePlainFourWithoutARankedEntry) {
  pays.verticalWins.erase(pays.verticalWins.begin() + 4);  // the aces' entry
  const auto r = DelvoniHand::Classify(H::FourOfAKind_Aces, ColumnOf("As As As Ah Kd"), GameType::DoubleBonus, pays);
  EXPECT_EQ(r.result, H::FourOfAKind);
  EXPECT_FALSE(r.suited);
  EXPECT_EQ(r.win, 125);
}

TEST(ColumnHelpersTest, TwoPairsSortAndDeucesCount) {
  std::array<int, 5> values{12, 3, 12, 3, 7};
  EXPECT_TRUE(DelvoniHand::CheckForTwoPairDW(values));
  EXPECT_EQ(values, (std::array<int, 5>{3, 3, 7, 12, 12}));
  std::array<int, 5> pairOnly{1, 1, 5, 7, 9};
  EXPECT_FALSE(DelvoniHand::CheckForTwoPairDW(pairOnly));
  EXPECT_EQ(DelvoniHand::CountDeuces(ColumnOf("2c 2d 7h 2s Kd")), 3);
}

// ---- multipliers ------------------------------------------------------------------------------------------------

TEST(VerticalMultiplierTest, RowsByDiscardsGiveOneOutsideThemAndSeedsReplay) {
  DelvoniVerticalPayTable pays;
  pays.multiplierTable = MultiplierRows();
  EXPECT_EQ(pays.MultiplierFor(1, 0), 1);
  EXPECT_EQ(pays.MultiplierFor(1, 70), 2);
  EXPECT_EQ(pays.MultiplierFor(1, 99), 3);
  EXPECT_EQ(pays.MultiplierFor(4, 0), 3);  // one column left open: the highest multipliers
  EXPECT_EQ(pays.MultiplierFor(4, 99), 10);
  EXPECT_EQ(pays.MultiplierFor(5, 99), 1);   // every card held: no row
  EXPECT_EQ(pays.MultiplierFor(1, 100), 1);  // a draw rounded up to 100 falls in no row
  DelvoniVerticalPayTable again;
  again.multiplierTable = pays.multiplierTable;
  pays.Seed(77);
  again.Seed(77);
  for (int i = 0; i < 50; ++i) {
    const int r = pays.GetRandom(100);
    EXPECT_EQ(r, again.GetRandom(100));
    EXPECT_TRUE(r >= 0 && r <= 100);
  }
  EXPECT_EQ(DelvoniVerticalPayTable::AverageTexts(MultiplierRows()),
            (std::vector<std::string>{"x5.75", "x2.90", "x1.93", "x1.45"}));
}

TEST(VerticalPaysTest, EveryOfferedGameTypeHasItsExtendedAndSuitedEntries) {
  for (Poker::GameFamily family : {Poker::GameFamily::F0SF0, Poker::GameFamily::F1SF0, Poker::GameFamily::F3SF0,
                                   Poker::GameFamily::F4SF0, Poker::GameFamily::F9SF1, Poker::GameFamily::F10SF0}) {
    DelvoniVerticalPayTable pays;
    pays.verticalWins = VerticalWinsFor(family);
    const bool deuces = family == Poker::GameFamily::F9SF1 || family == Poker::GameFamily::F10SF0;
    SCOPED_TRACE(static_cast<int>(family));
    EXPECT_GT(pays.GetWin(H::FiveK, true), 0);
    EXPECT_GT(pays.GetWin(H::FourOfAKind, true), 0);
    EXPECT_GT(pays.GetWin(deuces ? X::FourDeuces : X::SixesOrBetter), 0);
    if (deuces) {
      EXPECT_GT(pays.GetWin(X::FiveDeuces), 0);
    } else {
      EXPECT_GT(pays.GetWin(H::FourOfAKind, false), 0);
    }
  }
}

// ---- on the table -----------------------------------------------------------------------------------------------

class Game : public RoundTest::SceneGame {
 public:
  explicit Game(int credits = 5000) : SceneGame(kDelvoniRoot, BuildDelvoniRoot, credits) {}

  static DelvoniBettingSystem& Bets() { return *dynamic_cast<DelvoniBettingSystem*>(Poker::BettingSystem::GetInstance()); }
  static DelvoniDealingSystem& Dealer() { return *dynamic_cast<DelvoniDealingSystem*>(Poker::DealingSystem::GetInstance()); }
  static DelvoniHand& Row(int i) { return *dynamic_cast<DelvoniHand*>(Dealer().GetHand(i)); }
  static DelvoniHandInterface& View(int i) { return *dynamic_cast<DelvoniHandInterface*>(Row(i).GetInterface()); }
  static DelvoniVerticalPayTable& Pays() {
    return *Manager::GetActivePaytable()->gameObject()->GetComponent<DelvoniVerticalPayTable>();
  }
  static std::string BetState() {
    const DelvoniBettingSystem& b = Bets();
    std::string s;
    for (size_t i = 0; i < b.Bets.size(); ++i) s += Engine::Str(i ? "-" : "", b.Bets[i], b.BonusBets[i] ? "+" : "");
    return s;
  }
  void NewRound() { Bets().ResetAnyBetButtonPressed(0); }
  void BetMaxWithoutDealing() {
    NewRound();
    Bets().BetMax();
    Bets().AnyBetButtonPressed = true;
  }
  bool Deal(const std::string& cards) {
    Poker::PickScreenInterfaceBehaviour::GetInstance()->SetPickedCards(Cards(cards));
    return engine.Click("Table/Bar/Deal") && StepUntil(GameStateType::WaitingForDraw);
  }
  bool Hold(const std::string& slots) {
    for (char slot : slots) {
      if (!engine.Click(Engine::Str("Table/Hands/Hand0/Card", slot))) return false;
    }
    return true;
  }
  bool DrawToTheEnd() { return engine.Click("Table/Bar/Draw") && StepUntil(GameStateType::WaitingForDeal); }
  // A round on Jacks or Better at the maximum bet, the kings' hand dealt, `holds` held, up to the collect; answers
  // the win display.
  DelvoniHandResultManager* PlayToTheCollect(const std::string& holds) {
    UsePaytable(Poker::GameFamily::F0SF0);
    BetMaxWithoutDealing();
    const bool played = Deal("Kc Kd 7h 4s 9c") && Hold(holds) && engine.Click("Table/Bar/Draw") &&
                        StepUntil(GameStateType::CollectWinnings);
    return played ? Engine::GameObject::FindObjectOfType<DelvoniHandResultManager>() : nullptr;
  }
  // Picks the active paytable by game type.
  void UsePaytable(Poker::GameFamily family) {
    for (const auto& child : engine.Find("Table/Paytables")->children()) {
      auto* paytable = child->GetComponent<Poker::Paytable>();
      if (paytable != nullptr && paytable->family == family) Manager::SetActivePaytable(paytable);
    }
    engine.Step(2);
  }
};

TEST(DelvoniBetTest, BetOneLadderFillsRowsRaisesThemAddsTheColumnsAndWraps) {
  Game game;
  game.NewRound();
  const char* expected[] = {"1-0-0-0-0", "1-1-0-0-0", "1-1-1-0-0", "1-1-1-1-0", "1-1-1-1-1", "2-2-2-2-2",
                            "3-3-3-3-3", "4-4-4-4-4", "5-5-5-5-5", "5+-5+-5+-5+-5+", "1-0-0-0-0"};
  for (int press = 0; press < 11; ++press) {
    SCOPED_TRACE(press + 1);
    ASSERT_TRUE(game.engine.Click("Table/Bar/BetOne"));
    game.engine.Step(2);
    EXPECT_EQ(Game::BetState(), expected[press]);
    EXPECT_EQ(Game::Bets().IsBetMax(), press == 9);
    EXPECT_EQ(Game::View(0).bVerticalBet, press == 9);
    EXPECT_EQ(Manager::GetState(), GameStateType::WaitingForDeal);  // Bet One never deals
  }
}

TEST(DelvoniBetTest, BetAllHandsSpreadsRaisesAddsTheColumnsAndWraps) {
  Game game;
  game.NewRound();
  ASSERT_TRUE(game.engine.Click("Table/Bar/BetOne"));  // 1-0-0-0-0
  const char* expected[] = {"1-1-1-1-1", "2-2-2-2-2", "3-3-3-3-3", "4-4-4-4-4", "5-5-5-5-5", "5+-5+-5+-5+-5+", "1-1-1-1-1"};
  for (const char* step : expected) {
    ASSERT_TRUE(game.engine.Click("Table/Bar/BetAllHands"));
    EXPECT_EQ(Game::BetState(), step);
  }
  Game::Bets().Bets = {1, 1, 0, 0, 0};
  Game::Bets().BetAllHands();
  EXPECT_EQ(Game::BetState(), "1-1-1-1-1");
}

TEST(DelvoniBetTest, ARaiseOfEveryRowIsPricedForEveryRow) {
  Game game(7);
  game.NewRound();
  for (int press = 0; press < 5; ++press) ASSERT_TRUE(game.engine.Click("Table/Bar/BetOne"));
  ASSERT_EQ(Game::BetState(), "1-1-1-1-1");
  // Five more coins do not fit in 7 credits: the press leaves the bet that Deal can still take.
  ASSERT_TRUE(game.engine.Click("Table/Bar/BetOne"));
  EXPECT_EQ(Game::BetState(), "1-1-1-1-1");
  EXPECT_LE(Manager::GetTotalBet(), Manager::GetCash());
}

TEST(DelvoniBetTest, BetMaxWithoutCreditsForTheColumnsBetsButDoesNotDeal) {
  Game game(30);
  game.NewRound();
  Game::Bets().BetMaxClicked();
  game.engine.Step(3);
  EXPECT_EQ(Game::BetState(), "5+-5+-5+-5+-5+");
  EXPECT_EQ(Manager::GetState(), GameStateType::WaitingForDeal);
  Game::Bets().AnyBetButtonPressed = true;
  ASSERT_TRUE(game.engine.Click("Table/Bar/BetOne"));
  EXPECT_EQ(Game::BetState(), "1-0-0-0-0");
}

TEST(DelvoniRoundTest, ColumnsPayTimesTheMultiplierAndTheCreditsMatchThePostedWin) {
  Game game;
  game.UsePaytable(Poker::GameFamily::F0SF0);
  game.BetMaxWithoutDealing();
  const int start = Manager::GetCash();
  ASSERT_TRUE(game.Deal("Kc Kd 7h 4s 9c"));
  ASSERT_TRUE(game.Hold("01"));
  Game::Pays().Seed(5);
  ASSERT_TRUE(game.DrawToTheEnd());
  DelvoniHand& hand0 = Game::Row(0);
  int rows = 0, columns = 0;
  for (int i = 0; i < kRows; ++i) rows += Game::Row(i).GetWinnings();
  for (int win : hand0.verticalWinAmount) columns += win;
  EXPECT_GE(rows, 5 * 5);  // every row keeps its pair of kings
  EXPECT_EQ(Game::Dealer().verticalMultiplier, hand0.verticalMultiplier);
  const int total = rows + columns * hand0.verticalMultiplier;
  EXPECT_EQ(Game::Dealer().GetGameWinnings(false), total);
  EXPECT_EQ(Manager::GetCash(), start - 50 + total);
  // The held kings' columns show one card five times: they are dimmed and pay nothing.
  EXPECT_EQ(hand0.verticalWinAmount[0], 0);
  EXPECT_EQ(hand0.verticalWinAmount[1], 0);
}

TEST(DelvoniRoundTest, WithoutTheVerticalBetTheRoundIsTheRowsAlone) {
  Game game;
  game.NewRound();
  for (int press = 0; press < 5; ++press) ASSERT_TRUE(game.engine.Click("Table/Bar/BetOne"));
  const int start = Manager::GetCash();
  ASSERT_TRUE(game.Deal("Kc Kd 7h 4s 9c"));
  ASSERT_TRUE(game.Hold("01"));
  ASSERT_TRUE(game.DrawToTheEnd());
  int rows = 0;
  for (int i = 0; i < kRows; ++i) rows += Game::Row(i).GetWinnings();
  EXPECT_EQ(Game::Dealer().GetGameWinnings(false), rows);
  EXPECT_EQ(Manager::GetCash(), start - 5 + rows);
  EXPECT_EQ(Game::Dealer().verticalMultiplier, 1);
  for (int win : Game::Row(0).verticalWinAmount) EXPECT_EQ(win, 0);
}

TEST(DelvoniRoundTest, NothingHeldSkipsTheMultiplierAndEveryColumnCostsAPause) {
  Game game;
  game.BetMaxWithoutDealing();
  ASSERT_TRUE(game.Deal("Kc Kd 7h 4s 9c"));
  const double pressed = Engine::Time::time();
  ASSERT_TRUE(game.engine.Click("Table/Bar/Draw"));
  game.engine.Step(1);
  EXPECT_EQ(Manager::GetState(), GameStateType::Drawing);  // no multiplier wait
  ASSERT_TRUE(game.StepUntil(GameStateType::CollectWinnings));
  // Twenty-five cards one time step apart, the 1 s wait, then five column pauses of five time steps each.
  const double perCard = Manager::GetTimePerCard(true);
  EXPECT_GE(Engine::Time::time() - pressed, 25 * perCard + 1 + 25 * perCard - 0.1);
  EXPECT_EQ(Game::Dealer().verticalMultiplier, 1);
}

TEST(DelvoniRoundTest, AHeldColumnIsDimmedAndAMultiplierAboveOneWaitsASecondAndResetsAtTheDeal) {
  Game game;
  game.BetMaxWithoutDealing();
  ASSERT_TRUE(game.Deal("Kc Kd 7h 4s 9c"));
  ASSERT_TRUE(game.Hold("2"));
  // A row of one discard count that always gives 3.
  Game::Pays().multiplierTable = {{4, 3, 0, 100}};
  ASSERT_TRUE(game.engine.Click("Table/Bar/Draw"));
  game.engine.Step(1);
  EXPECT_EQ(Manager::GetState(), GameStateType::Custom);  // the change to drawing waits for the multiplier
  EXPECT_EQ(Game::Dealer().verticalMultiplier, 3);
  ASSERT_NE(DelvoniPlayInterface::Current()->multiplierSprite.Get(), nullptr);
  ASSERT_TRUE(game.StepUntil(GameStateType::Drawing, 200));
  ASSERT_TRUE(game.StepUntil(GameStateType::CollectWinnings));
  for (int row = 0; row < kRows; ++row) EXPECT_TRUE(Game::View(row).IsCardDimmed(2)) << row;
  ASSERT_TRUE(game.StepUntil(GameStateType::WaitingForDeal));
  game.BetMaxWithoutDealing();
  ASSERT_TRUE(game.Deal("Kc Kd 7h 4s 9c"));
  EXPECT_EQ(Game::Dealer().verticalMultiplier, 1);
  EXPECT_EQ(DelvoniPlayInterface::Current()->multiplierSprite.Get(), nullptr);  // no badge after the next deal
  for (int c = 0; c < 5; ++c) EXPECT_EQ(Game::View(0).Badge(c), nullptr);
}

TEST(DelvoniRoundTest, AllHeldScoresNoColumnAndTheRowsShowOnceAfterThreeSeconds) {
  Game game;
  DelvoniHandResultManager* manager = game.PlayToTheCollect("01234");
  ASSERT_NE(manager, nullptr);
  for (int win : Game::Row(0).verticalWinAmount) EXPECT_EQ(win, 0);
  EXPECT_TRUE(manager->showWins);
  game.engine.Advance(3.2f);
  EXPECT_FALSE(manager->showWins);  // the rows came back once and the cycle stopped
  EXPECT_TRUE(Game::View(0).RowLine() != nullptr && Game::View(0).RowLine()->activeSelf());
}

TEST(DelvoniRoundTest, TheWinsCycleRowsAfterThreeSecondsThenColumns) {
  Game game;
  DelvoniHandResultManager* manager = game.PlayToTheCollect("01");
  ASSERT_NE(manager, nullptr);
  ASSERT_TRUE(manager->showWins);
  DelvoniHandInterface& view0 = Game::View(0);
  const auto rowsShown = [&] { return view0.RowLine() != nullptr && view0.RowLine()->activeSelf(); };
  EXPECT_FALSE(rowsShown());  // the columns are on show as the cycle starts
  game.engine.Advance(3.1f);
  EXPECT_TRUE(rowsShown());
  EXPECT_TRUE(manager->showWins);
  game.engine.Advance(3.0f);
  EXPECT_FALSE(rowsShown());
  // The paytable's change stops the cycle.
  game.UsePaytable(Poker::GameFamily::F1SF0);
  EXPECT_FALSE(manager->showWins);
}

TEST(DelvoniRoundTest, ADealtRoyalSkipsTheColumnsAndDoesNotCycle) {
  Game game;
  game.BetMaxWithoutDealing();
  const int start = Manager::GetCash();
  Poker::PickScreenInterfaceBehaviour::GetInstance()->SetPickedCards(Cards("As Ks Qs Js Ts"));
  ASSERT_TRUE(game.engine.Click("Table/Bar/Deal"));
  ASSERT_TRUE(game.StepUntil(GameStateType::WaitingForDeal));
  for (int win : Game::Row(0).verticalWinAmount) EXPECT_EQ(win, 0);
  auto* manager = Engine::GameObject::FindObjectOfType<DelvoniHandResultManager>();
  EXPECT_FALSE(manager->showWins);
  EXPECT_GT(Manager::GetCash(), start);
  auto* screen = DelvoniPlayInterface::Current();
  EXPECT_EQ(screen->VerticalWinLabel->text, "");  // the column meter stays blank
}

TEST(DelvoniViewTest, AColumnWinShowsItsMultiplierAndBadgeAndHoldsShowOnEveryRow) {
  Game game;
  game.BetMaxWithoutDealing();
  ASSERT_TRUE(game.Deal("Kc Kd 7h 4s 9c"));
  DelvoniHandInterface& view0 = Game::View(0);
  view0.SetVerticalWinResult(3, H::TwoPair, 20, 3, false);
  ASSERT_NE(view0.ColumnBox(3), nullptr);
  EXPECT_EQ(view0.ColumnBox(3)->WinLabel->text, "20 x 3 = 60");
  EXPECT_NE(view0.Badge(3), nullptr);
  view0.SetVerticalWinResult(4, X::SixesOrBetter, 5, 1);
  EXPECT_EQ(view0.ColumnBox(4)->WinLabel->text, "5");
  EXPECT_EQ(view0.ColumnBox(4)->HandLabel->text, "Sixes or Better");
  EXPECT_EQ(view0.Badge(4), nullptr);
  view0.SetVerticalWinResult(1, H::FiveK, 900, 1, true);
  EXPECT_EQ(view0.ColumnBox(1)->HandLabel->text.rfind("Suited ", 0), 0u);
  // Holding slot 2 shows that card on the other rows; releasing it hides it again.
  ASSERT_TRUE(game.Hold("2"));
  EXPECT_TRUE(Game::Row(3).GetCard(2) && Game::Row(3).GetCard(2)->GetValue() == V::Seven);
  EXPECT_TRUE(Game::Row(3).GetCard(2)->IsHeld());
  ASSERT_TRUE(game.Hold("2"));
  EXPECT_FALSE(Game::Row(3).GetCard(2) && Game::Row(3).GetCard(2)->IsHeld());
}

TEST(DelvoniViewTest, ARowWithoutWinDimsOnlyWithTheVerticalBet) {
  Game game;
  ASSERT_TRUE(game.Deal("Kc Kd 7h 4s 9c"));  // the opening bet: one coin on hand 0, no columns
  Game::View(0).ShowNoWinnings();
  EXPECT_FALSE(Game::View(0).IsCardDimmed(0));
  Game::Bets().BetMax();
  Game::View(0).ShowNoWinnings();
  for (int slot = 0; slot < 5; ++slot) EXPECT_TRUE(Game::View(0).IsCardDimmed(slot)) << slot;
  // A face handed back to the dealing view goes back undimmed, for whichever card takes it next.
  Game::View(0).DestroyCardSprite(0);
  EXPECT_FALSE(Game::View(0).IsCardDimmed(0));
}

TEST(DelvoniMeterTest, MetersCountFromZeroAndTheBubbleWaitsAgainWhenPressed) {
  Game game;
  auto* screen = DelvoniPlayInterface::Current();
  ASSERT_TRUE(screen->IsBonusInfoOpen());
  game.engine.Advance(6);
  ASSERT_TRUE(game.engine.Click("Delvoni/Info"));  // a second 10 s wait; the first one still closes the bubble
  game.engine.Advance(4.5f);
  EXPECT_FALSE(screen->IsBonusInfoOpen());
  // A round whose rows win nothing shows "0" on the row meter after the draw.
  game.BetMaxWithoutDealing();
  ASSERT_TRUE(game.Deal("2c 5d 9h Js Kd"));
  ASSERT_TRUE(game.Hold("01234"));
  ASSERT_TRUE(game.engine.Click("Table/Bar/Draw"));
  ASSERT_TRUE(game.StepUntil(GameStateType::CollectWinnings));
  EXPECT_EQ(screen->HorizontalWinLabel->text, "0");
  EXPECT_EQ(screen->HorizontalWinAmount, 0);
}

// ---- the pay window ---------------------------------------------------------------------------------------------

TEST(DelvoniSeePaysTest, TheVerticalStepIsReachedByBettingUpAndNamesFollowTheGameType) {
  Game game;
  game.UsePaytable(Poker::GameFamily::F0SF0);
  auto* pays = Engine::GameObject::FindObjectOfType<DelvoniSeePays>();
  ASSERT_NE(pays, nullptr);
  EXPECT_NE(pays->verticalName->text.find("Sixes or Better\n"), std::string::npos);
  const std::string four(Poker::EvalManagerBehaviour::GetHandName(H::FourOfAKind));
  EXPECT_NE(pays->verticalName->text.find("Suited " + four + "\n"), std::string::npos);
  // Opened with the vertical bet on: the top coin column and the vertical step.
  game.BetMaxWithoutDealing();
  pays->Open(0);
  EXPECT_EQ(pays->betLabel->text, "Bet 5 + 5");
  EXPECT_TRUE(pays->verticalRedColumn->activeSelf());
  pays->Close(false);
  // Opened below the top column: Bet Up stays at the top column and one more press reaches the step.
  game.NewRound();
  ASSERT_TRUE(game.engine.Click("Table/Bar/BetOne"));
  pays->Open(0);
  for (int press = 0; press < 4; ++press) pays->BetUp();
  EXPECT_EQ(pays->betLabel->text, "Bet 5");
  EXPECT_TRUE(pays->buttonBetUp->gameObject()->activeSelf());
  pays->BetUp();
  EXPECT_EQ(pays->betLabel->text, "Bet 5 + 5");
  EXPECT_FALSE(pays->buttonBetUp->gameObject()->activeSelf());
  pays->BetDown();
  EXPECT_EQ(pays->betLabel->text, "Bet 5");
  EXPECT_TRUE(pays->buttonBetUp->gameObject()->activeSelf());
  pays->Close(false);
  // Opened at the top coin column without the vertical bet: no way up.
  for (int press = 0; press < 8; ++press) ASSERT_TRUE(game.engine.Click("Table/Bar/BetOne"));
  ASSERT_EQ(Game::BetState(), "5-5-5-5-5");
  pays->Open(0);
  EXPECT_FALSE(pays->buttonBetUp->gameObject()->activeSelf());
  pays->Close(false);
  // Another game type: names made again, the deuces' own lines among them.
  game.UsePaytable(Poker::GameFamily::F9SF1);
  EXPECT_NE(pays->verticalName->text.find("Four Deuces\n"), std::string::npos);
  EXPECT_EQ(pays->verticalName->text.find("Sixes or Better"), std::string::npos);
}

// ---- the pick screen --------------------------------------------------------------------------------------------

TEST(DelvoniPickTest, DrawModeForcesTheFirstColumnOfTheFirstRowsButNotAHeldSlot) {
  Game game;
  auto* pick = DelvoniPickScreen::Current();
  ASSERT_NE(pick, nullptr);
  pick->Open(0);
  EXPECT_FALSE(pick->dealDrawButton->gameObject()->activeSelf());  // not offered without the staff flag
  pick->Close(0);
  pick->forceDrawPick = true;
  pick->Open(0);
  EXPECT_TRUE(pick->dealDrawButton->gameObject()->activeSelf());
  pick->OnDealDrawPressed();
  ASSERT_FALSE(pick->isDealMode);
  pick->SetPickedCards(Cards("As Ah Ad"));
  pick->Close(0);
  pick->isDealMode = false;
  game.BetMaxWithoutDealing();
  Poker::PickScreenInterfaceBehaviour::GetInstance()->SetPickedCards(Cards("As Ah Ad"));
  pick->isDealMode = false;
  ASSERT_TRUE(game.engine.Click("Table/Bar/Deal"));
  ASSERT_TRUE(game.StepUntil(GameStateType::WaitingForDraw));
  ASSERT_TRUE(game.DrawToTheEnd());
  EXPECT_EQ(Game::Row(0).GetCard(0)->ToEval(), Card(V::Ace, S::Spades).ToEval());
  EXPECT_EQ(Game::Row(1).GetCard(0)->ToEval(), Card(V::Ace, S::Hearts).ToEval());
  EXPECT_EQ(Game::Row(2).GetCard(0)->ToEval(), Card(V::Ace, S::Diamonds).ToEval());
  // With slot 0 of hand 0 held nothing is forced into it.
  game.BetMaxWithoutDealing();
  pick->isDealMode = true;
  ASSERT_TRUE(game.Deal("Kc Kd 7h 4s 9c"));
  pick->isDealMode = false;
  pick->SetPickedCards(Cards("As Ah Ad"));
  ASSERT_TRUE(game.Hold("0"));
  ASSERT_TRUE(game.DrawToTheEnd());
  EXPECT_EQ(Game::Row(0).GetCard(0)->GetValue(), V::King);
  EXPECT_EQ(Game::Row(1).GetCard(0)->GetValue(), V::King);
}

TEST(DelvoniPickTest, ATrackedRoundDrawsWithoutForcedCards) {
  Game game;
  game.services.tracking = true;
  auto* pick = DelvoniPickScreen::Current();
  pick->forceDrawPick = true;
  pick->isDealMode = false;
  pick->SetPickedCards(Cards("As Ah Ad"));
  Poker::DealCardRequest request(1, 0);
  pick->OnDrawCard(request);
  EXPECT_FALSE(request.bSpecific);
  game.services.tracking = false;
  pick->OnDrawCard(request);
  EXPECT_TRUE(request.bSpecific);
  EXPECT_EQ(request.SpecificCard.ToEval(), Card(V::Ace, S::Hearts).ToEval());
}

// ---- sounds -----------------------------------------------------------------------------------------------------

TEST(DelvoniAudioTest, BetTotalsTurboPriorityAndTheFiveSound) {
  Game game;
  game.UsePaytable(Poker::GameFamily::F0SF0);
  DelvoniAudioManager* audio = DelvoniAudioManager::Current();
  ASSERT_NE(audio, nullptr);
  audio->initBetSound = true;
  audio->Source->Stop();
  DelvoniAudioManager::PlayBetSound(5);  // the first total after loading is the scene's own
  EXPECT_FALSE(audio->Source->isPlaying());
  DelvoniAudioManager::PlayBetSound(7);
  EXPECT_FALSE(audio->Source->isPlaying());
  DelvoniAudioManager::PlayBetSound(10);
  EXPECT_EQ(audio->Source->clip, audio->BetSounds[5]);
  Manager::SetGameSpeed(1, 0.1f);
  ASSERT_TRUE(Manager::IsTurboSpeed());
  audio->playingResult = H::Nothing;
  DelvoniAudioManager::PlayWinCategory(H::FullHouse);
  DelvoniAudioManager::PlayWinCategory(H::JacksOrBetter);
  EXPECT_EQ(audio->playingResult, H::FullHouse);
  EXPECT_EQ(audio->Source->clip.name, "delvoni_full_house");
  DelvoniAudioManager::PlayMultiplierSound(5);
  EXPECT_EQ(audio->Source2->clip, audio->MultiplierFiveSound);
  DelvoniAudioManager::PlayMultiplierSound(3);
  EXPECT_EQ(audio->Source2->clip, audio->MultiplierSound);
}

TEST(DelvoniHelpTest, TheHelpPanelShowsTheActivePaytablesAverages) {
  Game game;
  game.UsePaytable(Poker::GameFamily::F0SF0);
  // The panel's page is closed while the paytable is set; it reads the paytable when it opens.
  Engine::GameObject* page = game.engine.Find("Table/Help/Page3");
  ASSERT_NE(page, nullptr);
  auto* help = page->GetComponent<DelvoniHelpUpdate>();
  ASSERT_NE(help, nullptr);
  page->SetActive(true);
  EXPECT_EQ(help->numberOfHeldCards[0]->text, "4");
  EXPECT_EQ(help->averageMultiplier[0]->text, "x5.75");
  EXPECT_EQ(help->numberOfHeldCards[3]->text, "1");
}

}  // namespace
