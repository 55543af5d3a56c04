// Ossiric Poker, the eights wheel game, played through its scene: who earns the wheel, the draw and its values,
// the bonus sequence with its waits (pressed, timed out, respun, forced), the round held until the wheel win is in
// the credits, both roll-ups (and Jam in each), the wheel's turn and pointer flicks, the digit counter, the sounds
// and the bonus volume. The eights rows, the bets and the displays are OssiricEightsTest.cpp's.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/audio/AudioLog.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/core/SceneManager.h"
#include "foundation/Messenger.h"
#include "foundation/startup/FullGameResponder.h"
#include "foundation/PublicMessenger.h"
#include "poker/core/cards/Card.h"
#include "poker/core/dealing/DealingSystem.h"
#include "poker/core/dealing/Hand.h"
#include "poker/core/dealing/PickScreenInterfaceBehaviour.h"
#include "poker/core/paytables/CustomPaytableWithInsertions.h"
#include "poker/core/round/BusWiring.h"
#include "poker/core/round/GameStateController.h"
#include "poker/core/round/WinningsInfo.h"
#include "poker/games/ossiric/DigitCounter.h"
#include "poker/games/ossiric/HandBetNag.h"
#include "poker/games/ossiric/OssiricAnimationController.h"
#include "poker/games/ossiric/OssiricAudio.h"
#include "poker/games/ossiric/OssiricBetSystem.h"
#include "poker/games/ossiric/OssiricBonusCatManager.h"
#include "poker/games/ossiric/OssiricBonusManager.h"
#include "poker/games/ossiric/OssiricBonusPaycat.h"
#include "poker/games/ossiric/OssiricBonusWeights.h"
#include "poker/games/ossiric/OssiricDealingSystem.h"
#include "poker/games/ossiric/OssiricEval.h"
#include "poker/games/ossiric/OssiricGameStateController.h"
#include "poker/games/ossiric/OssiricHandInterface.h"
#include "poker/games/ossiric/OssiricPick.h"
#include "poker/games/ossiric/OssiricPlayScreen.h"
#include "poker/games/ossiric/OssiricScenes.h"
#include "poker/games/ossiric/OssiricSeePays.h"
#include "poker/games/ossiric/OssiricWheel.h"
#include "tests/poker/games/OssiricTable.h"

