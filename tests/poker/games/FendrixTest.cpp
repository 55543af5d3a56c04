// Fendrix Poker, the wheel-bonus game, played through its scene: the split bet up to 5 + 1, the draw that stops at
// a natural four of a kind on a hand bet 6 until the player taps (or 120 s pass), the wheel's weighted amounts and
// their segments, the spins summed into the round's win, the final card announced around a last hand's spin, the
// hand labels, the bet-max reminder and the pays window with its wheel column.
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "engine/audio/AudioLog.h"
#include "foundation/Messenger.h"
#include "poker/core/paytables/Paytable.h"
#include "poker/games/fendrix/FendrixAudioManager.h"
#include "poker/games/fendrix/FendrixHand.h"
#include "poker/games/fendrix/FendrixPlayScreen.h"
#include "poker/games/fendrix/FendrixScenes.h"
#include "poker/games/fendrix/FendrixSeePaysTable.h"
#include "tests/poker/games/WheelTable.h"

namespace {

using namespace WheelTest;
using Poker::HandResultType;
using Poker::Fendrix::FendrixHand;
using Poker::Fendrix::FendrixPlayScreen;
using Poker::Fendrix::FendrixSeePaysTable;

// The wheel-bonus table.
class Table : public WheelTest::Table {
 public:
  explicit Table(double frameSeconds = 1.0 / 60.0)
      : WheelTest::Table(Poker::Fendrix::kFendrixRoot, Poker::Fendrix::BuildFendrixRoot, frameSeconds) {}
};

// ---- the wheel's amounts ---------------------------------------------------------------------------------------

TEST(FendrixWheelDrawTest, EveryRollHasTheAmountOfItsWeightBandAndEveryAmountItsSegment) {
  // The weights in table order, laid end to end, are the 153 rolls.
  const std::pair<int, int> weights[] = {{400, 26}, {2000, 3}, {100, 5},  {500, 22}, {200, 18}, {1000, 9},
                                         {150, 8},  {800, 9},  {250, 26}, {600, 7},  {300, 20}};
  std::vector<int> rolls;
  for (const auto& [amount, weight] : weights) rolls.insert(rolls.end(), static_cast<size_t>(weight), amount);
  ASSERT_EQ(rolls.size(), 153u);
  for (int r = 0; r < 153; ++r) EXPECT_EQ(FendrixDealingSystem::AmountForRoll(r), rolls[static_cast<size_t>(r)]) << r;

  Table table;
  const int face[] = {500, 200, 1000, 150, 800, 250, 600, 300, 400, 2000, 100};
  for (int segment = 0; segment < 11; ++segment) EXPECT_EQ(Table::Dealer().getSegmentFromAmount(face[segment]), segment);
  EXPECT_EQ(Table::Dealer().getSegmentFromAmount(123), -1);
  EXPECT_TRUE(table.engine.log().Contains(Engine::LogLevel::Error, "ERROR in Dealing System segment picker code"));
}

// ---- the bets --------------------------------------------------------------------------------------------------

TEST(FendrixBetTest, BetAllHandsEvensTheHandsOutThenRaisesThemTogether) {
  Table table;
  struct Case {
    std::vector<int> before, after;
  };
  const Case cases[] = {{{1, 0, 0}, {1, 1, 1}},  // only the first hand bet: every hand one
                        {{3, 1, 3}, {3, 3, 3}},  // a hand below the first: all to the first
                        {{2, 2, 2}, {3, 3, 3}},  // even: all up one
                        {{4, 4, 4}, {5, 5, 5}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.before));
    Table::SetBets(c.before, {0, 0, 0});
    Table::Bets().BetAllHands();
    EXPECT_EQ(Table::Bets().Bets, c.after);
    EXPECT_EQ(Table::Bets().BonusBets, (std::vector<int>{0, 0, 0}));  // the maximum alone is no full bet
  }
  EXPECT_EQ(Manager::GetState(), GameStateType::WaitingForDeal);
}

