// HalvoryWheel Poker: the feature's draw and tables, its statistics, the symbol reel, the wheel's angles and
// swipes, and rounds played through the table by mouse (a forced multiplier, a forced wheel, the instant deal).
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <utility>
#include <set>
#include <string>
#include <vector>

#include "engine/audio/AudioLog.h"
#include "engine/core/GameObject.h"
#include "engine/core/Str.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/testing/Harness.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UIBuild.h"
#include "foundation/startup/FullGameResponder.h"
#include "poker/core/dealing/PickScreenInterfaceBehaviour.h"
#include "poker/core/paytables/Paytable.h"
#include "poker/core/round/GameStateManagerBehaviour.h"
#include "poker/games/halvorywheel/HalvoryBonusBox.h"
#include "poker/games/halvorywheel/HalvoryBonusCard.h"
#include "poker/games/halvorywheel/HalvoryWheelBetSystem.h"
#include "poker/games/halvorywheel/HalvoryWheelBetSystem_New.h"
#include "poker/games/halvorywheel/HalvoryWheelBonusInfo.h"
#include "poker/games/halvorywheel/HalvoryWheelBonusLogic.h"
#include "poker/games/halvorywheel/HalvoryWheelDealer.h"
#include "poker/games/halvorywheel/HalvoryWheelFrameAnimator.h"
#include "poker/games/halvorywheel/HalvoryWheelMultiplier.h"
#include "poker/games/halvorywheel/HalvoryWheelMultiplierSprites.h"
#include "poker/games/halvorywheel/HalvoryWheelScenes.h"
#include "poker/games/halvorywheel/HalvoryWheelSeePays.h"
#include "poker/games/halvorywheel/HalvoryWheelSideCatController.h"
#include "poker/games/halvorywheel/HalvoryWheelWeights.h"
#include "poker/games/halvorywheel/HalvoryWheel_Wheel.h"
#include "poker/games/halvorywheel/HalvoryWheel_WheelController.h"
#include "poker/games/table/PokerTable.h"
#include "tests/poker/games/SceneGame.h"