namespace {

using namespace Poker::Ossiric;
using Poker::Card;
using Poker::GameFamily;
using Poker::GameStateType;
using Poker::HandResultType;
using Manager = Poker::GameStateManagerBehaviour;
using V = Card::Value;
using S = Card::Suit;
using R = HandResultType;
using OssiricTest::Table;
using OssiricTest::ThreeKings;
using M = Common::Core::MessengerMessageType;
using P = Common::Core::PublicMessengerMessageType;

// ---- who earns the wheel ---------------------------------------------------------------------------------------

TEST(OssiricRulesTest, QualificationFollowsTheGameTypeOfTheActivePaytable) {
  Table table;
  struct Case {
    GameFamily family;
    R result;
    bool earns;
  };
  const std::vector<Case> cases = {
      // Games without wild cards: three of a kind or better, three eights too.
      {GameFamily::F0SF0, R::ThreeOfAKind, true},   {GameFamily::F0SF0, R::ThreeEights, true},
      {GameFamily::F0SF0, R::Straight, true},       {GameFamily::F0SF0, R::TwoPair, false},
      {GameFamily::F0SF0, R::JacksOrBetter, false}, {GameFamily::F0SF0, R::Nothing, false},
      // Deuces: a flush or better; three of a kind, three eights and a straight are not enough.
      {GameFamily::F9SF0, R::ThreeOfAKind, false},  {GameFamily::F9SF0, R::ThreeEights, false},
      {GameFamily::F9SF0, R::Straight, false},      {GameFamily::F9SF0, R::Flush, true},
      {GameFamily::F9SF0, R::FiveEights, true},     {GameFamily::F10SF0, R::Straight, false},
  };
  Engine::GameObject* holder = table.engine.Find("Table")->CreateChild("TestPaytables");
  for (const Case& c : cases) {
    Engine::GameObject* object = holder->CreateChild(Poker::ToString(c.family));
    auto* paytable = object->AddComponent<Poker::CustomPaytableWithInsertions>();
    paytable->family = c.family;
    Manager::SetActivePaytable(paytable);
    EXPECT_EQ(OssiricBonusManager::DoesEvalAwardBonus(c.result), c.earns) << Poker::ToString(c.family) << " " << Poker::ToString(c.result);
  }
}

TEST(OssiricRulesTest, RollupDurationsAndSegmentValues) {
  const std::vector<std::pair<int, float>> durations = {{188, 3}, {388, 2}, {888, 5}, {1888, 6}, {8888, 5}, {18888, 6}, {90, 3}, {0, 0}};
  for (const auto& [win, seconds] : durations) EXPECT_EQ(OssiricBonusManager::GetRollupDuration(win), seconds) << win;
  EXPECT_EQ(OssiricBonusManager::GetWinForSegment(0, false), 0);
  EXPECT_EQ(OssiricBonusManager::GetWinForSegment(4, false), 8888);
  EXPECT_EQ(OssiricBonusManager::GetWinForSegment(0, true), 8888);
  EXPECT_EQ(OssiricBonusManager::GetWinForSegment(4, true), 18888);
}

TEST(OssiricRulesTest, TheDrawWalksTheWeightsAndUnusableWeightsFallBackToEqualOnesLogged) {
  Table table;
  Engine::Random::InitState(7);
  // One weight alone always wins; nothing to draw from answers -1.
  EXPECT_EQ(OssiricBonusManager::GetWeightedSegment({0, 0, 0, 5, 0, 0, 0, 0}), 3);
  EXPECT_EQ(OssiricBonusManager::GetWeightedSegment({0, 0, 0, 0, 0, 0, 0, 0}), -1);
  EXPECT_EQ(OssiricBonusManager::GetWeightedSegment({}), -1);
  const std::vector<std::vector<int32_t>> unusable = {{}, {1, 2, 3}, {1, 1, 1, -1, 1, 1, 1, 1}, {0, 0, 0, 0, 0, 0, 0, 0}};
  for (const std::vector<int32_t>& weights : unusable) {
    Engine::LogCapture log;
    EXPECT_EQ(OssiricBonusManager::UsableWeights(weights, "base"), std::vector<int32_t>(8, 1));
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "unusable base weights"));
  }
  const std::vector<int32_t> good = {2, 55, 4, 25, 1, 10, 1, 2};
  EXPECT_EQ(OssiricBonusManager::UsableWeights(good, "base"), good);
  // The scene's weights: the first spin reads the second set, the respin the base one.
  EXPECT_EQ(Table::Bonus().WheelRespinSegmentWeights(),
            std::vector<int32_t>(OssiricWheelWeights().second.begin(), OssiricWheelWeights().second.end()));
  EXPECT_EQ(Table::Bonus().WheelSegmentWeights(),
            std::vector<int32_t>(OssiricWheelWeights().base.begin(), OssiricWheelWeights().base.end()));
  // A paytable whose weights are broken still lands every spin on a segment.
  auto* weights = Manager::GetActivePaytable()->gameObject()->GetComponent<OssiricBonusWeights>();
  weights->wheelSegmentWeights_3H = {1, -4};
  weights->bonusWheelSegmentsWeights_3h.clear();
  for (int i = 0; i < 50; ++i) {
    const int32_t segment = OssiricBonusManager::GetWeightedSegment(Table::Bonus().WheelRespinSegmentWeights());
    EXPECT_GE(segment, 0);
    EXPECT_LT(segment, 8);
  }
}

