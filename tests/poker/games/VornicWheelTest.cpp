// Vornic Wheel, the multiplier wheel game, played through its scene: the weighted awards and their segments, the
// trigger (a full house, a straight flush in deuces games) at the full bet, credit segments paid times the hand's
// multiplier, multiplier segments waiting for the next game, the weights chosen by hand count and family (or a
// paytable's own), the forced segment, the pay rule, the hand labels' wheel-win turns, the pays window, the bet
// previews and a round won by mouse whose next round pays 20 times.
#include <gtest/gtest.h>

#include <numeric>

#include "engine/audio/AudioLog.h"
#include "engine/core/Log.h"
#include "engine/core/Str.h"
#include "foundation/Messenger.h"
#include "poker/core/bets/ComplexBetHandBettingSystem.h"
#include "poker/core/dealing/Hand.h"
#include "poker/core/paytables/Paytable.h"
#include "poker/core/views/DealingSystemInterfaceBehaviour.h"
#include "poker/games/vornicwheel/VornicWheelAudioManager.h"
#include "poker/games/vornicwheel/VornicWheelDealingSystem.h"
#include "poker/games/vornicwheel/VornicWheelEventListener.h"
#include "poker/games/vornicwheel/VornicWheelHandInterfaceBehaviour.h"
#include "poker/games/vornicwheel/VornicWheelPaytable.h"
#include "poker/games/vornicwheel/VornicWheelPickScreen.h"
#include "poker/games/vornicwheel/VornicWheelScenes.h"
#include "poker/games/vornicwheel/VornicWheelSeePays.h"
#include "poker/games/vornicwheel/VornicWheelWheel.h"
#include "poker/games/vornicwheel/VornicWheelWheelWinIndicator.h"
#include "shell/frame/GameUIController.h"
#include "tests/poker/games/WheelTable.h"

namespace {

using namespace WheelTest;
using Poker::GameFamily;
using Poker::HandResultType;
using Poker::PaytableValue;
using Poker::VornicWheel::VornicWheelDealingSystem;
using Poker::VornicWheel::VornicWheelEventListener;
using Poker::VornicWheel::VornicWheelHandInterfaceBehaviour;
using Poker::VornicWheel::VornicWheelPaytable;
using Poker::VornicWheel::VornicWheelSeePays;
using Poker::VornicWheel::VornicWheelWheel;
using M = Common::Core::MessengerMessageType;
using R = HandResultType;
using F = GameFamily;
using View = VornicWheelHandInterfaceBehaviour;

constexpr int kFullHouseAtFive = 45;  // 9/5 Jacks or Better: 9 a coin, and a stake of 10 pays as 5

// Hears one in-game message while it lives.
template <M Message>
class Heard {
 public:
  using Argument = typename Common::Core::MessengerMessage<Message>::Argument;
  Heard() : handler_(this, [this](const Argument& a) { last = a; }) { Common::Core::MessengerMessage<Message>::AddListener(handler_); }
  ~Heard() { Common::Core::MessengerMessage<Message>::RemoveListener(handler_); }
  Argument last{};

 private:
  typename Common::Core::MessengerMessage<Message>::Handler handler_;
};

class Game : public WheelTest::Table {
 public:
  // The pays below are 9/5 Jacks or Better's, whichever paytable the game's figures put first.
  Game() : WheelTest::Table(Poker::VornicWheel::kVornicWheelRoot, Poker::VornicWheel::BuildVornicWheelRoot) {
    for (auto* paytable : Engine::GameObject::FindObjectsOfType<Poker::Paytable>())
      if (paytable->family == GameFamily::F0SF1) paytable->SetAsActivePaytable();
    engine.Step(3);
  }

