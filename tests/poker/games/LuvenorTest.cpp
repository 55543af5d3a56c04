// Luvenor Poker, the mini-hands game: the minis each level plays and their numbering, the bet ladder and its
// prices, the trigger on the first hand's aces and the copying show, and a triggered round played by clicks.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/audio/AudioLog.h"
#include "engine/core/Str.h"
#include "engine/io/ScopedDataFolder.h"
#include "engine/testing/Harness.h"
#include "engine/ui/Text.h"
#include "poker/core/dealing/DealingSystem.h"
#include "poker/core/dealing/Hand.h"
#include "poker/core/dealing/PickScreenInterfaceBehaviour.h"
#include "poker/core/round/GameStateManagerBehaviour.h"
#include "poker/games/luvenor/LuvenorBetPrompt.h"
#include "poker/games/luvenor/LuvenorBettingSystem.h"
#include "poker/games/luvenor/LuvenorDealingSystem.h"
#include "poker/games/luvenor/LuvenorMinis.h"
#include "poker/games/luvenor/LuvenorPlayScreen.h"
#include "poker/games/luvenor/LuvenorScenes.h"
#include "poker/games/luvenor/LuvenorSeePays.h"
#include "tests/poker/core/RoundTable.h"

namespace {

using namespace Poker::Luvenor;
using Poker::Card;
using Poker::GameStateType;
using Manager = Poker::GameStateManagerBehaviour;
using V = Card::Value;
using S = Card::Suit;

// ---- the minis of each level -----------------------------------------------------------------------------------

TEST(LuvenorMinisTest, EachLevelPlaysTheFirstMinisOfBothGroupsNumberedAfterTheTable) {
  // level is the bought level counted from 0, with -1 for none. Each level adds two minis from
  // each group of six (0 to 5 and 6 to 11), so level L plays 4 x (L + 1) minis and level 0 plays
  // 0, 1, 6 and 7.
  struct Case {
    int level;
    std::vector<int> order;  // the active minis in draw order
  };
  for (const Case& c : {Case{-1, {}}, Case{0, {0, 1, 6, 7}}, Case{1, {0, 1, 2, 3, 6, 7, 8, 9}},
                        Case{2, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}}}) {
    SCOPED_TRACE(c.level);
    ASSERT_EQ(ActiveMinis(c.level), static_cast<int>(c.order.size()));
    std::vector<int> order;
    // MiniAt turns a draw position into a mini number. At level 0 position 2 is mini 6, not mini
    // 2, because the second group follows straight after the active part of the first.
    for (int p = 0; p < ActiveMinis(c.level); ++p) order.push_back(MiniAt(p, c.level));
    EXPECT_EQ(order, c.order);
    // This is the reverse mapping, checked for all the minis. With three table hands in front,
    // mini 6 is hand 5 at level 0 (3 + 2) but hand 7 at level 1 (3 + 4). A mini outside the level
    // must give -1, so at level -1 every one does.
    for (int m = 0; m < kMiniHands; ++m) {
      const auto at = std::find(c.order.begin(), c.order.end(), m);
      const int expected = at == c.order.end() ? -1 : 3 + static_cast<int>(at - c.order.begin());
      EXPECT_EQ(MiniHandIndex(m, c.level, 3), expected) << m;
    }
  }
}

// ---- the table -------------------------------------------------------------------------------------------------

class Table {
 public:
  // Each test builds its own table, so bets, cash and the loaded scene start afresh. The engine
  // runs in steps of a sixtieth of a second, which makes 3000 frames 50 seconds of play.
  Engine::Testing::Harness engine{1.0 / 60.0};
  Engine::ScopedDataFolder folder;
  RoundTest::StubBackend backend;
  RoundTest::StubServices services;