TEST(OssiricRulesTest, WithTheBonusBetOffAQualifyingDealEarnsNothingAndTheRoundIsNotHeld) {
  Table table;
  // Five on every hand without the bonus: Bet All Hands five times after the first Bet One.
  ASSERT_TRUE(table.engine.Click("Table/Bar/BetOne"));
  for (int i = 0; i < 5; ++i) ASSERT_TRUE(table.engine.Click("Table/Bar/BetAllHands"));
  ASSERT_EQ(Table::Bets().GetTotalBet(), 15);
  ASSERT_FALSE(Table::Bets().IsBonusBetActive());
  Table::Force(ThreeKings());
  ASSERT_TRUE(table.engine.Click("Table/Bar/Deal"));
  ASSERT_TRUE(table.StepUntil(GameStateType::WaitingForDraw));
  EXPECT_FALSE(Table::Bonus().BonusInitiated);
  for (int slot = 0; slot < 5; ++slot) ASSERT_TRUE(table.engine.Click(Engine::Str("Table/Hands/Hand0/Card", slot)));
  ASSERT_TRUE(table.engine.Click("Table/Bar/Draw"));
  ASSERT_TRUE(table.StepUntil(GameStateType::WaitingForDeal));
  EXPECT_FALSE(table.PromptShown());
  EXPECT_EQ(Manager::GetCash(), 10000 - 15 + 3 * 15);  // three of a kind pays 3 a coin on each hand
}

// ---- the bonus, played through ---------------------------------------------------------------------------------

// A force set while the prompt waits (the round has reached collect winnings, which clears older ones).
struct ForcedCase {
  int button;
  int firstSegment, respinSegment;  // -1: no respin
  int win;
};

class OssiricForcedBonusTest : public testing::TestWithParam<ForcedCase> {};

TEST_P(OssiricForcedBonusTest, TheWheelLandsWhereForcedAndItsWinReachesTheCreditsBeforeTheRoundIsReleased) {
  const ForcedCase c = GetParam();
  Table table;
  table.DealAndStand(ThreeKings());
  ASSERT_TRUE(table.UntilPrompt());
  ASSERT_EQ(Manager::GetState(), GameStateType::Custom);  // the return to waiting-for-deal is held
  const int afterRound = Manager::GetCash();
  EXPECT_EQ(afterRound, 10000 - 18 + 3 * 15);
  Table::Bonus().GaffWheelAward(c.button);
  ASSERT_TRUE(table.engine.Click("Table/SpinPrompt"));
  if (c.respinSegment >= 0) {
    ASSERT_TRUE(table.UntilRespinOffered());
    EXPECT_EQ(Table::Wheel().lastSegment, c.firstSegment);
    EXPECT_EQ(Manager::GetGameSpecificWinnings(), 0);
    EXPECT_EQ(Manager::GetState(), GameStateType::Custom);
    table.engine.Step(2);
    ASSERT_TRUE(table.engine.ClickAt({640, 360}));
  }
  ASSERT_TRUE(table.UntilReleased());
  EXPECT_EQ(Table::Bonus().wheelWins, c.win);
  EXPECT_EQ(Manager::GetCash(), afterRound + c.win);
  EXPECT_EQ(table.engine.TextOf("Table/Bar/WinMeter/Win"), std::to_string(3 * 15 + c.win));
  EXPECT_EQ(Table::Bonus().gaffedWheelIndex, -1);  // the force ends with the bonus
  // The last wheel win stays on the sign until the next deal.
  EXPECT_TRUE(Table::Bonus().betNagShowingWins);
  EXPECT_TRUE(table.engine.IsDrawn("Table/EightsLane/WheelSign/LastWin/Counter/Digit0"));
  ASSERT_TRUE(table.engine.Click("Table/Bar/Deal"));
  table.engine.Step(2);
  EXPECT_FALSE(Table::Bonus().betNagShowingWins);
  EXPECT_FALSE(Table::Bonus().BonusInitiated);
}

INSTANTIATE_TEST_SUITE_P(Awards, OssiricForcedBonusTest,
                         testing::Values(ForcedCase{3, 3, -1, 388},      // button 3: segment 3 of the first spin
                                         ForcedCase{8, 0, 0, 8888},      // a respin, then its segment 0
                                         ForcedCase{9, 0, 1, 388}));     // a respin, then its segment 1

TEST(OssiricBonusTest, AForceSetBeforeTheDealIsClearedAtCollectWinningsAndTheWheelDrawsByWeight) {
  Table table;
  Table::Bonus().GaffWheelAward(3);
  EXPECT_EQ(Table::Bonus().gaffedWheelIndex, 3);
  table.DealAndStand(ThreeKings());
  ASSERT_TRUE(table.UntilPrompt());
  EXPECT_EQ(Table::Bonus().gaffedWheelIndex, -1);
  EXPECT_FALSE(Table::Bonus().gaffTriggerRespin);
}