TEST(FendrixBetTest, BetOneFillsTheHandsInTurnThenAddsTheBonusAndDeals) {
  Table table;
  EXPECT_EQ(Table::Bets().Bets, (std::vector<int>{1, 0, 0}));  // the opening bet
  const std::vector<int> presses[] = {{1, 1, 0}, {1, 1, 1}, {2, 2, 2}, {3, 3, 3}};
  for (const std::vector<int>& bets : presses) {
    ASSERT_TRUE(table.engine.Click("Table/Bar/BetOne"));
    EXPECT_EQ(Table::Bets().Bets, bets);
  }
  Table::SetBets({5, 5, 5}, {0, 0, 0});
  const int credits = Manager::GetCash();
  Engine::AudioLog::Clear();
  ASSERT_TRUE(table.engine.Click("Table/Bar/BetOne"));
  EXPECT_EQ(Table::Bets().BonusBets, (std::vector<int>{1, 1, 1}));
  EXPECT_GE(Engine::AudioLog::PlayCount("bet_max_press"), 1);
  ASSERT_TRUE(table.StepUntil(GameStateType::WaitingForDraw));  // dealt by itself
  EXPECT_EQ(Manager::GetCash(), credits - 18);
}

// ---- the trigger and the pause ---------------------------------------------------------------------------------

TEST(FendrixSpinTest, ANaturalFourOfAKindAtTheFullBetPausesTheDrawUntilATapAnywhere) {
  Table table;
  table.DrawFourKings();
  ASSERT_TRUE(table.UntilPaused());
  EXPECT_EQ(Table::Dealer().evalCount, 1);  // hand 0 won; hands 1 and 2 wait
  table.engine.Step(300);
  EXPECT_EQ(Manager::GetState(), GameStateType::Drawing);
  EXPECT_EQ(Table::Dealer().NextHand, 1);
  EXPECT_TRUE(table.engine.IsDrawn("Table/Hands/Hand0/Spin"));
  EXPECT_TRUE(table.engine.IsDrawn("Table/Bar/SpinSpot/Spin"));
  EXPECT_TRUE(table.engine.IsDrawn("Table/Lane/PressToSpin"));
  EXPECT_FALSE(table.engine.IsInteractable("Table/Hands/Hand0/Spin"));  // only the tap counts
  EXPECT_EQ(table.engine.TextOf("Table/Hands/Hand0/BonusBanner/Win"), Engine::Str(kFourOfAKindAtFive, " + spin"));

  const int amount = table.TapAndSpin();
  EXPECT_FALSE(table.engine.IsDrawn("Table/Lane/PressToSpin"));
  EXPECT_EQ(table.engine.TextOf("Table/Hands/Hand0/BonusBanner/Win"), Engine::Str(kFourOfAKindAtFive, " + ", amount));
  EXPECT_EQ(Manager::GetGameSpecificWinnings(), amount);
  // The draw goes on to hand 1, whose four kings win a spin of their own.
  ASSERT_TRUE(table.UntilPaused());
  EXPECT_EQ(Table::Dealer().evalCount, 2);
}

TEST(FendrixSpinTest, NoSpinWithoutTheBonusBetOrForAFourOfAKindThatNeedsAWildCard) {
  Table table;
  Table::SetBets({5, 5, 5}, {0, 0, 0});
  table.DrawFourKings("Table/Bar/Deal");
  ASSERT_TRUE(table.StepUntil(GameStateType::WaitingForDeal));
  EXPECT_FALSE(Table::Dealer().dealingPaused);
  EXPECT_EQ(Table::Wheel().state, 0);
  EXPECT_EQ(Manager::GetGameSpecificWinnings(), 0);
  EXPECT_EQ(Manager::GetCash(), 10000 - 15 + 3 * kFourOfAKindAtFive);

  // Four cards of one rank count whatever the fifth is; three and a deuce never do.
  struct Case {
    std::vector<Card> cards;
    bool spins;
  };
  const Case cases[] = {
      {{{V::King, S::Spades}, {V::King, S::Hearts}, {V::King, S::Diamonds}, {V::Two, S::Clubs}, {V::Three, S::Hearts}}, false},
      {{{V::Two, S::Spades}, {V::Two, S::Hearts}, {V::Two, S::Diamonds}, {V::Two, S::Clubs}, {V::Three, S::Hearts}}, true},
      {{{V::Ace, S::Spades}, {V::Ace, S::Hearts}, {V::Ace, S::Diamonds}, {V::Ace, S::Clubs}, {V::Two, S::Hearts}}, true}};
  for (const Case& c : cases) {
    Table::Force(c.cards);
    ASSERT_TRUE(table.engine.Click("Table/Bar/Deal"));
    ASSERT_TRUE(table.StepUntil(GameStateType::WaitingForDraw));
    EXPECT_EQ(Table::Dealer().ResultActivatesWheel(HandResultType::Nothing), c.spins) << testing::PrintToString(c.cards.front().MyValue);
    ASSERT_TRUE(table.engine.Click("Table/Bar/Draw"));
    ASSERT_TRUE(table.StepUntil(GameStateType::WaitingForDeal));
  }
}

