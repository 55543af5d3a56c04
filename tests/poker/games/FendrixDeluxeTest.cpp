// Fendrix Deluxe Poker, the deluxe wheel game, played through its scene: the split bet with one bonus bet (the
// steps, their sounds, the credits a full bet needs), the bet previews, the qualification of a dealt hand (with
// the Twos rule of the deuces games), the weighted segment, the round held for the wheel and the bonus round, the
// tally and the one paying category, the paytable switch of the deuces games, the roll-up that releases the round,
// and the card faces of the big rounds.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/audio/AudioLog.h"
#include "engine/core/Str.h"
#include "engine/io/ScopedDataFolder.h"
#include "engine/testing/Harness.h"
#include "engine/core/SceneManager.h"
#include "foundation/Messenger.h"
#include "foundation/startup/FullGameResponder.h"
#include "poker/core/dealing/PickScreenInterfaceBehaviour.h"
#include "poker/core/cards/PokerFamilies.h"
#include "poker/core/paytables/Paytable.h"
#include "poker/core/round/BusWiring.h"
#include "poker/core/views/DealingSystemInterfaceBehaviour.h"
#include "poker/core/views/HandInterfaceBehaviour.h"
#include "poker/games/fendrixdeluxe/FendrixDeluxeBetSystem.h"
#include "poker/games/fendrixdeluxe/FendrixDeluxeBonusFeature.h"
#include "poker/games/fendrixdeluxe/FendrixDeluxeBonusGame.h"
#include "poker/games/fendrixdeluxe/FendrixDeluxeBonusPayCat.h"
#include "poker/games/fendrixdeluxe/FendrixDeluxeBonusPayCatGroup.h"
#include "poker/games/fendrixdeluxe/FendrixDeluxeBonusPayCatsInterface.h"
#include "poker/games/fendrixdeluxe/FendrixDeluxeEvalManager.h"
#include "poker/games/fendrixdeluxe/FendrixDeluxePickScreen.h"
#include "poker/games/fendrixdeluxe/FendrixDeluxePlayScreen.h"
#include "poker/games/fendrixdeluxe/FendrixDeluxeScenes.h"
#include "poker/games/fendrixdeluxe/FendrixDeluxeSeePays.h"
#include "poker/games/fendrixdeluxe/FendrixDeluxeWheel.h"
#include "tests/poker/core/RoundTable.h"

namespace {

using namespace Poker::FendrixDeluxe;
using Poker::Card;
using Poker::GameStateType;
using Poker::HandResultType;
using Manager = Poker::GameStateManagerBehaviour;
using V = Card::Value;
using S = Card::Suit;
using R = HandResultType;
using M = Common::Core::MessengerMessageType;
using P = Common::Core::PublicMessengerMessageType;

// The deluxe table, loaded as the app's tables are (an untracked round, so forced deals are taken).
class Table {
 public:
  Engine::Testing::Harness engine;
  Engine::ScopedDataFolder folder;
  RoundTest::StubBackend backend;
  RoundTest::StubServices services;

  explicit Table(int credits = 10000, double frameSeconds = 1.0 / 60.0, const char* scene = kFendrixDeluxeRoot)
      : engine(frameSeconds) {
    backend.session = false;
    services.tracking = false;
    Common::Core::API::APIInterface::SetBackend(&backend);
    Poker::RoundServices::Install(&services);
    engine.LoadScene(scene, BuildFendrixDeluxeRoot);
    engine.Step(6);
    Manager::DeactivateOfflineCredits();
    Manager::SetCash(credits);
  }