TEST(OssiricBonusTest, ForcesAreRefusedInATrackedRoundAndInTheFullAppOutsideTrainingPlay) {
  Table table;
  table.services.tracking = true;
  Table::Bonus().GaffWheelAward(9);
  EXPECT_EQ(Table::Bonus().gaffedWheelIndex, -1);
  EXPECT_FALSE(Table::Bonus().gaffTriggerRespin);
  table.services.tracking = false;
  Engine::GameObject* app = Engine::SceneManager::GetActiveScene()->CreateRoot("App");
  app->AddComponent<Common::Init::FullGameResponder>();
  Table::Bonus().GaffWheelAward(3);
  EXPECT_EQ(Table::Bonus().gaffedWheelIndex, -1);
  // A force set before is not used there either: the spin draws by weight.
  Table::Bonus().gaffedWheelIndex = 3;
  EXPECT_FALSE(OssiricBonusManager::ForcingAllowed());
  Engine::Destroy(app);
}

TEST(OssiricBonusTest, TheFirstSpinDrawsWithTheSecondWeightsAndTheRespinWithTheBaseOnes) {
  Table table;
  auto* weights = Manager::GetActivePaytable()->gameObject()->GetComponent<OssiricBonusWeights>();
  weights->bonusWheelSegmentsWeights_3h = {1, 0, 0, 0, 0, 0, 0, 0};  // the first spin: the respin segment
  weights->wheelSegmentWeights_3H = {0, 0, 0, 1, 0, 0, 0, 0};        // the respin: segment 3, 788
  table.DealAndStand(ThreeKings());
  ASSERT_TRUE(table.UntilPrompt());
  ASSERT_TRUE(table.engine.Click("Table/SpinPrompt"));
  ASSERT_TRUE(table.UntilRespinOffered());
  EXPECT_EQ(Table::Wheel().lastSegment, 0);
  table.engine.Step(2);
  ASSERT_TRUE(table.engine.ClickAt({640, 360}));
  ASSERT_TRUE(table.UntilReleased());
  EXPECT_EQ(Table::Bonus().wheelWins, 788);
}

TEST(OssiricBonusTest, ThePickBoardsButtonNineGivesTheRespinAndThen388) {
  Table table;
  table.DealAndStand(ThreeKings());
  ASSERT_TRUE(table.UntilPrompt());
  OssiricPick& pick = *OssiricPick::Instance();
  ASSERT_EQ(pick.wheelGaffButtons.size(), 16u);
  pick.Open(0);
  table.engine.Step(2);
  ASSERT_TRUE(table.engine.Click("Table/PickBoard/Forcing/Wheel9"));
  EXPECT_TRUE(Table::Bonus().gaffTriggerRespin);
  EXPECT_EQ(Table::Bonus().gaffedWheelIndex, 1);
  ASSERT_TRUE(table.engine.Click("Table/PickBoard/Return"));
  table.engine.Step(2);
  ASSERT_TRUE(table.engine.Click("Table/SpinPrompt"));
  ASSERT_TRUE(table.UntilRespinOffered());
  table.engine.Step(2);
  ASSERT_TRUE(table.engine.ClickAt({640, 360}));
  ASSERT_TRUE(table.UntilReleased());
  EXPECT_EQ(Table::Bonus().wheelWins, 388);
}

TEST(OssiricBonusTest, ALosingRoundWithTheBonusPromptsAtOnceAnnouncingOneSecondAndNoRollup) {
  Table table;
  std::vector<float> announced;
  const Common::Core::PublicMessengerMessage<P::AnnounceRollupDuration>::Handler announce{&table, [&](const float& d) { announced.push_back(d); }};
  Common::Core::PublicMessengerMessage<P::AnnounceRollupDuration>::AddListener(announce);
  Table::Bonus().BonusInitiated = true;
  for (int i = 0; i < 3; ++i) Table::Hand(i).SetWinnings(0);
  Engine::AudioLog::Clear();
  OssiricDealingSystem::GetInstance()->TotalWinnings(0);
  ASSERT_EQ(announced, std::vector<float>{1.0f});
  EXPECT_EQ(OssiricPlayScreen::Instance()->normalWins, 0);
  EXPECT_FALSE(OssiricPlayScreen::Instance()->RollingUp);
  EXPECT_TRUE(table.engine.IsDrawn("Table/SpinPrompt"));
  EXPECT_TRUE(table.StepUntil([&table] { return table.PromptShown(); }, 200));
  Common::Core::PublicMessengerMessage<P::AnnounceRollupDuration>::RemoveListener(announce);
}

