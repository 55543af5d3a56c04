// Super Glendor Jackpots, the jackpot-wheel game: the wheel-winning sets, the weight table's draw list, forced and
// drawn values and the segment each lands on; spins earned by hands at the bonus bet and the totals held until the
// last; the stored spin, its restore and its range checks; the hurried draw, Bet One's bonus without a credit test,
// the bonus label's "250 + 500", one spin per press, the see-pays' 5 <-> 7 and the pending wheel's sounds.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "engine/audio/AudioLog.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/io/Prefs.h"
#include "engine/io/ScopedDataFolder.h"
#include "engine/testing/Harness.h"
#include "foundation/Messenger.h"
#include "poker/core/dealing/PickScreenInterfaceBehaviour.h"
#include "poker/core/round/GameStateManagerBehaviour.h"
#include "poker/games/superglendorjackpots/SuperGlendorForceJackpot.h"
#include "poker/games/superglendorjackpots/SuperGlendorJackpotAudioManager.h"
#include "poker/games/superglendorjackpots/SuperGlendorJackpotBettingSystem.h"
#include "poker/games/superglendorjackpots/SuperGlendorJackpotBonusManager.h"
#include "poker/games/superglendorjackpots/SuperGlendorJackpotPlayScreen.h"
#include "poker/games/superglendorjackpots/SuperGlendorJackpotSeePays.h"
#include "poker/games/superglendorjackpots/SuperGlendorJackpotSplitHandInterface.h"
#include "poker/games/superglendorjackpots/SuperGlendorJackpotWheel.h"
#include "poker/games/superglendorjackpots/SuperGlendorJackpotsDealingSystem.h"
#include "poker/games/superglendorjackpots/SuperGlendorJackpotsScenes.h"
#include "poker/games/table/PokerTable.h"
#include "shell/frame/GameUIController.h"
#include "tests/poker/core/RoundTable.h"
#include "tests/poker/games/StackedPack.h"

namespace {

using namespace Poker::SuperGlendorJackpots;
using Poker::Card;
using Poker::GameFamily;
using Poker::GameStateType;
using Poker::GameType;
using Poker::HandResultType;
using Manager = Poker::GameStateManagerBehaviour;
using R = HandResultType;
using V = Card::Value;
using S = Card::Suit;
using M = Common::Core::MessengerMessageType;

// Works on a bare wheel object without a scene. The draw list repeats each value as often as its
// weight, so an even pick from the list is a weighted draw.
TEST(SuperGlendorJackpotsWeightsTest, TheDrawListHoldsEachValueItsWeightInTimesAndOutsideTheTableNothing) {
  Engine::Testing::Harness engine;
  const auto weights = SuperGlendorJackpotBonusManager::WeightsFor(GameType::Jacks, GameFamily::F0SF2);
  EXPECT_EQ(weights[0], 1);
  EXPECT_EQ(weights[10], 700);
  EXPECT_EQ(SuperGlendorJackpotBonusManager::WeightsFor(GameType::Deuces, GameFamily::F9SF7)[4], 30);
  // A paytable that the weight table does not know gives zero weights. They lead to an empty list
  // and so to a wheel that owes no spin, as a round test below shows.
  const auto none = SuperGlendorJackpotBonusManager::WeightsFor(GameType::Jacks, GameFamily::F0SF1);
  EXPECT_TRUE(std::all_of(none.begin(), none.end(), [](int w) { return w == 0; }));

  Engine::GameObject* object = Engine::GameObject::Create("Wheel");
  auto* wheel = object->AddComponent<SuperGlendorJackpotWheel>();
  wheel->SetWheelVals(weights);
  // The size is the sum of the weights. The values lie in runs, in the order of the weights: one
  // 20000 in front, and 700 entries of 125 at the end with 250 just before them.
  ASSERT_EQ(wheel->weightedWinList.size(), 3256u);
  EXPECT_EQ(wheel->weightedWinList.front(), 20000);
  EXPECT_TRUE(std::all_of(wheel->weightedWinList.end() - 700, wheel->weightedWinList.end(), [](int v) { return v == 125; }));
  EXPECT_EQ(*(wheel->weightedWinList.end() - 701), 250);
  // A forced jackpot is used once; the draw after it is random again (seeded, never the lone jackpot entry here).
  Engine::Random::InitState(7);
  // The flag overrules the list for one draw and GetWinValue clears it. If it stayed set, each
  // later spin would pay the jackpot.
  wheel->forceJackpot = true;
  EXPECT_EQ(wheel->GetWinValue(), 20000);
  EXPECT_FALSE(wheel->forceJackpot);
  int jackpots = 0;
  // One entry in 3256 is the jackpot, so 200 draws bring about 0.06 of them on average. The seed
  // makes the run repeatable, and the bound of 3 would catch a flag that was not cleared.
  for (int i = 0; i < 200; ++i) jackpots += wheel->GetWinValue() == 20000;
  EXPECT_LT(jackpots, 3);
  wheel->SetWheelVals({});
  EXPECT_TRUE(wheel->weightedWinList.empty()) << "all-zero weights: nothing to draw";
  // With an empty list the draw must give 0 instead of picking from it.
  EXPECT_EQ(wheel->GetWinValue(), 0);
}

// A table of three hands, each with its own wheel, driven by clicks. The stubs are members, so
// they outlive the constructor's Load and any later one, and what a spin stored is still there
// when a test calls Load again as a restart.
class Table {
 public:
  Engine::Testing::Harness engine{1.0 / 60.0};
  Engine::ScopedDataFolder folder;
  RoundTest::StubBackend backend;
  RoundTest::StubServices services;