  static FendrixDeluxeBetSystem& Bets() { return *dynamic_cast<FendrixDeluxeBetSystem*>(Poker::BettingSystem::GetInstance()); }
  static FendrixDeluxeBonusFeature& Feature() { return *FendrixDeluxeBonusFeature::Instance(); }
  static FendrixDeluxeBonusGame& Bonus() { return *FendrixDeluxeBonusGame::Instance(); }
  static FendrixDeluxeWheel& Wheel() { return *Feature().wheel; }
  static Poker::Hand& Hand0() { return *Poker::DealingSystem::GetInstance()->Hands[0]; }
  bool StepUntil(GameStateType state, int frames = 20000) {
    return engine.StepUntil([state] { return Manager::GetState() == state; }, frames);
  }
  static void Force(std::vector<Card> cards) { Poker::PickScreenInterfaceBehaviour::GetInstance()->SetPickedCards(cards); }
  static std::vector<Card> ThreeKings() {
    return {{V::King, S::Spades}, {V::King, S::Hearts}, {V::King, S::Diamonds}, {V::Four, S::Clubs}, {V::Nine, S::Hearts}};
  }
  // Bet Max deals the forced cards; the kings are held and drawn to.
  void DealAndDrawThreeKings() {
    Force(ThreeKings());
    ASSERT_TRUE(engine.Click("Table/Bar/BetMax"));
    ASSERT_TRUE(StepUntil(GameStateType::WaitingForDraw));
    for (int slot = 0; slot < 3; ++slot) ASSERT_TRUE(engine.Click(Engine::Str("Table/Hands/Hand0/Card", slot)));
    ASSERT_TRUE(engine.Click("Table/Bar/Draw"));
  }
  // Until the round is held for the spin.
  bool UntilSpinOffered() {
    return engine.StepUntil([this] { return engine.IsDrawn("Table/Lane/SpinPanel/Spin"); }, 20000);
  }
  static void PickSegment(int segment) {
    FendrixDeluxePickScreen* pick = FendrixDeluxePickScreen::Instance();
    pick->ResetWheelPick();
    for (int i = 0; i <= segment; ++i) pick->WheelIndexButtonPressed();
  }
};

struct TableScope {
  Table table;
  explicit TableScope(int credits = 10000, double frameSeconds = 1.0 / 60.0, const char* scene = kFendrixDeluxeRoot)
      : table(credits, frameSeconds, scene) {}
};

// ---- the bet ---------------------------------------------------------------------------------------------------

TEST(FendrixDeluxeBetTest, BetOneWalksEveryHandThenRaisesAllThenAddsTheBonusAndDealsWithItsStepSounds) {
  TableScope scope;
  Table& table = scope.table;
  const std::vector<std::vector<int>> steps = {{1, 0, 0}, {1, 1, 0}, {1, 1, 1}, {2, 2, 2}, {3, 3, 3}, {4, 4, 4}, {5, 5, 5}};
  Table::Bets().SetAnyBetButtonPressed(false);  // a new round: the first press starts the bet from zero
  Engine::AudioLog::Clear();
  for (const std::vector<int>& bets : steps) {
    ASSERT_TRUE(table.engine.Click("Table/Bar/BetOne"));
    EXPECT_EQ(Table::Bets().Bets, bets);
    EXPECT_EQ(Table::Bets().BonusBet(), 0);
  }
  const int credits = Manager::GetCash();
  ASSERT_TRUE(table.engine.Click("Table/Bar/BetOne"));
  EXPECT_EQ(Table::Bets().BonusBet(), 1);
  // The badge follows the bonus bet however it was placed (Bet One places it on its own).
  EXPECT_EQ(table.engine.TextOf("Table/Lane/Badge/Label"), "BONUS ON\n3 OF A KIND OR BETTER\nDEALT SPINS");
  EXPECT_EQ(Table::Bets().GetTotalBet(), 16);  // the bonus counts once, not per hand
  EXPECT_EQ(Table::Bets().GetCurrentBet(0), 5);  // every hand is paid at its own bet
  ASSERT_TRUE(table.StepUntil(GameStateType::WaitingForDraw));  // dealt by itself
  EXPECT_EQ(Manager::GetCash(), credits - 16);
  std::vector<int> played;
  for (const Engine::AudioLogEntry& entry : Engine::AudioLog::Entries()) {
    if (entry.clip.rfind("bet_step_", 0) == 0) played.push_back(std::stoi(entry.clip.substr(9)));
  }
  EXPECT_EQ(played, (std::vector<int>{1, 2, 3, 11, 12, 13, 14, 15}));
}

TEST(FendrixDeluxeBetTest, BetAllHandsEvensTheHandsRaisesThemAndAddsTheBonusAtTheTop) {
  TableScope scope;
  struct Case {
    std::vector<int> before, after;
    int bonus;
  };
  const Case cases[] = {{{1, 0, 0}, {1, 1, 1}, 0}, {{3, 1, 3}, {3, 3, 3}, 0}, {{2, 2, 2}, {3, 3, 3}, 0}, {{4, 4, 4}, {5, 5, 5}, 0},
                        {{5, 5, 5}, {5, 5, 5}, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.before));
    Table::Bets().Bets = c.before;
    Table::Bets().BonusBets = {0};
    Table::Bets().betOneAutoDeals = false;
    Table::Bets().BetAllHands();
    EXPECT_EQ(Table::Bets().Bets, c.after);
    EXPECT_EQ(Table::Bets().BonusBet(), c.bonus);
  }
}

// Bet Max and Deal take the whole bet with the bonus: with fewer credits than that nothing is dealt, so the
// credits never go below 0.
TEST(FendrixDeluxeBetTest, ADealNeedsCreditsForEveryHandAndTheBonusBet) {
  TableScope scope(15);
  Table& table = scope.table;
  ASSERT_TRUE(table.engine.Click("Table/Bar/BetMax"));
  table.engine.Step(30);
  EXPECT_EQ(Manager::GetState(), GameStateType::WaitingForDeal);
  EXPECT_EQ(Manager::GetCash(), 15);
  // A full bet carried into a round the credits no longer cover.
  Table::Bets().Bets = {5, 5, 5};
  Table::Bets().BonusBets = {1};
  ASSERT_TRUE(table.engine.Click("Table/Bar/Deal"));
  table.engine.Step(30);
  EXPECT_EQ(Manager::GetState(), GameStateType::WaitingForDeal);
  EXPECT_EQ(Manager::GetCash(), 15);
  Manager::SetCash(16);
  ASSERT_TRUE(table.engine.Click("Table/Bar/Deal"));
  ASSERT_TRUE(table.StepUntil(GameStateType::WaitingForDraw));
  EXPECT_EQ(Manager::GetCash(), 0);
}