  static VornicWheelDealingSystem& Wheeler() { return *VornicWheelDealingSystem::GetInstance(); }
  static VornicWheelWheel& TheWheel() { return *dynamic_cast<VornicWheelWheel*>(Wheeler().Wheel.Get()); }
  static Poker::ComplexBetHandBettingSystem& Complex() {
    return *dynamic_cast<Poker::ComplexBetHandBettingSystem*>(Poker::BettingSystem::GetInstance());
  }
  static VornicWheelEventListener& Listener() { return *Engine::GameObject::FindObjectOfType<VornicWheelEventListener>(); }
  static View& ViewOf(int hand) { return *dynamic_cast<View*>(Wheeler().GetHand(hand)->GetInterface()); }
  // Per-hand bets and bonus bets, as the bet model holds them.
  static void SetHandBets(const std::vector<int>& bets, const std::vector<int>& bonus) {
    Complex().Bets = bets;
    Complex().BonusBets = bonus;
    Complex().HandsBet = static_cast<int>(bets.size());
  }
  // A paytable of the family (and its own weights) made the active one.
  VornicWheelPaytable* Activate(GameFamily family, std::vector<int32_t> override = {}) {
    Engine::GameObject* holder = Manager::GetActivePaytable()->gameObject()->parent();
    Engine::GameObject* object = holder->CreateChild("Test" + Poker::ToString(family));
    auto* paytable = object->AddComponent<VornicWheelPaytable>();
    paytable->family = family;
    paytable->WheelWeightOverride = std::move(override);
    engine.Step();
    paytable->SetAsActivePaytable();
    return paytable;
  }
  // Deals the cards at the bet the table holds (Bet Max first when asked), holds all five and draws.
  void DealHoldAndDraw(std::vector<Card> cards, bool betMax = false) {
    Force(std::move(cards));
    if (betMax) {
      ASSERT_TRUE(engine.Click("Table/Bar/BetMax"));
    }
    engine.Step();
    if (Manager::GetState() == GameStateType::WaitingForDeal) {
      ASSERT_TRUE(engine.Click("Table/Bar/Deal"));
    }
    ASSERT_TRUE(StepUntil(GameStateType::WaitingForDraw));
    for (int slot = 0; slot < 5; ++slot) ASSERT_TRUE(engine.Click(Engine::Str("Table/Hands/Hand0/Card", slot)));
    ASSERT_TRUE(engine.Click("Table/Bar/Draw"));
  }
  static std::vector<Card> FullHouse() {
    return {{V::King, S::Spades}, {V::King, S::Hearts}, {V::King, S::Diamonds}, {V::Three, S::Clubs}, {V::Three, S::Hearts}};
  }
  static std::vector<Card> Jacks() {
    return {{V::Jack, S::Spades}, {V::Jack, S::Hearts}, {V::Four, S::Diamonds}, {V::Seven, S::Clubs}, {V::Nine, S::Hearts}};
  }
};

// ---- the awards ------------------------------------------------------------------------------------------------

TEST(VornicWheelAwardTest, EveryRollOfTheThreeHandJacksWeightsHasItsAwardAndEveryAwardOneSegment) {
  Game game;
  const auto& weights = VornicWheelDealingSystem::BuiltInTable().at(3).at(F::F0SF1);
  const std::vector<int32_t> list(weights.begin(), weights.end());
  // 250 x2, 500 x2, 1000, 2000, 14x x20, 15x x20, 16x x10, 17x, 18x, 19x, 20x x40: 99 rolls.
  const std::pair<int, int> bands[] = {{250, 2}, {500, 2}, {1000, 1}, {2000, 1}, {14, 20}, {15, 20},
                                       {16, 10}, {17, 1},  {18, 1},   {19, 1},   {20, 40}};
  std::vector<int> rolls;
  for (const auto& [award, weight] : bands) rolls.insert(rolls.end(), static_cast<size_t>(weight), award);
  ASSERT_EQ(rolls.size(), 99u);
  ASSERT_EQ(std::accumulate(list.begin(), list.end(), 0), 99);
  for (int r = 0; r < 99; ++r) EXPECT_EQ(VornicWheelDealingSystem::AwardForRoll(list, r), rolls[static_cast<size_t>(r)]) << r;

  // The face: 20x 1000 15x 18x 250 16x 19x 2000 14x 17x 500.
  const int face[] = {20, 1000, 15, 18, 250, 16, 19, 2000, 14, 17, 500};
  for (int segment = 0; segment < 11; ++segment) EXPECT_EQ(Game::Wheeler().getSegmentFromAmount(face[segment]), segment);
  EXPECT_EQ(Game::Wheeler().getSegmentFromAmount(300), -1);
  // The table opens on a paytable the weights cover.
  EXPECT_EQ(Game::Wheeler().currentWeights.size(), 11u);
}

TEST(VornicWheelAwardTest, EveryOfferedPaytableHasWeightsAtItsHandCount) {
  for (int hands : {3, 5}) {
    for (GameFamily family : Poker::VornicWheel::VornicWheelPaytables(Poker::GameType::Jacks, hands)) {
      EXPECT_TRUE(VornicWheelDealingSystem::BuiltInTable().at(hands).contains(family)) << Poker::ToString(family);
    }
  }
  EXPECT_EQ(Poker::VornicWheel::VornicWheelPaytables(Poker::GameType::Jacks, 3),
            (std::vector<GameFamily>{F::F0SF1, F::F0SF2, F::F0SF4, F::F0SF5}));
  EXPECT_EQ(Poker::VornicWheel::VornicWheelPaytables(Poker::GameType::Jacks, 5),
            (std::vector<GameFamily>{F::F0SF2, F::F0SF3, F::F0SF4, F::F0SF5}));
  Game game;
  for (Poker::Paytable* paytable : Engine::GameObject::FindObjectsOfType<Poker::Paytable>()) {
    EXPECT_TRUE(VornicWheelDealingSystem::BuiltInTable().at(3).contains(paytable->family)) << Poker::ToString(paytable->family);
  }
}

// ---- what a stopped wheel gives ----------------------------------------------------------------------------------

TEST(VornicWheelAwardTest, CreditSegmentsPayTimesTheSpinningHandsMultiplierAndAddUp) {
  Game game;
  VornicWheelWheel& wheel = Game::TheWheel();
  Game::Wheeler().GetHand(0)->SetHandMultiplier(3);
  Game::Wheeler().GetHand(1)->SetHandMultiplier(1);
  wheel.totalWinnings = 0;
  Game::Wheeler().evalCount = 1;  // hand 0 spun
  wheel.spinWinnings = 1000;
  wheel.SetWinnings();
  EXPECT_EQ(Manager::GetGameSpecificWinnings(), 3000);
  Game::Wheeler().evalCount = 2;  // then hand 1
  wheel.spinWinnings = 250;
  wheel.SetWinnings();
  EXPECT_EQ(Manager::GetGameSpecificWinnings(), 3250);
  EXPECT_EQ(wheel.LastWinnings, 250);
}

TEST(VornicWheelAwardTest, AMultiplierSegmentWaitsForTheSpinningHandsNextGameAndPaysNoCredits) {
  Game game;
  VornicWheelWheel& wheel = Game::TheWheel();
  Manager::SetGameSpecificWinnings(0);
  Game::Listener().currentHandIndex = 2;  // hand 1's final result was the last one in
  Game::Wheeler().evalCount = 2;
  wheel.spinWinnings = VornicWheelDealingSystem::AwardOrder[0];  // segment 0: 20x
  wheel.SetWinnings();
  EXPECT_EQ(Game::Listener().multipliers[1], 20);
  EXPECT_TRUE(Game::Listener().multiplierSpritesNext[1]);
  EXPECT_EQ(Manager::GetGameSpecificWinnings(), 0);
  EXPECT_EQ(wheel.LastWinnings, 20);
  // Stored wheel multipliers are this game's own; 13 is no award of it.
  EXPECT_TRUE(Game::Listener().CanAwardMultiplier(14));
  EXPECT_TRUE(Game::Listener().CanAwardMultiplier(20));
  EXPECT_FALSE(Game::Listener().CanAwardMultiplier(13));
  EXPECT_FALSE(Game::Listener().CanAwardMultiplier(21));
}

// ---- the trigger -----------------------------------------------------------------------------------------------

TEST(VornicWheelTriggerTest, AFullHouseSpinsInJacksAndAStraightFlushInDeuces) {
  Game game;
  struct Case {
    R result;
    bool jacks, deuces;
  };
  const Case cases[] = {{R::FullHouse, true, false},
                        {R::StraightFlush, false, true},
                        {R::FourOfAKind, false, false},
                        {R::FourW, false, false}};  // four deuces never spin
  for (const Case& c : cases) EXPECT_EQ(Game::Wheeler().ResultActivatesWheel(c.result), c.jacks) << Poker::ToString(c.result);
  EXPECT_FALSE(Game::Listener().ResultCanActivateMultiplier(R::FullHouse));
  game.Activate(F::F9SF3);
  for (const Case& c : cases) EXPECT_EQ(Game::Wheeler().ResultActivatesWheel(c.result), c.deuces) << Poker::ToString(c.result);
  // In deuces a full house earns its table multiplier like any other win.
  EXPECT_TRUE(Game::Listener().ResultCanActivateMultiplier(R::FullHouse));
  EXPECT_FALSE(Game::Listener().ResultCanActivateMultiplier(R::StraightFlush));
  const auto& deuces = VornicWheelDealingSystem::BuiltInTable().at(3).at(F::F9SF3);
  EXPECT_EQ(Game::Wheeler().currentWeights, std::vector<int32_t>(deuces.begin(), deuces.end()));
}

TEST(VornicWheelTriggerTest, WithoutTheBonusBetAFullHouseNeitherSpinsNorEarnsAMultiplier) {
  Game game;
  for (int press = 0; press < 12 && !(Game::Complex().HandsBet == 3 && Game::Complex().BetPerHand == 5); ++press) {
    ASSERT_TRUE(game.engine.Click("Table/Bar/BetPerHand"));
  }
  ASSERT_EQ(Game::Complex().BetPerHand, 5);
  game.DealHoldAndDraw(Game::FullHouse());
  ASSERT_TRUE(game.StepUntil(GameStateType::WaitingForDeal));
  EXPECT_EQ(Game::TheWheel().state, 0);
  EXPECT_EQ(Game::Listener().multipliers[0], 1);
  EXPECT_EQ(Manager::GetCash(), 10000 - 15 + 3 * kFullHouseAtFive);
}

// ---- the weights -----------------------------------------------------------------------------------------------

TEST(VornicWheelWeightsTest, AFamilyWithoutWeightsAtTheHandCountKeepsThePreviousOnesAndSaysSo) {
  Game game;
  const std::vector<int32_t> before = Game::Wheeler().currentWeights;
  game.Activate(F::F0SF3);  // 5-hand weights only
  EXPECT_TRUE(game.engine.log().Contains(Engine::LogLevel::Error, "No weights set for 3 hands, F0SF3 family"));
  EXPECT_EQ(Game::Wheeler().currentWeights, before);
}

TEST(VornicWheelWeightsTest, APaytablesOwnWeightsReplaceTheTableOnlyWithOneWeightASegment) {
  Game game;
  game.Activate(F::F0SF1, std::vector<int32_t>(11, 0));
  EXPECT_EQ(Game::Wheeler().currentWeights, std::vector<int32_t>(11, 0));
  // No weight at all: the draw finds no segment, says so and awards 14x.
  EXPECT_EQ(Game::Wheeler().pickSegmentAmount(), 14);
  EXPECT_TRUE(game.engine.log().Contains(Engine::LogLevel::Error, "VornicWheel - Error finding wheel segment,"));

  // Ten weights would leave a segment out: refused, the table's weights stand.
  game.Activate(F::F0SF2, std::vector<int32_t>(10, 1));
  const auto& table = VornicWheelDealingSystem::BuiltInTable().at(3).at(F::F0SF2);
  EXPECT_EQ(Game::Wheeler().currentWeights, std::vector<int32_t>(table.begin(), table.end()));
  EXPECT_TRUE(game.engine.log().Contains(Engine::LogLevel::Error, "Wheel weight override of 10 weights ignored"));
}

TEST(VornicWheelWeightsTest, TheForcedSegmentHoldsForTheRoundOnlyAndOnlyForARealSegment) {
  Game game;
  game.Activate(F::F0SF1, {1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});  // unforced, every spin gives 250
  VornicWheelDealingSystem::SetGaffWheelWin(7);
  EXPECT_EQ(Game::Wheeler().pickSegmentAmount(), 2000);
  EXPECT_EQ(Game::Wheeler().pickSegmentAmount(), 2000);  // every spin of the round
  Game::Wheeler().SetStateCollectWinnings();
  EXPECT_EQ(Game::Wheeler().gaffedValue, -1);
  EXPECT_EQ(Game::Wheeler().pickSegmentAmount(), 250);
  // No segment 11: the weights decide.
  VornicWheelDealingSystem::SetGaffWheelWin(11);
  EXPECT_EQ(Game::Wheeler().pickSegmentAmount(), 250);
  // A change of play mode ends the forcing.
  VornicWheelDealingSystem::SetGaffWheelWin(0);
  Common::Mother::Universal::Game::GameUIController::OnPlayModeChanged.Raise(
      Common::Mother::Universal::Game::GameUIController::PlayMode::Tracking);
  EXPECT_EQ(Game::Wheeler().gaffedValue, -1);
}

TEST(VornicWheelWeightsTest, ThePickBoardsSegmentButtonsForceTheirSegment) {
  Game game;
  ASSERT_TRUE(game.engine.Click("Table/Top/Pick"));
  game.engine.Step(2);
  auto* pick = Engine::GameObject::FindObjectOfType<Poker::VornicWheel::VornicWheelPickScreen>();
  ASSERT_EQ(pick->WheelButtons.size(), 11u);
  for (int segment : {7, 0}) {
    ASSERT_TRUE(game.engine.Click(pick->WheelButtons[static_cast<size_t>(segment)]->gameObject()->Path()));
    EXPECT_EQ(Game::Wheeler().gaffedValue, segment);
  }
  EXPECT_EQ(game.engine.TextOf(pick->WheelButtons[7]->gameObject()->Path()), "2000");
}

// ---- the pay rule ----------------------------------------------------------------------------------------------

TEST(VornicWheelPayRuleTest, AStakeAtOrAboveTheMaximumPaysAsFiveCoinsAndFlatPaysNeedTheirBet) {
  Game game;
  const VornicWheelPaytable& paytable = *dynamic_cast<VornicWheelPaytable*>(Manager::GetActivePaytable());
  PaytableValue royal(R::RoyalFlush, 250, 4000);
  royal.maxBonusOnBonusBetOnly = true;
  const std::vector<PaytableValue> rows = {royal, {R::FullHouse, 9, -1}, {R::Straight, 3, -1}};
  const std::vector<PaytableValue> plainRoyal = {{R::RoyalFlush, 250, 4000}};
  struct Case {
    const std::vector<PaytableValue>* rows;
    R result;
    int stake;
    float modifier;
    int pay;
  };
  const Case cases[] = {{&rows, R::FullHouse, 3, 1, 27},        {&rows, R::FullHouse, 5, 1, 45},
                        {&rows, R::FullHouse, 10, 1, 45},       {&rows, R::RoyalFlush, 5, 1, 1250},
                        {&rows, R::RoyalFlush, 10, 1, 4000},    {&plainRoyal, R::RoyalFlush, 5, 1, 4000},
                        {&rows, R::Straight, 1, 1.5f, 4},       {&rows, R::Straight, 3, 1.5f, 14},
                        {&rows, R::Flush, 5, 1, 0}};
  for (const Case& c : cases) {
    EXPECT_EQ(paytable.CalcWinnings(*c.rows, c.stake, c.modifier, c.result), c.pay)
        << Poker::ToString(c.result) << " at " << c.stake << " x" << c.modifier;
  }
}

// ---- the hand views --------------------------------------------------------------------------------------------

TEST(VornicWheelViewTest, ACreditWinsLabelsTakeTurnsWithTheHandsOwnEveryTwoSeconds) {
  Game game;
  for (const int m : {3, 1}) {
    SCOPED_TRACE(m);
    View& view = Game::ViewOf(0);
    Game::Wheeler().GetHand(0)->SetHandMultiplier(m);
    view.handIndicatorLabel->text = "Full House";
    view.winIndicatorLabel->text = "135";
    view.StartWinIndicatorFlashing(1000);
    const std::string wheelWin = m == 3 ? "1000 x 3 = 3000" : "1000";
    game.engine.Advance(2.05);
    EXPECT_EQ(view.winIndicatorLabel->text, wheelWin);
    EXPECT_EQ(view.handIndicatorLabel->text, "Wheel Win");
    game.engine.Advance(2);
    EXPECT_EQ(view.winIndicatorLabel->text, "135");
    EXPECT_EQ(view.handIndicatorLabel->text, "Full House");
    game.engine.Advance(2);
    EXPECT_EQ(view.winIndicatorLabel->text, wheelWin);
    View::ResetFlashers();
    EXPECT_TRUE(View::flashingIndicators.empty());
    EXPECT_EQ(view.handIndicatorLabel->text, "");
    game.engine.Advance(4);
  }
  // A multiplier award only flashes its picture.
  Game::ViewOf(1).StartWinIndicatorFlashing(20);
  game.engine.Advance(3);
  EXPECT_TRUE(View::flashingIndicators.empty());
}

TEST(VornicWheelViewTest, TheWonSegmentsPictureFlashesThreeTimesThenTheLabelsTurn) {
  Game game;
  View& view = Game::ViewOf(0);
  Poker::VornicWheel::VornicWheelWheelWinIndicator& indicator = *view.WheelWinIndicator;
  view.ShowWheelWinBadge(1000);  // segment 1
  EXPECT_TRUE(indicator.Indicator->activeSelf());
  EXPECT_TRUE(indicator.AwardIamges[1]->gameObject()->activeSelf());
  EXPECT_FALSE(indicator.AwardIamges[0]->gameObject()->activeSelf());
  int shown = 0;
  bool wasShown = true;
  for (int frame = 0; frame < 60 * 7; ++frame) {
    game.engine.Step();
    const bool now = indicator.Indicator->activeSelf();
    if (now && !wasShown) ++shown;
    wasShown = now;
  }
  EXPECT_EQ(shown, 2);  // three showings: the first at once
  EXPECT_FALSE(indicator.Indicator->activeSelf());
  game.engine.Advance(1.5);
  EXPECT_EQ(View::flashingIndicators.size(), 1u);
  // A view that goes leaves the shared list.
  Engine::DestroyImmediate(&view);
  EXPECT_TRUE(View::flashingIndicators.empty());
}

// A dealt full house at the full bet marks the dealt hand for the wheel (the copies are evaluated only once
// drawn); the dealt and drawn result sounds follow
// the paytable's rows (the full house is the fourth, a result without a row takes the clip after the last).
TEST(VornicWheelViewTest, ADealtWheelResultMarksTheHandAndResultSoundsFollowThePaytableRows) {
  Game game;
  Engine::AudioLog::Clear();
  Game::Force(Game::FullHouse());
  ASSERT_TRUE(game.engine.Click("Table/Bar/BetMax"));
  game.engine.Step();
  if (Manager::GetState() == GameStateType::WaitingForDeal) {
    ASSERT_TRUE(game.engine.Click("Table/Bar/Deal"));
  }
  ASSERT_TRUE(game.StepUntil(GameStateType::WaitingForDraw));
  game.engine.Step(5);
  EXPECT_TRUE(Game::ViewOf(0).WheelSpinImage->gameObject()->activeSelf());
  EXPECT_GE(Engine::AudioLog::PlayCount("vornic_win_4"), 1);
  Engine::AudioLog::Clear();
  Poker::VornicWheel::VornicWheelAudioManager::PlayWinSoundFromResult(R::Nothing);
  Poker::VornicWheel::VornicWheelAudioManager::PlayWinSoundFromResult(R::RoyalFlush);
  EXPECT_EQ(Engine::AudioLog::PlayCount("vornic_lose"), 1);
  EXPECT_EQ(Engine::AudioLog::PlayCount("vornic_win_1"), 1);
}

// ---- the pays window and the previews --------------------------------------------------------------------------

TEST(VornicWheelSeePaysTest, TheColumnsSlideWithTheBetAndTheLastIsTheFullBets) {
  Game game;
  auto& seePays = *Engine::GameObject::FindObjectOfType<VornicWheelSeePays>();
  const auto fullHouseRow = [&] {
    std::vector<std::string> texts;
    for (const auto& cell : seePays.payColumnsVals[3]) texts.push_back(cell->text);
    return texts;
  };
  EXPECT_EQ(seePays.bonusMultis[3]->text, "Wheel Spin");
  Game::SetHandBets({5, 5, 5}, {5, 5, 5});
  seePays.Open(0);
  EXPECT_EQ(seePays.betLabel->text, "BET 5 + BONUS");
  EXPECT_TRUE(seePays.bonusRedColumn->activeSelf());
  EXPECT_TRUE(seePays.redColumns[4]->activeSelf());
  EXPECT_EQ(fullHouseRow(), (std::vector<std::string>{"18", "27", "36", "45"}));
  seePays.BetDown();
  EXPECT_EQ(seePays.betLabel->text, "BET 5");
  EXPECT_TRUE(seePays.redColumns[3]->activeSelf());
  EXPECT_FALSE(seePays.bonusRedColumn->activeSelf());
  seePays.BetUp();
  EXPECT_EQ(seePays.Bet, 10);
  seePays.Close(false);

  Game::SetHandBets({1, 0, 0}, {0, 0, 0});
  seePays.Open(0);
  EXPECT_EQ(seePays.betLabel->text, "BET 1");
  EXPECT_EQ(fullHouseRow(), (std::vector<std::string>{"9", "18", "27", "36"}));
  EXPECT_TRUE(seePays.redColumns[0]->activeSelf());
  seePays.BetDown();
  EXPECT_EQ(seePays.Bet, 1);
  EXPECT_EQ(seePays.betLabel->text, "BET 1");
  seePays.Close(false);
}

TEST(VornicWheelPreviewTest, AFullBetOnEveryHandAddsTheFixedBonusOnce) {
  Game game;
  auto& view = *Engine::GameObject::FindObjectOfType<Poker::DealingSystemInterfaceBehaviour>();
  Heard<M::NewTotalBet> total;
  Heard<M::NewTotalDisplayBet> display;
  Heard<M::UpdatePayTable> payTable;
  Game::Complex().FixedBonusBet = 5;
  Game::Complex().bDisplayTotalBetSeparately = true;
  Game::SetHandBets({5, 5, 5}, {5, 5, 5});
  view.UpdateBetPreviews_Custom();
  EXPECT_EQ(total.last, 35);
  EXPECT_EQ(display.last, "15 + 20");
  EXPECT_EQ(payTable.last, (std::vector<int>{10}));
  Game::SetHandBets({5, 5, 5}, {5, 5, 0});
  view.UpdateBetPreviews_Custom();
  EXPECT_EQ(total.last, 25);
  EXPECT_EQ(payTable.last, (std::vector<int>{5, 10}));
}

// ---- a round by mouse ------------------------------------------------------------------------------------------

// Bet Max, a full house held and drawn: every hand stops the draw for its spin, tapped for; the forced 20x
// segment gives every hand 20x and no credits, and the next round pays each hand's win 20 times.
TEST(VornicWheelRoundTest, APlayerWinsTwentyTimesForTheNextRoundOnTheWheel) {
  Game game;
  VornicWheelDealingSystem::SetGaffWheelWin(0);
  game.DealHoldAndDraw(Game::FullHouse(), true);
  ASSERT_EQ(Game::Complex().BetPerHand, 10);
  for (int spin = 0; spin < 3; ++spin) {
    ASSERT_TRUE(game.UntilPaused()) << spin;
    EXPECT_EQ(Game::Wheeler().evalCount, spin + 1);
    // The hand waits without its result, then shows it again with its mark once the wheel has gone.
    EXPECT_FALSE(Game::ViewOf(spin).handIndicatorObject->gameObject()->activeSelf());
    EXPECT_EQ(game.TapAndSpin(), 20);
    EXPECT_TRUE(Game::ViewOf(spin).WheelSpinImage->gameObject()->activeSelf());
  }
  ASSERT_TRUE(game.StepUntil(GameStateType::WaitingForDeal));
  game.engine.Step(2);
  EXPECT_EQ(Manager::GetGameSpecificWinnings(), 0);
  EXPECT_EQ(Manager::GetCash(), 10000 - 30 + 3 * kFullHouseAtFive);
  for (int hand = 0; hand < 3; ++hand) EXPECT_EQ(Game::Listener().multipliers[static_cast<size_t>(hand)], 20) << hand;

  const int before = Manager::GetCash();
  game.DealHoldAndDraw(Game::Jacks());
  ASSERT_TRUE(game.StepUntil(GameStateType::WaitingForDeal));
  game.engine.Step(2);
  for (int hand = 0; hand < 3; ++hand) EXPECT_EQ(Game::Wheeler().GetHand(hand)->GetMultiplier(), 20) << hand;
  EXPECT_EQ(Manager::GetCash(), before - 30 + 3 * 5 * 20);
}

// A credit segment forced for the round: every hand's spin pays 1000 times the multiplier it plays with.
TEST(VornicWheelRoundTest, CreditSpinsOfEveryHandArePaidWithTheRound) {
  Game game;
  for (int hand = 0; hand < 3; ++hand) Game::Listener().multipliers[static_cast<size_t>(hand)] = hand == 0 ? 3 : 2;
  VornicWheelDealingSystem::SetGaffWheelWin(1);
  game.DealHoldAndDraw(Game::FullHouse(), true);
  for (int spin = 0; spin < 3; ++spin) {
    ASSERT_TRUE(game.UntilPaused()) << spin;
    EXPECT_EQ(game.TapAndSpin(), 1000);
  }
  ASSERT_TRUE(game.StepUntil(GameStateType::WaitingForDeal));
  game.engine.Step(2);
  EXPECT_EQ(Manager::GetGameSpecificWinnings(), 3000 + 2000 + 2000);
  EXPECT_EQ(Manager::GetCash(), 10000 - 30 + 3 * kFullHouseAtFive + 2 * 2 * kFullHouseAtFive + 7000);
}

}  // namespace