TEST(OssiricBonusTest, BothWaitsEndByThemselvesAfter120SecondsOfGameTime) {
  Table table;
  table.DealAndStand(ThreeKings());
  ASSERT_TRUE(table.UntilPrompt());
  Table::Bonus().GaffWheelAward(10);  // a respin, then segment 2: 1888
  // The prompt stays for 120 s unpressed.
  table.engine.Advance(118);
  EXPECT_TRUE(table.PromptShown());
  table.engine.Advance(4);
  EXPECT_FALSE(table.PromptShown());
  // The respin icon likewise waits 120 s for a touch.
  ASSERT_TRUE(table.UntilRespinOffered());
  table.engine.Advance(118);
  EXPECT_EQ(Manager::GetGameSpecificWinnings(), 0);
  ASSERT_TRUE(table.UntilReleased());
  EXPECT_EQ(Table::Bonus().wheelWins, 1888);
}

TEST(OssiricBonusTest, APromptPressedTwiceStartsTheBonusOnce) {
  Table table;
  Engine::AudioLog::Clear();
  table.DealAndStand(ThreeKings());
  ASSERT_TRUE(table.UntilPrompt());
  int spins = 0;
  Table::Wheel().OnSpinStart.Add([&spins] { ++spins; });
  Table::Bonus().GaffWheelAward(5);
  EXPECT_EQ(Engine::AudioLog::PlayCount("ossiric_bonus_music"), 1);
  Engine::AudioLog::Clear();
  ASSERT_TRUE(table.engine.Click("Table/SpinPrompt"));
  table.engine.Click("Table/SpinPrompt");
  table.engine.Step(600);
  EXPECT_EQ(spins, 1);
  EXPECT_EQ(Engine::AudioLog::PlayCount("ossiric_spin_init"), 1);
}

TEST(OssiricBonusTest, JamEndsEachRollupAtItsEndValueAndThePromptStillFollows) {
  Table table;
  OssiricPlayScreen& screen = *OssiricPlayScreen::Instance();
  int finished = 0;
  const Common::Core::MessengerMessage<M::RollUpFinished>::Handler counter{&table, [&](const float&) { ++finished; }};
  Common::Core::MessengerMessage<M::RollUpFinished>::AddListener(counter);
  // The round's roll-up of 500 over 5 s, jammed after a second.
  Table::Bonus().BonusInitiated = true;
  Manager::SetCash(1000);
  screen.RollUpWinnings(Poker::WinningsInfo(500, 5));
  table.engine.Advance(1);
  EXPECT_LT(Manager::GetCash(), 1500);
  screen.Jam();
  table.engine.Step(2);
  EXPECT_EQ(Manager::GetCash(), 1500);
  EXPECT_EQ(finished, 1);
  EXPECT_EQ(screen.normalWins, 500);
  EXPECT_TRUE(table.engine.IsDrawn("Table/SpinPrompt"));
  // The bonus roll-up continues the win meter and ends on start + wheel win when jammed.
  bool called = false;
  Table::Bonus().StartRoutine(screen.BonusRollup(388, 2, [&called] { called = true; }));
  table.engine.Advance(0.5);
  screen.Jam();
  table.engine.Step(2);
  EXPECT_TRUE(called);
  EXPECT_EQ(Manager::GetCash(), 1888);
  EXPECT_EQ(table.engine.TextOf("Table/Bar/WinMeter/Win"), "888");
  EXPECT_EQ(finished, 2);
  Common::Core::MessengerMessage<M::RollUpFinished>::RemoveListener(counter);
}

// ---- the wheel and the counter ---------------------------------------------------------------------------------