TEST(FendrixDeluxeBetTest, ThePreviewsLeaveTheBonusOutOfTheTotalBetButShowIt) {
  TableScope scope;
  Table& table = scope.table;
  std::vector<int> totals, lists;
  std::vector<std::string> shown;
  std::vector<std::vector<int>> payTables;
  const Common::Core::MessengerMessage<M::NewTotalBet>::Handler total{&table, [&](const int& bet) { totals.push_back(bet); }};
  const Common::Core::MessengerMessage<M::NewTotalDisplayBet>::Handler display{&table, [&](const std::string& text) { shown.push_back(text); }};
  const Common::Core::MessengerMessage<M::UpdatePayTable>::Handler pays{&table, [&](const std::vector<int>& bets) { payTables.push_back(bets); }};
  Poker::Wire<M::NewTotalBet>(true, total);
  Poker::Wire<M::NewTotalDisplayBet>(true, display);
  Poker::Wire<M::UpdatePayTable>(true, pays);
  struct Case {
    std::vector<int> bets;
    int bonus;
    int total;
    std::string shown;
    std::vector<int> pays;
  };
  const Case cases[] = {{{5, 5, 5}, 1, 15, "16", {5}}, {{5, 5, 0}, 0, 10, "10", {0, 5}}, {{3, 1, 1}, 0, 5, "5", {1, 3}}};
  for (const Case& c : cases) {
    Table::Bets().Bets = c.bets;
    Table::Bets().BonusBets = {c.bonus};
    totals.clear(), shown.clear(), payTables.clear();
    Common::Core::MessengerMessage<M::UpdateBetPreviews>::Broadcast(0.0f);
    ASSERT_FALSE(totals.empty());
    EXPECT_EQ(totals.back(), c.total);
    EXPECT_EQ(shown.back(), c.shown);
    EXPECT_EQ(payTables.back(), c.pays);
    EXPECT_EQ(Manager::GetTotalBet(), c.total);
  }
  EXPECT_EQ(table.engine.TextOf("Table/Bar/Bet").find("16") == std::string::npos, true);  // the last case shows 5
  Poker::Wire<M::NewTotalBet>(false, total);
  Poker::Wire<M::NewTotalDisplayBet>(false, display);
  Poker::Wire<M::UpdatePayTable>(false, pays);
}

// ---- qualification and the segment -----------------------------------------------------------------------------

