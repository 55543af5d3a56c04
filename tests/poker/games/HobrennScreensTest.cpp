// Hobrenn Up Poker's bets, win panel, hand views, screens and sounds: the bet buttons' cycles on ten and
// twenty-five hands, the panel's columns, pages and highlight cycle, the hands' slot colours and blink, the
// reminder, the pays screen's columns and hit pages, and the win clip table.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/AudioLog.h"
#include "engine/core/Str.h"
#include "engine/io/ScopedDataFolder.h"
#include "engine/testing/Harness.h"
#include "engine/ui/ReadableInk.h"
#include "engine/ui/RectTransform.h"
#include "foundation/Messenger.h"
#include "foundation/PublicMessenger.h"
#include "poker/core/dealing/DealingSystem.h"
#include "poker/core/dealing/Hand.h"
#include "poker/core/round/GameStateManagerBehaviour.h"
#include "poker/games/hobrenn/HobrennAudioManager.h"
#include "poker/games/hobrenn/HobrennBettingSystem.h"
#include "poker/games/hobrenn/HobrennHandInterface.h"
#include "poker/games/hobrenn/HobrennPlayScreenInterface.h"
#include "poker/games/hobrenn/HobrennScenes.h"
#include "poker/games/hobrenn/HobrennSeePaytable.h"
#include "poker/games/hobrenn/HobrennWinIndicators.h"
#include "poker/games/table/PokerTable.h"
#include "tests/poker/core/RoundTable.h"

namespace {

using namespace Poker::Hobrenn;
using Common::Core::MessengerMessage;
using Common::Core::PublicMessengerMessage;
using Poker::GameStateType;
using Manager = Poker::GameStateManagerBehaviour;
using M = Common::Core::MessengerMessageType;
using P = Common::Core::PublicMessengerMessageType;
using R = Poker::HandResultType;

// Takes the Jacks table design and overrides just its hand count, so whatever the twenty-five hand
// tests see differently comes from that one number.
void BuildTwentyFiveHands(Engine::Scene& scene) {
  Poker::Table::TableDesign design = HobrennTableDesign(Poker::GameType::Jacks);
  design.hands = 25;
  Poker::Table::BuildPokerTable(scene, design);
}

// Stands up a whole table for one test. The betting and dealing systems are reached through global
// instances, so tests that need two tables keep each rack in a scope of its own.
class Rack {
 public:
  // Sixty frames a second: the frame counts passed to Step below are sixtieths, so 240 frames are
  // 4 seconds.
  Engine::Testing::Harness engine{1.0 / 60.0};
  Engine::ScopedDataFolder folder;
  RoundTest::StubBackend backend;
  RoundTest::StubServices services;

  // The stubs are configured and installed before the scene loads, so nothing in the scene starts
  // without them. Any count other than 25 loads the ordinary root scene. The cash is set last,
  // once the scene has run a few frames and offline credits are off, and the default is far above
  // the 70 credits of the top bet.
  explicit Rack(int hands = kHands, int cash = 100000) {
    backend.session = false;
    services.tracking = false;
    Common::Core::API::APIInterface::SetBackend(&backend);
    Poker::RoundServices::Install(&services);
    if (hands == 25) {
      engine.LoadScene("Hobrenn_25H", BuildTwentyFiveHands);
    } else {
      engine.LoadScene(kHobrennRoot, BuildHobrennRoot);
    }
    engine.Step(6);
    Manager::DeactivateOfflineCredits();
    Manager::SetCash(cash);
  }
  // The installed pointer refers to a member. The destructor's body runs before the members are
  // destroyed, so the global is cleared while the services still exist.
  ~Rack() { Poker::RoundServices::Install(nullptr); }