TEST(FendrixSpinTest, WithoutInputAPendingSpinStartsAfter120Seconds) {
  Table table(0.05);
  table.DrawFourKings();
  ASSERT_TRUE(table.UntilPaused());
  table.engine.Advance(119);
  EXPECT_EQ(Table::Wheel().state, 0);
  EXPECT_TRUE(Table::Dealer().GetHand(0)->GetComponent<FendrixHand>()->waitingForSpin);
  table.engine.Advance(1.5);
  EXPECT_NE(Table::Wheel().state, 0);
  EXPECT_FALSE(Table::Dealer().GetHand(0)->GetComponent<FendrixHand>()->waitingForSpin);
}

// A player's round by mouse: two hands at the full bet, both spins tapped for; the credits rise by the pays and
// both wheel amounts, the round's game-specific win is their sum.
TEST(FendrixSpinTest, TwoSpinsOfOneRoundAddUpInTheRoundsWin) {
  Table table;
  Table::SetBets({5, 5, 0}, {1, 1, 0});
  table.DrawFourKings("Table/Bar/Deal");
  ASSERT_TRUE(table.UntilPaused());
  const int first = table.TapAndSpin();
  ASSERT_TRUE(table.UntilPaused());
  const int second = table.TapAndSpin();
  ASSERT_TRUE(table.StepUntil(GameStateType::WaitingForDeal));
  table.engine.Step(2);
  EXPECT_EQ(Manager::GetGameSpecificWinnings(), first + second);
  EXPECT_EQ(Manager::GetCash(), 10000 - 12 + 2 * kFourOfAKindAtFive + first + second);
  EXPECT_EQ(table.engine.TextOf("Table/Bar/Credits"), std::to_string(Manager::GetCash()));
  // The next deal starts from nothing.
  ASSERT_TRUE(table.engine.Click("Table/Bar/Deal"));
  table.engine.Step(2);
  EXPECT_EQ(Manager::GetGameSpecificWinnings(), 0);
}

TEST(FendrixSpinTest, ALastHandsSpinAnnouncesTheFinalCardTwiceAtNormalSpeedAndOnceInTurbo) {
  for (const bool turbo : {false, true}) {
    SCOPED_TRACE(turbo ? "turbo" : "normal speed");
    Table table;
    if (turbo) Manager::SetGameSpeed(1, 0.0f);
    Table::SetBets({5, 5, 5}, {0, 0, 1});  // only the last hand can win a spin
    table.DrawFourKings("Table/Bar/Deal");
    ASSERT_TRUE(table.UntilPaused());
    EXPECT_EQ(Table::Dealer().evalCount, 3);
    EXPECT_EQ(table.finalCardsDrawn, turbo ? 0 : 1);
    table.engine.Step(60);
    EXPECT_EQ(Manager::GetState(), GameStateType::Drawing);  // the collect request waits for the spin
    table.TapAndSpin();
    ASSERT_TRUE(table.StepUntil(GameStateType::WaitingForDeal));
    EXPECT_EQ(table.finalCardsDrawn, turbo ? 1 : 2);
  }
}

// ---- the screens -----------------------------------------------------------------------------------------------

TEST(FendrixScreenTest, TheReminderAsksForTheFullBetUntilItIsPlaced) {
  Table table;
  EXPECT_EQ(table.engine.TextOf("Table/Lane/BetNag/Text"), "Play 18 CREDITS");
  EXPECT_TRUE(table.engine.IsDrawn("Table/Lane/BetNag"));
  Common::Core::MessengerMessage<Common::Core::MessengerMessageType::NewTotalBet>::Broadcast(18);
  EXPECT_FALSE(table.engine.IsDrawn("Table/Lane/BetNag"));
  Common::Core::MessengerMessage<Common::Core::MessengerMessageType::NewTotalBet>::Broadcast(3);
  EXPECT_TRUE(table.engine.IsDrawn("Table/Lane/BetNag"));
  ASSERT_TRUE(table.engine.Click("Table/Bar/BetMax"));  // the full bet deals at once
  EXPECT_FALSE(table.engine.IsDrawn("Table/Lane/BetNag"));
}