namespace {

using namespace Poker::HalvoryWheel;
using Poker::Card;
using Poker::GameStateType;
using Manager = Poker::GameStateManagerBehaviour;
using V = Card::Value;
using S = Card::Suit;
using Glow = HalvoryWheelMultiplierSprites::GlowColor;

// ---- the draw and its tables ----------------------------------------------------------------------------------

TEST(HalvoryWheelTest, TheTablesHoldTheirWeightsAndOnlyTheirHandCountsAndNumbers) {
  const std::pair<int, int> totals[] = {{3, 988}, {5, 972}, {10, 878}};
  for (const auto& [hands, total] : totals) {
    const auto* table = HalvoryWheelMultiplierWeights::GetMultiplierTable(hands);
    ASSERT_NE(table, nullptr) << hands;
    int sum = 0;
    for (const HalvoryWeightedValue& entry : *table) sum += entry.Weight;
    EXPECT_EQ(sum, total) << hands;
    EXPECT_TRUE(table->back().IsWheel);
    EXPECT_EQ(table->back().Multiplier, 1);
  }
  for (int hands : {0, 1, 4, 25, 100}) EXPECT_EQ(HalvoryWheelMultiplierWeights::GetMultiplierTable(hands), nullptr) << hands;
  const std::pair<int, int> wheelTotals[] = {{1, 830}, {12, 900}, {13, 700}, {23, 725}, {29, 735}};
  for (const auto& [number, total] : wheelTotals) {
    int sum = 0;
    for (const HalvoryWheelWheelWeights& entry : *HalvoryWheelWeights::GetWheelWeights(number)) sum += entry.Weight;
    EXPECT_EQ(sum, total) << number;
  }
  for (int number : {-1, 0, 30}) EXPECT_EQ(HalvoryWheelWeights::GetWheelWeights(number), nullptr) << number;
  // Every prize of the tables has its segment on the wheel.
  for (int32_t prize : HalvoryWheelWeights::kPrizes) EXPECT_GE(HalvoryWheelWeights::SegmentOf(prize), 0) << prize;
}

class HalvoryWheelLogicTest : public ::testing::Test {
 protected:
  Engine::Testing::Harness engine;
  void SetUp() override {
    ASSERT_TRUE(HalvoryWheelBonusLogic::SetTables(3, 1));
    HalvoryWheelBonusLogic::ResetGaff();
  }
  static std::pair<int, int> Deal() {
    HalvoryWheelBonusLogic::OnGameStart();
    HalvoryWheelBonusLogic::RollForHalvory();
    return {HalvoryWheelBonusLogic::Multiplier(), HalvoryWheelBonusLogic::WheelWin()};
  }
};

TEST_F(HalvoryWheelLogicTest, EachDealRollsOnceAndNeverGivesAMultiplierAndAWheelTogether) {
  std::set<int> multipliers, prizes;
  for (int deal = 0; deal < 4000; ++deal) {
    const auto [multiplier, prize] = Deal();
    EXPECT_FALSE(multiplier > 1 && prize > 0);
    multipliers.insert(multiplier);
    if (prize > 0) prizes.insert(prize);
    // A second roll in the deal changes nothing, even with an outcome forced meanwhile.
    HalvoryWheelBonusLogic::SetMultiplierGaff(7);
    HalvoryWheelBonusLogic::RollForHalvory();
    EXPECT_EQ(HalvoryWheelBonusLogic::Multiplier(), multiplier);
    EXPECT_EQ(HalvoryWheelBonusLogic::WheelWin(), prize);
    HalvoryWheelBonusLogic::ResetGaff();
  }
  EXPECT_EQ(multipliers, (std::set<int>{1, 2, 3, 4, 5, 8, 10}));
  EXPECT_GE(prizes.size(), 6u);
  // A deal without the roll (no bonus bet) clears the last outcome.
  HalvoryWheelBonusLogic::OnGameStart();
  EXPECT_EQ(HalvoryWheelBonusLogic::Multiplier(), 1);
  EXPECT_EQ(HalvoryWheelBonusLogic::WheelWin(), 0);
}

TEST_F(HalvoryWheelLogicTest, ForcedOutcomesAreExactUsedOnceAndIgnoredWithoutTheRightToForce) {
  struct Case {
    const char* name;
    int multiplier, prize;  // forced (0: not forced)
    int wantMultiplier, wantPrize;
  };
  const Case cases[] = {
      {"a multiplier", 8, 0, 8, 0},
      {"one the tables lack", 7, 0, 7, 0},
      {"a wheel prize", 0, 3000, 1, 3000},
      {"the later of the two", 5, 400, 1, 400},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.multiplier > 0) HalvoryWheelBonusLogic::SetMultiplierGaff(c.multiplier);
    if (c.prize > 0) HalvoryWheelBonusLogic::SetWheelGaff(c.prize);
    EXPECT_EQ(Deal(), std::make_pair(c.wantMultiplier, c.wantPrize));
    EXPECT_EQ(HalvoryWheelBonusLogic::MultiplierGaff(), 1);  // used once
    EXPECT_EQ(HalvoryWheelBonusLogic::WheelWinGaff(), 0);
  }
  // A forced multiplier of 1 is no forced outcome: the draw is the tables' (seeded, so the same as unforced).
  engine.Step();
  const int seed = 99;
  Engine::Random::InitState(seed);
  const auto unforced = Deal();
  Engine::Random::InitState(seed);
  HalvoryWheelBonusLogic::SetMultiplierGaff(1);
  EXPECT_EQ(Deal(), unforced);
  // A prize no segment shows would leave the wheel nowhere to stop: it is dropped and the deal draws its own.
  HalvoryWheelBonusLogic::SetWheelGaff(250);
  const auto [multiplier, prize] = Deal();
  EXPECT_NE(prize, 250);
  (void)multiplier;
  EXPECT_EQ(HalvoryWheelBonusLogic::WheelWinGaff(), 0);

  // Where forcing is not allowed (the full app in tracked play), the buttons change nothing.
  Engine::Scene& scene = engine.LoadScene("Full", [](Engine::Scene& s) { s.CreateRoot("Full")->AddComponent<Common::Init::FullGameResponder>(); });
  (void)scene;
  engine.Step();
  HalvoryWheelBonusLogic::SetMultiplierGaff(10);
  HalvoryWheelBonusLogic::SetWheelGaff(4000);
  EXPECT_EQ(HalvoryWheelBonusLogic::MultiplierGaff(), 1);
  EXPECT_EQ(HalvoryWheelBonusLogic::WheelWinGaff(), 0);
}

TEST_F(HalvoryWheelLogicTest, AHandCountOrWheelTableWithoutATableTurnsTheFeatureOff) {
  for (const auto& [hands, table] : {std::pair{4, 1}, std::pair{3, 0}, std::pair{10, 30}}) {
    engine.log().Clear();
    EXPECT_FALSE(HalvoryWheelBonusLogic::SetTables(hands, table));
    EXPECT_TRUE(engine.log().Contains("no feature tables"));
    EXPECT_FALSE(HalvoryWheelBonusLogic::HasTables());
    HalvoryWheelBonusLogic::SetWheelGaff(2000);
    EXPECT_EQ(Deal(), std::make_pair(1, 0));  // no draw, never a missing picker
    ASSERT_TRUE(HalvoryWheelBonusLogic::SetTables(3, 1));
    HalvoryWheelBonusLogic::ResetGaff();
  }
}

