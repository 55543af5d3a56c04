// Ardemon Poker, the three-wheel game: the bet ladders and the arming of the wheels, the wheel each dealt
// category wins, the wheels' draw and turns, the carousel's turn, the sign's digits, the swipe, and the bonus
// roll-up that continues the round's win.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <numeric>
#include <string>
#include <vector>

#include "engine/audio/AudioLog.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/Messenger.h"
#include "poker/core/cards/Card.h"
#include "poker/core/dealing/PickScreenInterfaceBehaviour.h"
#include "poker/core/paytables/Paytable.h"
#include "poker/core/round/WinningsInfo.h"
#include "poker/games/ardemon/ArdemonActivation.h"
#include "poker/games/ardemon/ArdemonAudioManager.h"
#include "poker/games/ardemon/ArdemonBettingSystem.h"
#include "poker/games/ardemon/ArdemonBonusManager.h"
#include "poker/games/ardemon/ArdemonCarousel.h"
#include "poker/games/ardemon/ArdemonGuideLights.h"
#include "poker/games/ardemon/ArdemonScenes.h"
#include "poker/games/ardemon/ArdemonTable.h"
#include "poker/games/ardemon/ArdemonWheel.h"
#include "tests/poker/games/SceneGame.h"

namespace {

using namespace Poker::Ardemon;
using Poker::Card;
using Poker::GameStateType;
using R = Poker::HandResultType;
using W = ArdemonBonusManager::WheelType;
using Manager = Poker::GameStateManagerBehaviour;
using V = Card::Value;
using S = Card::Suit;

class Game : public RoundTest::SceneGame {
 public:
  // The root, or one of the chooser's variant scenes (Ardemon_3H_DW).
  explicit Game(int credits = 10000, std::string scene = kArdemonRoot) : SceneGame(std::move(scene), BuildArdemonRoot, credits) {
    Bets().SetAnyBetButtonPressed(false);
  }
  static ArdemonBettingSystem& Bets() { return *ArdemonBettingSystem::GetInstance(); }
  static ArdemonBonusManager& Bonus() { return *ArdemonBonusManager::GetInstance(); }
  static ArdemonCarousel& Carousel() { return *ArdemonCarousel::GetInstance(); }
  static ArdemonPlayScreen& Screen() { return *ArdemonPlayScreen::GetInstance(); }
  bool Press(const std::string& button) { return engine.Click("Table/Bar/" + button); }
  static std::vector<int> HandBets() { return Bets().Bets; }
  static std::vector<int> BonusBets() { return Bets().BonusBets; }
  static void Force(std::vector<Card> cards) { Poker::PickScreenInterfaceBehaviour::GetInstance()->SetPickedCards(cards); }
};

// ---- bets ------------------------------------------------------------------------------------------------------

TEST(ArdemonBetTest, BetOneClimbsTheLadderArmsTheWheelsAtTheBonusAndStartsAgain) {
  Game game;
  Game::Bets().ZeroBet();  // from no bet at all
  Game::Bets().SetAnyBetButtonPressed(true);
  Common::Core::MessengerMessage<Common::Core::MessengerMessageType::UpdateBetPreviews>::Broadcast(0.0f);
  const std::vector<std::vector<int>> ladder = {{1, 0, 0}, {1, 1, 0}, {1, 1, 1}, {2, 2, 2}, {3, 3, 3}, {4, 4, 4}, {5, 5, 5}};
  for (const auto& step : ladder) {
    ASSERT_TRUE(game.Press("BetOne"));
    EXPECT_EQ(Game::HandBets(), step);
    EXPECT_FALSE(Game::Bonus().bonusModeActive);
  }
  ASSERT_TRUE(game.Press("BetOne"));
  EXPECT_EQ(Game::HandBets(), (std::vector<int>{5, 5, 5}));
  EXPECT_EQ(Game::BonusBets(), (std::vector<int>{1, 1, 1}));
  EXPECT_TRUE(Game::Bets().isCurrentlyBetMax);
  EXPECT_TRUE(Game::Bonus().bonusModeActive);
  EXPECT_EQ(Manager::GetState(), GameStateType::WaitingForDeal);  // the bonus step does not deal
  ASSERT_TRUE(game.Press("BetOne"));
  EXPECT_EQ(Game::HandBets(), (std::vector<int>{1, 0, 0}));
  EXPECT_EQ(Game::BonusBets(), (std::vector<int>{0, 0, 0}));
  EXPECT_FALSE(Game::Bonus().bonusModeActive);
}

TEST(ArdemonBetTest, BetAllHandsAddsOneEachThenTheBonusThenStartsAgainAndARaiseTheCreditsMissChangesNothing) {
  Game game;
  for (int coins = 1; coins <= 5; ++coins) {
    ASSERT_TRUE(game.Press("BetAllHands"));
    EXPECT_EQ(Game::HandBets(), std::vector<int>(3, coins));
  }
  ASSERT_TRUE(game.Press("BetAllHands"));
  EXPECT_EQ(Game::BonusBets(), (std::vector<int>{1, 1, 1}));
  EXPECT_TRUE(Game::Bonus().bonusModeActive);
  ASSERT_TRUE(game.Press("BetAllHands"));
  EXPECT_EQ(Game::HandBets(), (std::vector<int>{1, 1, 1}));
  EXPECT_FALSE(Game::Bonus().bonusModeActive);

  Manager::SetCash(5);  // 3 bet; one more on each hand would need 6
  const size_t clips = Engine::AudioLog::Entries().size();
  Game::Bets().BetAllHandsClicked();
  EXPECT_EQ(Game::HandBets(), (std::vector<int>{1, 1, 1}));
  EXPECT_EQ(Engine::AudioLog::Entries().size(), clips);  // no click
}

TEST(ArdemonBetTest, TheBetFallsBackToOneCreditWhenTheCreditsNoLongerCoverIt) {
  Game game(100);
  for (int press = 0; press < 4; ++press) ASSERT_TRUE(game.Press("BetAllHands"));
  EXPECT_EQ(Game::HandBets(), (std::vector<int>{4, 4, 4}));
  Manager::SetCash(7);
  Common::Core::MessengerMessage<Common::Core::MessengerMessageType::TestBetButtons>::Broadcast(0.0f);
  EXPECT_EQ(Game::HandBets(), (std::vector<int>{1, 0, 0}));
  EXPECT_TRUE(game.engine.Find("Table/Bar/Deal")->GetComponent<Engine::Button>()->interactable);
  // Bet One when the next step costs more than the credits: back to one credit first.
  Game::Bets().SetAnyBetButtonPressed(true);
  Game::Bets().Bets = {2, 2, 2};
  Manager::SetTotalBet(6);
  Manager::SetCash(8);
  Game::Bets().BetOneClicked();
  EXPECT_EQ(Game::HandBets(), (std::vector<int>{1, 0, 0}));
}

TEST(ArdemonBetTest, BetMaxIsOfferedAndTakenOnlyWhenTheCreditsCoverTheBonusOnEveryHand) {
  Game game(17);  // 15 covers the maximum, not the 18 of the maximum with the bonus
  Common::Core::MessengerMessage<Common::Core::MessengerMessageType::TestBetButtons>::Broadcast(0.0f);
  EXPECT_FALSE(game.engine.Find("Table/Bar/BetMax")->GetComponent<Engine::Button>()->interactable);
  Game::Bets().BetMaxClicked();
  EXPECT_EQ(Manager::GetState(), GameStateType::WaitingForDeal);
  EXPECT_FALSE(Game::Bonus().bonusModeActive);
  Manager::SetCash(18);
  Common::Core::MessengerMessage<Common::Core::MessengerMessageType::TestBetButtons>::Broadcast(0.0f);
  ASSERT_TRUE(game.Press("BetMax"));
  EXPECT_TRUE(Game::Bonus().bonusModeActive);
  ASSERT_TRUE(game.StepUntil(GameStateType::WaitingForDraw));
  EXPECT_EQ(Manager::GetCash(), 0);
}

// ---- the wheel each category wins ------------------------------------------------------------------------------

TEST(ArdemonActivationTest, EachDealtCategoryWinsItsWheelInBothColumns) {
  struct Case {
    R result;
    W wild, plain;
  };
  for (const Case& c : {Case{R::RoyalFlush_Wild, W::Gold, W::None}, Case{R::FiveOfAKind_Aces, W::Gold, W::None},
                        Case{R::FiveK, W::Gold, W::None}, Case{R::StraightFlush, W::Gold, W::None},
                        Case{R::FourOfAKind_AceKicker, W::None, W::Gold}, Case{R::FourOfAKind_2ThruT, W::None, W::Gold},
                        Case{R::FourOfAKind, W::Silver, W::Gold}, Case{R::FullHouse, W::Bronze, W::Gold},
                        Case{R::Flush, W::Bronze, W::Silver}, Case{R::Straight, W::Bronze, W::Silver},
                        Case{R::ThreeOfAKind, W::None, W::Bronze}, Case{R::RoyalFlush, W::None, W::None},
                        Case{R::RoyalFlush_NoWild, W::None, W::None}, Case{R::FourW, W::None, W::None},
                        Case{R::FourOfAKind_JQK, W::None, W::None}, Case{R::TwoPair, W::None, W::None},
                        Case{R::JacksOrBetter, W::None, W::None}, Case{R::Nothing, W::None, W::None}}) {
    SCOPED_TRACE(static_cast<int>(c.result));
    EXPECT_EQ(ArdemonActivation::GetBonusActivation(c.result, true), static_cast<int>(c.wild));
    EXPECT_EQ(ArdemonActivation::GetBonusActivation(c.result, false), static_cast<int>(c.plain));
  }
}

// ---- the wheels ------------------------------------------------------------------------------------------------

class WheelTest : public ::testing::Test {
 protected:
  Engine::Testing::Harness engine;
  ArdemonWheel* Make(std::array<int32_t, 11> values, std::array<int32_t, 11> weights) {
    engine.LoadScene("Wheel", [](Engine::Scene& scene) { scene.CreateRoot("Wheel"); });
    auto* wheel = engine.Find("Wheel")->AddComponent<ArdemonWheel>();
    wheel->segmentValues = values;
    wheel->segmentWeights = weights;
    wheel->BuildSegments();
    return wheel;
  }
};

TEST_F(WheelTest, TheWeightedListHoldsEachValueByItsWeightAndTheLastCanBeDrawn) {
  ArdemonWheel* wheel = Make({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 99}, {7, 7, 7, 7, 7, 7, 7, 8, 8, 8, 27});
  ASSERT_EQ(wheel->weightedSegmentList.size(), 100u);
  EXPECT_EQ(std::count(wheel->weightedSegmentList.begin(), wheel->weightedSegmentList.end(), 99), 27);
  EXPECT_EQ(wheel->weightedSegmentList.back(), 99);
  Engine::Random::InitState(5);
  std::map<int, int> drawn;
  for (int i = 0; i < 4000; ++i) ++drawn[wheel->getRandomValueFromWeightedSegmentList()];
  EXPECT_NEAR(drawn[99] / 4000.0, 0.27, 0.03);
  EXPECT_EQ(drawn.size(), 11u);
}

TEST_F(WheelTest, AnglesAndTurnsStopOnTheFirstSegmentOfAValueInTheSwipesDirection) {
  ArdemonWheel* wheel = Make({10, 20, 30, 40, 50, 60, 70, 80, 90, 100, 20}, {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1});
  EXPECT_FLOAT_EQ(wheel->segmentAngles[0], 49.72f);
  EXPECT_NEAR(wheel->segmentAngles[10], 376.92f, 1e-3);
  EXPECT_EQ(wheel->getSegmentFromValue(20), 1);  // also on segment 10
  EXPECT_EQ(wheel->getSegmentFromValue(55), 0);
  wheel->isRotatingClockwise = true;
  EXPECT_NEAR(wheel->TurnsTo(5), 180.6 / 360 - 4, 1e-4);  // -3.4983
  wheel->isRotatingClockwise = false;
  EXPECT_NEAR(wheel->TurnsTo(0), 376.92 / 360 + 4, 1e-4);  // 5.047
}

TEST_F(WheelTest, ASpinEndsAtTheSegmentsAngleAndSettlesBackThreeDegrees) {
  ArdemonWheel* wheel = Make({10, 20, 30, 40, 50, 60, 70, 80, 90, 100, 110}, {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1});
  Engine::GameObject* face = engine.Find("Wheel")->CreateChild("Face");
  wheel->wheel = face;
  engine.Step(2);  // the wheel's start: the completion listener and the 5 s spin
  wheel->SpinWheel(60, true);
  engine.Step(300);
  EXPECT_NEAR(std::fmod(face->transform.localEulerAngles.z + 3600, 360.0f), 180.6f, 0.8f);
  engine.Step(60);
  EXPECT_NEAR(std::fmod(face->transform.localEulerAngles.z + 3600, 360.0f), 180.6f - 2.5f, 0.4f);
}

// Each wheel's prize and its share of the return: a wheel is won by the dealt categories of the full bet (5-card
// deals counted over all 2,598,960: Jacks or Better's natural column, Deuces Wild's wild column, which wins a
// wheel two thirds again as often), its expected prize paid on a bet of 18. Both games' wheels give back about as
// much.
TEST(ArdemonWheelTablesTest, EachWheelHasElevenSegmentsAPositiveTotalAndAnExpectedPrize) {
  struct Game {
    bool wildCards;
    std::map<W, double> wins;  // dealt hands of each wheel's categories in 2,598,960
  };
  const Game games[] = {
      {false, {{W::Bronze, 54912}, {W::Silver, 5108 + 10200}, {W::Gold, 3744 + 624}}},
      // Full houses, flushes and straights; fours (four deuces win nothing); straight flushes, fives and wild royals.
      {true, {{W::Bronze, 12672 + 14472 + 62232}, {W::Silver, 31552}, {W::Gold, 2068 + 624 + 480}}},
  };
  for (const Game& game : games) {
    SCOPED_TRACE(game.wildCards ? "wild" : "natural");
    double share = 0;
    for (size_t i = 0; i < 3; ++i) {
      const WheelTable& table = ArdemonWheelTables(game.wildCards)[i];
      ASSERT_EQ(table.values.size(), 11u);
      const int total = std::accumulate(table.weights.begin(), table.weights.end(), 0);
      EXPECT_GT(total, 0);
      double expected = 0;
      for (size_t k = 0; k < 11; ++k) expected += table.values[k] * static_cast<double>(table.weights[k]) / total;
      const double chance = game.wins.at(static_cast<W>(i + 1)) / 2598960.0;
      std::printf("%s %s wheel: expected prize %.2f credits, %.3f%% of the return on a bet of 18\n",
                  game.wildCards ? "wild" : "natural", table.name, expected, 100 * chance * expected / 18);
      share += chance * expected / 18;
      if (i > 0) {
        const WheelTable& lower = ArdemonWheelTables(game.wildCards)[i - 1];
        EXPECT_GT(*std::max_element(table.values.begin(), table.values.end()),
                  *std::max_element(lower.values.begin(), lower.values.end()));
      }
    }
    // The bonus coins come back as the wheels: about 13 to 14 points of the game's return at Bet Max, so that
    // Deuces Wild's 25/16/10 (five sixths of 99.73%) stays under 100%.
    EXPECT_GT(share, 0.10);
    EXPECT_LT(share, 0.155);
  }
}

// ---- the bonus -------------------------------------------------------------------------------------------------

TEST(ArdemonBonusTest, DigitsOfTheSignAndTheirPlaces) {
  EXPECT_EQ(ArdemonBonusManager::ConvertToArrayOfDigits(1234), (std::vector<int>{1, 2, 3, 4}));
  EXPECT_EQ(ArdemonBonusManager::DigitPlaces(4), (std::vector<float>{-1.6f, -0.5f, 0.5f, 1.5f}));
  EXPECT_EQ(ArdemonBonusManager::DigitPlaces(6), std::vector<float>(6, 0.0f));
  for (auto [value, digits] : std::vector<std::pair<int, int>>{{0, 1}, {9, 1}, {10, 2}, {99999, 5}, {99999999, 8}, {100000000, 9}}) {
    EXPECT_EQ(ArdemonBonusManager::DetermineDigitCount(value), digits) << value;
  }
}

TEST(ArdemonBonusTest, PromptsComeAfterJustOverTenAndTwentySecondsThenNoMore) {
  EXPECT_EQ(ArdemonBonusManager::PromptDue(10.0f, 0), -1);
  EXPECT_EQ(ArdemonBonusManager::PromptDue(10.02f, 0), 0);
  EXPECT_EQ(ArdemonBonusManager::PromptDue(15, 1), -1);
  EXPECT_EQ(ArdemonBonusManager::PromptDue(20.02f, 1), 1);
  EXPECT_EQ(ArdemonBonusManager::PromptDue(100, 2), -1);
}

TEST(ArdemonBonusTest, AWonWheelComesToTheFrontAndAPrizeOnTopOfTheRoundsPayReachesTheCredits) {
  Game game;
  // Bronze, by the carousel's turn table: Bronze to the centre, Gold right, Silver left at the back speed.
  ArdemonCarousel& carousel = Game::Carousel();
  const float left = carousel.leftPosition.x, right = carousel.rightPosition.x, centre = carousel.centerPosition.x;
  ASSERT_LT(left, centre);
  ASSERT_LT(centre, right);
  ASSERT_TRUE(game.Press("BetMax"));
  ASSERT_TRUE(Game::Bonus().bonusModeActive);
  ASSERT_TRUE(game.StepUntil(GameStateType::WaitingForDraw));
  Game::Bonus().bonusMode = 1;
  Game::Bonus().ActivateWheel();
  EXPECT_EQ(carousel.selectedWheelIndex, 0);
  // No JamRollup while a wheel waits.
  int jams = 0;
  const Common::Core::MessengerMessage<Common::Core::MessengerMessageType::JamRollup>::Handler count{&game, [&jams](const bool&) { ++jams; }};
  Common::Core::MessengerMessage<Common::Core::MessengerMessageType::JamRollup>::AddListener(count);
  Game::Screen().Jam();
  EXPECT_EQ(jams, 0);
  // A round paying 40 rolls it up, then the wheels come in.
  const int credits = Manager::GetCash();
  Game::Screen().RollUpWinnings(Poker::WinningsInfo(40, 0.5f));
  game.engine.Step(36);
  EXPECT_EQ(Manager::GetCash(), credits + 40);
  EXPECT_EQ(Game::Screen().currentShownWin, 40);
  ASSERT_TRUE(game.engine.StepUntil([&] { return carousel.GetNumberOfTurns() == -1; }, 300));
  EXPECT_EQ(carousel.wheelSpeeds[1], carousel.carouselSpeedBack);
  ArdemonWheel* bronze = Game::Bonus().wheels[0].Get();
  ASSERT_TRUE(game.engine.StepUntil([&] { return bronze->handSwipeAnimator->gameObject()->activeSelf(); }, 600));
  EXPECT_FLOAT_EQ(bronze->gameObject()->transform.localPosition.x, centre);
  EXPECT_FLOAT_EQ(carousel.wheels[2]->transform.localPosition.x, right);
  EXPECT_FLOAT_EQ(carousel.wheels[1]->transform.localPosition.x, left);
  // The prize: 200 from the bonus roll-up, on top of the 40.
  Game::Bonus().wheelWinnings = 200;
  Game::Bonus().SpinComplete();
  ASSERT_TRUE(game.engine.StepUntil([] { return Game::Screen().isBonusRollup; }, 300));
  Game::Screen().Jam();  // jammed during the bonus roll-up: no JamRollup either
  EXPECT_EQ(jams, 0);
  game.engine.Step(3);
  EXPECT_EQ(Manager::GetCash(), credits + 240);
  EXPECT_EQ(Manager::GetGameSpecificWinnings(), 200);
  EXPECT_EQ(Game::Screen().currentShownWin, 0);
  Common::Core::MessengerMessage<Common::Core::MessengerMessageType::JamRollup>::RemoveListener(count);
}

TEST(ArdemonBonusTest, GoldSkipsTheTurnAndARoundThatPaysNothingBringsTheWheelsInAtOnce) {
  Game game;
  ArdemonCarousel& carousel = Game::Carousel();
  Game::Bonus().bonusMode = 3;
  Game::Bonus().ActivateWheel();
  const float goldX = carousel.wheels[2]->transform.localPosition.x;
  Game::Bonus().RevealWheel();
  ASSERT_TRUE(game.engine.StepUntil([&] { return Game::Bonus().wheels[2]->handSwipeAnimator->gameObject()->activeSelf(); }, 600));
  EXPECT_EQ(carousel.GetNumberOfTurns(), 0);
  EXPECT_FLOAT_EQ(Game::Bonus().wheels[2]->gameObject()->transform.localPosition.x, goldX);
}

TEST(ArdemonBonusTest, SwipeDirectionsAroundTheWheelsCentre) {
  Game game;
  Game::Bonus().currentWheelIndex = 2;
  const float c = Game::Bonus().wheels[2]->wheel->position().x;
  ArdemonBonusManager& bonus = Game::Bonus();
  EXPECT_TRUE(bonus.GetSwipeDirection({c + 50, 100, 0}, {c + 50, 20, 0}));   // right, down
  EXPECT_FALSE(bonus.GetSwipeDirection({c + 50, 20, 0}, {c + 50, 100, 0}));  // right, up
  EXPECT_FALSE(bonus.GetSwipeDirection({c - 50, 100, 0}, {c - 50, 20, 0}));  // left, down
  EXPECT_TRUE(bonus.GetSwipeDirection({c - 50, 20, 0}, {c - 50, 100, 0}));   // left, up
  EXPECT_TRUE(bonus.GetSwipeDirection({c - 50, 20, 0}, {c + 80, 20, 0}));    // horizontal
}

TEST(ArdemonSoundTest, CategoryClipsFollowTheGameType) {
  EXPECT_EQ(ArdemonAudioManager::CategoryIndex(R::FourW, true), 1);
  EXPECT_EQ(ArdemonAudioManager::CategoryIndex(R::FullHouse, false), 8);
  EXPECT_EQ(ArdemonAudioManager::CategoryIndex(R::TwoPair, true), -1);
  EXPECT_EQ(ArdemonAudioManager::CategoryIndex(R::JacksOrBetter, false), 13);
}

}  // namespace