  // The stubs are installed before the scene loads, so that its start-up code finds them. Cash and
  // prices are set after the first six frames, so nothing done while the scene starts can
  // overwrite them. An empty price list gives a game that sells no levels.
  explicit Table(int cash = 10000, std::vector<int> prices = LuvenorBonusAmounts()) {
    backend.session = false;
    services.tracking = false;  // forced deals are for untracked rounds
    Common::Core::API::APIInterface::SetBackend(&backend);
    Poker::RoundServices::Install(&services);
    engine.LoadScene(kLuvenorRoot, BuildLuvenorRoot);
    engine.Step(6);
    Manager::DeactivateOfflineCredits();
    Manager::SetCash(cash);
    Bets().bonusAmounts = std::move(prices);
    // As after a round: the next bet press starts the bet from nothing.
    Bets().SetAnyBetButtonPressed(false);
  }

  // These static accessors dereference the scene's singletons, so they may be called only while a
  // Table is alive and its scene is loaded. Being static, they also work in lambdas that capture
  // nothing.
  static Luvenor_BettingSystem& Bets() { return *Luvenor_BettingSystem::GetInstance(); }
  static Luvenor_PlayScreen& Screen() { return *Luvenor_PlayScreen::GetInstance(); }
  static Luvenor_DealingSystem& Dealer() { return *Luvenor_DealingSystem::GetInstance(); }
  static Poker::Hand& Mini(int m) { return *Screen().miniHands.at(static_cast<size_t>(m)); }
  // Sets the cards of the coming deal in place order, counted from 0. It has to run before the
  // frames that deal: ahead of the Deal press, or right after a Bet Max press that deals by
  // itself.
  static void Force(std::vector<Card> cards) { Poker::PickScreenInterfaceBehaviour::GetInstance()->SetPickedCards(cards); }
  static std::vector<Card> AcesAtOneAndThree() {
    // The other three cards neither pair nor match an ace, so the first hand is dealt exactly a
    // pair of aces, and places 1 and 3 are the only ones to be copied.
    return {{V::Three, S::Hearts}, {V::Ace, S::Spades}, {V::Seven, S::Diamonds}, {V::Ace, S::Clubs}, {V::Jack, S::Hearts}};
  }
  static std::vector<int> HandBets() { return Bets().Bets; }
  std::string BetLabel() { return engine.Find("Table/Bar/Bet")->GetComponent<Engine::Text>()->text; }
  // Returns false when the frames run out before the state is reached, so callers assert on it
  // instead of hanging.
  bool StepUntil(GameStateType state, int frames = 3000) {
    return engine.StepUntil([state] { return Manager::GetState() == state; }, frames);
  }
  bool Press(const char* button) { return engine.Click(Engine::Str("Table/Bar/", button)); }
};

TEST(LuvenorBetTest, BetOneClimbsToFiveOnEveryHandThenBuysTheLevelsAndTheEighteenthPressDeals) {
  Table table;
  // Single presses go round the hands: the fourth press comes back to the first hand, and fifteen
  // presses are five rounds of three.
  const std::vector<std::vector<int>> first = {{1, 0, 0}, {1, 1, 0}, {1, 1, 1}, {2, 1, 1}};
  for (int press = 1; press <= 15; ++press) {
    ASSERT_TRUE(table.Press("BetOne"));
    if (press <= 4) {
      EXPECT_EQ(Table::HandBets(), first[static_cast<size_t>(press - 1)]) << press;
    }
  }
  EXPECT_EQ(Table::HandBets(), (std::vector<int>{5, 5, 5}));
  // Fifteen presses only fill the hands. Index -1 means no level yet, and with prices set the game
  // goes on waiting instead of dealing.
  EXPECT_EQ(Table::Bets().getBonusIndex(), -1);
  ASSERT_TRUE(table.Press("BetOne"));
  EXPECT_EQ(Table::Bets().getBonusIndex(), 0);
  // The label is read after one more frame, which gives the bar time to show the new bet.
  table.engine.Step(1);
  EXPECT_EQ(table.BetLabel(), "Bet 15 + 5");
  ASSERT_TRUE(table.Press("BetOne"));
  EXPECT_EQ(Table::Bets().getBonusIndex(), 1);
  // Level 1 is not the last one, so the table still waits here for another press or for Deal.
  EXPECT_EQ(Manager::GetState(), GameStateType::WaitingForDeal);
  ASSERT_TRUE(table.Press("BetOne"));
  EXPECT_EQ(Table::Bets().getBonusIndex(), 2);
  EXPECT_NE(Manager::GetState(), GameStateType::WaitingForDeal);  // the top level deals by itself
  ASSERT_TRUE(table.StepUntil(GameStateType::WaitingForDraw));
  // The top level costs 15 in all, not 5 + 10 + 15: a higher level replaces the price of the one
  // below. The cash left is 9970.
  EXPECT_EQ(Manager::GetCash(), 10000 - 15 - 15);
}

