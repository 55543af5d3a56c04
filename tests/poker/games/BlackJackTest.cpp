// BlackJack Poker, the blackjack add-on: a dealt top award holds itself and draws after 3 s with touches ignored;
// a dealt plain blackjack four does not, and after the draw its hand pulses the plain marker; the large marker
// only when every hand ends in a blackjack category, and then no hand keeps its own. The bonus coin is paid like
// the other five, and each paytable's panel figure is its exact return at Bet Max.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/audio/AudioLog.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/io/ScopedDataFolder.h"
#include "engine/testing/Harness.h"
#include "poker/core/dealing/DealingSystem.h"
#include "poker/core/dealing/PickScreenInterfaceBehaviour.h"
#include "poker/core/paytables/Paytable.h"
#include "poker/core/round/GameStateManagerBehaviour.h"
#include "poker/games/blackjack/BJ_Bonus.h"
#include "poker/games/blackjack/BJ_SplitHandInterfaceBehaviour.h"
#include "poker/games/blackjack/BlackJackScenes.h"
#include "poker/games/superglendor/BonusManager.h"
#include "poker/games/superglendor/SuperGlendorScenes.h"
#include "poker/games/table/PokerTable.h"
#include "tests/poker/core/RoundTable.h"
#include "tests/poker/games/StackedPack.h"

namespace {

using namespace Poker::BlackJack;
using Poker::Card;
using Poker::GameStateType;
using Poker::HandResultType;
using Poker::SuperGlendor::BonusManager;
using Manager = Poker::GameStateManagerBehaviour;
using R = HandResultType;
using V = Card::Value;
using S = Card::Suit;

// Fixture for one loaded table. The members are declared before the constructor body uses them,
// and the destructor body runs while all four are still alive. The accessors go through
// singletons, so they need a live Table whose scene is loaded.
class Table {
 public:
  // One frame is 1/60 s, so every frame count below converts directly: 240 frames are 4 s.
  Engine::Testing::Harness engine{1.0 / 60.0};
  Engine::ScopedDataFolder folder;
  RoundTest::StubBackend backend;
  RoundTest::StubServices services;

  // The stubs go in before LoadScene so that scene objects find them from their first frame. The
  // credits and cash are set only after six frames, on a scene that is already running.
  Table() {
    backend.session = false;
    services.tracking = false;
    Common::Core::API::APIInterface::SetBackend(&backend);
    Poker::RoundServices::Install(&services);
    engine.LoadScene(kBlackJackRoot, [](Engine::Scene& scene) { Poker::Table::BuildPokerTable(scene, BlackJackTableDesign()); });
    engine.Step(6);
    Manager::DeactivateOfflineCredits();
    // The payout test subtracts its bets from this exact amount.
    Manager::SetCash(10000);
  }
  // Takes the pointer to the services member away before that member is destroyed.
  ~Table() { Poker::RoundServices::Install(nullptr); }