namespace {

TEST(ArdemonBonusTest, ARoundThatPaysNothingBringsTheWheelsInAtOnce) {
  Game game;
  Game::Bonus().bonusMode = 2;
  Game::Bonus().ActivateWheel();
  ArdemonDealingSystem::GetInstance()->TotalWinnings(0);  // the hands have paid nothing
  game.engine.Step(1);
  EXPECT_FALSE(Game::Screen().RollingUp);
  EXPECT_TRUE(game.engine.StepUntil([] { return Game::Carousel().GetNumberOfTurns() == 1; }, 300));
}

TEST(ArdemonBonusTest, TheSignShowsThePrizesDigitsAtTheirPlacesAndAnyBetPressHidesIt) {
  Game game;
  Game::Bonus().wheelWinnings = 1234;
  Game::Bonus().ShowCongratulations();
  const auto& digits = Game::Bonus().congratulationsScreenNumberInstances;
  ASSERT_EQ(digits.size(), 4u);
  const float places[] = {-1.6f, -0.5f, 0.5f, 1.5f};
  for (size_t i = 0; i < 4; ++i) {
    EXPECT_FLOAT_EQ(digits[i]->transform.localPosition.x, places[i]);
    EXPECT_FLOAT_EQ(digits[i]->transform.localScale.x, 0.8f);
    EXPECT_EQ(digits[i]->GetComponentInChildren<Engine::Text>()->text, std::to_string(i + 1));
  }
  EXPECT_TRUE(Game::Screen().congratulationsSign->activeSelf());
  ASSERT_TRUE(game.Press("BetOne"));
  game.engine.Step(1);
  EXPECT_FALSE(Game::Screen().congratulationsSign->activeSelf());
  EXPECT_FALSE(Game::Bonus().congratulationsVisible);
}

TEST(ArdemonBonusTest, DealComesBackOnlyOnceTheBackgroundHasRisen) {
  Game game;
  Engine::Button* deal = game.engine.Find("Table/Bar/Deal")->GetComponent<Engine::Button>();
  Game::Screen().SetDealButtonDisabled(0);
  Game::Bonus().isRaisingBonusBackground = true;
  Game::Screen().EnableDealButton(0);
  game.engine.Step(3);
  EXPECT_FALSE(deal->interactable);
  Game::Bonus().isRaisingBonusBackground = false;
  game.engine.Step(2);
  EXPECT_TRUE(deal->interactable);
}

// Bet Max deals by itself while the background still rises: when Deal's put-off enable fires, the round dealt in
// the meantime keeps its Draw and the table does not offer Deal in the middle of it.
TEST(ArdemonBonusTest, ARoundDealtWhileTheBackgroundRisesKeepsItsDraw) {
  Game game;
  Game::Bonus().isRaisingBonusBackground = true;
  Game::Screen().EnableDealButton(0);
  ASSERT_TRUE(game.Press("BetMax"));
  ASSERT_TRUE(game.StepUntil(GameStateType::WaitingForDraw));
  Game::Bonus().isRaisingBonusBackground = false;
  game.engine.Step(3);
  EXPECT_TRUE(game.engine.IsDrawn("Table/Bar/Draw"));
  EXPECT_TRUE(game.engine.IsInteractable("Table/Bar/Draw"));
  EXPECT_FALSE(game.engine.IsDrawn("Table/Bar/Deal"));
  ASSERT_TRUE(game.Press("Draw"));
  EXPECT_TRUE(game.StepUntil(GameStateType::WaitingForDeal));
}

TEST(ArdemonSoundTest, AFullHouseAfterTheDrawPlaysCategoryClipEightOnAHandBeforeTheLast) {
  Game game;
  ASSERT_TRUE(game.Press("BetMax"));
  ASSERT_TRUE(game.StepUntil(GameStateType::WaitingForDraw));
  auto* dealer = ArdemonDealingSystem::GetInstance();
  dealer->bCountUpWinSounds = true;
  const size_t before = Engine::AudioLog::Entries().size();
  dealer->PlayWinSound(0, R::FullHouse);
  dealer->PlayWinSound(2, R::FullHouse);  // the last bet hand plays nothing here
  const auto& log = Engine::AudioLog::Entries();
  std::vector<std::string> clips;
  for (size_t i = before; i < log.size(); ++i) clips.push_back(log[i].clip);
  EXPECT_EQ(clips, (std::vector<std::string>{"ardemon_category_8"}));
}

// ---- the pay guides ----------------------------------------------------------------------------------------------

// The guides' pays for the bet placed, read from the table.
std::string GuidePay(Game& game, R category) {
  Engine::GameObject* row = game.engine.Find("Table/Guides/" + Poker::ToString(category));
  return row != nullptr ? row->Find("Pay")->GetComponent<Engine::Text>()->text : "missing";
}

bool GuideLit(Game& game, R category) {
  auto* lights = game.engine.Find("Table/Guides")->GetComponent<ArdemonGuideLights>();
  Engine::GameObject* row = game.engine.Find("Table/Guides/" + Poker::ToString(category));
  return row->GetComponent<Engine::Image>()->color == lights->litColor;
}

// The bet the guides' heading shows (the higher of two), read from the table.
std::string GuideBet(Game& game) {
  for (const char* name : {"Bet", "HigherBet"}) {
    Engine::GameObject* label = game.engine.Find(std::string("Table/Guides/") + name);
    if (label != nullptr && label->activeSelf()) return label->GetComponent<Engine::Text>()->text;
  }
  return "none";
}

// ---- the chooser -----------------------------------------------------------------------------------------------

// The chooser offers Deuces Wild beside Jacks or Better, so the activation's wild column is met: a wild royal dealt
// at the full bet wins the Gold wheel there, and nothing on Jacks or Better, where the same cards are no hand; the
// guides list the categories of the table played, and the wheels carry the prizes of its game.
TEST(ArdemonChooserTest, DeucesWildIsOfferedAndItsWildDealsWinFromTheWildColumn) {
  const Common::Core::UI::GameMenuDesign chooser = ArdemonChooser();
  std::vector<Poker::GameType> offered;
  for (const auto& variant : chooser.tabs.front().variants) offered.push_back(variant.family);
  EXPECT_EQ(offered, (std::vector<Poker::GameType>{Poker::GameType::Jacks, Poker::GameType::Deuces}));
  struct Case {
    std::string scene;
    Poker::GameFamily family;
    W wheel;
  };
  for (const Case& c : {Case{kArdemonRoot, Poker::GameFamily::F0SF0, W::None},
                        Case{"Ardemon_3H_DW", Poker::GameFamily::F9SF1, W::Gold}}) {
    SCOPED_TRACE(c.scene);
    Game game(10000, c.scene);
    ASSERT_NE(Manager::GetActivePaytable(), nullptr);
    EXPECT_EQ(Manager::GetActivePaytable()->family, c.family);
    const bool wild = c.family == Poker::GameFamily::F9SF1;
    EXPECT_EQ(game.engine.Find("Table/Guides/FourW") != nullptr, wild);
    EXPECT_EQ(game.engine.Find("Table/Guides/JacksOrBetter") != nullptr, !wild);
    for (size_t i = 0; i < 3; ++i) {
      const WheelTable& table = ArdemonWheelTables(wild)[i];
      const ArdemonWheel* wheel = Game::Bonus().wheels[i].Get();
      ASSERT_NE(wheel, nullptr);
      EXPECT_EQ(wheel->segmentValues, table.values) << table.name;
    }
    Game::Force({{V::Two, S::Spades}, {V::King, S::Hearts}, {V::Queen, S::Hearts}, {V::Jack, S::Hearts}, {V::Ten, S::Hearts}});
    ASSERT_TRUE(game.Press("BetMax"));
    ASSERT_TRUE(game.StepUntil(GameStateType::WaitingForDraw));
    EXPECT_EQ(Game::Bonus().bonusMode, static_cast<int32_t>(c.wheel));
  }
}

TEST(ArdemonGuidesTest, TheGuidesShowThePaysForTheBetAndSixAtTheFullBet) {
  Game game;
  Poker::Paytable* paytable = Manager::GetActivePaytable();
  ASSERT_NE(paytable, nullptr);
  const auto pay = [paytable](R category, int coins) {
    return std::to_string(paytable->CalculateWinnings(category, coins, Poker::Paytable::PaytableType::Standard, true));
  };
  for (R category : {R::RoyalFlush, R::FullHouse, R::JacksOrBetter}) EXPECT_EQ(GuidePay(game, category), pay(category, 1));
  EXPECT_EQ(GuideBet(game), "1");
  // The full bet: 5 coins a hand and the bonus coin, which buys the wheels and not higher pays.
  ASSERT_TRUE(game.Press("BetMax"));
  game.engine.Step(1);
  for (R category : {R::RoyalFlush, R::FullHouse, R::JacksOrBetter}) EXPECT_EQ(GuidePay(game, category), pay(category, 5));
  EXPECT_EQ(GuidePay(game, R::FullHouse), "45");
  EXPECT_EQ(GuideBet(game), "6");
}

TEST(ArdemonGuidesTest, TheWonCategoryLightsUntilTheNextBetPress) {
  Game game;
  Game::Force({Card(V::King, S::Spades), Card(V::King, S::Hearts), Card(V::King, S::Clubs), Card(V::Four, S::Hearts),
               Card(V::Four, S::Spades)});
  ASSERT_TRUE(game.Press("Deal"));
  ASSERT_TRUE(game.StepUntil(GameStateType::WaitingForDraw));
  EXPECT_FALSE(GuideLit(game, R::FullHouse));  // a dealt hand lights nothing yet
  for (int slot = 0; slot < 5; ++slot) ASSERT_TRUE(game.engine.Click("Table/Hands/Hand0/Card" + std::to_string(slot)));
  ASSERT_TRUE(game.Press("Draw"));
  ASSERT_TRUE(game.StepUntil(GameStateType::WaitingForDeal));
  EXPECT_TRUE(GuideLit(game, R::FullHouse));
  for (R other : {R::RoyalFlush, R::ThreeOfAKind, R::TwoPair, R::JacksOrBetter}) EXPECT_FALSE(GuideLit(game, other));
  ASSERT_TRUE(game.Press("BetOne"));
  game.engine.Step(1);
  EXPECT_FALSE(GuideLit(game, R::FullHouse));
}

}  // namespace