TEST(LuvenorBetTest, WithoutPricesTheLastHandAtTheMaximumDealsAsThePlainSplitBet) {
  Table table(10000, {});
  for (int press = 1; press <= 15; ++press) ASSERT_TRUE(table.Press("BetOne"));
  EXPECT_EQ(Table::Bets().getBonusIndex(), -1);
  // No Deal press is needed: with nothing left to buy, the fifteenth press fills the last hand and
  // starts the deal, taking only the 15 coins of the hands.
  ASSERT_TRUE(table.StepUntil(GameStateType::WaitingForDraw));
  EXPECT_EQ(Manager::GetCash(), 10000 - 15);
}

TEST(LuvenorBetTest, ALevelIsBoughtOnlyWhenTheCreditsPayItAndNeverSurvivesTheNextRound) {
  Table table(19);
  for (int press = 1; press <= 15; ++press) ASSERT_TRUE(table.Press("BetOne"));
  // The refused press must leave the index at -1 and must not deal either, since the next presses
  // go on with the same bet.
  ASSERT_TRUE(table.Press("BetOne"));  // 15 + 5 is more than 19
  EXPECT_EQ(Table::Bets().getBonusIndex(), -1);
  Manager::SetCash(100);
  ASSERT_TRUE(table.Press("BetOne"));
  EXPECT_EQ(Table::Bets().getBonusIndex(), 0);
  // Bet Max with 12 left over the hands buys the highest level they pay for, and the deal takes just that.
  Manager::SetCash(27);
  // 27 - 15 leaves 12, which pays for level 1 at 10 but not for level 2 at 15. Bet Max also deals,
  // though the level it reached is not the top one.
  ASSERT_TRUE(table.Press("BetMax"));
  EXPECT_EQ(Table::Bets().getBonusIndex(), 1);
  ASSERT_TRUE(table.StepUntil(GameStateType::WaitingForDraw));
  // Cash could be changed freely between the presses above because the stake is taken only with
  // the deal: 27 - 25 leaves 2.
  EXPECT_EQ(Manager::GetCash(), 27 - 15 - 10);
  ASSERT_TRUE(table.Press("Draw"));
  ASSERT_TRUE(table.StepUntil(GameStateType::WaitingForDeal));
  // The first press after a finished round clears both the hand bets and the level, then puts one
  // coin on the first hand.
  ASSERT_TRUE(table.Press("BetOne"));
  EXPECT_EQ(Table::Bets().getBonusIndex(), -1);
  EXPECT_EQ(Table::HandBets(), (std::vector<int>{1, 0, 0}));
}