TEST(FendrixScreenTest, ADealtFourOfAKindAtSixShowsItsBonusPayAtOnce) {
  Table table;
  Table::Force(Table::FourKings());
  ASSERT_TRUE(table.engine.Click("Table/Bar/BetMax"));
  ASSERT_TRUE(table.StepUntil(GameStateType::WaitingForDraw));
  // The bonus banner stands over the plain one (the dealt pay's prospective win shows the plain one again).
  EXPECT_TRUE(table.engine.IsDrawn("Table/Hands/Hand0/BonusBanner"));
  EXPECT_GT(table.engine.Find("Table/Hands/Hand0/BonusBanner")->GetSiblingIndex(),
            table.engine.Find("Table/Hands/Hand0/Banner")->GetSiblingIndex());
  EXPECT_EQ(table.engine.TextOf("Table/Hands/Hand0/BonusBanner/Name"), "4 of a Kind");
  const int pay = Manager::GetActivePaytable()->CalculateWinnings(HandResultType::FourOfAKind, 6, Poker::Paytable::PaytableType::Bonus);
  EXPECT_EQ(table.engine.TextOf("Table/Hands/Hand0/BonusBanner/Win"), std::to_string(pay));
}

TEST(FendrixScreenTest, AWinningDealtHandHeldWholePlaysItsSoundBeforeTheDraw) {
  Table table;
  Table::Force({{V::Two, S::Hearts}, {V::Five, S::Hearts}, {V::Nine, S::Hearts}, {V::Jack, S::Hearts}, {V::King, S::Hearts}});
  ASSERT_TRUE(table.engine.Click("Table/Bar/BetMax"));
  ASSERT_TRUE(table.StepUntil(GameStateType::WaitingForDraw));
  for (int slot = 0; slot < 5; ++slot) ASSERT_TRUE(table.engine.Click(Engine::Str("Table/Hands/Hand0/Card", slot)));
  ASSERT_TRUE(table.engine.Click("Table/Bar/Draw"));
  auto* audio = Poker::Fendrix::FendrixAudioManager::Instance();
  ASSERT_TRUE(audio->IsDealtWinPlaying());
  EXPECT_EQ(Manager::GetState(), GameStateType::WaitingForDraw);
  ASSERT_TRUE(table.engine.StepUntil([audio] { return !audio->IsDealtWinPlaying(); }, 600));
  table.engine.Step(2);
  EXPECT_NE(Manager::GetState(), GameStateType::WaitingForDraw);
}

TEST(FendrixScreenTest, ACountUpThatRunsItsTimeEndsTheRollUp) {
  Table table;
  FendrixPlayScreen* screen = FendrixPlayScreen::Instance();
  screen->StartRoutine(screen->ManualRollup(0, 400, 0.5f));
  EXPECT_TRUE(screen->StillRollingUp());
  table.engine.Advance(1);
  EXPECT_FALSE(screen->StillRollingUp());
  EXPECT_EQ(table.engine.TextOf("Table/Bar/WinMeter/Win"), "400");
}

// ---- the pays window -------------------------------------------------------------------------------------------