// ---- the see-pays statistics ----------------------------------------------------------------------------------

TEST(HalvoryWheelTest, TheStatisticsComeFromTheWeightTables) {
  struct Case {
    int hands, table;
    const char* frequency;
    const char* average;
    const char* wheel;
    const char* wheelAverage;
  };
  const Case cases[] = {
      {3, 1, "10.51", "4.64", "52", "515.06"},
      {5, 13, "11.05", "5.01", "40", "648.57"},  // 972 / 24 = 40.5 goes to the even 40
      {10, 20, "8.87", "5.52", "30", "721.05"},
      {3, 26, "10.51", "4.64", "52", "741.1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.hands);
    const auto values = HalvoryWheelSeePays::GetGameInfoValues(c.hands, c.table);
    EXPECT_EQ(HalvoryWheelSeePays::Shortest(values.multiplierFrequency), c.frequency);
    EXPECT_EQ(HalvoryWheelSeePays::Shortest(values.averageMultiplier), c.average);
    EXPECT_EQ(HalvoryWheelSeePays::Shortest(values.wheelFrequency), c.wheel);
    EXPECT_EQ(HalvoryWheelSeePays::Shortest(values.averageWheelWin), c.wheelAverage);
    const std::string text = HalvoryWheelSeePays::GameInfoText(values);
    EXPECT_NE(text.find(std::string("1 in ") + c.frequency + " games with an average multiplier of " + c.average + ","), std::string::npos);
    EXPECT_NE(text.find(std::string("1 in ") + c.wheel + " games with an average Wheel win of " + c.wheelAverage + " credits."),
              std::string::npos);
  }
}

// ---- the symbols ----------------------------------------------------------------------------------------------

TEST(HalvoryWheelTest, SpriteKeysNameEachFormAndAMissingValueHasNoSprite) {
  const std::tuple<int, Glow, bool, const char*> keys[] = {{5, Glow::None, false, "5"},  {5, Glow::None, true, "5"},
                                                           {8, Glow::Green, true, "8.green.withX"},
                                                           {8, Glow::Pink, false, "8.pink"},
                                                           {10, Glow::Pink, true, "10.pink.withX"}};
  for (const auto& [m, glow, x, key] : keys) EXPECT_EQ(HalvoryWheelMultiplierSprites::GetSpriteKey(m, glow, x), key);
  Engine::Testing::Harness engine;
  engine.LoadScene("Sprites", [](Engine::Scene& scene) {
    const std::vector<int32_t> values = {2, 10};
    scene.CreateRoot("Sprites")->AddComponent<HalvoryWheelMultiplierSprites>()->UseHousePictures(values);
  });
  engine.Step();
  const HalvoryWheelMultiplierSprites* sprites = HalvoryWheelMultiplierSprites::Instance();
  ASSERT_NE(sprites, nullptr);
  EXPECT_EQ(sprites->GetSprite(10, Glow::Green, true).name, "halvorywheel_multiplier_10.green.withX");
  EXPECT_EQ(sprites->GetSprite(2, Glow::None, true).name, "halvorywheel_multiplier_2");
  EXPECT_FALSE(sprites->GetSprite(7, Glow::Pink, true));
}

// The reel never shows one symbol twice in a row, never starts on x2 (where it starts from), lasts about 15.9
// first-symbol times and stops on the outcome.
TEST(HalvoryWheelTest, TheSymbolReelNeverRepeatsAndStopsOnTheOutcome) {
  for (int32_t outcome : {int32_t{HalvoryWheelFrameAnimator::Wheel}, int32_t{8}}) {
    SCOPED_TRACE(outcome);
    Engine::Testing::Harness engine(1.0 / 200.0);
    HalvoryWheelFrameAnimator* reel = nullptr;
    engine.LoadScene("Reel", [&reel](Engine::Scene& scene) {
      Engine::GameObject* object = Engine::UI::NewImage(scene.CreateRoot("Canvas"), "Symbol", "ui_white", Engine::UI::Fill())->gameObject();
      object->AddComponent<HalvoryWheelMultiplier>();
      reel = object->AddComponent<HalvoryWheelFrameAnimator>();
      reel->FrameTime = 0.1f;
    });
    engine.Step();
    reel->_finalFrame = outcome;
    auto* symbol = reel->gameObject()->GetComponent<HalvoryWheelMultiplier>();
    symbol->Multiplier = 2;
    Engine::RoutineHandle running = reel->StartRoutine(reel->PlayAnimation());
    std::vector<int32_t> shown;
    const auto current = [symbol] { return symbol->Wheel ? HalvoryWheelFrameAnimator::Wheel : symbol->Multiplier; };
    const double start = Engine::Time::time();
    while (reel->IsRoutineRunning(running)) {
      if (shown.empty() || shown.back() != current()) shown.push_back(current());
      engine.Step();
    }
    const double seconds = Engine::Time::time() - start;
    ASSERT_GE(shown.size(), 12u);
    EXPECT_NE(shown.front(), HalvoryWheelFrameAnimator::TwoX);
    for (size_t i = 0; i + 1 < 12; ++i) EXPECT_NE(shown[i], shown[i + 1]) << i;
    EXPECT_EQ(current(), outcome);
    EXPECT_NEAR(seconds, 0.1 * (std::pow(1.05, 12) - 1) / 0.05, 0.05);  // about 1.59 s
  }
}

// ---- the wheel --------------------------------------------------------------------------------------------------

TEST(HalvoryWheelTest, TheWheelTurnsEightTurnsOntoTheSegmentEitherWay) {
  Engine::Testing::Harness engine;
  HalvoryWheel_Wheel* wheel = nullptr;
  engine.LoadScene("Wheel", [&wheel](Engine::Scene& scene) {
    wheel = scene.CreateRoot("Wheel")->AddComponent<HalvoryWheel_Wheel>();
    wheel->numberSegments = 11;
  });
  engine.Step();
  EXPECT_EQ(wheel->PointerTriggerAngleIncrement(), 32);
  struct Case {
    int segment;
    Direction direction;
    float angle;
  };
  const Case cases[] = {{0, Direction::Clockwise, -9 * 360.0f},     {3, Direction::Clockwise, -(8.0f / 11 + 8) * 360},
                        {10, Direction::Clockwise, -(1.0f / 11 + 8) * 360}, {0, Direction::AntiClockwise, 8 * 360.0f},
                        {3, Direction::AntiClockwise, (3.0f / 11 + 8) * 360}};
  for (const Case& c : cases) {
    wheel->_direction = c.direction;
    EXPECT_NEAR(wheel->TargetAngle(c.segment), c.angle, 0.01f) << c.segment;
    // Both stop with the segment under the pointer: k / n of a turn counter-clockwise.
    const float rest = std::fmod(std::fmod(wheel->TargetAngle(c.segment), 360.0f) + 360.0f, 360.0f);
    EXPECT_NEAR(std::fmod(rest, 360.0f), std::fmod(c.segment * 360.0f / 11, 360.0f), 0.01f) << c.segment;
  }
}

TEST(HalvoryWheelTest, ASwipeChoosesTheDirectionAndATapSpinsAnticlockwise) {
  using C = HalvoryWheel_WheelController;
  const std::tuple<Engine::Vector2, Engine::Vector2, Direction> swipes[] = {
      {{100, 100}, {100, 100}, Direction::AntiClockwise},  // a tap
      {{200, 200}, {100, 100}, Direction::AntiClockwise},  // down and left
      {{100, 100}, {200, 200}, Direction::AntiClockwise},  // up and right
      {{100, 200}, {200, 100}, Direction::Clockwise},      // down and right
      {{200, 100}, {100, 200}, Direction::Clockwise},      // up and left
  };
  for (const auto& [press, release, direction] : swipes) EXPECT_EQ(C::DirectionOf(press, release), direction);
  EXPECT_EQ(C::SegmentOf(800), 0);
  EXPECT_EQ(C::SegmentOf(500), 10);
  EXPECT_FALSE(C::SegmentOf(250));
}

// ---- the table --------------------------------------------------------------------------------------------------

class Table : public RoundTest::SceneGame {
 public:
  explicit Table(int credits = 5000) : SceneGame(kHalvoryWheelRoot, BuildHalvoryWheelRoot, credits, 20000) {}

  static HalvoryWheelDealer& Dealer() { return *HalvoryWheelDealer::_instance(); }
  static HalvoryWheelBetSystem& Bets() { return *dynamic_cast<HalvoryWheelBetSystem*>(Poker::BettingSystem::GetInstance()); }
  static HalvoryBonusCard& Card() { return *HalvoryBonusCard::_instance(); }
  static std::vector<::Poker::Card> Nothing() {
    return {{V::Two, S::Spades}, {V::Seven, S::Diamonds}, {V::Nine, S::Hearts}, {V::Jack, S::Clubs}, {V::King, S::Hearts}};
  }
  static std::vector<::Poker::Card> Kings() {
    return {{V::King, S::Spades}, {V::Seven, S::Diamonds}, {V::King, S::Hearts}, {V::Four, S::Clubs}, {V::Two, S::Hearts}};
  }
  // Forces the next deal's outcome through the pick screen's buttons and closes it again.
  void ForceByButton(const std::string& value) {
    ASSERT_TRUE(engine.Click("Table/Top/Pick"));
    ASSERT_TRUE(engine.Click("Table/PickBoard/Forcing/" + value));
    ASSERT_TRUE(engine.Click("Table/PickBoard/Return"));
    engine.Step(2);
  }
  int DealtCards() const {
    int n = 0;
    for (int slot = 0; slot < 5; ++slot) n += Dealer().GetHand(0)->GetCard(slot) ? 1 : 0;
    return n;
  }
};

TEST(HalvoryWheelTableTest, BetPerHandBuysTheWholeBonusInOnePressAndItsLabelShowsTheBetAlone) {
  Table table;
  ASSERT_TRUE(table.engine.Click("Table/Bar/SelectHands"));
  ASSERT_TRUE(table.engine.Click("Table/Bar/SelectHands"));
  for (int press = 0; press < 4; ++press) ASSERT_TRUE(table.engine.Click("Table/Bar/BetPerHand"));
  EXPECT_EQ(Table::Bets().BetPerHand, 5);
  EXPECT_FALSE(Table::Bets().IsBonusBetActive(0));
  ASSERT_TRUE(table.engine.Click("Table/Bar/BetPerHand"));
  EXPECT_EQ(Table::Bets().MultiplyBet, kBonusBet);
  EXPECT_TRUE(Table::Bets().IsBonusBetActive(0));
  EXPECT_EQ(Table::Bets().GetTotalBet(), 30);
  EXPECT_EQ(table.engine.TextOf("Table/Bar/BetPerHand/Count"), "5");
  EXPECT_EQ(table.engine.TextOf("Table/Bar/Bet"), "BET 30");
  ASSERT_TRUE(table.engine.Click("Table/Bar/BetPerHand"));  // then round to 1 without the bonus
  EXPECT_EQ(Table::Bets().BetPerHand, 1);
  EXPECT_EQ(Table::Bets().MultiplyBet, 0);
}

TEST(HalvoryWheelTableTest, AForcedMultiplierStopsTheDealAtTheBonusCardAndMultipliesEveryHand) {
  for (const float timePerCard : {0.1f, 0.0f}) {  // timed and instant deals
    SCOPED_TRACE(timePerCard);
    Table table;
    if (timePerCard == 0) Manager::SetGameSpeed(1, 0.0f);
    table.ForceByButton("3");
    Poker::PickScreenInterfaceBehaviour::GetInstance()->SetPickedCards(Table::Kings());
    ASSERT_TRUE(table.engine.Click("Table/Bar/BetMax"));
    ASSERT_TRUE(table.engine.StepUntil([] { return Table::Dealer().BonusDealPause; }, 600));
    EXPECT_EQ(table.DealtCards(), Table::Card().CardIndex + 1);  // it stops right after the card it covers
    table.engine.Step(20);
    EXPECT_EQ(Manager::GetState(), GameStateType::Dealing);
    ASSERT_TRUE(table.StepUntil(GameStateType::WaitingForDraw));
    EXPECT_EQ(table.DealtCards(), 5);
    for (int hand = 0; hand < 3; ++hand) EXPECT_EQ(Table::Dealer().GetHandMultiplier(hand), 3) << hand;
    // The side rows show the full bet's pays times three (a royal pays 4,000 at 5).
    EXPECT_EQ(table.engine.TextOf("Table/HalvoryWheel/SideCats/Column/SideCat/Win"), std::to_string(4000 * 3));
    // Hold the kings and draw: each hand pays its pair times three.
    ASSERT_TRUE(table.engine.Click("Table/Hands/Hand0/Card0"));
    ASSERT_TRUE(table.engine.Click("Table/Hands/Hand0/Card2"));
    const int before = Manager::GetCash();
    ASSERT_TRUE(table.engine.Click("Table/Bar/Draw"));
    ASSERT_TRUE(table.StepUntil(GameStateType::WaitingForDeal));
    table.engine.Step(600);
    EXPECT_GE(Manager::GetCash(), before + 3 * 5 * 3);
    EXPECT_EQ((Manager::GetCash() - before) % 3, 0);
    EXPECT_TRUE(HalvoryBonusBox::Instance()->lastGamePaid);
  }
}

TEST(HalvoryWheelTableTest, ADealWithoutTheBonusRevealsNothingAndTheSideRowsGoBackToOne) {
  Table table;
  table.ForceByButton("5");
  ASSERT_TRUE(table.engine.Click("Table/Bar/BetMax"));
  ASSERT_TRUE(table.StepUntil(GameStateType::WaitingForDraw));
  ASSERT_TRUE(table.engine.Click("Table/Bar/Draw"));
  ASSERT_TRUE(table.StepUntil(GameStateType::WaitingForDeal));
  table.engine.Step(400);
  // Take the bonus off: the next rounds reveal nothing, and the rows no longer show the old multiplier.
  ASSERT_TRUE(table.engine.Click("Table/Bar/BetPerHand"));
  EXPECT_FALSE(Table::Bets().IsBonusBetActive(0));
  table.ForceByButton("10");
  ASSERT_TRUE(table.engine.Click("Table/Bar/Deal"));
  table.engine.Step(5);
  EXPECT_EQ(HalvoryWheelBonusLogic::Multiplier(), 1);
  ASSERT_TRUE(table.StepUntil(GameStateType::WaitingForDraw));
  EXPECT_FALSE(Table::Dealer().BonusDealPause);
  ASSERT_TRUE(table.engine.Click("Table/Bar/Draw"));
  ASSERT_TRUE(table.StepUntil(GameStateType::WaitingForDeal));
  EXPECT_EQ(HalvoryWheelBonusLogic::MultiplierGaff(), 1);  // the unused forced outcome is gone with the round
  auto* sides = HalvoryWheelSideCatController::_instance();
  ASSERT_NE(sides, nullptr);
  EXPECT_EQ(table.engine.TextOf("Table/HalvoryWheel/SideCats/Column/SideCat/Win"), "250");
}

// A wheel round through the table's input: Bet Max deals, the reveal shows the wheel, the draw ends in a held
// collect while the wheel rises, a swipe spins it, the prize is in the round's winnings from the spin's start,
// and once the wheel has sunk the round collects it.
TEST(HalvoryWheelTableTest, AForcedWheelIsSwipedAndPaysItsPrize) {
  Table table;
  table.ForceByButton("2000");
  Poker::PickScreenInterfaceBehaviour::GetInstance()->SetPickedCards(Table::Nothing());
  const int start = Manager::GetCash();
  ASSERT_TRUE(table.engine.Click("Table/Bar/BetMax"));
  ASSERT_TRUE(table.engine.StepUntil([] { return Table::Dealer().BonusDealPause; }, 600));
  EXPECT_TRUE(Table::Dealer().AwaitingWheelSpin);
  ASSERT_TRUE(table.StepUntil(GameStateType::WaitingForDraw));
  ASSERT_TRUE(table.engine.Click("Table/Bar/Draw"));
  auto* wheel = HalvoryWheel_WheelController::_instance();
  ASSERT_TRUE(table.engine.StepUntil([wheel] { return wheel->listening; }, 2000));
  EXPECT_EQ(Manager::GetState(), GameStateType::Custom);  // held on the way into collect winnings while the wheel is up
  EXPECT_EQ(Manager::GetGameSpecificWinnings(), 0);
  table.engine.Step(60);
  EXPECT_EQ(Manager::GetState(), GameStateType::Custom);
  // Swipe down and to the right over the wheel: clockwise.
  const Engine::Vector2 centre = table.engine.ScreenCenterOf("Table/HalvoryWheelWheel/Disc/Face");
  table.engine.PointerDown(centre);
  table.engine.Step();
  table.engine.PointerMove(centre + Engine::Vector2{60, -60});
  table.engine.Step();
  table.engine.PointerUp(centre + Engine::Vector2{60, -60});
  table.engine.Step(2);
  EXPECT_FALSE(wheel->listening);
  EXPECT_EQ(wheel->_direction, Direction::Clockwise);
  EXPECT_EQ(Manager::GetGameSpecificWinnings(), 2000);  // in the winnings as the spin starts
  ASSERT_TRUE(table.StepUntil(GameStateType::WaitingForDeal));
  EXPECT_EQ(wheel->wheel->lastSegment, 0);  // reset for the next phase
  table.engine.Step(900);
  EXPECT_EQ(Manager::GetCash(), start - 30 + 2000);
  EXPECT_TRUE(HalvoryBonusBox::Instance()->lastGamePaid);
  EXPECT_EQ(HalvoryBonusBox::Instance()->wheelWin, 2000);
}

TEST(HalvoryWheelTableTest, WithoutASwipeTheWheelSpinsByItselfAfterTwoMinutes) {
  Table table;
  Manager::SetGameSpeed(1, 0.0f);
  table.ForceByButton("300");
  ASSERT_TRUE(table.engine.Click("Table/Bar/BetMax"));
  ASSERT_TRUE(table.StepUntil(GameStateType::WaitingForDraw));
  ASSERT_TRUE(table.engine.Click("Table/Bar/Draw"));
  auto* wheel = HalvoryWheel_WheelController::_instance();
  ASSERT_TRUE(table.engine.StepUntil([wheel] { return wheel->listening; }, 2000));
  table.engine.Advance(119);
  EXPECT_TRUE(wheel->listening);
  table.engine.Advance(1.1);
  EXPECT_FALSE(wheel->listening);
  EXPECT_EQ(wheel->_direction, Direction::Clockwise);
  EXPECT_EQ(Manager::GetGameSpecificWinnings(), 300);
  ASSERT_TRUE(table.StepUntil(GameStateType::WaitingForDeal));
}

TEST(HalvoryWheelTableTest, OpeningThePickScreenClearsAForcedOutcome) {
  Table table;
  table.ForceByButton("8");
  EXPECT_EQ(HalvoryWheelBonusLogic::MultiplierGaff(), 8);
  ASSERT_TRUE(table.engine.Click("Table/Top/Pick"));
  EXPECT_EQ(HalvoryWheelBonusLogic::MultiplierGaff(), 1);
}

TEST(HalvoryWheelTableTest, TheSeePaysBetCyclesThroughTheBonusBet) {
  Table table;
  auto* seePays = dynamic_cast<HalvoryWheelSeePays*>(table.engine.Find("Table/SeePays")->GetComponentInChildren<HalvoryWheelSeePays>(true));
  ASSERT_NE(seePays, nullptr);
  seePays->Bet = 1;
  std::vector<int> bets;
  for (int press = 0; press < 7; ++press) {
    seePays->BetUp();
    bets.push_back(seePays->Bet);
  }
  EXPECT_EQ(bets, (std::vector<int>{2, 3, 4, 5, 10, 1, 2}));
  seePays->Bet = 1;
  seePays->BetDown();
  EXPECT_EQ(seePays->Bet, 10);
  EXPECT_TRUE(seePays->bonusBetActiveObject->activeSelf());
  seePays->BetDown();
  EXPECT_EQ(seePays->Bet, 5);
  EXPECT_FALSE(seePays->bonusBetActiveObject->activeSelf());
  EXPECT_NE(seePays->gameInfo->text.find("1 in 10.51 games"), std::string::npos);
}

}  // namespace