TEST(OssiricWheelFlickTest, ASpinFrom0To5TurnsMinus1575AndRestsAt225FlickingOncePerBoundary) {
  Table table;
  OssiricWheel& wheel = Table::Wheel();
  EXPECT_EQ(wheel.PointerTriggerAngleIncrement(), 45);
  EXPECT_EQ(wheel.RotateDuration(), 4);
  Engine::AudioLog::Clear();
  bool stopped = false;
  wheel.OnSpinComplete.Add([&stopped] { stopped = true; });
  wheel.RotateWheel(5);
  ASSERT_TRUE(table.StepUntil([&stopped] { return stopped; }, 600));
  const float z = wheel.wheel->transform.localEulerAngles.z;
  EXPECT_NEAR(z, -1575, 0.01);
  EXPECT_NEAR(std::fmod(z + 3600, 360.0f), 225, 0.01);
  table.engine.Step(2);
  // Four whole turns and 135 degrees pass the boundaries at 22 + 45 k: 32 + 3 flicks, one click each (the sequence
  // starts on the boundary at 337 for a face at rest).
  const int clicks = Engine::AudioLog::PlayCount("ossiric_wheel_click");
  EXPECT_GE(clicks, 34);
  EXPECT_LE(clicks, 36);
  EXPECT_EQ(wheel.currentSegment, clicks % 8);
  wheel.ResetWheel();
  EXPECT_EQ(wheel.lastSegment, 0);
}

TEST(OssiricDigitCounterTest, ShowsDigitsLeftAlignedRefusesTooLongNumbersAndCountsUp) {
  Table table;
  DigitCounter& counter = *Table::Bonus().bonusWheelCounter;
  counter.SetDigits(388);
  EXPECT_TRUE(counter.numberInstances[2]->gameObject()->activeSelf());
  EXPECT_FALSE(counter.numberInstances[3]->gameObject()->activeSelf());
  EXPECT_EQ(counter.numberInstances[0]->sprite.name, counter.GetSpriteForNumber(3));
  Engine::LogCapture log;
  counter.SetDigits(123456);
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "DigitCounter: Number 123456 is longer than the max length of 5"));
  EXPECT_FALSE(counter.numberInstances[3]->gameObject()->activeSelf());  // left as it was
  bool done = false;
  counter.RunDigitCounter(0, 8888, 2, [&done] { done = true; });
  table.engine.Advance(1);
  EXPECT_FALSE(done);
  table.engine.Advance(1.1);
  EXPECT_TRUE(done);
  EXPECT_TRUE(counter.numberInstances[3]->gameObject()->activeSelf());
  EXPECT_EQ(counter.numberInstances[3]->sprite.name, counter.GetSpriteForNumber(8));
}

// ---- the sounds ------------------------------------------------------------------------------------------------

TEST(OssiricAudioTest, TheStopHalvesTheMusicWhichStaysHalfOverAVolumeChangeAndTheRespinStopRestoresIt) {
  Table table;
  OssiricAudio& audio = Table::Audio();
  Common::Core::Audio::AudioManagerBehaviour::SetVolume(3);
  const float full = audio.Source->volume;
  audio.OnWheelStop(false);
  EXPECT_FLOAT_EQ(audio.bonusSource->volume, full * 0.5f);
  Common::Core::Audio::AudioManagerBehaviour::SetVolume(1);
  const float low = audio.Source->volume;
  EXPECT_FLOAT_EQ(audio.bonusSource->volume, low * 0.5f);
  EXPECT_FLOAT_EQ(audio.wheelSource->volume, low);
  audio.OnWheelStop(true);
  table.engine.Advance(audio.wheelRespinWedge.length + 0.1);
  EXPECT_FLOAT_EQ(audio.bonusSource->volume, low);
  // Each eights result plays its own clip, dealt or final.
  Engine::AudioLog::Clear();
  Common::Core::PublicMessengerMessage<P::FinalEvaluationReceived>::Broadcast(R::FourEights);
  Common::Core::PublicMessengerMessage<P::FinalEvaluationReceived>::Broadcast(R::ThreeEights);
  Common::Core::PublicMessengerMessage<P::FinalEvaluationReceived>::Broadcast(R::FullHouse);
  EXPECT_EQ(Engine::AudioLog::PlayCount("ossiric_four_8s"), 1);
  EXPECT_EQ(Engine::AudioLog::PlayCount("ossiric_three_8s"), 1);
}

}  // namespace
