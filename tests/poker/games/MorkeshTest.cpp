// Morkesh Poker, the extra-draw game: the hand-count table, the trigger (bet, full house, four of a kind, wild
// cards), the bonus round's timed states on the harness clock, the frozen bets and holds, the trip cards held on
// every hand, the posted win without the mirroring table hands, the blinking summary, a missing set standing in
// for its total; a triggered round clicked through at three, five and ten hands.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Str.h"
#include "engine/io/ScopedDataFolder.h"
#include "engine/testing/Harness.h"
#include "poker/core/dealing/PickScreenInterfaceBehaviour.h"
#include "poker/core/round/GameStateManagerBehaviour.h"
#include "poker/games/morkesh/MorkeshScenes.h"
#include "poker/games/morkesh/Morkesh_BettingSystem.h"
#include "poker/games/morkesh/Morkesh_BlinkyInfoScreen.h"
#include "poker/games/morkesh/Morkesh_DealingSystem.h"
#include "poker/games/morkesh/Morkesh_bonusHand.h"
#include "poker/games/morkesh/Morkesh_hand.h"
#include "poker/games/table/PokerTable.h"
#include "shell/menu/GameVariants.h"
#include "tests/poker/core/RoundTable.h"

namespace {

using namespace Poker::Morkesh;
using Poker::Card;
using Poker::GameFamily;
using Poker::GameStateType;
using Manager = Poker::GameStateManagerBehaviour;
using D = Morkesh_DealingSystem;
using V = Card::Value;
using S = Card::Suit;

// ---- the hand-count table ----------------------------------------------------------------------------------------

TEST(MorkeshHandCountTest, RowsGiveTheirExtraHandsAndUnlistedFamiliesNone) {
  struct Case {
    GameFamily family;
    int table, r, extra;
  };
  const Case cases[] = {
      {GameFamily::F1SF1, 5, 40, 11},  {GameFamily::F1SF1, 5, 0, 8},   {GameFamily::F1SF1, 5, 124, 12},
      {GameFamily::F3SF2, 5, 9, 10},   {GameFamily::F3SF2, 5, 10, 0},  {GameFamily::F3SF3, 5, 11, 0},
      {GameFamily::F0SF0, 3, 1, 5},    {GameFamily::F0SF0, 3, 6, 9},   {GameFamily::F1SF2, 3, 11, 8},
      {GameFamily::F2SF1, 10, 11, 15}, {GameFamily::F7SF2_250800, 10, 0, 13},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(Engine::Str(static_cast<int>(c.family), " at ", c.table, " hands, r ", c.r));
    EXPECT_EQ(D::ExtraHandsFor(c.family, c.table, c.r), c.extra);
  }
  EXPECT_EQ(D::DrawRange(GameFamily::F1SF0, 5), 125);
  EXPECT_EQ(D::DrawRange(GameFamily::F3SF1, 5), 12);
  EXPECT_EQ(D::DrawRange(GameFamily::F1SF2, 3), 12);
  EXPECT_EQ(D::DrawRange(GameFamily::F0SF2, 3), 0);  // not in the table
  EXPECT_EQ(D::ExtraHandsFor(GameFamily::F0SF2, 3, 0), 0);
  EXPECT_EQ(D::DrawRange(GameFamily::F0SF0, 4), 0);  // nor is a four-hand table
}

TEST(MorkeshHandCountTest, EveryTableSizeListsTheTotalsItsSetsMustCover) {
  EXPECT_EQ(D::PossibleTotals(3), (std::vector<int>{3, 5, 6, 7, 8, 9, 10, 11, 12}));
  const std::vector<int> five = D::PossibleTotals(5);
  EXPECT_EQ(five, (std::vector<int>{5, 10, 11, 12, 13, 14, 15, 16, 17}));
  const std::vector<int> ten = D::PossibleTotals(10);
  EXPECT_EQ(ten.front(), 10);
  EXPECT_EQ(ten[1], 21);
  EXPECT_EQ(ten.back(), 34);
}

TEST(MorkeshHandCountTest, EveryPaysTableTheChooserAndThePaytablesModeOfferDealsExtraHands) {
  // A standard pays table outside the table of draws (9/6/5 Double Bonus and the like) would play no extra hands.
  const auto families = Common::Core::UI::GameVariants::CustomPaytables(MorkeshChooser());
  EXPECT_EQ(families.size(), 18u);  // six types at three, five and ten hands
  for (const Poker::FamilyPaytable& family : families) {
    EXPECT_EQ(family.paytables.size(), 3u);
    for (const Poker::CustomPaytableInfo& info : family.paytables) {
      EXPECT_GT(D::DrawRange(info.family, family.handCount), 0) << static_cast<int>(info.family) << " at " << family.handCount;
    }
  }
}

TEST(MorkeshHandCountTest, TheTripRankIsFoundWhereverTheThreeStand) {
  const auto slots = [](std::vector<Card> cards) {
    Poker::HandSlots hand;
    for (size_t i = 0; i < 5; ++i) hand[i] = cards[i];
    return hand;
  };
  EXPECT_EQ(D::TripPositions(slots({{V::King, S::Spades}, {V::Two, S::Hearts}, {V::King, S::Clubs}, {V::Nine, S::Clubs},
                                    {V::King, S::Hearts}})),
            (std::vector<int>{0, 2, 4}));
  EXPECT_EQ(D::TripPositions(slots({{V::Four, S::Spades}, {V::Seven, S::Hearts}, {V::Nine, S::Clubs}, {V::Nine, S::Diamonds},
                                    {V::Nine, S::Hearts}})),
            (std::vector<int>{2, 3, 4}));
  EXPECT_TRUE(D::TripPositions(slots({{V::Four, S::Spades}, {V::Six, S::Hearts}, {V::Nine, S::Clubs}, {V::Ten, S::Diamonds},
                                      {V::Ace, S::Hearts}}))
                  .empty());
}

// ---- the table -------------------------------------------------------------------------------------------------

class Table {
 public:
  Engine::Testing::Harness engine{1.0 / 60.0};
  Engine::ScopedDataFolder folder;
  RoundTest::StubBackend backend;
  RoundTest::StubServices services;