namespace {

// The second bet model on the same table: Bet Per Hand first bets every hand, then climbs past the maximum into
// the bonus bet per hand and wraps; Select Hands wraps to one hand at one credit.
TEST(HalvoryWheelTableTest, TheSecondBetModelBetsEveryHandFirstThenClimbsIntoTheBonus) {
  const auto build = [](Engine::Scene& scene) {
    Poker::Table::TableDesign design = HalvoryWheelTableDesign();
    design.kinds.bets = [](Engine::GameObject& game) -> Poker::BettingSystem* {
      auto* bets = game.AddComponent<HalvoryWheelBetSystem_New>();
      bets->BonusBetPerHand = kBonusBet;
      return bets;
    };
    Poker::Table::BuildPokerTable(scene, design);
  };
  RoundTest::SceneGame table(kHalvoryWheelRoot, build, 5000);
  auto* bets = dynamic_cast<HalvoryWheelBetSystem_New*>(Poker::BettingSystem::GetInstance());
  ASSERT_NE(bets, nullptr);
  bets->HandsBet = 1;
  bets->SetBet();
  bets->BetPerHandClicked();
  EXPECT_EQ(bets->HandsBet, 3);
  EXPECT_EQ(bets->BetPerHand, 1);
  for (int press = 0; press < 5; ++press) bets->BetPerHandClicked();
  EXPECT_EQ(bets->BetPerHand, 6);  // one past the maximum: the bonus
  EXPECT_TRUE(bets->IsBonusBetActive(0));
  EXPECT_EQ(bets->GetCurrentBetIncludingBonus(2), kMaximumBet + kBonusBet);
  EXPECT_EQ(table.engine.TextOf("Table/Bar/BetPerHand/Count"), "5");
  bets->BetPerHandClicked();
  EXPECT_EQ(bets->BetPerHand, 1);
  EXPECT_FALSE(bets->IsBonusBetActive(0));
  bets->SelectHandsClicked();
  EXPECT_EQ(bets->HandsBet, 1);
  bets->BetMax();
  EXPECT_EQ(bets->HandsBet, 3);
  EXPECT_TRUE(bets->IsBonusBetActive(2));
  // The bonus information panel's placing does nothing.
  Engine::GameObject* info = table.engine.Find("Table")->CreateChild("Info");
  info->AddComponent<HalvoryWheelBonusInfo>()->AssignBonusValue(nullptr);
}

}  // namespace