  // The cast is to a reference, so a scene with another betting system throws std::bad_cast
  // instead of handing back a null.
  static HobrennBettingSystem& Bets() { return dynamic_cast<HobrennBettingSystem&>(*Poker::BettingSystem::GetInstance()); }
  // True means the button took the click, not that the bet changed: with 3 credits the press for a
  // fourth hand returns true and the bet stays at three hands.
  bool Press(const char* button) { return engine.Click(Engine::Str("Table/Bar/", button)); }
  HobrennWinIndicators& Panel() { return *engine.Find("Table/WinPanel")->GetComponent<HobrennWinIndicators>(); }
  HobrennSeePaytable& Pays() { return *engine.Find("Table/HobrennPays")->GetComponent<HobrennSeePaytable>(); }
  static HobrennHandInterface& View(int hand) {
    return *Poker::DealingSystem::GetInstance()->GetHand(hand)->gameObject()->GetComponent<HobrennHandInterface>();
  }
  // The final results of one round, hand 0 first, as the dealing system announces them.
  static void Finals(const std::vector<R>& results) {
    PublicMessengerMessage<P::EvaluationsBegin>::Broadcast(true);
    // The message carries a result but no hand number, so the order of the broadcasts decides
    // whose result it is. The list may be shorter than the table's hand count.
    for (R result : results) PublicMessengerMessage<P::FinalEvaluationReceived>::Broadcast(result);
  }
};

Engine::Vector2 PlaceOf(const Games::Poker::Morvane::Morvane_DoubleWinIndicator& line) {
  return line.gameObject()->GetComponent<Engine::RectTransform>()->anchoredPosition();
}

// A pay or hit column is one text with a line per result, so this reads its top row. Without a
// newline find returns npos and substr gives the whole text.
std::string FirstLine(const Engine::Ref<Engine::Text>& text) { return text->text.substr(0, text->text.find('\n')); }

// ---- bets

TEST(HobrennBetsTest, SelectHandsTenStepsByTensAndWrapsByTheTablesHandCount) {
  struct Case {
    int hands;
    std::vector<int> after;  // hands bet after each press, from one hand
  };
  // On 25 hands the third press would make 30, past the table, and goes back to 10, not to 1. On
  // 10 hands the second press finds the table full and goes back to 1.
  for (const Case& c : {Case{25, {10, 20, 10, 20}}, Case{10, {10, 1, 10}}}) {
    SCOPED_TRACE(c.hands);
    Rack rack(c.hands);
    EXPECT_EQ(Rack::Bets().HandsBet, 1);
    EXPECT_EQ(Rack::Bets().BetPerHand, 1);
    for (int expected : c.after) {
      ASSERT_TRUE(rack.Press("SelectHands10"));
      EXPECT_EQ(Rack::Bets().HandsBet, expected);
    }
    // Twenty-five hands are reached by Select Hands alone.
    if (c.hands == 25) {
      // The four presses above left 20 hands, so five single steps make 25 and a sixth wraps to 1.
      for (int i = 0; i < 5; ++i) ASSERT_TRUE(rack.Press("SelectHands"));
      EXPECT_EQ(Rack::Bets().HandsBet, 25);
      ASSERT_TRUE(rack.Press("SelectHands"));
      EXPECT_EQ(Rack::Bets().HandsBet, 1);
    }
  }
}

TEST(HobrennBetsTest, TheWrapToOneHandDropsTheTopBetPerHand) {
  Rack rack;
  for (int i = 0; i < 5; ++i) ASSERT_TRUE(rack.Press("BetPerHand"));  // 5, then the top on every hand
  EXPECT_EQ(Rack::Bets().BetPerHand, kMaximumBet + kBonusBet);
  EXPECT_EQ(Rack::Bets().HandsBet, kHands);
  EXPECT_EQ(Manager::GetState(), GameStateType::WaitingForDeal);  // the top bet by Bet Per Hand does not deal
  // The bet of 7 is tied to playing every hand, so it cannot survive the wrap: going from ten
  // hands to one also takes the bet per hand from 7 back to 1.
  ASSERT_TRUE(rack.Press("SelectHands10"));
  EXPECT_EQ(Rack::Bets().HandsBet, 1);
  EXPECT_EQ(Rack::Bets().BetPerHand, 1);
}

TEST(HobrennBetsTest, BetPerHandClimbsToTheMaximumThenBetsEveryHandAtTheTopThenWraps) {
  Rack rack;
  // Starting below the full table makes the jump visible: the hand count holds at 2 up to a bet of
  // 5, then goes to ten with the top bet.
  ASSERT_TRUE(rack.Press("SelectHands"));  // two hands
  struct Step {
    int betPerHand, handsBet, shownOnHand0, bonusOnHand0;
  };
  const Step steps[] = {{2, 2, 2, 0}, {3, 2, 3, 0}, {4, 2, 4, 0}, {5, 2, 5, 0},
                        {7, kHands, 5, kBonusBet},  // every hand at the top: the hands show the maximum
                        {1, kHands, 1, 0}};          // back to 1 on the hands already playing
  for (const Step& step : steps) {
    SCOPED_TRACE(step.betPerHand);
    ASSERT_TRUE(rack.Press("BetPerHand"));
    HobrennBettingSystem& bets = Rack::Bets();
    EXPECT_EQ(bets.BetPerHand, step.betPerHand);
    EXPECT_EQ(bets.HandsBet, step.handsBet);
    // BetPerHand holds the full 7, while each hand stores it in two parts: 5 in Bets and 2 in
    // BonusBets. Code that totals a hand's stake needs both.
    EXPECT_EQ(bets.Bets[0], step.shownOnHand0);
    EXPECT_EQ(bets.BonusBets[0], step.bonusOnHand0);
    // A hand outside the bet holds 0, so the last hand shows whether the bet has reached the whole
    // table.
    EXPECT_EQ(bets.Bets[kHands - 1], step.handsBet == kHands ? step.shownOnHand0 : 0);
  }
}

TEST(HobrennBetsTest, BetMaxDealsAtOnceAndAPressWithoutTheCreditsChangesNothing) {
  {
    // The inner scope ends this rack before the next is built, so its destructor cannot clear the
    // services the second one installs.
    Rack rack;
    ASSERT_TRUE(rack.Press("BetMax"));
    EXPECT_NE(Manager::GetState(), GameStateType::WaitingForDeal);
    EXPECT_EQ(Rack::Bets().BonusBets[kHands - 1], kBonusBet);
    EXPECT_EQ(Rack::Bets().Bets[kHands - 1], kMaximumBet);
  }
  // At one credit a hand, 3 credits cover the first two presses, to two and three hands, and no
  // more.
  Rack poor(kHands, 3);
  ASSERT_TRUE(poor.Press("SelectHands"));
  ASSERT_TRUE(poor.Press("SelectHands"));
  ASSERT_TRUE(poor.Press("SelectHands"));  // a fourth hand needs 4 credits
  EXPECT_EQ(Rack::Bets().HandsBet, 3);
  ASSERT_TRUE(poor.Press("SelectHands10"));  // ten hands need 10
  EXPECT_EQ(Rack::Bets().HandsBet, 3);
  // The top bet costs 7 on each of ten hands, 70 credits. The button is disabled here, whereas the
  // hand buttons still take the press and leave the bet alone.
  EXPECT_FALSE(poor.engine.Find("Table/Bar/BetMax")->GetComponent<Engine::Button>()->interactable);
}

// ---- the win panel

TEST(HobrennPanelTest, TenHandsOpenOneIndicatorPerResultDownTheFirstColumn) {
  Rack rack;
  // Lines open in the order results first appear: Jacks or Better from hands 0, 2 and 5, two pair
  // from 3 and 6, the flush from 8. The four hands with nothing open no line.
  Rack::Finals({R::JacksOrBetter, R::Nothing, R::JacksOrBetter, R::TwoPair, R::Nothing, R::JacksOrBetter, R::TwoPair,
                R::Nothing, R::Flush, R::Nothing});
  HobrennWinIndicators& panel = rack.Panel();
  ASSERT_EQ(panel.WinIndicators.size(), 3u);
  const int counts[] = {3, 2, 1};
  for (size_t k = 0; k < 3; ++k) {
    const auto& line = *panel.WinIndicators[k];
    EXPECT_EQ(line.NumInstances, counts[k]);
    EXPECT_EQ(line.NumInstancesLabel->text, std::to_string(counts[k]));
    EXPECT_EQ(PlaceOf(line), Engine::Vector2(HobrennWinIndicators::kLeftColumnX, HobrennWinIndicators::indicatorY[k]));
    EXPECT_TRUE(line.IsShown());
  }
  EXPECT_EQ(panel.WinIndicators[0]->WinLabel->text, "1");  // one hand's pay at hand 0's bet of 1
  // The single indicator follows hand 0 alone, which made Jacks or Better here; the other hands'
  // results do not move it.
  ASSERT_TRUE(panel.SelectedSingleIndicator);
  EXPECT_TRUE(panel.SelectedSingleIndicator->IsShown());
  EXPECT_EQ(panel.SelectedSingleIndicator->ResultLabel->text, "Jacks or Better");
  // A result past the table's hands is refused.
  PublicMessengerMessage<P::FinalEvaluationReceived>::Broadcast(R::Flush);
  // Ten results have already filled the ten hands; counting the eleventh would have made this 2.
  EXPECT_EQ(panel.WinIndicators[2]->NumInstances, 1);
}

TEST(HobrennPanelTest, ASeventhResultTurnsToPageTwoAndTheCycleWalksBothPages) {
  Rack rack;
  const std::vector<R> seven = {R::JacksOrBetter, R::TwoPair, R::ThreeOfAKind, R::Straight,
                                R::Flush,         R::FullHouse, R::StraightFlush};
  Rack::Finals(seven);
  HobrennWinIndicators& panel = rack.Panel();
  ASSERT_EQ(panel.WinIndicators.size(), 7u);
  // Pages count from 1 and hold six lines, three in each column. Index 3 therefore heads the right
  // column, and index 6 is back at the top of the left column on page 2.
  EXPECT_EQ(panel.PageIndex, 2);
  EXPECT_EQ(PlaceOf(*panel.WinIndicators[3]), Engine::Vector2(HobrennWinIndicators::kRightColumnX, -105));
  EXPECT_EQ(PlaceOf(*panel.WinIndicators[6]), Engine::Vector2(HobrennWinIndicators::kLeftColumnX, -105));
  for (size_t k = 0; k < 7; ++k) EXPECT_EQ(panel.WinIndicators[k]->IsShown(), k == 6) << k;

  std::vector<R> highlighted;
  const PublicMessengerMessage<P::HobrennHighlight>::Handler record{&highlighted, [&highlighted](const R& r) { highlighted.push_back(r); }};
  PublicMessengerMessage<P::HobrennHighlight>::AddListener(record);
  // The end of the roll-up starts the cycle within the broadcast itself: the first result is
  // highlighted and the panel is back on page 1 before any frame is stepped. The listener has to
  // be in place by now or it would miss that first highlight.
  MessengerMessage<M::RollUpFinished>::Broadcast(0.0f);
  EXPECT_TRUE(panel.WinIndicators[0]->IsShown());
  EXPECT_FALSE(panel.WinIndicators[6]->IsShown());
  // Only the highlighted result is lit for the first two seconds.
  EXPECT_TRUE(panel.Listed(0)->IsLit());
  EXPECT_FALSE(panel.Listed(1)->IsLit());
  // 130 frames are about 2.17 seconds, just past the two in which one result is lit alone.
  rack.engine.Step(130);
  EXPECT_TRUE(panel.Listed(1)->IsLit());
  // A highlight lasts 240 frames, 4 seconds. The 130 frames already run put each check about
  // halfway between two changes: at 26.2 seconds the seventh, begun at 24, is still current and
  // the eighth is due at 28.
  rack.engine.Step(6 * 240);  // six more highlights, the last on the seventh indicator
  ASSERT_EQ(highlighted.size(), 7u);
  EXPECT_EQ(highlighted, seven);
  EXPECT_TRUE(panel.WinIndicators[6]->IsShown());
  EXPECT_FALSE(panel.WinIndicators[0]->IsShown());
  rack.engine.Step(240);  // wrapped to the first
  EXPECT_EQ(highlighted.back(), R::JacksOrBetter);
  EXPECT_TRUE(panel.WinIndicators[0]->IsShown());
  EXPECT_FALSE(panel.WinIndicators[6]->IsShown());
  // The handler refers to a local vector, so it is removed before that vector goes out of scope.
  PublicMessengerMessage<P::HobrennHighlight>::RemoveListener(record);
}

TEST(HobrennPanelTest, TwoResultsOfOneSlotShareOneIndicatorAndNothingOpensNone) {
  Rack rack;
  Rack::Finals({R::Nothing, R::FourOfAKind, R::FourOfAKind_5ThruK, R::Nothing});
  HobrennWinIndicators& panel = rack.Panel();
  // The list has an entry per distinct result, not per line on the panel: two entries here point
  // at the same indicator, whose count is 2. Code that walks the list can meet one indicator
  // twice.
  ASSERT_EQ(panel.WinIndicators.size(), 2u);
  EXPECT_EQ(panel.WinIndicators[0].Get(), panel.WinIndicators[1].Get());
  EXPECT_EQ(panel.WinIndicators[0]->NumInstances, 2);
  EXPECT_FALSE(panel.SelectedSingleIndicator);  // hand 0 made nothing
}

// ---- the hand views

TEST(HobrennHandViewTest, AFullHouseShowsItsSlotColourAndHalvesItWhileDark) {
  Rack rack;
  Rack::Bets().BetPerHand = 3;
  Rack::Bets().HandsBet = kHands;
  // The fields are written directly, without the buttons, so SetBet has to follow them before the
  // hand's pay is worked out at 3 credits.
  Rack::Bets().SetBet();
  HobrennHandInterface& view = Rack::View(1);
  view.ShowFinalEvaluation(R::FullHouse);
  const Engine::Color blue{0, 0, 1, 1};
  EXPECT_EQ(view.ResultSprite->color, blue);
  EXPECT_EQ(view.ResultWinTextBackground->color, blue);
  EXPECT_EQ(view.ResultWinText->color, Engine::Color::white());
  EXPECT_EQ(view.ResultWinText->text, "27");  // 9 a credit at 3
  EXPECT_TRUE(rack.engine.IsDrawn(view.ResultWinText->gameObject()->Path()));
  view.DimHand(true);
  // Dimming halves red, green and blue but leaves alpha at 1, so the plate darkens without turning
  // transparent.
  EXPECT_EQ(view.ResultSprite->color, Engine::Color(0, 0, 0.5f, 1));
  EXPECT_EQ(view.ResultWinTextBackground->color, Engine::Color(0, 0, 0.5f, 1));
  // The pay keeps an ink that reads on its plate, lit and dimmed (a halved ink on a halved plate read at 2:1).
  EXPECT_GE(Engine::ContrastOf(view.ResultWinText->color, view.ResultWinTextBackground->color), 4.5f);
}

TEST(HobrennHandViewTest, APayReadsOnALightPlateLitAndDimmed) {
  Rack rack;
  Rack::Bets().BetPerHand = 3;
  Rack::Bets().HandsBet = kHands;
  Rack::Bets().SetBet();
  HobrennHandInterface& view = Rack::View(1);
  // One view shows all five results in turn, so the ink has to be chosen again for each plate. The
  // test fixes no ink colour, just the contrast; 4.5 to 1 is what WCAG level AA asks of normal
  // text.
  for (const R result : {R::Flush, R::Straight, R::ThreeOfAKind, R::TwoPair, R::JacksOrBetter}) {
    view.ShowFinalEvaluation(result);
    EXPECT_GE(Engine::ContrastOf(view.ResultWinText->color, view.ResultWinTextBackground->color), 4.5f) << static_cast<int>(result);
    view.DimHand(true);
    EXPECT_GE(Engine::ContrastOf(view.ResultWinText->color, view.ResultWinTextBackground->color), 4.5f) << static_cast<int>(result);
    // Lights the hand again so that the next result's first check is made on a lit plate.
    view.DimHand(false);
  }
}

TEST(HobrennHandViewTest, AHighlightBlinksTheOtherHandsButNeverHandZeroOrOnARoyal) {
  Rack rack;
  auto* dealer = Poker::DealingSystem::GetInstance();
  // The results are written straight onto the hands, without a deal. Hands 0 and 2 both made
  // nothing, so a difference between them can come just from the hand's index.
  for (int hand = 0; hand < 3; ++hand) dealer->GetHand(hand)->Result = hand == 1 ? R::Flush : R::Nothing;
  // None of the three hands holds a royal, so without the exemption hands 1 and 2 would blink
  // here.
  PublicMessengerMessage<P::HobrennHighlight>::Broadcast(R::RoyalFlush);
  for (int hand = 0; hand < 3; ++hand) EXPECT_FALSE(Rack::View(hand).IsFlashing()) << hand;
  PublicMessengerMessage<P::HobrennHighlight>::Broadcast(R::Flush);
  EXPECT_FALSE(Rack::View(0).IsFlashing());
  EXPECT_FALSE(Rack::View(1).IsFlashing());  // it made the highlighted result
  EXPECT_TRUE(Rack::View(2).IsFlashing());
  EXPECT_TRUE(Rack::View(2).currentState);  // dark first
  // 125 frames are about 2.08 seconds, enough for one change of state but not for a second.
  rack.engine.Step(125);
  EXPECT_FALSE(Rack::View(2).currentState);  // lit after two seconds
  Rack::View(2).HideHandIndicator();
  EXPECT_FALSE(Rack::View(2).IsFlashing());
}

// ---- the screens

TEST(HobrennScreenTest, WaitingForTheDealRemindsOfTheCreditsThatLightTheRack) {
  Rack rack;
  // 70 is the top bet of 7 on ten hands. The scene starts at one credit on one hand, so the
  // reminder shows before anything is pressed.
  EXPECT_EQ(rack.engine.Find("Table/BetNag")->GetComponent<Engine::Text>()->text, "Play 70 Credits");
  EXPECT_TRUE(rack.engine.IsDrawn("Table/BetNag"));
  ASSERT_TRUE(rack.Press("BetMax"));
  rack.engine.Step(2);
  EXPECT_FALSE(rack.engine.IsDrawn("Table/BetNag"));
}

TEST(HobrennScreenTest, TheSpeedButtonStepsThroughTwoSpeedsAndTurbo) {
  Rack rack;
  auto& screen = dynamic_cast<HobrennPlayScreenInterface&>(*Poker::PlayScreenInterfaceBehaviour::GetInstance());
  // The starting level is read, not assumed. Three presses modulo 3 pass through every level and
  // end where they began, so the turbo flag is checked both on and off.
  const int start = screen.speedLevel;
  for (int press = 1; press <= 3; ++press) {
    ASSERT_TRUE(rack.engine.Click("Table/Top/Speed"));
    const int level = (start + press) % 3;
    EXPECT_EQ(screen.speedLevel, level);
    EXPECT_EQ(Manager::IsTurboSpeed(), level == HobrennPlayScreenInterface::kTurboLevel);
  }
}

TEST(HobrennPaysTest, TheTopBetShiftsThePayColumnsAndLightsTheBonusColumn) {
  Rack rack;
  HobrennSeePaytable& pays = rack.Pays();
  MessengerMessage<M::OpenSeePayTableInterface>::Broadcast(0.0f);
  ASSERT_TRUE(pays.IsOpen());
  EXPECT_TRUE(Manager::IsPaused());
  const std::vector<std::string> bet1 = {"250", "500", "750", "1000", "4000"};
  for (size_t j = 0; j < 5; ++j) EXPECT_EQ(FirstLine(pays.PayColumns[j]), bet1[j]);
  // The screen opens at bet 1, so the five clicks go 2, 3, 4, 5 and then 7: there is no bet of 6.
  for (int press = 0; press < 5; ++press) ASSERT_TRUE(rack.engine.Click("Table/HobrennPays/Screen/Panel/BetUp"));
  EXPECT_EQ(pays.Bet, kMaximumBet + kBonusBet);
  EXPECT_EQ(pays.BetLabel->text, "Bet 7");
  const std::vector<std::string> top = {"500", "750", "1000", "4000", "4000"};  // bets 2, 3, 4, 5, 5
  for (size_t j = 0; j < 5; ++j) EXPECT_EQ(FirstLine(pays.PayColumns[j]), top[j]);
  EXPECT_TRUE(pays.BonusRedColumn->activeSelf());
  // The columns count from 0, so bet 5 is index 4. It stays lit at 7 together with the bonus
  // column, because the hand itself is still paid at 5.
  EXPECT_TRUE(pays.RedColumns[kMaximumBet - 1]->activeSelf());
  EXPECT_FALSE(rack.engine.IsDrawn("Table/HobrennPays/Screen/Panel/BetUp"));
  // Stepping down from 7 lands on 5, skipping 6 as on the way up, and the columns move back so
  // that the first shows bet 1 again.
  ASSERT_TRUE(rack.engine.Click("Table/HobrennPays/Screen/Panel/BetDown"));
  EXPECT_EQ(pays.Bet, kMaximumBet);
  EXPECT_EQ(FirstLine(pays.PayColumns[0]), "250");
  EXPECT_FALSE(pays.BonusRedColumn->activeSelf());
  ASSERT_TRUE(rack.engine.Click("Table/HobrennPays/Screen/Panel/Exit"));
  EXPECT_FALSE(pays.IsOpen());
  EXPECT_FALSE(Manager::IsPaused());
}

TEST(HobrennPaysTest, TwentyFiveHandsPageTheHitCountsByFiveAndAwardsRepeatTheirLast) {
  Rack rack(25);
  HobrennSeePaytable& pays = rack.Pays();
  MessengerMessage<M::OpenSeePayTableInterface>::Broadcast(0.0f);
  const auto* right = rack.engine.Find("Table/HobrennPays/Screen/Panel/HitsUp")->GetComponent<Engine::Button>();
  // Five pages of five: 1 to 5, 6 to 10, and so on up to 21 to 25. The button goes dead on the
  // last page, so the loop does not click there and leaves the last column standing for 25 hits.
  for (int first : {1, 6, 11, 16, 21}) {
    EXPECT_EQ(pays.hitIndexLabel[0]->text, std::to_string(first));
    EXPECT_EQ(pays.hitIndexLabel[4]->text, std::to_string(first + 4));
    EXPECT_EQ(right->interactable, first < 21) << first;
    if (first < 21) {
      ASSERT_TRUE(rack.engine.Click("Table/HobrennPays/Screen/Panel/HitsUp"));
    }
  }
  // Three of a kind pays 10, 25, 45 for 1 to 3 hits, and 45 from then on.
  EXPECT_EQ(FirstLine(pays.BonusColumns[4]), "45");
  ASSERT_TRUE(rack.engine.Click("Table/HobrennPays/Screen/Panel/HitsDown"));
  // hitIndex is the first hit count on the page, so one step back from 21 gives 16.
  EXPECT_EQ(pays.hitIndex, 16);
  EXPECT_TRUE(right->interactable);
}

// ---- sounds

TEST(HobrennSoundTest, WinClipsFollowTheNaturalAndTheWildDeuceColumns) {
  struct Case {
    R result;
    int natural, deuces;
  };
  // The two numbers are separate numberings, and 0 means no clip. Plain four of a kind is clip 8
  // on natural games and 6 with wild deuces. The top deuces clip belongs to RoyalFlush_NoWild,
  // while RoyalFlush has none in that column.
  const Case cases[] = {
      {R::RoyalFlush, 1, 0},       {R::RoyalFlush_NoWild, 0, 1}, {R::FourW, 0, 2},          {R::RoyalFlush_Wild, 0, 3},
      {R::FiveK, 0, 4},            {R::StraightFlush, 2, 5},     {R::FourOfAKind_AceKicker, 3, 0},
      {R::FourOfAKind_234Kicker, 4, 0}, {R::FourOfAKind_Aces, 5, 0}, {R::FourOfAKind_234, 6, 0},
      {R::FourOfAKind_5ThruK, 7, 0}, {R::FourOfAKind, 8, 6},     {R::FullHouse, 9, 7},      {R::Flush, 10, 8},
      {R::Straight, 11, 9},        {R::ThreeOfAKind, 12, 10},    {R::TwoPair, 13, 0},       {R::JacksOrBetter, 14, 0},
      // No clip of their own:
      {R::FourOfAKind_2ThruT, 0, 0}, {R::FiveOfAKind_Aces, 0, 0}, {R::Nothing, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(Poker::ToString(c.result));
    EXPECT_EQ(HobrennAudioManager::ClipNumber(c.result, false), c.natural);
    EXPECT_EQ(HobrennAudioManager::ClipNumber(c.result, true), c.deuces);
  }
}

TEST(HobrennSoundTest, BetMaxBreaksFiveBallsAPauseApartAndABetBeyondTheClipsIsSilent) {
  Rack rack;
  // Emptied after the scene has loaded, so the entries read below date from the bet onward.
  Engine::AudioLog::Clear();
  ASSERT_TRUE(rack.Press("BetMax"));
  // Two and a half seconds cover the four pauses between five balls, which take at most about 1.7.
  rack.engine.Step(150);
  std::vector<double> breaks;
  for (const auto& entry : Engine::AudioLog::Entries()) {
    // rfind with position 0 can match just at the start, so this is a prefix test that accepts any
    // clip numbered after it.
    if (entry.clip.rfind("hobrenn_break_", 0) == 0) breaks.push_back(entry.time);
  }
  ASSERT_GE(breaks.size(), 5u);
  for (size_t i = 1; i < 5; ++i) {
    // The pause lies between 0.2 and 0.4 seconds. The lower bound allows for rounding; the upper
    // adds one frame, because a pause that runs out between frames is noticed on the next.
    EXPECT_GE(breaks[i] - breaks[i - 1], 0.2 - 1e-6);
    EXPECT_LE(breaks[i] - breaks[i - 1], 0.4 + 1.0 / 60.0);
  }
  const size_t before = Engine::AudioLog::Entries().size();
  HobrennAudioManager::PlayBetPerHand(kMaximumBet + kBonusBet);
  // A bet of 7 has no clip of its own, so the call must leave the log's length unchanged.
  EXPECT_EQ(Engine::AudioLog::Entries().size(), before);
}

}  // namespace