TEST(FendrixPaysTest, TheWindowShowsThreeBetsFromTheBetAndTheWheelColumnAtSix) {
  Table table;
  auto* pays = table.engine.Find("Table/SeePays")->GetComponent<FendrixSeePaysTable>();
  ASSERT_NE(pays, nullptr);
  // Row 3 is the four of a kind in Jacks or Better: 25 a coin.
  const auto row = [&](int c) { return pays->createdPayColumns[static_cast<size_t>(3 * 2 + c)]->text; };
  const auto marks = [&] {
    std::string shown;
    for (int i = 0; i < 3; ++i) shown += table.engine.IsDrawn(Engine::Str("Table/SeePays/Window/Panel/Mark", i)) ? "x" : "-";
    return shown + (table.engine.IsDrawn("Table/SeePays/Window/Panel/MarkExtra") ? "x" : "-");
  };
  Table::SetBets({2, 2, 2}, {0, 0, 0});
  ASSERT_TRUE(table.engine.Click("Table/Top/SeePays"));
  EXPECT_EQ(row(0) + " " + row(1) + " " + row(2), "50 75 100");
  EXPECT_EQ(table.engine.TextOf("Table/SeePays/Window/Panel/Coin0"), "2");
  EXPECT_EQ(marks(), "x---");
  ASSERT_TRUE(table.engine.Click("Table/SeePays/Window/Panel/Exit"));

  Table::SetBets({5, 5, 5}, {1, 1, 1});
  ASSERT_TRUE(table.engine.Click("Table/Top/SeePays"));
  EXPECT_EQ(row(0) + " " + row(1) + " " + row(2), "75 100 125");
  EXPECT_EQ(marks(), "---x");
  EXPECT_FALSE(table.engine.IsDrawn("Table/SeePays/Window/Panel/BetUp"));
  pays->BetUp();  // nothing above 6
  EXPECT_EQ(pays->Bet, 6);
  ASSERT_TRUE(table.engine.Click("Table/SeePays/Window/Panel/BetDown"));
  EXPECT_EQ(marks(), "--x-");
  EXPECT_EQ(pays->bonusPayColumns[2]->text, "Wheel Win + 125");
  EXPECT_EQ(pays->bonusPayColumns[0]->text, "4000");  // the royal: no wheel
  for (int i = 0; i < 4; ++i) pays->BetDown();
  EXPECT_EQ(pays->Bet, 1);
  pays->BetDown();  // nothing below 1
  EXPECT_EQ(pays->Bet, 1);
  EXPECT_EQ(marks(), "x---");
  EXPECT_FALSE(table.engine.IsDrawn("Table/SeePays/Window/Panel/DeucesNote"));
}

TEST(FendrixPaysTest, TheWheelColumnNamesTheCategoriesThatSpinByGameType) {
  using Poker::GameType;
  using R = HandResultType;
  struct Case {
    GameType type;
    R result;
    bool wheel;
  };
  const Case cases[] = {
      {GameType::Deuces, R::FourW, true},          {GameType::Deuces, R::FiveK_1Deuce, true},
      {GameType::Deuces, R::FourOfAKind_Natural, true}, {GameType::Deuces, R::FiveK, false},
      {GameType::Deuces, R::FourOfAKind, false},   {GameType::DeucesWildBonus, R::FourTwoPlusAce, true},
      {GameType::DeucesWildBonus, R::FourW, true}, {GameType::DeucesWildBonus, R::FiveK, false},
      {GameType::Jacks, R::FourOfAKind, true},     {GameType::DoubleDoubleBonus, R::FourOfAKind_AceKicker, true},
      {GameType::Jacks, R::FullHouse, false},      {GameType::Jacks, R::RoyalFlush, false}};
  for (const Case& c : cases) {
    EXPECT_EQ(FendrixSeePaysTable::GetBonusPrefix(c.type, c.result), c.wheel ? "Wheel Win + " : "")
        << static_cast<int>(c.type) << " " << static_cast<int>(c.result);
  }
  // A deuces paytable shows the deuces note.
  Table table;
  auto* pays = table.engine.Find("Table/SeePays")->GetComponent<FendrixSeePaysTable>();
  Engine::GameObject* holder = table.engine.Find("Table/Paytables")->CreateChild("Deuces");
  auto* deuces = holder->AddComponent<Poker::Paytable>();
  deuces->family = Poker::GameFamily::F9SF0;
  deuces->SetValues();
  pays->OnPaytableSet(deuces);
  EXPECT_TRUE(pays->deucesDescription->activeSelf());
  int wheelRows = 0;
  for (size_t i = 0; i < pays->PayList.size(); ++i) {
    const bool wheel = pays->bonusPayColumns[i]->text.rfind("Wheel Win + ", 0) == 0;
    wheelRows += wheel ? 1 : 0;
    EXPECT_EQ(wheel, FendrixSeePaysTable::GetBonusPrefix(GameType::Deuces, pays->PayList[i]) != "") << i;
  }
  EXPECT_GE(wheelRows, 1);  // four deuces at least
}

}  // namespace