namespace {

// Every hand that holds nothing sounds the miss, at the deal and at the draw, turbo or not; the category win
// sounds of the final results stay silent in turbo.
TEST(HalvoryWheelTableTest, EveryEmptyHandSoundsTheMissEvenInTurbo) {
  Table table;
  Manager::SetGameSpeed(1, 0.0f);  // the turbo level's instant deal
  ASSERT_TRUE(Manager::IsTurboSpeed());
  Poker::PickScreenInterfaceBehaviour::GetInstance()->SetPickedCards(Table::Nothing());
  Engine::AudioLog::Clear();
  ASSERT_TRUE(table.engine.Click("Table/Bar/BetMax"));
  ASSERT_TRUE(table.StepUntil(GameStateType::WaitingForDraw));
  EXPECT_EQ(Engine::AudioLog::PlayCount("miss"), 1);  // hand 0 is the one dealt
  for (int slot = 0; slot < 5; ++slot) ASSERT_TRUE(table.engine.Click(Engine::Str("Table/Hands/Hand0/Card", slot)));
  ASSERT_TRUE(table.engine.Click("Table/Bar/Draw"));  // all five held: every hand keeps nothing
  ASSERT_TRUE(table.StepUntil(GameStateType::WaitingForDeal));
  EXPECT_EQ(Engine::AudioLog::PlayCount("miss"), 1 + 3);
  for (int i = 1; i <= 9; ++i) EXPECT_EQ(Engine::AudioLog::PlayCount(Engine::Str("hand_win_", i)), 0);
}

}  // namespace