TEST(FendrixDeluxeQualifyTest, OnlyTheListedResultsQualifyAndInDeucesGamesTheTwosDecide) {
  TableScope scope;
  const std::vector<int> listed = {2, 3, 5, 6, 7, 8, 9, 15, 16, 17, 18, 19, 20, 21, 23, 25, 26, 27, 30};
  for (int value = 0; value <= 101; ++value) {
    const bool expected = std::find(listed.begin(), listed.end(), value) != listed.end();
    EXPECT_EQ(FendrixDeluxeBonusFeature::IsEvalEligibleForBonus(static_cast<R>(value)), expected) << value;
  }
  // The deuces games: the Twos of hand 0 decide a four and a three of a kind.
  Poker::Paytable* paytable = Manager::GetActivePaytable();
  ASSERT_NE(paytable, nullptr);
  const Poker::GameFamily own = paytable->family;
  paytable->family = Poker::GameFamily::F9SF0;
  struct Case {
    int twos;
    R result;
    bool qualifies;
  };
  const Case cases[] = {{0, R::FourOfAKind, true},  {1, R::FourOfAKind, true},   {2, R::FourOfAKind, false},
                        {3, R::FourOfAKind, true},  {0, R::ThreeOfAKind, true},  {1, R::ThreeOfAKind, false},
                        {2, R::ThreeOfAKind, false}, {2, R::FullHouse, true},    {4, R::FourW, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(Engine::Str(c.twos, " twos"));
    Poker::HandSlots& cards = Table::Hand0().Cards;
    for (int slot = 0; slot < 5; ++slot) {
      cards[static_cast<size_t>(slot)] = slot < c.twos ? Card(V::Two, static_cast<S>(slot % 4)) : Card(V::Nine, static_cast<S>(slot % 4));
    }
    EXPECT_EQ(FendrixDeluxeBonusFeature::IsEvalEligibleForBonus(c.result), c.qualifies);
  }
  paytable->family = own;
  EXPECT_TRUE(FendrixDeluxeBonusFeature::IsEvalEligibleForBonus(R::ThreeOfAKind));  // Jacks: Twos are plain
}

// The Deuces Wild variant by its deals: a four of a kind made with two wild Twos wins no spin, a natural one does;
// the dealt Twos show their wild faces.
TEST(FendrixDeluxeQualifyTest, InTheDeucesWildVariantTheDealtTwosDecideTheSpin) {
  TableScope scope(10000, 1.0 / 60.0, "FendrixDeluxe_3H_DW");
  Table& table = scope.table;
  ASSERT_EQ(Poker::PokerFamilies::GetGameType(Manager::GetActivePaytable()->family), Poker::GameType::Deuces);
  struct Case {
    std::vector<Card> cards;
    bool spins;
  };
  const Case cases[] = {
      {{{V::Two, S::Spades}, {V::Two, S::Hearts}, {V::Nine, S::Spades}, {V::Nine, S::Hearts}, {V::King, S::Clubs}}, false},
      {{{V::Nine, S::Spades}, {V::Nine, S::Hearts}, {V::Nine, S::Diamonds}, {V::Nine, S::Clubs}, {V::King, S::Clubs}}, true}};
  for (const Case& c : cases) {
    Table::Force(c.cards);
    ASSERT_TRUE(table.engine.Click("Table/Bar/BetMax"));
    ASSERT_TRUE(table.StepUntil(GameStateType::WaitingForDraw));
    EXPECT_EQ(Table::Hand0().Result, R::FourOfAKind);
    EXPECT_EQ(Table::Feature().BonusEnabled, c.spins);
    if (!c.spins) {
      EXPECT_EQ(Table::Hand0().GetInterface()->GetCardSprite(0)->gameObject()->name().rfind("WildSpades", 0), 0u);
    }
    Table::Feature().BonusEnabled = false;  // this test plays no bonus round
    ASSERT_TRUE(table.engine.Click("Table/Bar/Draw"));
    ASSERT_TRUE(table.StepUntil(GameStateType::WaitingForDeal));
  }
}

TEST(FendrixDeluxeQualifyTest, EveryRollFindsTheSegmentOfItsWeightBand) {
  const int expected[33] = {0, 1, 1, 1, 2, 2, 2, 2, 3, 3, 3, 3, 4, 4, 4, 5, 5, 5, 6, 6, 6, 7, 7, 7, 8, 8, 8, 9, 9, 9, 10, 10, 10};
  for (int r = 0; r < 33; ++r) EXPECT_EQ(FendrixDeluxeBonusFeature::SegmentForRoll(r), expected[r]) << r;
}

// ---- the round held for the wheel and the bonus round ----------------------------------------------------------

// A player's round by mouse: Bet Max with three kings dealt, the draw, SPIN, the wheel, a tap, the bonus round's
// DRAW; the bonus win is rolled onto the credits and the round released.
TEST(FendrixDeluxeRoundTest, AQualifiedPlayerSpinsPlaysTheBonusRoundAndIsPaidItsOneCategory) {
  TableScope scope;
  Table& table = scope.table;
  Table::PickSegment(2);  // ten hands from two pair
  table.DealAndDrawThreeKings();
  ASSERT_TRUE(table.UntilSpinOffered());
  EXPECT_TRUE(Table::Feature().BonusEnabled);
  EXPECT_EQ(table.engine.TextOf("Table/Lane/Badge/Label"), "BONUS WON!\nSPIN AFTER THE DRAW");
  EXPECT_EQ(Manager::GetState(), GameStateType::Custom);  // held
  const int afterMainRound = Manager::GetCash();
  ASSERT_TRUE(table.engine.Click("Table/Lane/SpinPanel/Spin"));
  EXPECT_EQ(Table::Wheel().phase, FendrixDeluxeWheel::State::MovingDown);
  EXPECT_EQ(Table::Feature().wheelWinIndex, 2);
  ASSERT_TRUE(table.engine.StepUntil([&table] { return table.engine.IsDrawn("Table/Lane/Award"); }, 2000));
  EXPECT_EQ(FendrixDeluxePickScreen::Instance()->wheelIndex, -1);  // the pick served one spin
  ASSERT_TRUE(table.engine.StepUntil([] { return Table::Wheel().phase == FendrixDeluxeWheel::State::Inactive; }, 2000));
  table.engine.PointerDown({640, 360});
  table.engine.Step();
  table.engine.PointerUp({640, 360});
  // The first round of the table's life is set up a tenth of a second after the press.
  ASSERT_TRUE(table.engine.StepUntil([] { return Table::Bonus().bonusState == FendrixDeluxeBonusGame::State::WaitingForDraw; }, 12));
  EXPECT_EQ(Table::Bonus().BonusHandsCount, 10);
  EXPECT_TRUE(table.engine.IsDrawn("Table/BonusRound/Panels/Hands10/Hand9/Card4"));
  EXPECT_EQ(table.engine.TextOf("Table/BonusRound/Bar/Title/Label"), "10 HAND BONUS");
  ASSERT_TRUE(table.engine.Click("Table/BonusRound/Bar/Draw"));
  ASSERT_TRUE(table.engine.StepUntil([] { return Table::Bonus().bonusState == FendrixDeluxeBonusGame::State::RollingUp; }, 5000));
  const int tally = Table::Bonus().bonusEvals.at(0).tally;
  const int paid = tally == 0 ? 10 : tally <= 2 ? 50 : 300;
  EXPECT_EQ(Table::Bonus().bonusWinnings, paid);
  EXPECT_EQ(Manager::GetGameSpecificWinnings(), paid);
  ASSERT_TRUE(table.StepUntil(GameStateType::WaitingForDeal));
  EXPECT_EQ(Manager::GetCash(), afterMainRound + paid);
  EXPECT_FALSE(Table::Feature().BonusEnabled);
  EXPECT_FALSE(table.engine.IsDrawn("Table/BonusRound/Shade"));
}

TEST(FendrixDeluxeRoundTest, UntouchedTheWheelStartsAfterFiveSecondsAndTheBonusRoundFiveSecondsAfterIt) {
  TableScope scope(10000, 0.05);
  Table& table = scope.table;
  table.DealAndDrawThreeKings();
  ASSERT_TRUE(table.UntilSpinOffered());
  table.engine.Advance(4.8);
  EXPECT_EQ(Table::Wheel().phase, FendrixDeluxeWheel::State::Inactive);
  table.engine.Advance(0.4);
  EXPECT_EQ(Table::Wheel().phase, FendrixDeluxeWheel::State::MovingDown);
  ASSERT_TRUE(table.engine.StepUntil([] { return Table::Wheel().phase == FendrixDeluxeWheel::State::Inactive; }, 2000));
  table.engine.Advance(4.8);
  EXPECT_EQ(Table::Bonus().bonusState, FendrixDeluxeBonusGame::State::Idle);
  table.engine.Advance(0.4);
  EXPECT_EQ(Table::Bonus().bonusState, FendrixDeluxeBonusGame::State::WaitingForDraw);
}

TEST(FendrixDeluxeRoundTest, WithoutTheBonusBetAQualifyingDealWinsNothingAndTheRoundIsNotHeld) {
  TableScope scope;
  Table& table = scope.table;
  Table::Bets().Bets = {5, 5, 5};
  Table::Bets().BonusBets = {0};
  Table::Force(Table::ThreeKings());
  ASSERT_TRUE(table.engine.Click("Table/Bar/Deal"));
  ASSERT_TRUE(table.StepUntil(GameStateType::WaitingForDraw));
  EXPECT_FALSE(Table::Feature().BonusEnabled);
  ASSERT_TRUE(table.engine.Click("Table/Bar/Draw"));
  ASSERT_TRUE(table.StepUntil(GameStateType::WaitingForDeal));
  EXPECT_FALSE(table.engine.IsDrawn("Table/Lane/SpinPanel/Spin"));
}

// The bonus rolls onto the meters from the main round's win: after a round that won nothing, 0 to 40; Jam ends the
// count at once with the full amounts; either way the held round is released at the end.
TEST(FendrixDeluxeRoundTest, ABonusOfFortyAfterALosingRoundCountsFromZeroAndJamEndsItAtOnce) {
  TableScope scope;
  Table& table = scope.table;
  auto* screen = FendrixDeluxePlayScreen::Instance();
  int released = 0;
  const Common::Core::MessengerMessage<M::CustomGameStateEnds>::Handler onRelease{&table, [&](const float&) { ++released; }};
  Poker::Wire<M::CustomGameStateEnds>(true, onRelease);
  for (const bool jam : {false, true}) {
    SCOPED_TRACE(jam ? "jammed" : "counted");
    released = 0;
    screen->currentWins = 0;
    const int credits = Manager::GetCash();
    screen->BonusRollup(40);
    std::vector<int> shown;
    for (int frame = 0; frame < 400 && screen->RollingUp; ++frame) {
      table.engine.Step();
      shown.push_back(std::stoi("0" + table.engine.TextOf("Table/Bar/WinMeter/Win")));
      if (jam && frame == 3) {
        ASSERT_TRUE(table.engine.Click("Table/Bar/Jam"));
      }
    }
    table.engine.Step(2);
    ASSERT_FALSE(shown.empty());
    EXPECT_TRUE(std::is_sorted(shown.begin(), shown.end()));
    EXPECT_LT(shown.front(), 40);
    if (jam) {
      EXPECT_LT(shown.size(), 10u);
    }
    EXPECT_EQ(table.engine.TextOf("Table/Bar/WinMeter/Win"), "40");
    EXPECT_EQ(Manager::GetCash(), credits + 40);
    EXPECT_EQ(released, 1);
  }
  // A round whose hands win nothing announces no win: the next bonus counts from 0, not from an earlier win.
  screen->currentWins = 45;
  ASSERT_TRUE(table.engine.Click("Table/Bar/Deal"));
  EXPECT_EQ(screen->currentWins, 0);
  Poker::Wire<M::CustomGameStateEnds>(false, onRelease);
}

TEST(FendrixDeluxeRoundTest, ThePickedSegmentServesOneSpinAndOnlyWhereForcedOutcomesAreAllowed) {
  TableScope scope;
  Table& table = scope.table;
  FendrixDeluxePickScreen& pick = *FendrixDeluxePickScreen::Instance();
  ASSERT_TRUE(pick.wheelIndexButton);
  pick.wheelIndexButton->onClick.Invoke();  // the board's segment button (the board itself opens in training play)
  EXPECT_EQ(pick.wheelIndex, 0);
  EXPECT_EQ(pick.wheelIndexText->text, "1");
  for (int i = 0; i < 10; ++i) pick.WheelIndexButtonPressed();
  EXPECT_EQ(pick.wheelIndexText->text, "11");
  pick.WheelIndexButtonPressed();  // wraps to the first segment
  EXPECT_EQ(pick.GetPickedWheelIndex(), 0);
  // Inside the full app and outside training play the wheel's own draw decides.
  Engine::GameObject* app = Engine::SceneManager::GetActiveScene()->CreateRoot("App");
  app->AddComponent<Common::Init::FullGameResponder>();
  EXPECT_EQ(pick.GetPickedWheelIndex(), -1);
  Engine::Destroy(app);
  table.engine.Step();
  EXPECT_EQ(pick.GetPickedWheelIndex(), 0);
  pick.ResetWheelPick();
  EXPECT_EQ(pick.wheelIndexText->text, "0");
  EXPECT_EQ(pick.GetPickedWheelIndex(), -1);
}

// A segment whose hand count has no panel is a scene fault: it is logged, pays nothing and the held round goes on.
TEST(FendrixDeluxeRoundTest, AGroupWithoutAHandPanelLogsPaysNothingAndReleasesTheRound) {
  TableScope scope;
  Table& table = scope.table;
  int released = 0;
  const Common::Core::MessengerMessage<M::CustomGameStateEnds>::Handler onRelease{&table, [&](const float&) { ++released; }};
  Poker::Wire<M::CustomGameStateEnds>(true, onRelease);
  FendrixDeluxeBonusPayCatsInterface::Instance()->paycatGroups[4]->numHands = 7;
  Table::Feature().BonusEnabled = true;
  Table::Bonus().gameObject()->SetActive(true);
  Table::Bonus().SetupBonusGame(4);
  EXPECT_TRUE(table.engine.log().Contains(Engine::LogLevel::Error, "HandPanel not found: 7"));
  EXPECT_EQ(Table::Bonus().bonusState, FendrixDeluxeBonusGame::State::Idle);
  EXPECT_EQ(Table::Bonus().bonusWinnings, 0);
  EXPECT_FALSE(Table::Feature().BonusEnabled);
  EXPECT_EQ(released, 1);
  Poker::Wire<M::CustomGameStateEnds>(false, onRelease);
}

// ---- the tally and the payout ----------------------------------------------------------------------------------

TEST(FendrixDeluxeTallyTest, EachKindTakesItsResults) {
  using K = BonusEval;
  struct Case {
    K kind;
    std::vector<R> takes;
  };
  const std::vector<R> all = {R::RoyalFlush, R::StraightFlush, R::FourOfAKind, R::FourOfAKind_5ThruK, R::FullHouse,
                              R::Flush,      R::Straight,      R::ThreeOfAKind, R::TwoPair,          R::JacksOrBetter};
  const Case cases[] = {
      {K::RoyalFlush, {R::RoyalFlush}},
      {K::JBThruFlush, {R::Flush, R::Straight, R::ThreeOfAKind, R::TwoPair, R::JacksOrBetter}},
      {K::Flush, {R::Flush}},
      {K::FullHouse, {R::FullHouse}},
      {K::ThreeOfAKind, {R::ThreeOfAKind}},
      {K::TwoPair, {R::TwoPair}},
      {K::JBOrHigher, all},
      {K::FourOfAKind, {R::FourOfAKind}},  // a bonus poker four of a kind is not this kind's
      {K::TwoPairThruFullHouse, {R::FullHouse, R::Flush, R::Straight, R::ThreeOfAKind, R::TwoPair}},
      {K::StraightFlush, {R::StraightFlush}},
      {K::FullHouseOrBetter, {R::RoyalFlush, R::StraightFlush, R::FourOfAKind, R::FourOfAKind_5ThruK, R::FullHouse}},
      {K::ThreeKindStraightOrFlush, {R::Flush, R::Straight, R::ThreeOfAKind}},
      {K::NoJBOrHigher, {}},  // only what no other kind took
  };
  for (const Case& c : cases) {
    for (R result : all) {
      const bool takes = std::find(c.takes.begin(), c.takes.end(), result) != c.takes.end();
      EXPECT_EQ(FendrixDeluxeBonusGame::Takes(c.kind, result), takes) << NameOf(c.kind) << " " << static_cast<int>(result);
    }
  }
}

// The counted results of a round, straight into the tally of a segment's round, and what it pays.
int PaidFor(int segment, const std::vector<R>& results) {
  FendrixDeluxeBonusGame& game = Table::Bonus();
  game.gameObject()->SetActive(true);
  game.SetupBonusGame(segment);
  game.bonusEvals.clear();
  for (const auto& category : FendrixDeluxeBonusPayCatsInterface::Instance()->ActivePaycat->paycats) {
    if (game.bonusEvals.empty() || game.bonusEvals.back().eval != category->evalType) game.bonusEvals.push_back({category->evalType, 0});
  }
  for (R result : results) game.OnEvalReceived(result);
  game.EvaluateBonusHands();
  game.CancelInvoke();
  return game.bonusWinnings;
}

TEST(FendrixDeluxeTallyTest, OneCategoryPaysByTheFinalTallyAndATieGoesToTheLaterOne) {
  TableScope scope;
  struct Case {
    const char* what;
    int segment;
    std::vector<R> results;
    int paid;
  };
  const Case cases[] = {
      {"no full house pays the zero-tally category", 2, {R::TwoPair, R::TwoPair}, 10},
      {"one or two full houses", 2, {R::FullHouse, R::TwoPair, R::FullHouse}, 50},
      {"three or more, open upwards", 2, {R::FullHouse, R::FullHouse, R::FullHouse, R::FullHouse}, 300},
      {"a royal beside a win: the later category", 3, {R::JacksOrBetter, R::RoyalFlush}, 400},
      {"two wins and no royal", 3, {R::JacksOrBetter, R::Flush}, 15},
      {"a bonus poker four of a kind is not an ace four", 5, {R::FourOfAKind_Aces, R::TwoPair}, 15},
      {"four aces", 5, {R::FourOfAKind, R::TwoPair, R::TwoPair}, 250},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(PaidFor(c.segment, c.results), c.paid);
  }
}

// Every segment's round as the designers set it, with its exact expected win printed from its loadup: each hand
// draws the rest of its five cards from the 52 less the loadup, every draw equally likely.
TEST(FendrixDeluxeTallyTest, EveryGroupPlaysItsHandsListsItsKindsTogetherAndStartsAtZero) {
  TableScope scope;
  Poker::EvalManagerBehaviour* evaluator = FendrixDeluxeEvalManager::Instance();
  for (int segment = 0; segment < 11; ++segment) {
    SCOPED_TRACE(Engine::Str("segment ", segment));
    const BonusGroupDesign& group = BonusGroups()[static_cast<size_t>(segment)];
    EXPECT_TRUE(std::find(FendrixDeluxeBonusGame::kPanelHands.begin(), FendrixDeluxeBonusGame::kPanelHands.end(), group.hands) !=
                FendrixDeluxeBonusGame::kPanelHands.end());
    ASSERT_FALSE(group.rows.empty());
    EXPECT_EQ(group.rows.front().lower, 0);
    std::vector<BonusEval> kinds;
    for (const BonusPayCatRow& row : group.rows) {
      if (kinds.empty() || kinds.back() != row.kind) kinds.push_back(row.kind);
    }
    std::vector<BonusEval> sorted = kinds;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_TRUE(std::adjacent_find(sorted.begin(), sorted.end()) == sorted.end()) << "a kind listed apart";
    ASSERT_LE(kinds.size(), 2u);

    // One hand's chance of each entry (or of none), by every draw to the loadup.
    const std::vector<Card> loadup = FendrixDeluxeBonusGame::LoadupOf(segment);
    std::vector<int> rest;
    for (int code = 0; code < 52; ++code) {
      const Card card(code);
      if (std::none_of(loadup.begin(), loadup.end(), [&](const Card& held) { return held.Matches(card); })) rest.push_back(code);
    }
    std::vector<double> chance(kinds.size() + 1, 0);
    const int missing = 5 - static_cast<int>(loadup.size());
    std::vector<int> pick(static_cast<size_t>(missing));
    double draws = 0;
    const std::function<void(int, int)> walk = [&](int from, int depth) {
      if (depth == missing) {
        std::vector<int> cards;
        for (const Card& held : loadup) cards.push_back(held.ToEval());
        cards.insert(cards.end(), pick.begin(), pick.end());
        R result = R::Nothing;
        Poker::EvaluationHand hand(cards, evaluator->NullWildcards, [&](R r) { result = r; }, 3);
        evaluator->Evaluate(hand);
        size_t entry = kinds.size();
        if (result != R::Nothing) {
          for (size_t k = 0; k < kinds.size() && entry == kinds.size(); ++k) {
            if (FendrixDeluxeBonusGame::Takes(kinds[k], result)) entry = k;
          }
        }
        chance[entry] += 1;
        draws += 1;
        return;
      }
      for (int i = from; i < static_cast<int>(rest.size()); ++i) {
        pick[static_cast<size_t>(depth)] = rest[static_cast<size_t>(i)];
        walk(i + 1, depth + 1);
      }
    };
    walk(0, 0);
    for (double& c : chance) c /= draws;
    // The tallies of the round's hands (a multinomial over the entries), and what each outcome pays.
    const auto pays = [&](const std::vector<int>& tallies) {
      for (size_t k = kinds.size(); k-- > 0;) {
        for (size_t r = group.rows.size(); r-- > 0;) {
          const BonusPayCatRow& row = group.rows[r];
          const int n = tallies[k];
          const bool inRange = (n == 0 && row.lower == 0) || (n >= row.lower && (n <= row.higher || row.lower >= row.higher));
          if (row.kind == kinds[k] && inRange) return row.win;
        }
      }
      return 0;
    };
    // dist[a][b]: the chance of a hands in entry 0 and b in entry 1 after the hands so far.
    const int n = group.hands;
    std::vector<std::vector<double>> dist(static_cast<size_t>(n + 1), std::vector<double>(static_cast<size_t>(n + 1), 0));
    dist[0][0] = 1;
    const double p0 = chance[0], p1 = kinds.size() > 1 ? chance[1] : 0, pNone = 1 - p0 - p1;
    for (int h = 0; h < n; ++h) {
      std::vector<std::vector<double>> next(dist.size(), std::vector<double>(dist.size(), 0));
      for (int a = 0; a <= h; ++a) {
        for (int b = 0; a + b <= h; ++b) {
          const double here = dist[static_cast<size_t>(a)][static_cast<size_t>(b)];
          if (here == 0) continue;
          next[static_cast<size_t>(a + 1)][static_cast<size_t>(b)] += here * p0;
          next[static_cast<size_t>(a)][static_cast<size_t>(b + 1)] += here * p1;
          next[static_cast<size_t>(a)][static_cast<size_t>(b)] += here * pNone;
        }
      }
      dist = std::move(next);
    }
    double expected = 0;
    for (int a = 0; a <= n; ++a) {
      for (int b = 0; a + b <= n; ++b) {
        std::vector<int> tallies = {a};
        if (kinds.size() > 1) tallies.push_back(b);
        expected += dist[static_cast<size_t>(a)][static_cast<size_t>(b)] * pays(tallies);
      }
    }
    std::printf("segment %2d: %3d hands, %-26s expected win %.2f credits\n", segment, n,
                group.award.substr(group.award.find('\n') + 1).c_str(), expected);
    EXPECT_GT(expected, 0);
  }
}

// ---- the paytable switch and the faces -------------------------------------------------------------------------

TEST(FendrixDeluxeEvalTest, ADeucesGamesBonusRoundPlaysTheBonusPaytableWithoutWildCardsAndSwitchesBack) {
  TableScope scope;
  FendrixDeluxeEvalManager& evaluator = *FendrixDeluxeEvalManager::Instance();
  const std::vector<int> twosAndKings = {0, 13, 26, 11, 24};  // three Twos, two Kings
  const auto evaluate = [&] {
    R result = R::Nothing;
    Poker::EvaluationHand hand(twosAndKings, std::vector<int>{0, 13, 26, 39}, [&](R r) { result = r; }, 3);
    evaluator.Evaluate(hand);
    return result;
  };
  // Jacks or Better keeps its paytable.
  evaluator.OnBonusEnabled();
  EXPECT_FALSE(evaluator.isBonusRound);
  // A deuces game: its own paytable with wild Twos, the bonus one with plain Twos.
  Poker::Paytable* paytable = Manager::GetActivePaytable();
  const Poker::GameFamily own = paytable->family;
  paytable->family = Poker::GameFamily::F9SF0;
  paytable->SetValues();
  evaluator.CreateEvaluationTables();
  const R wild = evaluate();
  evaluator.OnBonusEnabled();
  EXPECT_TRUE(evaluator.isBonusRound);
  EXPECT_EQ(evaluator.activePaytable.Get(), evaluator.bonusPaytable.Get());
  EXPECT_EQ(evaluate(), R::FullHouse);
  Table::Feature().OnBonusGameComplete();
  EXPECT_FALSE(evaluator.isBonusRound);
  EXPECT_EQ(evaluator.activePaytable.Get(), paytable);
  EXPECT_EQ(evaluate(), wild);
  EXPECT_NE(wild, R::FullHouse);
  paytable->family = own;
  paytable->SetValues();
}

TEST(FendrixDeluxeFacesTest, AHundredHandRoundShowsMiniFacesBesideTheFirstHandAndFullFacesAfter) {
  TableScope scope;
  Table& table = scope.table;
  FendrixDeluxeBonusGame& game = Table::Bonus();
  game.gameObject()->SetActive(true);
  game.SetupBonusGame(0);  // a hundred hands
  table.engine.Step(2);
  const auto faceOf = [&](int hand) {
    return Poker::DealingSystemInterfaceBehaviour::GetInstance()->GetFrontSprite({V::Ace, S::Spades}, 3 + hand);
  };
  Engine::GameObject* first = faceOf(0);
  Engine::GameObject* other = faceOf(5);
  ASSERT_NE(first, nullptr);
  ASSERT_NE(other, nullptr);
  EXPECT_EQ(first->parent()->name(), "Faces");
  EXPECT_EQ(other->parent()->name(), "MiniFaces");
  EXPECT_TRUE(table.engine.IsDrawn("Table/BonusRound/Panels/Hands100/Hand99/Card4"));
  EXPECT_TRUE(table.engine.IsDrawn("Table/BonusRound/Panels/Hands100/Hand0/Held3"));
  game.bonusState = FendrixDeluxeBonusGame::State::Idle;
  EXPECT_EQ(faceOf(5)->parent()->name(), "Faces");
  // A ten-hand round keeps full faces everywhere; its hands are numbered after the three main hands.
  game.SetupBonusGame(2);
  EXPECT_EQ(faceOf(5)->parent()->name(), "Faces");
  ASSERT_EQ(game.activeBonusHands.size(), 10u);
  for (size_t i = 0; i < game.activeBonusHands.size(); ++i) EXPECT_EQ(game.activeBonusHands[i]->HandIndex, 3 + static_cast<int>(i));
}

TEST(FendrixDeluxeSeePaysTest, TheWindowOpensAtTheBonusColumnWithTheBonusBetOnAndNamesIt) {
  TableScope scope;
  Table& table = scope.table;
  auto* pays = dynamic_cast<FendrixDeluxeSeePays*>(table.engine.Find("Table/SeePays")->GetComponentInChildren<Poker::SeePaysTable>(true));
  ASSERT_NE(pays, nullptr);
  struct Case {
    std::vector<int> bets;
    int bonus;
    int opensAt;
    std::string reads;
  };
  const Case cases[] = {{{5, 5, 5}, 1, 6, "BET 5 + BONUS"}, {{3, 3, 3}, 0, 3, "BET 3"}, {{5, 5, 5}, 0, 5, "BET 5"}};
  for (const Case& c : cases) {
    Table::Bets().Bets = c.bets;
    Table::Bets().BonusBets = {c.bonus};
    EXPECT_EQ(pays->GetGameBet(), c.opensAt);
    pays->Bet = c.opensAt;
    pays->ShowBet();
    EXPECT_EQ(pays->betLabel->text, c.reads);
  }
  // The bonus column marks the hands whose deal wins a spin.
  const std::string fourOfAKind = pays->bonusPayColumns.at(2)->text, flush = pays->bonusPayColumns.at(4)->text;
  EXPECT_EQ(fourOfAKind, "Bonus Win + 125");
  EXPECT_EQ(flush, "30");
}

}  // namespace