  using Adjust = std::function<void(Poker::Table::TableDesign&)>;

  // The root's table, or a table of `hands` hands whose design `adjust` changes first (a scene's own faults).
  explicit Table(int hands = kMorkeshHands, Adjust adjust = {}) {
    backend.session = false;
    services.tracking = false;  // forced deals are for untracked rounds
    Common::Core::API::APIInterface::SetBackend(&backend);
    Poker::RoundServices::Install(&services);
    Engine::Random::InitState(11);
    if (hands == kMorkeshHands && !adjust) {
      engine.LoadScene(kMorkeshRoot, BuildMorkeshRoot);
    } else {
      engine.LoadScene("MorkeshTest", [hands, adjust](Engine::Scene& scene) {
        Poker::Table::TableDesign design = MorkeshTableDesign(hands);
        if (adjust) adjust(design);
        Poker::Table::BuildPokerTable(scene, design);
      });
    }
    engine.Step(6);
    Manager::DeactivateOfflineCredits();
    Manager::SetCash(10000);
  }

  static D& Dealer() { return *D::Instance(); }
  static Morkesh_BettingSystem& Bets() { return *Morkesh_BettingSystem::Instance(); }
  static void Force(std::vector<Card> cards) { Poker::PickScreenInterfaceBehaviour::GetInstance()->SetPickedCards(cards); }
  static std::vector<Card> Kings() {
    return {{V::King, S::Spades}, {V::Three, S::Hearts}, {V::King, S::Diamonds}, {V::Nine, S::Clubs}, {V::King, S::Hearts}};
  }
  bool StepUntil(GameStateType state, int frames = 3000) {
    return engine.StepUntil([state] { return Manager::GetState() == state; }, frames);
  }
  bool StepUntilBonus(D::morkeshState state, int frames = 1000) {
    return engine.StepUntil([state] { return Dealer().getMorkeshState() == state; }, frames);
  }
  // Seconds spent in the bonus round's current state before it moves on.
  float SecondsIn(D::morkeshState state) {
    int frames = 0;
    while (Dealer().getMorkeshState() == state && frames < 2000) {
      engine.Step(1);
      ++frames;
    }
    return static_cast<float>(frames) / 60.0f;
  }
};

TEST(MorkeshTriggerTest, OnlyANaturalThreeOfAKindAtSixStartsTheBonusRound) {
  struct Case {
    const char* name;
    bool betMax;
    std::vector<Card> cards;
    bool starts;
  };
  const std::vector<Case> cases = {
      {"trips at 6", true, Table::Kings(), true},
      {"trips at 1", false, Table::Kings(), false},
      {"full house at 6", true, {{V::King, S::Spades}, {V::Three, S::Hearts}, {V::King, S::Diamonds}, {V::Three, S::Clubs}, {V::King, S::Hearts}}, false},
      {"four of a kind at 6", true, {{V::King, S::Spades}, {V::King, S::Clubs}, {V::King, S::Diamonds}, {V::Three, S::Clubs}, {V::King, S::Hearts}}, false},
      {"two pair at 6", true, {{V::King, S::Spades}, {V::Three, S::Hearts}, {V::King, S::Diamonds}, {V::Three, S::Clubs}, {V::Ace, S::Hearts}}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Table table;
    Table::Force(c.cards);
    ASSERT_TRUE(table.engine.Click(c.betMax ? "Table/Bar/BetMax" : "Table/Bar/Deal"));
    ASSERT_TRUE(table.StepUntil(GameStateType::WaitingForDraw));
    table.engine.Step(2);
    EXPECT_EQ(Table::Dealer().getMorkeshState() != D::irrelevent, c.starts);
  }
}

TEST(MorkeshTriggerTest, WildCardsDoNotCountTowardsTheTrigger) {
  // On a deuces wild table the deuces are judged as plain twos: two deuces and two queens are two pair, three
  // deuces and two odd cards a three of a kind.
  struct Case {
    const char* name;
    std::vector<Card> cards;
    bool starts;
  };
  const std::vector<Case> cases = {
      {"two deuces, two queens", {{V::Two, S::Spades}, {V::Queen, S::Hearts}, {V::Two, S::Diamonds}, {V::Queen, S::Clubs}, {V::Seven, S::Hearts}}, false},
      {"three deuces", {{V::Two, S::Spades}, {V::Nine, S::Hearts}, {V::Two, S::Diamonds}, {V::King, S::Clubs}, {V::Two, S::Hearts}}, true},
      {"two deuces and a pair of kings", {{V::Two, S::Spades}, {V::King, S::Hearts}, {V::Two, S::Diamonds}, {V::King, S::Clubs}, {V::Six, S::Hearts}}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Table table(kMorkeshHands, [](Poker::Table::TableDesign& design) { design.paytables = {GameFamily::F9SF0}; });
    Table::Force(c.cards);
    ASSERT_TRUE(table.engine.Click("Table/Bar/BetMax"));
    ASSERT_TRUE(table.StepUntil(GameStateType::WaitingForDraw));
    table.engine.Step(2);
    EXPECT_EQ(Table::Dealer().getMorkeshState() != D::irrelevent, c.starts);
    if (!c.starts) continue;
    // No row for deuces wild: the round runs on the table's own hands.
    ASSERT_TRUE(table.StepUntilBonus(D::showingHands));
    EXPECT_EQ(Table::Dealer().numMorkeshHands, kMorkeshHands);
    for (int slot : {0, 2, 4}) EXPECT_EQ(Table::Dealer().BonusHand(1)->GetCard(slot)->GetValue(), V::Two);
  }
}

TEST(MorkeshRoundTest, ATotalWithoutItsSetIsReportedAtStartAndPlaysTheLargestSetBelowIt) {
  // Only the sets of 3 and 5 hands are left; a three-hand Jacks or Better table draws totals of 8 to 12.
  Table table(kMorkeshHands, [](Poker::Table::TableDesign& design) {
    design.finish = [finish = design.finish](const Poker::Table::TableParts& parts) {
      finish(parts);
      auto* dealer = dynamic_cast<D*>(parts.dealer);
      for (size_t total = 6; total < dealer->extraHands.size(); ++total) dealer->extraHands[total] = Engine::Prefab{};
    };
  });
  for (int total = 8; total <= 12; ++total) {
    EXPECT_TRUE(table.engine.log().Contains(Engine::LogLevel::Error, Engine::Str("no bonus-hand set for ", total, " hands"))) << total;
  }
  EXPECT_FALSE(table.engine.log().Contains(Engine::LogLevel::Error, "no bonus-hand set for 5 hands"));

  Table::Force(Table::Kings());
  ASSERT_TRUE(table.engine.Click("Table/Bar/BetMax"));
  ASSERT_TRUE(table.StepUntilBonus(D::showingHands));
  // The round is as large as the set that stands in: four bonus hands, all drawn and paid.
  EXPECT_EQ(Table::Dealer().numMorkeshHands, 5);
  EXPECT_EQ(Table::Dealer().BonusHandCount(), 4);
  EXPECT_EQ(Table::Dealer().GetNumberOfHands(), 5 + kMorkeshHands);
  const int cash = Manager::GetCash();
  ASSERT_TRUE(table.engine.Click("Table/Bar/Draw"));
  ASSERT_TRUE(table.StepUntilBonus(D::delayAfterDraw, 3000));
  int win = Table::Dealer().GetHand(0)->GetWinnings();
  for (int h = 1; h < 5; ++h) {
    ASSERT_NE(Table::Dealer().BonusHand(h), nullptr);
    EXPECT_GE(Table::Dealer().BonusHand(h)->GetWinnings(), 15);
    win += Table::Dealer().BonusHand(h)->GetWinnings();
  }
  EXPECT_EQ(Table::Dealer().BonusHand(5), nullptr);
  ASSERT_TRUE(table.StepUntil(GameStateType::WaitingForDeal, 1000));
  EXPECT_EQ(Manager::GetCash(), cash + win);
}

TEST(MorkeshRoundTest, TheFiveAndTenHandTablesLayOutEveryHandOfTheirTotals) {
  struct Case {
    int hands, least, most;
  };
  // Jacks or Better: five hands add 8 to 12, ten hands 20 to 24.
  for (const Case& c : {Case{5, 13, 17}, Case{10, 30, 34}}) {
    SCOPED_TRACE(Engine::Str(c.hands, " hands"));
    Table table(c.hands);
    EXPECT_FALSE(table.engine.log().Contains(Engine::LogLevel::Error, "no bonus-hand set"));
    Table::Force(Table::Kings());
    ASSERT_TRUE(table.engine.Click("Table/Bar/BetMax"));
    ASSERT_TRUE(table.StepUntilBonus(D::showingHands));
    const int total = Table::Dealer().numMorkeshHands;
    EXPECT_GE(total, c.least);
    EXPECT_LE(total, c.most);
    EXPECT_EQ(Table::Dealer().BonusHandCount(), total - 1);
    // The last bonus hand is on screen, and the first hand still shows beside the set.
    const std::string last = Engine::Str("Table/BonusHands/Hand", total - 1, "/Card4");
    EXPECT_TRUE(table.engine.IsDrawn(last)) << last;
    EXPECT_TRUE(table.engine.IsDrawn("Table/Hands/Hand0/Card0"));
    ASSERT_TRUE(table.engine.Click("Table/Bar/Draw"));
    ASSERT_TRUE(table.StepUntil(GameStateType::WaitingForDeal, 4000));
    for (int h = 1; h < total; ++h) EXPECT_EQ(Table::Dealer().BonusHand(h), nullptr);
  }
}

TEST(MorkeshRoundTest, ABonusRoundRunsItsTimedStatesHoldsTheTripsAndPaysAsOneWin) {
  Table table;
  Table::Force(Table::Kings());
  ASSERT_TRUE(table.engine.Click("Table/Bar/BetMax"));
  ASSERT_TRUE(table.StepUntilBonus(D::delayAfter3K));
  EXPECT_TRUE(table.engine.IsDrawn("Table/MorkeshSign"));
  EXPECT_FALSE(table.engine.IsDrawn("Table/Bar/BetOne"));
  EXPECT_FALSE(table.engine.IsDrawn("Table/Bar/BetMax"));
  table.engine.Step(2);
  EXPECT_FALSE(table.engine.IsInteractable("Table/Bar/Draw"));  // off until the hands are shown
  const float pause = table.SecondsIn(D::delayAfter3K);
  EXPECT_NEAR(pause, 3.0f, 0.1f);

  // The hands-count screen; the set is laid out with total - 1 hands.
  ASSERT_EQ(Table::Dealer().getMorkeshState(), D::showNumHands);
  EXPECT_TRUE(table.engine.IsDrawn("Table/NumHandsScreen"));
  const int total = Table::Dealer().numMorkeshHands;
  EXPECT_GE(total, 5);
  EXPECT_LE(total, 12);
  EXPECT_EQ(Table::Dealer().BonusHandCount(), total - 1);
  EXPECT_EQ(table.engine.Find("Table/NumHandsScreen/Number")->GetComponent<Engine::Text>()->text, Engine::Str(total));
  EXPECT_NEAR(table.SecondsIn(D::showNumHands), 3.0f, 0.1f);

  ASSERT_EQ(Table::Dealer().getMorkeshState(), D::showingHands);
  EXPECT_TRUE(table.engine.IsInteractable("Table/Bar/Draw"));
  // The trip cards are held on the first hand and in every bonus hand, at the same places.
  Poker::Hand* first = Table::Dealer().GetHand(0);
  for (int slot : {0, 2, 4}) EXPECT_TRUE(first->GetCard(slot)->IsHeld()) << slot;
  for (int h = 1; h < total; ++h) {
    Poker::Hand* bonus = Table::Dealer().BonusHand(h);
    ASSERT_NE(bonus, nullptr);
    for (int slot : {0, 2, 4}) {
      ASSERT_TRUE(bonus->GetCard(slot).has_value());
      EXPECT_TRUE(bonus->GetCard(slot)->IsHeld());
      EXPECT_EQ(bonus->GetCard(slot)->GetValue(), V::King);
    }
    EXPECT_FALSE(bonus->GetCard(1).has_value() && bonus->GetCard(1)->IsHeld());
  }
  // Every hand index bets the first hand's 5; bets and holds do nothing.
  for (int h : {0, 1, 7, 30}) EXPECT_EQ(Table::Bets().GetCurrentBet(h), 5) << h;
  const int cash = Manager::GetCash();
  Table::Bets().BetOneClicked();
  Table::Bets().BetMaxClicked();
  Table::Bets().BetAllHandsClicked();
  EXPECT_EQ(Manager::GetCash(), cash);
  EXPECT_EQ(Manager::GetState(), GameStateType::WaitingForDraw);
  ASSERT_TRUE(table.engine.Click("Table/Hands/Hand0/Card0"));
  EXPECT_TRUE(first->GetCard(0)->IsHeld());

  ASSERT_TRUE(table.engine.Click("Table/Bar/Draw"));
  ASSERT_TRUE(table.StepUntilBonus(D::delayAfterDraw, 3000));
  int bonusWin = 0;
  for (int h = 1; h < total; ++h) {
    Poker::Hand* bonus = Table::Dealer().BonusHand(h);
    for (int slot = 0; slot < 5; ++slot) EXPECT_TRUE(bonus->GetCard(slot).has_value());
    EXPECT_GE(bonus->GetWinnings(), 15);  // at least the three of a kind at 5 coins
    bonusWin += bonus->GetWinnings();
  }
  const int firstWin = first->GetWinnings();
  EXPECT_EQ(Manager::GetGameSpecificWinnings(), bonusWin);
  EXPECT_EQ(Table::Dealer().GetGameWinnings(false), firstWin + bonusWin);  // the mirrors add nothing
  EXPECT_EQ(table.engine.Find("Table/CongratsScreen/Number")->GetComponent<Engine::Text>()->text, Engine::Str(firstWin + bonusWin));
  EXPECT_NE(Manager::GetState(), GameStateType::WaitingForDeal);  // held until the screens have run

  EXPECT_NEAR(table.SecondsIn(D::delayAfterDraw), 3.0f, 0.1f);
  EXPECT_TRUE(table.engine.IsDrawn("Table/CongratsScreen"));
  EXPECT_EQ(Table::Dealer().BonusHandCount(), 0);
  EXPECT_NEAR(table.SecondsIn(D::showCongratsScreen), 3.0f, 0.1f);
  ASSERT_TRUE(table.StepUntil(GameStateType::WaitingForDeal, 60));
  EXPECT_EQ(Table::Dealer().getMorkeshState(), D::irrelevent);
  EXPECT_TRUE(table.engine.IsDrawn("Table/Bar/BetOne"));
  EXPECT_TRUE(table.engine.IsDrawn("Table/Hands/Hand0/Card0"));
  EXPECT_EQ(Manager::GetCash(), cash + firstWin + bonusWin);

  // The summary blinks every 2 s until the next bet press.
  Morkesh_BlinkyInfoScreen* blinky = Table::Dealer().blinkyInfoScreen.Get();
  ASSERT_TRUE(blinky->isEnabled);
  EXPECT_FALSE(blinky->isVisible);
  table.engine.Step(115);
  EXPECT_FALSE(blinky->isVisible);
  table.engine.Step(10);
  EXPECT_TRUE(blinky->isVisible);
  EXPECT_TRUE(table.engine.IsDrawn("Table/BonusSummary/Credits"));
  table.engine.Step(120);
  EXPECT_FALSE(blinky->isVisible);
  ASSERT_TRUE(table.engine.Click("Table/Bar/BetOne"));
  EXPECT_FALSE(blinky->isEnabled);
}

TEST(MorkeshHandViewTest, ABetOfSixReadsFive) {
  EXPECT_EQ(Morkesh_HandInterface::ShownBet(6), 5);
  for (int bet = 1; bet <= 5; ++bet) EXPECT_EQ(Morkesh_HandInterface::ShownBet(bet), bet);
}

}  // namespace