  explicit Table(GameType type = GameType::Jacks) {
    backend.session = false;
    services.tracking = false;
    // The backend and the services are in place before the scene loads, so its first frames
    // already find the stubs.
    Common::Core::API::APIInterface::SetBackend(&backend);
    Poker::RoundServices::Install(&services);
    Load(type);
  }
  // The services pointer leads to a member of this table, so it is taken back before that member
  // is destroyed. Otherwise the next test would start with a dangling pointer.
  ~Table() { Poker::RoundServices::Install(nullptr); }
  // Also serves as a restart: it replaces the scene. The credits are set after the first frames
  // and the log is cleared last, so sounds made while loading do not count in a test.
  void Load(GameType type) {
    engine.LoadScene(kSuperGlendorJackpotsRoot,
                     [type](Engine::Scene& scene) { Poker::Table::BuildPokerTable(scene, SuperGlendorJackpotsTableDesign(type)); });
    engine.Step(8);  // a stored spin comes back once the first bet is placed
    Manager::DeactivateOfflineCredits();
    Manager::SetCash(100000);
    Engine::AudioLog::Clear();
  }

  static SuperGlendorJackpotBonusManager& Bonus() { return *SuperGlendorJackpotBonusManager::GetInstance(); }
  static SuperGlendorJackpotBettingSystem& Bets() { return *dynamic_cast<SuperGlendorJackpotBettingSystem*>(Poker::BettingSystem::GetInstance()); }
  static Poker::DealingSystem& Dealer() { return *Poker::DealingSystem::GetInstance(); }
  static SuperGlendorJackpotSplitHandInterface& View(int hand) {
    return *dynamic_cast<SuperGlendorJackpotSplitHandInterface*>(Dealer().GetHand(hand)->GetInterface());
  }
  static SuperGlendorJackpotWheel& Wheel(int hand) { return *View(hand).wheel; }
  static SuperGlendorJackpotAudioManager* Audio() { return SuperGlendorJackpotAudioManager::Get(); }
  static SuperGlendorJackpotPlayScreen& Screen() {
    return *dynamic_cast<SuperGlendorJackpotPlayScreen*>(Poker::PlayScreenInterfaceBehaviour::GetInstance());
  }
  static void Force(std::vector<Card> cards) { Poker::PickScreenInterfaceBehaviour::GetInstance()->SetPickedCards(cards); }
  // Call it between the deal and the draw. StackPack puts the given cards in whether or not the
  // pack still holds them, so a card already in the hand would exist twice.
  static void Stack(int hand, const std::vector<Card>& cards) {
    RoundTest::StackPack(*Dealer().GetHand(hand)->GetPack(), cards);
  }
  bool StepUntil(GameStateType state, int frames = 3000) {
    return engine.StepUntil([state] { return Manager::GetState() == state; }, frames);
  }
  // Forces the cards before the press that deals them. Bet Max also places the bonus bet, without
  // which a four of a kind earns no spin.
  void DealAtFullBet(std::vector<Card> cards) {
    Force(std::move(cards));
    ASSERT_TRUE(engine.Click("Table/Bar/BetMax"));
    ASSERT_TRUE(StepUntil(GameStateType::WaitingForDraw));
    engine.Step(3);
  }
  // Only hand 0's cards are clicked; the other hands keep the same slots. It stops at
  // CollectWinnings, the state in which the round waits for owed spins.
  void HoldAndDraw(const std::vector<int>& holds) {
    for (int slot : holds) ASSERT_TRUE(engine.Click("Table/Hands/Hand0/Card" + std::to_string(slot)));
    ASSERT_TRUE(engine.Click("Table/Bar/Draw"));
    ASSERT_TRUE(StepUntil(GameStateType::CollectWinnings));
  }
  // Steps until a wheel waits for its spin (slid in, the button shown).
  bool UntilSpinnable(int hand) {
    const bool shown = engine.StepUntil(
        [hand] { return View(hand).spinButton->gameObject()->activeSelf() && Wheel(hand).IsWheelRevealed(); }, 600);
    // The button can show while the wheel is still moving, so the whole slide is stepped at 60
    // frames a second, with 2 frames to spare. A slide of half a second would take 32 steps.
    engine.Step(static_cast<int>(SuperGlendorJackpotWheel::kSlideSeconds * 60) + 2);  // the slide in
    return shown;
  }
  bool Spin(int hand) {
    return engine.Click("Table/Wheels/Wheel" + std::to_string(hand) + "/Spin");
  }
};

// Held whole, these give a wheel four to each of the three hands and so three spins. The eight
// only fills the fifth slot.
std::vector<Card> FourAces() {
  return {{V::Ace, S::Clubs}, {V::Ace, S::Spades}, {V::Ace, S::Hearts}, {V::Ace, S::Diamonds}, {V::Eight, S::Diamonds}};
}

// The same result can earn a wheel in one game and nothing in another: a plain four counts in
// Jacks but not in Deuces, where four deuces and a wild royal do.
TEST(SuperGlendorJackpotsSetTest, TheWheelFoursFollowTheGameType) {
  struct Case {
    GameType type;
    R result;
    bool wheel;
  };
  const Case cases[] = {
      {GameType::Deuces, R::FourOfAKind, false},  // a deuces game's plain four earns nothing
      {GameType::Deuces, R::RoyalFlush_Wild, true},
      {GameType::Deuces, R::FourW, true},
      {GameType::Jacks, R::FourOfAKind, true},
      {GameType::Jacks, R::FullHouse, false},
  };
  for (const Case& c : cases) {
    // A new table for each case, because IsFourOfAKind is given only the result and takes the game
    // type from the loaded game.
    Table table(c.type);
    EXPECT_EQ(SuperGlendorJackpotBonusManager::IsFourOfAKind(c.result), c.wheel) << ToString(c.result) << " in " << ToString(c.type);
  }
}

// Follows a round with two owed spins: hands 0 and 1 complete their aces, the first spin leaves
// the count-up waiting, and the second releases it once for the whole round.
TEST(SuperGlendorJackpotsRoundTest, TwoWheelHandsOweTwoSpinsAndTheRoundTotalsAfterTheSecond) {
  Table table;
  int totals = 0;
  const auto counted = [&totals](const Poker::WinningsInfo&) { ++totals; };
  // Registered with the address of the counter and removed with the same pair at the end, since
  // the callback writes to a local variable.
  Common::Core::MessengerMessage<M::RollUpWinnings>::AddListener({&totals, counted});
  table.DealAtFullBet({{V::Ace, S::Clubs}, {V::Ace, S::Spades}, {V::Ace, S::Hearts}, {V::Eight, S::Diamonds}, {V::Nine, S::Clubs}});
  // Three aces held: hands 0 and 1 draw the fourth, hand 2 does not.
  Table::Stack(0, {{V::Ace, S::Diamonds}, {V::Two, S::Clubs}});
  Table::Stack(1, {{V::Ace, S::Diamonds}, {V::Three, S::Clubs}});
  // Each hand draws from its own pack, so the ace of diamonds could go to both hands above. Here a
  // two and a three leave three aces, which earn no wheel.
  Table::Stack(2, {{V::Two, S::Clubs}, {V::Three, S::Clubs}});
  table.HoldAndDraw({0, 1, 2});
  ASSERT_EQ(Table::Bonus().GetSpinsRemaining(), 2);
  ASSERT_TRUE(table.UntilSpinnable(0));
  EXPECT_FALSE(Table::View(2).spinButton->gameObject()->activeSelf()) << "hand 2 earned nothing";
  // Two seconds at 60 frames, time enough for a count-up to start if the owed spins did not hold
  // it back.
  table.engine.Step(120);
  EXPECT_EQ(totals, 0) << "no count-up while spins are owed";
  EXPECT_EQ(Manager::GetState(), GameStateType::CollectWinnings);
  ASSERT_TRUE(table.Spin(0));
  ASSERT_TRUE(table.engine.StepUntil([] { return !Table::Bonus().IsWheelSpinning() && Table::View(0).winAmountInstance; }, 900));
  EXPECT_EQ(totals, 0);
  // Kept for the end: the second spin adds to the same sum, so the winnings must then be higher
  // than after the first.
  const int first = Manager::GetGameSpecificWinnings();
  EXPECT_GE(first, 125);
  // The first wheel slides away 2 s after its stop and leaves the next one to spin.
  ASSERT_TRUE(table.engine.StepUntil([] { return !Table::Wheel(0).IsWheelRevealed(); }, 300));
  ASSERT_TRUE(table.UntilSpinnable(1));
  ASSERT_TRUE(table.Spin(1));
  // The count-up comes only after the last wheel has stopped. A total of 2 would mean that the
  // first spin had sent one of its own.
  ASSERT_TRUE(table.engine.StepUntil([&totals] { return totals == 1; }, 900));
  EXPECT_EQ(Table::Bonus().GetSpinsRemaining(), 0);
  EXPECT_GT(Manager::GetGameSpecificWinnings(), first);
  Common::Core::MessengerMessage<M::RollUpWinnings>::RemoveListener({&totals, counted});
}

TEST(SuperGlendorJackpotsRoundTest, WithoutTheBonusBetAFourEarnsNoSpin) {
  Table table;
  Table::Force(FourAces());
  Table::Bets().ResetAnyBetButtonPressed(0);
  // Five presses bring each hand to 5 coins. Bet Max would add the bonus bet too, and this round
  // has to be played without it.
  for (int i = 0; i < 5; ++i) ASSERT_TRUE(table.engine.Click("Table/Bar/BetAllHands"));
  ASSERT_FALSE(SuperGlendorJackpotBonusManager::IsBonusBet());
  ASSERT_TRUE(table.engine.Click("Table/Bar/Deal"));
  ASSERT_TRUE(table.StepUntil(GameStateType::WaitingForDraw));
  table.engine.Step(3);
  table.HoldAndDraw({0, 1, 2, 3});
  // The round goes on by itself: with no spin owed, nothing holds it in CollectWinnings.
  ASSERT_TRUE(table.StepUntil(GameStateType::WaitingForDeal));
  EXPECT_EQ(Table::Bonus().GetSpinsRemaining(), 0);
  for (int hand = 0; hand < 3; ++hand) EXPECT_FALSE(Table::View(hand).spinButton->gameObject()->activeSelf());
}

// Three hands win a spin and only the first is made. The pay and the draw are set by hand, so the
// label's two numbers are known in advance.
TEST(SuperGlendorJackpotsRoundTest, ASpinShowsThePayPlusTheWheelValueAndAPressSpinsOnce) {
  Table table;
  table.DealAtFullBet(FourAces());
  table.HoldAndDraw({0, 1, 2, 3, 4});
  ASSERT_TRUE(table.UntilSpinnable(0));
  SuperGlendorJackpotSplitHandInterface& view = Table::View(0);
  view.bonusResultWinnings = 250;
  // A list with a single entry makes the draw certain, so no seed is needed.
  Table::Wheel(0).weightedWinList = {500};
  ASSERT_TRUE(table.Spin(0));
  EXPECT_EQ(view.bonusWinLabel->text, "250 + 500");
  EXPECT_TRUE(Table::Bonus().IsWheelSpinning());
  view.JackpotSpinPressed();  // a second press and another hand's press while it turns change nothing
  Table::View(1).JackpotSpinPressed();
  // Hand 1 has earned a spin as well, but its press is refused while wheel 0 turns; otherwise two
  // wheels would run at once.
  EXPECT_FALSE(Table::View(1).wheelSpinClicked);
  ASSERT_TRUE(table.engine.StepUntil([] { return !Table::Bonus().IsWheelSpinning(); }, 900));
  EXPECT_EQ(Table::Bonus().GetSpinsRemaining(), 2) << "one spin counted off";
  // The wheel stops on a segment showing the value it drew.
  const auto& wheel = Table::Wheel(0);
  EXPECT_EQ(wheel.wheelSegments[static_cast<size_t>(wheel.chosenWheelSegmentIndex)]->winValue, 500);
  // The turned wheel's angle can be negative, and fmod keeps the sign. Adding ten full turns first
  // brings it into 0 to 360: -90 becomes 3510 and then 270.
  EXPECT_NEAR(std::fmod(wheel.face->transform.localEulerAngles.z + 3600.0f, 360.0f),
              SuperGlendorJackpotWheel::CalculateRotationAngle(wheel.chosenWheelSegmentIndex), 0.01f);
}

// A wheel on its way down still lies over the bar for a moment: it takes no taps then, so the Bet Max that starts
// the next round reaches the bar.
TEST(SuperGlendorJackpotsRoundTest, AWheelSlidingAwayLetsTheFirstBetMaxThrough) {
  Table table;
  SuperGlendorJackpotWheel& wheel = Table::Wheel(0);
  // The first argument says whether the wheel comes in or goes away. It is moved here without a
  // round, to get it over the bar before any bet.
  wheel.SlideWheel(true, false);
  table.engine.Step(static_cast<int>(SuperGlendorJackpotWheel::kSlideSeconds * 60) + 2);
  wheel.SlideWheel(false, false);
  // One frame only, so the slide has just begun and the wheel still covers the bar when the click
  // comes.
  table.engine.Step();
  ASSERT_TRUE(table.engine.Click("Table/Bar/BetMax"));
  EXPECT_TRUE(table.StepUntil(GameStateType::WaitingForDraw));
}

// A wheel looked at again (its win segment touched) slides away 3.5 s later. Dealt and won within those seconds,
// the round's new spin keeps its wheel in view: the old hide is dropped at the deal, or the SPIN button would go
// with the wheel and the round wait for a spin no one can make.
TEST(SuperGlendorJackpotsRoundTest, AReviewedWheelsHideDoesNotSendAwayTheNextRoundsSpin) {
  Table table;
  Manager::SetGameSpeed(1, 0.0f);  // a quick player: dealt and drawn before the review's hide is due
  // Looking at the wheel again starts the hide's delay. The round below is dealt and won while
  // that delay is still running.
  Table::View(0).ReviewWheel();
  ASSERT_TRUE(Table::Wheel(0).IsWheelRevealed());
  table.DealAtFullBet(FourAces());
  table.HoldAndDraw({0, 1, 2, 3, 4});
  ASSERT_TRUE(table.UntilSpinnable(0));
  // Steps past the whole delay: 3.5 seconds are 210 frames, and 10 more make sure that the old
  // hide would have fallen due by now.
  table.engine.Step(static_cast<int>(SuperGlendorJackpotSplitHandInterface::kReviewSeconds * 60) + 10);
  EXPECT_TRUE(Table::Wheel(0).IsWheelRevealed()) << "the spin's wheel stays until it is spun";
  ASSERT_TRUE(table.Spin(0)) << "its SPIN button can be pressed";
}

// Spins the three wheels in turn with fixed draws, then plays the same hand with weights that
// leave the wheels empty.
TEST(SuperGlendorJackpotsRoundTest, ASpinPaysWhatItDrewAndAWheelWithoutWeightsOwesNoSpin) {
  Table table;
  table.DealAtFullBet(FourAces());
  table.HoldAndDraw({0, 1, 2, 3, 4});
  ASSERT_TRUE(table.UntilSpinnable(0));
  // The jackpot stands on segment 0 alone; a value on no segment at all still pays what was drawn.
  for (const auto& [hand, value] : std::vector<std::pair<int, int>>{{0, 20000}, {1, 777}, {2, 125}}) {
    if (hand > 0) {
      // The wheel of the hand before must be out of the way first. The hand is copied into the
      // lambda by name because a structured binding cannot be captured directly before C++20.
      ASSERT_TRUE(table.engine.StepUntil([h = hand] { return !Table::Wheel(h - 1).IsWheelRevealed(); }, 300));
      ASSERT_TRUE(table.UntilSpinnable(hand));
    }
    // Set only once the wheel can be spun and right before the press, so the value is the one this
    // spin draws.
    Table::Wheel(hand).weightedWinList = {value};
    const int before = Manager::GetGameSpecificWinnings();
    ASSERT_TRUE(table.Spin(hand));
    ASSERT_TRUE(table.engine.StepUntil([] { return !Table::Bonus().IsWheelSpinning(); }, 900));
    // 20000 stands on segment 0, and 777, found on no segment, falls back to 0 as well. For 125
    // the segment is left open, as the draw does not fix it here.
    if (value != 125) {
      EXPECT_EQ(Table::Wheel(hand).chosenWheelSegmentIndex, 0);
    }
    // The winnings add up over the round's spins, so the difference is what this one paid. For 777
    // it is the drawn value and not the 20000 on the segment where the wheel stops.
    EXPECT_EQ(Manager::GetGameSpecificWinnings() - before, value);
  }
  ASSERT_TRUE(table.StepUntil(GameStateType::WaitingForDeal, 3000));

  // A paytable outside the weight table: the wheels have nothing to draw, so a four of a kind earns no spin and
  // the round counts up at once.
  Table::Bonus().SetWheelVals(GameType::Jacks, GameFamily::F0SF1);
  ASSERT_TRUE(Table::Wheel(0).weightedWinList.empty());
  ASSERT_TRUE(SuperGlendorJackpotBonusManager::IsBonusBet()) << "the bet stays for the next round";
  Table::Force(FourAces());
  // Deal instead of Bet Max: it plays the bet that stands, bonus included, so the missing spin can
  // only come from the empty wheels.
  ASSERT_TRUE(table.engine.Click("Table/Bar/Deal"));
  ASSERT_TRUE(table.StepUntil(GameStateType::WaitingForDraw));
  table.engine.Step(3);
  table.HoldAndDraw({0, 1, 2, 3, 4});
  EXPECT_EQ(Table::Bonus().GetSpinsRemaining(), 0);
  EXPECT_TRUE(table.StepUntil(GameStateType::WaitingForDeal, 3000)) << "no round is held for a spin that cannot be made";
}

// One table through several loads: spin and store, restore, then damaged keys. The stored values
// stay between the loads, which stand for restarts of the game.
TEST(SuperGlendorJackpotsStoreTest, ASpinIsStoredRestoredAfterARestartAndOutOfRangeKeysAreDeleted) {
  Table table;
  Table::Bonus().doSaveWheels = true;
  table.DealAtFullBet(FourAces());
  table.HoldAndDraw({0, 1, 2, 3, 4});
  ASSERT_TRUE(table.UntilSpinnable(0));
  Table::View(0).DeactivateWheel();  // hand 0's wheel lies over the others
  table.engine.Step(30);
  // A fixed draw, so the stored segment can be checked by the value it shows.
  Table::Wheel(1).weightedWinList = {4000};
  ASSERT_TRUE(table.Spin(1));
  ASSERT_TRUE(table.engine.StepUntil([] { return !Table::Bonus().IsWheelSpinning(); }, 900));
  // The key joins the family's name and the hand's index, so each paytable and each hand keeps a
  // spin of its own.
  const std::string prefix = "F0SF21";  // family F0SF2, hand 1
  ASSERT_EQ(Table::Wheel(1).KeyPrefix(), prefix);
  ASSERT_TRUE(Engine::Prefs::HasKey(prefix + "_angle"));
  const int segment = Engine::Prefs::GetInt(prefix + "_wheelSegment");
  EXPECT_EQ(Table::Wheel(1).wheelSegments[static_cast<size_t>(segment)]->winValue, 4000);

  // A restart in tracked play shows the stored spin, with the full bet it was won at.
  table.Load(GameType::Jacks);
  EXPECT_TRUE(Table::View(1).winAmountInstance) << "the stored value stands on the win segment";
  EXPECT_EQ(Table::Wheel(1).chosenWheelSegmentIndex, segment);
  EXPECT_TRUE(SuperGlendorJackpotBonusManager::IsBonusBet());
  // Hand 0's wheel was sent away without a spin, so nothing was stored for it and nothing may
  // appear.
  EXPECT_FALSE(Table::View(0).winAmountInstance);

  // Keys out of range are deleted, not shown.
  for (const auto& [angle, index] : std::vector<std::pair<float, int>>{{std::numeric_limits<float>::infinity(), 3}, {90, 60}, {90, -1}}) {
    Engine::Prefs::SetFloat(prefix + "_angle", angle);
    // Both keys are written anew in each pass, because the load before has deleted them.
    Engine::Prefs::SetInt(prefix + "_wheelSegment", index);
    table.Load(GameType::Jacks);
    EXPECT_FALSE(Engine::Prefs::HasKey(prefix + "_angle")) << angle << ", " << index;
    EXPECT_FALSE(Table::View(1).winAmountInstance);
  }
}

// The mode change switches the saving off and on through doSaveWheels, and the spin in between
// shows that the flag is obeyed.
TEST(SuperGlendorJackpotsStoreTest, TrainingPlayStoresNothingAndTrackingPlayStoresAgain) {
  using Frame = Common::Mother::Universal::Game::GameUIController;
  Table table;
  Frame::OnPlayModeChanged.Raise(Frame::PlayMode::Training);
  EXPECT_FALSE(Table::Bonus().doSaveWheels);
  table.DealAtFullBet(FourAces());
  table.HoldAndDraw({0, 1, 2, 3, 4});
  ASSERT_TRUE(table.UntilSpinnable(0));
  ASSERT_TRUE(table.Spin(0));
  ASSERT_TRUE(table.engine.StepUntil([] { return !Table::Bonus().IsWheelSpinning(); }, 900));
  // Asks by prefix, family and hand 0, so it covers the angle and the segment key together.
  EXPECT_FALSE(Engine::Prefs::HasKeyWithPrefix("F0SF20")) << "training play stores no spin";
  Frame::OnPlayModeChanged.Raise(Frame::PlayMode::Tracking);
  EXPECT_TRUE(Table::Bonus().doSaveWheels);
}

// Runs the draw once with nothing held and once with hand 0 held whole. Only the first has cards
// to hurry.
TEST(SuperGlendorJackpotsRoundTest, ASecondDrawPressHurriesTheDrawUnlessHandZeroHoldsAll) {
  for (const bool allHeld : {false, true}) {
    Table table;
    // No pair, straight or flush, so no wheel four comes from the dealt cards themselves.
    table.DealAtFullBet({{V::Two, S::Hearts}, {V::Six, S::Hearts}, {V::Eight, S::Diamonds}, {V::Ten, S::Clubs}, {V::Queen, S::Spades}});
    if (allHeld) {
      for (int slot = 0; slot < 5; ++slot) ASSERT_TRUE(table.engine.Click("Table/Hands/Hand0/Card" + std::to_string(slot)));
    }
    ASSERT_TRUE(table.engine.Click("Table/Bar/Draw"));
    // Cleared after the first Draw press, so the counts below begin with the second.
    Engine::AudioLog::Clear();
    if (allHeld) {
      Table::Screen().JamDraw();  // a whole held hand draws in a blink: the second press is asked for directly
    } else {
      ASSERT_EQ(Manager::GetState(), GameStateType::Drawing);
      table.engine.Click("Table/Bar/Draw");
    }
    EXPECT_EQ(Table::Screen().isJammingDraw, !allHeld);
    ASSERT_TRUE(table.StepUntil(GameStateType::CollectWinnings, 600));
    // The fast sound plays once for the whole hurried draw, in place of one sound for each card.
    EXPECT_EQ(Engine::AudioLog::PlayCount("jackpots_fast_deal"), allHeld ? 0 : 1);
    if (!allHeld) {
      EXPECT_EQ(Engine::AudioLog::PlayCount("card_deal"), 0) << "a hurried draw plays no card sounds";
      EXPECT_FALSE(Table::Audio()->fastDealSource->isPlaying()) << "the fast sound stops with the last card";
    }
  }
}

// With 5 coins on each hand, the first Bet One adds the bonus although the credits are short, and
// the second starts over with one coin on hand 0.
TEST(SuperGlendorJackpotsBetsTest, BetOneAddsTheBonusWithoutACreditTestAndTheNagStaysUp) {
  Table table;
  Table::Bets().ResetAnyBetButtonPressed(0);
  for (int i = 0; i < 5; ++i) ASSERT_TRUE(table.engine.Click("Table/Bar/BetAllHands"));
  ASSERT_FALSE(SuperGlendorJackpotBonusManager::IsBonusBet());
  Manager::SetCash(15);  // not even the bonus coins
  Engine::AudioLog::Clear();
  // Called directly, so the two steps are tested by themselves, without the button or its state in
  // between.
  Table::Bets().BetOneClicked();
  EXPECT_TRUE(SuperGlendorJackpotBonusManager::IsBonusBet());
  EXPECT_EQ(Engine::AudioLog::PlayCount("bet_max_press"), 1);
  Table::Bets().BetOneClicked();
  EXPECT_EQ(Table::Bets().Bets, (std::vector<int>{1, 0, 0}));
  EXPECT_TRUE(Table::Screen().betNag->activeSelf());
  EXPECT_EQ(Table::Screen().betNagText->text, "PLAY 18 CREDITS");
}

// The bet steps of this view leave out 6: from 7 it goes straight down to 5 and back up again.
TEST(SuperGlendorJackpotsViewsTest, TheSeePaysStepsFromFiveToSevenAndBack) {
  Table table;
  auto* seePays = Engine::GameObject::FindObjectOfType<SuperGlendorJackpotSeePays>(true);
  ASSERT_NE(seePays, nullptr);
  ASSERT_TRUE(table.engine.Click("Table/Bar/BetMax"));
  ASSERT_TRUE(table.StepUntil(GameStateType::WaitingForDraw));
  // Opened during a round at the full bet, so it begins at 7, the top step, and the first move can
  // only be down.
  seePays->Open(0);
  EXPECT_EQ(seePays->Bet, 7);
  EXPECT_EQ(seePays->betLabel->text, "BET 7");
  seePays->BetDown();
  EXPECT_EQ(seePays->Bet, 5);
  seePays->BetUp();
  EXPECT_EQ(seePays->Bet, 7);
  seePays->Close(false);
}

TEST(SuperGlendorJackpotsSoundsTest, APendingWheelPlaysItsIntroTheAnnouncementAndTheLoopUntilSpin) {
  Table table;
  // The clip gets a length of 1 second because the announcement and the loop wait for the intro's
  // end. The 90 frames below are 1.5 seconds and reach past it.
  Engine::AudioClip::Register("jackpots_wheel_pending_intro", 1.0f);
  SuperGlendorJackpotAudioManager& audio = *Table::Audio();
  audio.wheelPendingIntro = Engine::AudioClip::Named("jackpots_wheel_pending_intro");
  // No round is played here, so the owed spin that keeps the wheel pending is set by hand, and it
  // is taken back at the end.
  Table::Bonus().spinsRemaining = 1;
  Engine::AudioLog::Clear();
  audio.PlayWheelPending();
  table.engine.Step(90);
  std::vector<std::string> order;
  for (const auto& entry : Engine::AudioLog::Entries())
    if (entry.kind != Engine::AudioLogKind::Stop) order.push_back(entry.clip);
  // Stop entries are left out above, so the list holds only the starts, in the order they were
  // heard.
  EXPECT_EQ(order, (std::vector<std::string>{"jackpots_wheel_pending_intro", "jackpots_bonus_wheel", "jackpots_wheel_pending_loop"}));
  EXPECT_TRUE(audio.wheelSpinSource->loop);
  audio.PlayWheelSpin();
  // The spin sound takes over the source that played the loop, and the pending state has to end
  // with it, or the loop could come back over the spin.
  EXPECT_FALSE(audio.wheelIsPending);
  EXPECT_EQ(audio.wheelSpinSource->clip.name, "jackpots_wheel_spin");
  Table::Bonus().spinsRemaining = 0;
}

TEST(SuperGlendorJackpotsForceTest, TheForceButtonsGiveFourOfAKindAndTheJackpotOnHandThree) {
  struct Case {
    GameType type;
    bool forced;
  };
  for (const Case& c : {Case{GameType::Jacks, true}, Case{GameType::Deuces, true}}) {
    Table table(c.type);
    auto* force = Engine::GameObject::FindObjectOfType<SuperGlendorForceJackpot>(true);
    ASSERT_NE(force, nullptr);
    force->ButtonPressed();
    // The flag is on wheel 2 alone, the third hand's, so the first two spins still draw from their
    // weights.
    EXPECT_TRUE(Table::Wheel(2).forceJackpot);
    EXPECT_FALSE(Table::Wheel(0).forceJackpot);
    ASSERT_TRUE(table.engine.Click("Table/Bar/BetMax"));
    ASSERT_TRUE(table.StepUntil(GameStateType::WaitingForDraw));
    // The forced four must be one that earns a wheel in its game: deuces in Deuces, where a plain
    // four earns nothing, and aces in Jacks.
    const V expected = c.type == GameType::Deuces ? V::Two : V::Ace;
    // Four slots are checked; the fifth card has no part in the four of a kind.
    for (int slot = 0; slot < 4; ++slot) EXPECT_EQ(Table::Dealer().GetHand(0)->GetCard(slot)->GetValue(), expected);
  }
  EXPECT_FALSE(ForcedFour(GameType::JokerPoker).has_value()) << "no forced cards: the press does nothing";
}

}  // namespace