TEST(LuvenorShowTest, AcesAtOneAndThreeAreCopiedOneMiniATenthApartAndATouchCompletesWithoutShortening) {
  // Both ways through the show must end with the same cards and the same duration; only the moment
  // the minis fill up differs.
  for (const bool touch : {false, true}) {
    SCOPED_TRACE(touch ? "touched" : "timed");
    Table table;
    for (int press = 1; press <= 16; ++press) ASSERT_TRUE(table.Press("BetOne"));
    ASSERT_EQ(Table::Bets().getBonusIndex(), 0);
    Table::Force(Table::AcesAtOneAndThree());
    ASSERT_TRUE(table.Press("Deal"));
    ASSERT_TRUE(table.engine.StepUntil([] { return Table::Screen().showingAces; }, 2000));
    Luvenor_PlayScreen& screen = Table::Screen();
    // ShowStep is called below with times counted from this start, so the tenths are checked
    // exactly and do not depend on frame length.
    const float start = screen.startTime;
    // Four is the number of minis that level 0 plays.
    EXPECT_EQ(screen.bonusIndex, 4);
    if (touch) {
      // While the aces are being copied, Draw finishes the copying instead of drawing, so the
      // state must not move on.
      ASSERT_TRUE(table.Press("Draw"));  // only completes the copying
      EXPECT_EQ(Manager::GetState(), GameStateType::WaitingForDraw);
      // 0.05 s is earlier than the first timed copy, so any ace found on a mini below was put
      // there by the touch.
      screen.ShowStep(start + 0.05f);
    } else {
      // The mini at position p gets its aces after (p + 1) tenths: mini 1 at 0.2 s is done, mini
      // 6, third in order, waits for 0.3 s, and at 0.45 s all four are filled.
      screen.ShowStep(start + 0.25f);  // two minis so far
      EXPECT_TRUE(Table::Mini(1).GetCard(1).has_value());
      EXPECT_FALSE(Table::Mini(6).GetCard(1).has_value());
      screen.ShowStep(start + 0.45f);
    }
    // The aces land in the same places as in the first hand and are already held, while the other
    // three places stay open for the draw.
    for (int m : {0, 1, 6, 7}) {
      for (int c : {1, 3}) {
        ASSERT_TRUE(Table::Mini(m).GetCard(c).has_value()) << m << " " << c;
        EXPECT_EQ(Table::Mini(m).GetCard(c)->GetValue(), V::Ace);
        EXPECT_TRUE(Table::Mini(m).GetCard(c)->IsHeld());
      }
      for (int c : {0, 2, 4}) EXPECT_TRUE(Table::Mini(m).CanDraw(c)) << m << " " << c;
    }
    // These minis lie outside level 0, two from each group, and must stay empty even though the
    // show ran.
    for (int m : {2, 5, 8, 11}) EXPECT_FALSE(Table::Mini(m).GetCard(1).has_value()) << m;
    // The show lasts 0.1 x (4L + 5) s whatever the touch did.
    screen.ShowStep(start + 0.49f);
    // For level 0 the length is 0.1 x 5 = 0.5 s, so the show is tested just before and just after
    // that moment.
    EXPECT_TRUE(screen.showingAces);
    screen.ShowStep(start + 0.51f);
    EXPECT_FALSE(screen.showingAces);
  }
}

TEST(LuvenorRoundTest, ALevelWithoutAnAceDealtPlaysAsThePlainSplitBetWithItsPriceTaken) {
  Table table;
  for (int press = 1; press <= 16; ++press) ASSERT_TRUE(table.Press("BetOne"));
  // Five different ranks without an ace, so the level is paid for but nothing sets off the minis.
  Table::Force({{V::King, S::Spades}, {V::Three, S::Hearts}, {V::Seven, S::Diamonds}, {V::Nine, S::Clubs}, {V::Jack, S::Hearts}});
  ASSERT_TRUE(table.Press("Deal"));
  ASSERT_TRUE(table.StepUntil(GameStateType::WaitingForDraw));
  EXPECT_FALSE(Table::Screen().areExtraHandsActive());
  // The 5 for the level is taken with the 15 of the hands, whether or not an ace turns up.
  EXPECT_EQ(Manager::GetCash(), 10000 - 20);
  ASSERT_TRUE(table.Press("Draw"));
  ASSERT_TRUE(table.StepUntil(GameStateType::WaitingForDeal));
  for (int m = 0; m < kMiniHands; ++m) EXPECT_EQ(Table::Mini(m).GetWinnings(), 0);
}