  static Poker::DealingSystem& Dealer() { return *Poker::DealingSystem::GetInstance(); }
  // Dereferences the cast unchecked, so the hand must exist and carry the blackjack interface.
  static BJ_SplitHandInterfaceBehaviour& View(int hand) {
    return *dynamic_cast<BJ_SplitHandInterfaceBehaviour*>(Dealer().GetHand(hand)->GetInterface());
  }
  static bool Shown(const Engine::Ref<Engine::Image>& image) { return image && image->gameObject()->activeSelf(); }
  static bool Held(int slot) { return Dealer().GetHand(0)->GetCard(slot)->IsHeld(); }
  // The hand's next draws, in order, on top of its pack.
  static void Stack(int hand, const std::vector<Card>& cards) {
    RoundTest::StackPack(*Dealer().GetHand(hand)->GetPack(), cards);
  }
  // Gives up after the frame limit and reports false; the default 3000 frames are 50 simulated
  // seconds.
  bool StepUntil(GameStateType state, int frames = 3000) {
    return engine.StepUntil([state] { return Manager::GetState() == state; }, frames);
  }
  // Leaves the round waiting for the draw. The picked cards must be set before the bet click,
  // since that click starts the deal. It returns void because gtest's ASSERT macros require it,
  // and a failure ends only this helper.
  void Deal(std::vector<Card> cards) {
    Poker::PickScreenInterfaceBehaviour::GetInstance()->SetPickedCards(cards);
    ASSERT_TRUE(engine.Click("Table/Bar/BetMax"));  // deals by itself
    ASSERT_TRUE(StepUntil(GameStateType::WaitingForDraw));
    engine.Step(3);
  }
  // Holds by clicking, so it expects a hand that was not held by itself at the deal. Slots not
  // listed are replaced from each hand's pack, which is why Stack has to come first.
  void HoldAndDraw(const std::vector<int>& holds) {
    for (int slot : holds) ASSERT_TRUE(engine.Click("Table/Hands/Hand0/Card" + std::to_string(slot)));
    ASSERT_TRUE(engine.Click("Table/Bar/Draw"));
    ASSERT_TRUE(StepUntil(GameStateType::CollectWinnings));
    // Half a second into the collect, for the markers to appear before a test reads them.
    engine.Step(30);
  }
};

// Four kings fill slots 0 to 3, so the fifth card alone decides the category: a black jack makes
// the blackjack four, while the nine of clubs makes a bonus four without it.
std::vector<Card> Kings(Card fifth) {
  return {{V::King, S::Spades}, {V::King, S::Hearts}, {V::King, S::Diamonds}, {V::King, S::Clubs}, fifth};
}

TEST(BlackJackTest, ADealtTopAwardHoldsItselfAndDrawsAfterThreeSecondsWhateverIsTouched) {
  Table table;
  table.Deal({{V::Ace, S::Spades}, {V::Ace, S::Hearts}, {V::Ace, S::Diamonds}, {V::Ace, S::Clubs}, {V::Jack, S::Spades}});
  ASSERT_TRUE(BonusManager::GetInstance()->BJ_DealtBonus);
  // Read after Deal's three settling frames, so about 0.05 s of the wait has already passed; the
  // 0.2 s tolerance below covers that.
  const double dealtAt = Engine::Time::timeAsDouble();
  for (int slot = 0; slot < 5; ++slot) EXPECT_TRUE(Table::Held(slot)) << "slot " << slot;
  EXPECT_TRUE(Table::Shown(BJ_Bonus::GetInstance()->imageBonusBJIndicator));
  table.engine.Click("Table/Hands/Hand0/Card2");  // ignored
  EXPECT_TRUE(Table::Held(2));
  // 400 frames are about 6.7 s, well past the expected 3 s, so a late draw still reaches the time
  // check and fails there with its real delay.
  ASSERT_TRUE(table.StepUntil(GameStateType::Drawing, 400));
  EXPECT_NEAR(Engine::Time::timeAsDouble() - dealtAt, 3.0, 0.2);
  ASSERT_TRUE(table.StepUntil(GameStateType::WaitingForDeal, 3000));
  EXPECT_EQ(Table::Dealer().GetHand(0)->GetResult(), R::FourOfAKind_Aces_BJ);
  for (int hand = 0; hand < 3; ++hand) EXPECT_FALSE(Table::Shown(Table::View(hand).bonusTopIndicator)) << "no marker after a top award";
  EXPECT_FALSE(Table::Shown(BJ_Bonus::GetInstance()->imagebugBJIndicator));
  // Four more seconds, as the indicator is not expected to vanish in the very frame the state
  // changes.
  table.engine.Step(240);
  EXPECT_FALSE(Table::Shown(BJ_Bonus::GetInstance()->imageBonusBJIndicator)) << "the indicator goes once the next deal waits";
}

TEST(BlackJackTest, ThePlainFourWithABlackJackMarksItsHandOrTheLargeMarkerWhenEveryHandIsOne) {
  struct Case {
    const char* name;
    std::vector<int> holds;
    std::vector<std::vector<Card>> draws;  // per hand, the top of its pack
    // All false in the first case although every hand qualifies, because the large marker replaces
    // the hands' own.
    std::vector<bool> handMarkers;
    bool largeMarker;
  };
  const Card blackJack(V::Jack, S::Clubs), redJack(V::Jack, S::Hearts);
  const Case cases[] = {
      {"all held: every hand a blackjack four", {0, 1, 2, 3, 4}, {}, {false, false, false}, true},
      {"two of three draw a black jack", {0, 1, 2, 3}, {{{V::Jack, S::Spades}}, {blackJack}, {redJack}}, {true, true, false}, false},
  };
  for (const Case& c : cases) {
    Table table;
    table.Deal(Kings({V::Jack, S::Spades}));
    EXPECT_FALSE(BonusManager::GetInstance()->BJ_DealtBonus) << "four kings are no top award";
    EXPECT_FALSE(Table::Held(0)) << "a plain blackjack four is not held for the player";
    // Must follow the deal and precede the draw. With slots 0 to 3 held, each hand takes one card:
    // hands 0 and 1 get a black jack, hand 2 the jack of hearts, which does not count.
    for (size_t hand = 0; hand < c.draws.size(); ++hand) Table::Stack(static_cast<int>(hand), c.draws[hand]);
    table.HoldAndDraw(c.holds);
    for (int hand = 0; hand < 3; ++hand) {
      EXPECT_EQ(Table::Shown(Table::View(hand).bonusIndicator), c.handMarkers[static_cast<size_t>(hand)]) << c.name << ", hand " << hand;
      EXPECT_FALSE(Table::Shown(Table::View(hand).bonusTopIndicator)) << c.name;
    }
    EXPECT_EQ(Table::Shown(BJ_Bonus::GetInstance()->imagebugBJIndicator), c.largeMarker) << c.name;
  }
}

TEST(BlackJackTest, ADealtBonusFourPlaysTheBonusDealWinThroughTheAppsRoundHooks) {
  Table table;
  Poker::SuperGlendor::InstallHooks();  // as the app does
  // Cleared after the table is built, so the counts cover this deal alone.
  Engine::AudioLog::Clear();
  table.Deal(Kings({V::Nine, S::Clubs}));
  EXPECT_TRUE(BonusManager::GetInstance()->DealtBonus);
  EXPECT_EQ(Engine::AudioLog::PlayCount("blackjack_deal_win_bonus"), 1);
  EXPECT_EQ(Engine::AudioLog::PlayCount("deal_win"), 0);
}

// Searches the live scene, so a Table must exist while the pointers are in use.
std::vector<Poker::Paytable*> Paytables() { return Engine::GameObject::FindObjectsOfType<Poker::Paytable>(); }

TEST(BlackJackTest, TheBonusCoinIsPaidLikeTheOtherFiveAndTheRoyalKeepsItsFlatPay) {
  Table table;
  ASSERT_EQ(Paytables().size(), BlackJackTableDesign().paytables.size());
  for (Poker::Paytable* paytable : Paytables()) {
    SCOPED_TRACE(Poker::ToString(paytable->family));
    for (const Poker::PaytableValue& row : paytable->GetValues(Poker::Paytable::PaytableType::Standard)) {
      SCOPED_TRACE(static_cast<int>(row.eval));
      const int five = paytable->CalculateWinnings(row.eval, kMaximumBet, Poker::Paytable::PaytableType::Standard);
      const int full = paytable->CalculateWinnings(row.eval, kFullBet, Poker::Paytable::PaytableType::Standard);
      // A maxBonus of -1 means the row has no flat pay: a factor of 25 then gives 6 * 25 = 150.
      // Any other maxBonus is the whole pay and the factor is ignored.
      EXPECT_EQ(full, row.maxBonus != -1 ? row.maxBonus : kFullBet * row.betFactor);
      EXPECT_EQ(paytable->CalculateWinnings(row.eval, 1, Poker::Paytable::PaytableType::Standard), row.betFactor);
      EXPECT_GE(full, five);
    }
  }
  // Four kings held on every hand at the full bet: 25 a coin, six coins each. The pays panel's last column, lit at
  // the full bet, shows the six coins' pays, and the five coins' again once the bet is back below it.
  const auto lastColumnFour = [&table] {
    // The panel numbers its rows in the paytable's order, so the row's index in the values names
    // its text object.
    const auto& rows = Manager::GetActivePaytable()->GetValues(Poker::Paytable::PaytableType::Standard);
    const auto row = std::ranges::find(rows, R::FourOfAKind, &Poker::PaytableValue::eval) - rows.begin();
    return table.engine.TextOf("Table/Pays/Pay" + std::to_string(row) + "_5");
  };
  const int four = Manager::GetActivePaytable()->CalculateWinnings(R::FourOfAKind, 1, Poker::Paytable::PaytableType::Standard);
  EXPECT_EQ(lastColumnFour(), std::to_string(kMaximumBet * four));
  table.Deal(Kings({V::Nine, S::Clubs}));
  EXPECT_EQ(lastColumnFour(), std::to_string(kFullBet * four));
  table.HoldAndDraw({0, 1, 2, 3, 4});
  table.engine.Step(400);
  // With three hands, six coins and 25 a coin: 10000 - 18 + 450 = 10432.
  EXPECT_EQ(Manager::GetCash(), 10000 - kHands * kFullBet + kHands * kFullBet * four);
  ASSERT_TRUE(table.engine.Click("Table/Bar/BetOne"));
  EXPECT_EQ(lastColumnFour(), std::to_string(kMaximumBet * four));
}

// The stated figures price each hand at the full bet as the scene's own paytable pays it, six coins on every row.
class BlackJackFigureTest : public testing::TestWithParam<Poker::GameFamily> {};

TEST_P(BlackJackFigureTest, TheFiguresPayEveryRowAsTheScenesPaytableDoesAtTheFullBet) {
  Table table;
  const auto paytables = Paytables();
  // Matches by family, and the check against end() must come before the iterator is dereferenced.
  const auto found = std::ranges::find(paytables, GetParam(), &Poker::Paytable::family);
  ASSERT_NE(found, paytables.end());
  for (const Poker::PaytableValue& row : (*found)->GetValues(Poker::Paytable::PaytableType::Standard))
    EXPECT_EQ((*found)->CalculateWinnings(row.eval, kFullBet, Poker::Paytable::PaytableType::Standard),
              FullBetPay(GetParam(), row.eval))
        << Poker::ToString(row.eval);
}

// One test for each family in the table's design. The family's text becomes part of the test name,
// so it must be unique and hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(EveryPaytable, BlackJackFigureTest, testing::ValuesIn(BlackJackTableDesign().paytables),
                         [](const auto& info) { return Poker::ToString(info.param); });

}  // namespace