namespace {

// The box's move-X animation starts 0.1 s before the symbol arrives, and at once for a move shorter than that.
TEST(HalvoryWheelTest, TheBoxStartsItsMoveATenthOfASecondBeforeTheSymbolArrives) {
  for (const auto& [distance, moveXAt] : {std::pair{500.0f, 0.4}, std::pair{50.0f, 0.0}}) {
    SCOPED_TRACE(distance);
    Engine::Testing::Harness engine(1.0 / 200.0);
    HalvoryBonusCard* card = nullptr;
    HalvoryBonusBox* box = nullptr;
    engine.LoadScene("Box", [&](Engine::Scene& scene) {
      Engine::GameObject* canvas = scene.CreateRoot("Canvas");
      box = Engine::UI::NewRect(canvas, "Box", Engine::UI::At(distance, 0, 100, 100))->gameObject()->AddComponent<HalvoryBonusBox>();
      Engine::GameObject* face = Engine::UI::NewImage(canvas, "Card", "card_blank", Engine::UI::At(0, 0, 100, 140))->gameObject();
      face->AddComponent<Engine::CanvasGroup>();
      card = face->AddComponent<HalvoryBonusCard>();
      card->MultiplierMoveSpeed = 1000;
      Engine::GameObject* symbol = Engine::UI::NewImage(face, "Symbol", "ui_white", Engine::UI::At(0, 0, 80, 80))->gameObject();
      symbol->AddComponent<HalvoryWheelMultiplier>();
      card->animator = symbol->AddComponent<HalvoryWheelFrameAnimator>();
    });
    engine.Step();
    const double start = Engine::Time::time();
    Engine::RoutineHandle move = card->StartRoutine(card->MoveMultiplierToBox());
    double movedAt = -1;
    while (card->IsRoutineRunning(move)) {
      if (movedAt < 0 && box->moveXCount > 0) movedAt = Engine::Time::time() - start;
      engine.Step();
    }
    if (movedAt < 0 && box->moveXCount > 0) movedAt = Engine::Time::time() - start;
    EXPECT_NEAR(movedAt, moveXAt, 0.02);
    EXPECT_NEAR(Engine::Time::time() - start, distance / 1000, 0.02);
    EXPECT_NEAR(card->gameObject()->position().x, box->gameObject()->position().x, 0.5f);
  }
}

}  // namespace