TEST(LuvenorRoundTest, ATriggeredRoundDrawsTheMinisAfterTheTableAndPaysTheirWinsWithTheHands) {
  Table table;
  ASSERT_TRUE(table.Press("BetMax"));  // level 2: every mini
  Table::Force(Table::AcesAtOneAndThree());
  ASSERT_TRUE(table.StepUntil(GameStateType::WaitingForDraw));
  ASSERT_TRUE(Table::Screen().areExtraHandsActive());
  // The show has to end first, or the Draw press below would only complete the copying.
  ASSERT_TRUE(table.engine.StepUntil([] { return !Table::Screen().showingAces; }, 2000));
  for (int slot : {1, 3}) ASSERT_TRUE(table.engine.Click(Engine::Str("Table/Hands/Hand0/Card", slot)));
  // Read after the stake is gone and before any win, so the difference at the end of the round is
  // exactly what was paid.
  const int before = Manager::GetCash();
  ASSERT_TRUE(table.Press("Draw"));
  ASSERT_TRUE(table.StepUntil(GameStateType::WaitingForDeal, 6000));
  int wins = 0;
  for (int h = 0; h < kHands; ++h) wins += Table::Dealer().GetHand(h)->GetWinnings();
  for (int m = 0; m < kMiniHands; ++m) {
    SCOPED_TRACE(m);
    for (int c = 0; c < 5; ++c) EXPECT_TRUE(Table::Mini(m).GetCard(c).has_value());
    // Each mini is paid on the bonus rows at the first hand's bet of 5.
    int factor = 0;
    for (const Poker::PaytableValue& row : LuvenorBonusRows()) {
      if (row.eval == Table::Mini(m).GetResult()) factor = row.betFactor;
    }
    EXPECT_EQ(Table::Mini(m).GetWinnings(), factor * 5);
    wins += Table::Mini(m).GetWinnings();
  }
  // Hand 0 holds a pair of aces: it pays at least 5.
  EXPECT_GE(Table::Dealer().GetHand(0)->GetWinnings(), 5);
  EXPECT_EQ(Manager::GetCash(), before + wins);
  EXPECT_EQ(before, 10000 - 15 - 15);
}

}  // namespace

// ---- the draw order, a dealt royal, the turbo sounds -----------------------------------------------------------

namespace {

using Common::Core::MessengerMessage;
using M = Common::Core::MessengerMessageType;

// Levels are bought by Bet One presses past the hands' maximum: 15 presses fill the hands, each further one buys
// the next level.
void BuyLevel(Table& table, int level) {
  // Level 0 takes 16 presses and level 1 takes 17. The count holds only from an empty bet, with
  // prices set and enough cash; at level 2 the last press also starts the deal.
  for (int press = 1; press <= 16 + level; ++press) ASSERT_TRUE(table.Press("BetOne"));
  ASSERT_EQ(Table::Bets().getBonusIndex(), level);
}

}  // namespace

TEST(LuvenorRoundTest, AtLevelOneTheMinisDrawAfterTheTableInActiveOrder) {
  Table table;
  BuyLevel(table, 1);
  Table::Force(Table::AcesAtOneAndThree());
  ASSERT_TRUE(table.Press("Deal"));
  // The state is already WaitingForDraw while the aces are copied, so both conditions are needed
  // before Draw really draws.
  ASSERT_TRUE(table.engine.StepUntil([] {
    return Manager::GetState() == GameStateType::WaitingForDraw && !Table::Screen().showingAces;
  }, 3000));
  std::vector<int> judged;
  // The handler keeps a reference to the local list, so it must be removed before the test ends;
  // the same handler object is used to add and to remove it.
  const MessengerMessage<M::EvaluateDealtHands>::Handler listen{&table, [&judged](const int& hand) { judged.push_back(hand); }};
  MessengerMessage<M::EvaluateDealtHands>::AddListener(listen);
  ASSERT_TRUE(table.Press("Draw"));
  ASSERT_TRUE(table.StepUntil(GameStateType::WaitingForDeal, 6000));
  MessengerMessage<M::EvaluateDealtHands>::RemoveListener(listen);
  // The three table hands, then the eight minis; the mini judged p-th after the table is mini 0, 1, 2, 3, 6, 7, 8, 9.
  ASSERT_EQ(judged, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
  std::vector<int> order;
  // The messages carry only hand numbers, so each number is traced back to its mini through
  // HandIndex. Number 7, for example, must belong to mini 6.
  for (int index = 3; index <= 10; ++index) {
    for (int m = 0; m < kMiniHands; ++m) {
      if (Table::Mini(m).HandIndex == index) order.push_back(m);
    }
  }
  EXPECT_EQ(order, (std::vector<int>{0, 1, 2, 3, 6, 7, 8, 9}));
  for (int m : order) {
    for (int c = 0; c < 5; ++c) EXPECT_TRUE(Table::Mini(m).GetCard(c).has_value()) << m << " " << c;
  }
  // The last two minis of each group are not played at level 1 and receive no card at all.
  for (int m : {4, 5, 10, 11}) EXPECT_FALSE(Table::Mini(m).GetCard(0).has_value()) << m;
}

TEST(LuvenorRoundTest, ADealtRoyalAtTheTopLevelWaitsForTheShowThenPaysTheMinisOnceByTheLabelsTotal) {
  Table table;
  ASSERT_TRUE(table.Press("BetMax"));  // level 2, dealt at once
  Table::Force({{V::Ten, S::Hearts}, {V::Jack, S::Hearts}, {V::Queen, S::Hearts}, {V::King, S::Hearts}, {V::Ace, S::Hearts}});
  ASSERT_TRUE(table.engine.StepUntil([] { return Table::Screen().showingAces; }, 2000));
  // The royal waits while the ace is copied: nothing is paid yet.
  EXPECT_EQ(Manager::GetState(), GameStateType::Pause);
  EXPECT_EQ(Manager::GetCash(), 10000 - 30);
  // No Draw press comes in this test: a dealt royal plays the round to its end by itself once the
  // show is over.
  ASSERT_TRUE(table.StepUntil(GameStateType::WaitingForDeal, 6000));
  int total = 0;
  EXPECT_EQ(Table::Dealer().GetHand(0)->GetResult(), Poker::HandResultType::RoyalFlush);
  for (int h = 0; h < kHands; ++h) total += Table::Dealer().GetHand(h)->GetWinnings();
  // The dealt royal counts for all three hands, 4000 each at five coins, which makes 12000 before
  // the minis.
  EXPECT_EQ(total, 3 * 4000);
  int minis = 0;
  for (int m = 0; m < kMiniHands; ++m) {
    SCOPED_TRACE(m);
    // Each mini holds the ace in place 4 and is played out from its own pack.
    ASSERT_TRUE(Table::Mini(m).GetCard(4).has_value());
    EXPECT_EQ(Table::Mini(m).GetCard(4)->GetValue(), V::Ace);
    EXPECT_EQ(Table::Mini(m).GetCard(4)->GetSuit(), S::Hearts);
    for (int c = 0; c < 4; ++c) EXPECT_TRUE(Table::Mini(m).GetCard(c).has_value());
    int factor = 0;
    for (const Poker::PaytableValue& row : LuvenorBonusRows()) {
      if (row.eval == Table::Mini(m).GetResult()) factor = row.betFactor;
    }
    EXPECT_EQ(Table::Mini(m).GetWinnings(), factor * 5);
    minis += Table::Mini(m).GetWinnings();
  }
  total += minis;
  // Minis paid twice, or left out, would break this sum; the win meter must show the same total as
  // the cash gained.
  EXPECT_EQ(Manager::GetCash(), 10000 - 30 + total);
  EXPECT_EQ(table.engine.Find("Table/Bar/WinMeter/Win")->GetComponent<Engine::Text>()->text, std::to_string(total));
}

TEST(LuvenorSoundTest, InTurboTheFirstHandSoundsOnceADealAndEveryHandOnceADraw) {
  struct Case {
    const char* name;
    std::vector<int> held;
  };
  // The number of held cards must not change the count of sounds: even with all five held and
  // nothing to replace, every hand still sounds its draw.
  for (const Case& c : {Case{"two held", {1, 3}}, Case{"all held", {0, 1, 2, 3, 4}}, Case{"none held", {}}}) {
    SCOPED_TRACE(c.name);
    Table table;
    Manager::SetGameSpeed(1, 0.05f);
    ASSERT_TRUE(Manager::IsTurboSpeed());
    for (int press = 1; press <= 15; ++press) ASSERT_TRUE(table.Press("BetOne"));  // no level: the table alone
    // Clearing the log after the betting leaves only the sounds of the deal and the draw to count.
    Engine::AudioLog::Clear();
    Table::Force(Table::AcesAtOneAndThree());
    ASSERT_TRUE(table.Press("Deal"));
    ASSERT_TRUE(table.StepUntil(GameStateType::WaitingForDraw));
    EXPECT_EQ(Engine::AudioLog::PlayCount("vornic_fast_deal"), 1);
    for (int slot : c.held) ASSERT_TRUE(table.engine.Click(Engine::Str("Table/Hands/Hand0/Card", slot)));
    ASSERT_TRUE(table.Press("Draw"));
    ASSERT_TRUE(table.StepUntil(GameStateType::WaitingForDeal, 6000));
    EXPECT_EQ(Engine::AudioLog::PlayCount("luvenor_fast_draw"), kHands);
    // The log is not cleared between deal and draw, so a count that is still 1 shows the draw did
    // not play the deal sound again.
    EXPECT_EQ(Engine::AudioLog::PlayCount("vornic_fast_deal"), 1);
  }
}

// ---- the pays window, the prompt, the results list ----------------------------------------------------------------

TEST(LuvenorSeePaysTest, TheWindowOpensOnTheLevelsColumnAndStepsBetweenCoinsAndLevels) {
  Table table;
  auto* pays = Engine::GameObject::FindObjectOfType<Luvenor_SeePays>();
  ASSERT_NE(pays, nullptr);
  // A reference that is not set counts as not shown, so the checks need no null test of their own.
  const auto shown = [](const Engine::Ref<Engine::GameObject>& object) { return object && object->activeSelf(); };
  // Collects every lit column, so comparing with a list of one also proves that no second column
  // is lit.
  const auto marks = [&] {
    std::vector<int> lit;
    for (size_t i = 0; i < pays->redColumns.size(); ++i) {
      if (shown(pays->redColumns[i])) lit.push_back(static_cast<int>(i));
    }
    return lit;
  };
  const auto label = [&] { return pays->betLabel->text; };
  // With nothing bet the window opens on bet 1.
  ASSERT_TRUE(table.engine.Click("Table/Top/SeePays"));
  EXPECT_EQ(pays->Bet, 1);
  EXPECT_EQ(label(), "Bet 1");
  EXPECT_EQ(marks(), (std::vector<int>{0}));
  EXPECT_FALSE(shown(pays->bonusColumnHighlight));
  // Bet 1 is the lowest column, so there is nothing to step down to and the button is hidden.
  EXPECT_FALSE(shown(pays->buttonBetDown->gameObject()));
  ASSERT_TRUE(table.engine.Click("SeePays/Window/Panel/Exit"));
  // The minis' column: each bonus category named and paid at the fifth coin.
  ASSERT_EQ(pays->bonusTextList.size(), 2 * LuvenorBonusRows().size());
  EXPECT_TRUE(pays->bonusTextList[0]->text.starts_with("Royal Flush....")) << pays->bonusTextList[0]->text;
  EXPECT_EQ(pays->bonusTextList[1]->text, std::to_string(LuvenorBonusRows()[0].betFactor * 5));

  BuyLevel(table, 1);
  ASSERT_TRUE(table.engine.Click("Table/Top/SeePays"));
  // The window counts coins 1 to 5 and then the levels as 6, 7 and 8, so level 1 opens on 5 + 1 +
  // 1 = 7. Levels have no coin column of their own: the fifth stays lit and the minis' column is
  // highlighted as well.
  EXPECT_EQ(pays->Bet, 7);
  EXPECT_EQ(label(), "Bet 5 + 10");
  EXPECT_TRUE(shown(pays->bonusColumnHighlight));
  EXPECT_EQ(marks(), (std::vector<int>{4}));
  struct Step {
    const char* button;
    int bet;
    const char* label;
    bool highlight;
    std::vector<int> marks;
  };
  // The walk goes up to the last step and back, then crosses the border between coins and levels
  // in both directions: from 6 to 5 the highlight goes out, and from 5 to 6 it returns.
  for (const Step& step : {Step{"BetUp", 8, "Bet 5 + 15", true, {4}}, Step{"BetDown", 7, "Bet 5 + 10", true, {4}},
                           Step{"BetDown", 6, "Bet 5 + 5", true, {4}}, Step{"BetDown", 5, "Bet 5", false, {4}},
                           Step{"BetDown", 4, "Bet 4", false, {3}}, Step{"BetUp", 5, "Bet 5", false, {4}},
                           Step{"BetUp", 6, "Bet 5 + 5", true, {4}}}) {
    SCOPED_TRACE(step.bet);
    ASSERT_TRUE(table.engine.Click(Engine::Str("SeePays/Window/Panel/", step.button)));
    EXPECT_EQ(pays->Bet, step.bet);
    EXPECT_EQ(label(), step.label);
    EXPECT_EQ(shown(pays->bonusColumnHighlight), step.highlight);
    EXPECT_EQ(marks(), step.marks);
    // At 8, the top level, there is no higher step, so only there the up button is hidden.
    EXPECT_EQ(shown(pays->buttonBetUp->gameObject()), step.bet < 8);
  }
}

TEST(LuvenorPromptTest, ThePromptShowsWhileABetWithoutALevelWaitsForTheDeal) {
  Table table;
  auto* prompt = Engine::GameObject::FindObjectOfType<Luvenor_BetPrompt>();
  ASSERT_NE(prompt, nullptr);
  table.engine.Step(2);
  ASSERT_TRUE(table.Press("BetOne"));  // the round's first press starts the bet over: no level
  EXPECT_TRUE(prompt->IsShown());
  // Raising all the hands adds coins but no level, so the prompt stays.
  ASSERT_TRUE(table.Press("BetAllHands"));
  EXPECT_TRUE(prompt->IsShown());
  ASSERT_TRUE(table.Press("BetMax"));  // buys the top level and deals
  // The prompt must be gone right after the press, not only when the cards have been dealt.
  EXPECT_FALSE(prompt->IsShown());
  ASSERT_TRUE(table.StepUntil(GameStateType::WaitingForDraw));
  EXPECT_FALSE(prompt->IsShown());
}

TEST(LuvenorResultsTest, TheResultsListHoldsTheBetHandsAndTheTwelveMinisWhenTheyPlay) {
  for (const bool aces : {false, true}) {
    SCOPED_TRACE(aces ? "minis" : "table only");
    Table table;
    // Bet Max buys level 2 in both cases, so only the dealt aces decide whether the minis play.
    ASSERT_TRUE(table.Press("BetMax"));
    Table::Force(aces ? Table::AcesAtOneAndThree()
                      : std::vector<Card>{{V::King, S::Spades}, {V::Three, S::Hearts}, {V::Seven, S::Diamonds},
                                          {V::Nine, S::Clubs}, {V::Jack, S::Hearts}});
    ASSERT_TRUE(table.engine.StepUntil([] {
      return Manager::GetState() == GameStateType::WaitingForDraw && !Table::Screen().showingAces;
    }, 3000));
    ASSERT_TRUE(table.Press("Draw"));
    ASSERT_TRUE(table.StepUntil(GameStateType::WaitingForDeal, 6000));
    auto* results = Engine::GameObject::FindObjectOfType<Luvenor_BonusManager>();
    ASSERT_NE(results, nullptr);
    // Three entries without aces and 3 + 12 = 15 with them: a level that was bought but not
    // triggered adds no results.
    EXPECT_EQ(results->HandResults.size(), static_cast<size_t>(kHands + (aces ? kMiniHands : 0)));
    EXPECT_EQ(results->ResultIndex, aces ? kHands + kMiniHands : kHands);
  }
}

TEST(LuvenorBetTest, ARaiseAtTheLastLevelKeepsIt) {
  Table table;
  ASSERT_TRUE(table.Press("BetMax"));
  ASSERT_EQ(Table::Bets().getBonusIndex(), 2);
  // The raises are called on the betting system itself, not through the buttons. Past level 2 they
  // must neither wrap round to no level nor change the price of 15.
  Table::Bets().BetOne();
  Table::Bets().BetAllHands();
  EXPECT_EQ(Table::Bets().getBonusIndex(), 2);
  EXPECT_EQ(Table::Bets().getBonusAmount(), 15);
}
