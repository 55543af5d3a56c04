// Kordessa Poker, the wheel-fill game, played through its scene: the amounts dealt hands write into the wheel
// with the wheel bonus bet, one or every empty segment, the spin's weights, the stored wheel and training play,
// the wheel's show on the game clock, the flat wheel bonus of the bet model and the play screen's gates.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <vector>

#include "engine/core/Random.h"
#include "engine/core/Str.h"
#include "engine/core/Time.h"
#include "engine/io/Prefs.h"
#include "engine/testing/StoreKill.h"
#include "engine/io/ScopedDataFolder.h"
#include "engine/testing/Harness.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "poker/core/dealing/PickScreenInterfaceBehaviour.h"
#include "poker/core/round/GameStateManagerBehaviour.h"
#include "poker/games/kordessa/KordessaDealingSystem.h"
#include "poker/games/kordessa/KordessaPlayScreenInterface.h"
#include "poker/games/kordessa/KordessaPrompts.h"
#include "poker/games/kordessa/KordessaScenes.h"
#include "poker/games/kordessa/KordessaSplitBettingSystem.h"
#include "poker/games/kordessa/KordessaWheel.h"
#include "tests/poker/core/RoundTable.h"

namespace {

using Poker::Card;
using Poker::GameStateType;
using Poker::Kordessa::KordessaDealingSystem;
using Poker::Kordessa::KordessaSplitBettingSystem;
using Poker::Kordessa::KordessaWheel;
using Manager = Poker::GameStateManagerBehaviour;
using State = KordessaWheel::State;
using V = Card::Value;
using S = Card::Suit;

// The fixture these tests play through: it loads the Kordessa scene in a stepped engine and drives
// it by button paths. Dealer, Bets and Wheel are static and look the singletons up on every call,
// so they hold no tie to a particular Table object. When a test builds a second table while the
// first is still alive, ask the accessors again and don't reuse a reference taken earlier.
class Table {
 public:
  Engine::Testing::Harness engine;
  Engine::ScopedDataFolder folder;
  RoundTest::StubBackend backend;
  RoundTest::StubServices services;

  // At the default frame of 1/30 second, Step(30) is one second of game time; the frame counts in
  // the tests rely on that rate.
  explicit Table(int credits = 100000, double frameSeconds = 1.0 / 30.0) : engine(frameSeconds) {
    backend.session = false;
    services.tracking = false;  // forced deals are for untracked rounds
    // The stubs go in before the scene is loaded, so that scene objects which ask for a backend or
    // services while they start already find them. Both calls receive the address of a member, so
    // the pointers are good only as long as this table lives.
    Common::Core::API::APIInterface::SetBackend(&backend);
    Poker::RoundServices::Install(&services);
    engine.LoadScene(Poker::Kordessa::kKordessaRoot, Poker::Kordessa::BuildKordessaRoot);
    engine.Step(6);
    Manager::DeactivateOfflineCredits();
    // Set after the six starting frames, so that the tests' cash sums begin at exactly the given
    // number.
    Manager::SetCash(credits);
  }
  static KordessaDealingSystem& Dealer() { return *KordessaDealingSystem::GetInstance(); }
  static KordessaSplitBettingSystem& Bets() { return *KordessaSplitBettingSystem::Instance(); }
  static KordessaWheel& Wheel() { return *KordessaWheel::instance; }
  // The frame limit is a bound on failure, not an expected duration: 20000 frames are about 667
  // seconds of game time. The result says whether the state came, so callers assert it.
  bool StepUntil(GameStateType state, int frames = 20000) {
    return engine.StepUntil([state] { return Manager::GetState() == state; }, frames);
  }
  bool StepUntilWheel(State state, int frames = 20000) {
    return engine.StepUntil([state] { return Wheel().state == state; }, frames);
  }
  // Deals these cards at the bet the button makes (Bet Max: 5 a hand and the wheel bonus).
  void Deal(std::vector<Card> cards, const char* button = "Table/Bar/BetMax") {
    // The cards must be picked before the click, because Bet Max starts the deal itself and would
    // otherwise deal before they are set.
    Poker::PickScreenInterfaceBehaviour::GetInstance()->SetPickedCards(cards);
    // The ASSERT macros need a function that returns void, and a failed one leaves this helper,
    // not the calling test.
    ASSERT_TRUE(engine.Click(button));
    // Bet Max bets and deals in one click, while a button such as Bet One only changes the bet and
    // needs Deal after it. The std::string makes this a comparison of text; two const char
    // pointers would be compared by address.
    if (std::string(button) != "Table/Bar/BetMax") {
      ASSERT_TRUE(engine.Click("Table/Bar/Deal"));
    }
    ASSERT_TRUE(StepUntil(GameStateType::WaitingForDraw));
  }
  // Reads the six ordinary segments, 0, 1, 3, 4, 5 and 7, in the order of kNormalSegments. The
  // jackpots at 2 and 6 are left out, so a jackpot of 4000 is not mistaken for a written 4000.
  static std::vector<int> Filled() {
    std::vector<int> filled;
    for (int i : KordessaWheel::kNormalSegments) filled.push_back(Wheel().wheelValues[static_cast<size_t>(i)]);
    return filled;
  }
  // An empty segment holds 0, so CountOf(0) is the number of empty segments and 6 means a bare
  // wheel.
  static int CountOf(int amount) {
    int n = 0;
    for (int v : Filled()) n += v == amount ? 1 : 0;
    return n;
  }
};

std::vector<Card> Hand(std::initializer_list<std::pair<V, S>> cards) {
  std::vector<Card> hand;
  for (auto [v, s] : cards) hand.emplace_back(v, s);
  return hand;
}

// ---- the amounts -----------------------------------------------------------------------------------------------

TEST(KordessaAmountTest, DealtHandsWriteTheirAmountIntoOneOrEveryEmptySegment) {
  // Here amount is what the dealt hand must write, with 0 for nothing, and all tells whether it
  // goes into every empty segment or into a single one.
  struct Case {
    const char* name;
    std::vector<Card> cards;
    int amount;
    bool all;
  };
  // The hands are picked around the edges of the table. The ace counts low in ace to five (800)
  // and high in ten to ace (1200), and both straights mix suits so that they are no straight
  // flush. The seven-high flush skips the six for the same reason. Three of a kind, straights and
  // flushes write once; the full house and the fours fill the wheel.
  const Case cases[] = {
      {"three sevens", Hand({{V::Seven, S::Spades}, {V::Seven, S::Hearts}, {V::Seven, S::Clubs}, {V::Two, S::Hearts}, {V::King, S::Clubs}}), 625, false},
      {"kings full", Hand({{V::King, S::Spades}, {V::King, S::Hearts}, {V::Two, S::Clubs}, {V::King, S::Clubs}, {V::Two, S::Hearts}}), 1400, true},
      {"ace to five", Hand({{V::Ace, S::Spades}, {V::Two, S::Hearts}, {V::Three, S::Clubs}, {V::Four, S::Clubs}, {V::Five, S::Hearts}}), 800, false},
      {"ace high straight", Hand({{V::Ten, S::Spades}, {V::Jack, S::Hearts}, {V::Queen, S::Clubs}, {V::King, S::Clubs}, {V::Ace, S::Hearts}}), 1200, false},
      {"king high flush", Hand({{V::Two, S::Hearts}, {V::Five, S::Hearts}, {V::Nine, S::Hearts}, {V::Jack, S::Hearts}, {V::King, S::Hearts}}), 1500, false},
      {"seven high flush", Hand({{V::Two, S::Clubs}, {V::Three, S::Clubs}, {V::Four, S::Clubs}, {V::Five, S::Clubs}, {V::Seven, S::Clubs}}), 800, false},
      {"four aces", Hand({{V::Ace, S::Spades}, {V::Ace, S::Hearts}, {V::Ace, S::Clubs}, {V::Ace, S::Diamonds}, {V::Nine, S::Hearts}}), 4000, true},
      {"four twos", Hand({{V::Nine, S::Hearts}, {V::Two, S::Spades}, {V::Two, S::Hearts}, {V::Two, S::Clubs}, {V::Two, S::Diamonds}}), 1500, true},
      {"a pair", Hand({{V::Ace, S::Spades}, {V::Ace, S::Hearts}, {V::Three, S::Clubs}, {V::Four, S::Clubs}, {V::Nine, S::Hearts}}), 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new table for each hand, because amounts left by the previous one would change the counts.
    Table table;
    table.Deal(c.cards);
    EXPECT_EQ(Table::Dealer().spinRevealAmount, c.amount);
    // For the pair the amount is 0, so this counts empty segments and all 6 must remain. A filling
    // hand such as kings full gives 6 segments of 1400, a single write such as three sevens gives
    // 1 of 625.
    EXPECT_EQ(Table::CountOf(c.amount), c.amount == 0 ? 6 : (c.all ? 6 : 1));
    // The jackpots must survive even a hand that fills every empty segment.
    EXPECT_EQ(Table::Wheel().wheelValues[2], 4000);
    EXPECT_EQ(Table::Wheel().wheelValues[6], 10000);
  }
}

// Three sevens would write 625 if the bonus were bet, so the empty wheel after the deal is due to
// the bet alone. The rest calls addSegment directly, where a third argument of true asks for every
// empty segment.
TEST(KordessaAmountTest, NothingIsWrittenWithoutTheWheelBonusAndASecondSingleWriteIsIgnored) {
  Table table;
  // 1 on hand 0 only: no wheel bonus.
  table.Deal(Hand({{V::Seven, S::Spades}, {V::Seven, S::Hearts}, {V::Seven, S::Clubs}, {V::Two, S::Hearts}, {V::King, S::Clubs}}),
             "Table/Bar/BetOne");
  EXPECT_EQ(Table::Bets().getBonusAmount(), 0);
  EXPECT_EQ(Table::CountOf(0), 6);

  KordessaWheel& wheel = Table::Wheel();
  wheel.addSegment(625, false, false, false);
  // This second single write comes with five segments still empty, so it is refused for being the
  // second and not for want of room.
  wheel.addSegment(700, false, false, false);
  EXPECT_EQ(Table::CountOf(625), 1);
  EXPECT_EQ(Table::CountOf(700), 0);
  // A fill of every empty segment still comes after it, and the jackpots are never written.
  wheel.addSegment(1400, false, true, false);
  // Five and not six: the 625 keeps its segment, since a fill touches only empty ones.
  EXPECT_EQ(Table::CountOf(1400), 5);
  EXPECT_EQ(wheel.wheelValues[2], 4000);
  EXPECT_EQ(wheel.wheelValues[6], 10000);
}

TEST(KordessaAmountTest, EveryTableAmountIsKnownAndNothingElse) {
  // The column index is one below the rank, so 6 is the seven. Index 5 would be a six-high flush,
  // which has no amount and gives 0.
  EXPECT_EQ(KordessaDealingSystem::Amount(KordessaDealingSystem::Column::Flush, 6), 800);  // seven-high: 800, not 900
  EXPECT_EQ(KordessaDealingSystem::Amount(KordessaDealingSystem::Column::Flush, 5), 0);
  // 4000 is both an amount a hand can write and the jackpot on segment 2, so it counts as known.
  // The other jackpot, 10000, is written by no hand and belongs to the rejected values below.
  for (int amount : {500, 625, 1600, 4000, 3500, 975}) EXPECT_TRUE(KordessaDealingSystem::IsTableAmount(amount)) << amount;
  for (int amount : {0, -5, 123, 900000, 10000}) EXPECT_FALSE(KordessaDealingSystem::IsTableAmount(amount)) << amount;
}

// ---- the spin --------------------------------------------------------------------------------------------------

TEST(KordessaSpinTest, TheSpinWeighsEverySegmentOutOf302) {
  // Runs through every possible roll once, so the counts are the exact weights and not a sample.
  // Five segments at 50 make 250, and 49 + 1 + 2 bring the sum to 302.
  std::map<int, int> weights;
  for (int r = 0; r < KordessaWheel::kSpinRolls; ++r) ++weights[KordessaWheel::SegmentForRoll(r)];
  EXPECT_EQ(weights, (std::map<int, int>{{0, 50}, {1, 50}, {2, 1}, {3, 50}, {4, 50}, {5, 49}, {6, 2}, {7, 50}}));

  Table table;
  // The fixed seed makes the sample the same on every run, so the tolerances below cannot fail by
  // chance from one run to the next.
  Engine::Random::InitState(7);
  std::map<int, int> counts;
  // 60400 is 200 times 302, so a weight of 1 is expected 200 times and a weight of 2 is expected
  // 400 times. The tolerances are about four standard deviations, roughly 14 and 20 spins.
  for (int i = 0; i < 60400; ++i) ++counts[Table::Wheel().GetRandomSpinSegment()];
  // Expected 200 against 400: the 10,000 comes up about twice as often as the 4,000.
  EXPECT_NEAR(counts[2], 200, 60);
  EXPECT_NEAR(counts[6], 400, 80);
  EXPECT_GT(counts[6], counts[2] * 3 / 2);
}

// ---- the stored wheel ------------------------------------------------------------------------------------------

// Saved only when the scene went or training began, a killed app undid every slice filled since: each finished
// round's wheel is on the disk.
TEST(KordessaStoredWheelTest, AKillAfterAFinishedRoundKeepsTheWheel) {
  Table table;
  // The wheel's play mode is set on its own here; services.tracking stays false, because the
  // forced cards below need an untracked round.
  Common::Mother::Universal::Game::GameUIController::CurrentPlayMode = KordessaWheel::PlayMode::Tracking;
  // One filled slice to look for on the disk. It is written directly, so the test doesn't depend
  // on which hand is dealt.
  Table::Wheel().addSegment(800, false, false, false);
  table.Deal(std::vector<Card>{{V::Two, S::Clubs}, {V::Seven, S::Hearts}, {V::Nine, S::Spades}, {V::Jack, S::Diamonds},
                               {V::Four, S::Clubs}},
             "Table/Bar/BetOne");
  ASSERT_TRUE(table.engine.Click("Table/Bar/Draw"));
  ASSERT_TRUE(table.StepUntil(GameStateType::WaitingForDeal));
  // A few frames after the round's last state change, so that work done on the following frames is
  // finished before the kill.
  table.engine.Step(3);
  // Taken before the kill, as the copy from the disk must match it segment by segment, empty ones
  // included.
  const std::vector<int> live = Table::Filled();
  ASSERT_EQ(std::count(live.begin(), live.end(), 800), 1);
  Engine::Testing::KillAndReadStoreBack();
  std::vector<int> stored;
  // Read straight from the store under the wheel's own keys, without asking the wheel to load, so
  // this checks what was saved and not how it is restored.
  for (int i : KordessaWheel::kNormalSegments) stored.push_back(Engine::Prefs::GetInt(KordessaWheel::SliceKey(i)));
  EXPECT_EQ(stored, live);
}

TEST(KordessaStoredWheelTest, SavedAmountsComeBackInRandomEmptySegmentsAndEditedOnesStayOut) {
  using PlayMode = KordessaWheel::PlayMode;
  Table table;
  // The edits are made after the table has opened, so they have no effect until the mode change
  // below makes the wheel read its slices.
  Engine::Prefs::SetInt("sliceValue0", 625);
  Engine::Prefs::SetInt("sliceValue7", 1400);
  Engine::Prefs::SetInt("sliceValue3", 123456);  // not an amount the table writes
  Engine::Prefs::SetInt("sliceValue4", -5);
  KordessaWheel& wheel = Table::Wheel();
  wheel.OnPlayModeChanged(PlayMode::Tracking);
  // The amounts may land in any ordinary segment, so counts are checked and not positions. Two
  // good amounts are restored and two bad ones refused, which leaves 6 - 2 = 4 empty.
  EXPECT_EQ(Table::CountOf(625), 1);
  EXPECT_EQ(Table::CountOf(1400), 1);
  EXPECT_EQ(Table::CountOf(0), 4);
  // Restored amounts are not a write of the current round; if they set this flag, the round's own
  // single write would be ignored.
  EXPECT_FALSE(wheel.addedSegment);
  EXPECT_TRUE(table.engine.log().Contains(Engine::LogLevel::Warning, "is not an amount of the table"));

  // Training play starts empty and keeps the tracking wheel stored; tracking brings it back.
  wheel.OnPlayModeChanged(PlayMode::Training);
  // The visible wheel is bare, although the stored one still has two amounts.
  EXPECT_EQ(Table::CountOf(0), 6);
  EXPECT_TRUE(wheel.isEmpty);
  // The restored amounts may be stored again under other keys than before, so the sum over the six
  // ordinary slices is compared: 625 + 1400 = 2025. A leftover 123456 or -5 would show in it as
  // well.
  const int stored = Engine::Prefs::GetInt("sliceValue0") + Engine::Prefs::GetInt("sliceValue1") +
                     Engine::Prefs::GetInt("sliceValue3") + Engine::Prefs::GetInt("sliceValue4") +
                     Engine::Prefs::GetInt("sliceValue5") + Engine::Prefs::GetInt("sliceValue7");
  EXPECT_EQ(stored, 625 + 1400);
  wheel.addSegment(800, false, false, false);  // training play never reaches the stored wheel
  wheel.OnPlayModeChanged(PlayMode::Tracking);
  EXPECT_EQ(Table::CountOf(625), 1);
  EXPECT_EQ(Table::CountOf(1400), 1);
  EXPECT_EQ(Table::CountOf(800), 0);
}

// A slice of -1 or of text was left empty without a word; a number beyond 32 bits is said by the store itself.
TEST(KordessaStoredWheelTest, EveryEditedSliceIsSaidAndLeftEmpty) {
  Table table;
  // The edit is a plain function pointer, which a lambda converts to only if it captures nothing.
  // The said text is the part of the warning that names the key and the value found.
  struct Case {
    const char* what;
    void (*edit)();
    const char* said;
  };
  const Case cases[] = {
      {"below 0", [] { Engine::Prefs::SetInt("sliceValue1", -1); }, "\"sliceValue1\" = -1 is not an amount of the table"},
      {"text", [] { Engine::Prefs::SetString("sliceValue1", "5"); }, "\"sliceValue1\" = \"5\" is not a whole number"},
      {"an amount no table writes", [] { Engine::Prefs::SetInt("sliceValue1", 777); }, "\"sliceValue1\" = 777 is not an amount"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A good slice beside the edited one: it must still come back, which makes five empty segments
    // and not six.
    Engine::Prefs::SetInt("sliceValue0", 625);
    c.edit();
    // Cleared for each case, so that a warning from the case before cannot satisfy the checks
    // below.
    table.engine.log().Clear();
    Table::Wheel().OnPlayModeChanged(KordessaWheel::PlayMode::Tracking);
    EXPECT_EQ(Table::CountOf(625), 1);
    EXPECT_EQ(Table::CountOf(0), 5);
    EXPECT_TRUE(table.engine.log().Contains(Engine::LogLevel::Warning, std::string("KordessaWheel: the stored ") + c.said));
    EXPECT_TRUE(table.engine.log().Contains(Engine::LogLevel::Warning, "; left empty"));
  }
}

// ---- the wheel's show ------------------------------------------------------------------------------------------

// The game time at which the wheel entered each state, stepped until it is offline again.
std::map<State, float> Timeline(Table& table, int frames = 4000) {
  std::map<State, float> entered;
  State last = KordessaWheel::instance->state;
  // The starting state gets the time of the call, not of its real entry. A span measured from it
  // is right only if the caller has just seen the wheel enter it.
  entered[last] = Engine::Time::time();
  for (int i = 0; i < frames; ++i) {
    table.engine.Step();
    const State now = KordessaWheel::instance->state;
    // emplace keeps the time already there, so a state entered more than once is listed with its
    // first entry. The state is read once a frame; one that comes and goes within a frame is not
    // listed, and at() on it throws.
    if (now != last) entered.emplace(now, Engine::Time::time());
    last = now;
    // Offline can also be the state at the start, so the loop ends on it only after more than two
    // states have been listed.
    if (now == State::offline && entered.size() > 2) break;
  }
  return entered;
}

TEST(KordessaShowTest, AOneSegmentRoundShowsTheWheelOnItsTimesThenCountsTheWinUp) {
  Table table;
  // Three aces pays 3 a coin on every hand once drawn; the round's win waits for the wheel.
  table.Deal(Hand({{V::Ace, S::Spades}, {V::Ace, S::Hearts}, {V::Ace, S::Clubs}, {V::Two, S::Hearts}, {V::King, S::Clubs}}));
  // Clicking a card of the first hand holds it; slots 0 to 2 are the aces.
  for (int slot = 0; slot < 3; ++slot) ASSERT_TRUE(table.engine.Click(Engine::Str("Table/Hands/Hand0/Card", slot)));
  // Read after the deal has taken the stake, so the only change still to come is the win.
  const int before = Manager::GetCash();
  ASSERT_TRUE(table.engine.Click("Table/Bar/Draw"));
  ASSERT_TRUE(table.StepUntilWheel(State::showingSign));
  EXPECT_TRUE(Table::Dealer().wheelWillReveal);
  EXPECT_EQ(Manager::GetCash(), before);  // held back
  // Called on the very frame on which showingSign was seen, which makes the first span start at
  // the right time.
  const auto t = Timeline(table);
  const auto span = [&](State a, State b) { return t.at(b) - t.at(a); };
  // Two frames of slack, because the beginning and the end of a span are each seen up to a frame
  // late.
  constexpr float kFrame = 2.0f / 30;
  EXPECT_NEAR(span(State::showingSign, State::movingDown), 1, kFrame);
  EXPECT_NEAR(span(State::movingDown, State::movingSignUp), 2, kFrame);
  EXPECT_NEAR(span(State::movingSignUp, State::fillNextSegment), 3, kFrame);
  EXPECT_NEAR(span(State::fillingSegment, State::delayBeforeMovingUp), 1, kFrame);
  EXPECT_NEAR(span(State::delayBeforeMovingUp, State::movingUp), 2, kFrame);
  // Only a lower bound: the move up lasts a second, and the controls may come back later than
  // that.
  EXPECT_GE(span(State::movingUp, State::reEnableGui), 1 - kFrame);
  ASSERT_TRUE(table.StepUntil(GameStateType::WaitingForDeal));
  // The win is counted up over time, so the cash is read after about 6.7 more seconds. A second
  // payment in that time would show too.
  table.engine.Step(200);
  EXPECT_EQ(Manager::GetCash(), before + 3 * 5 * 3);  // three hands of three aces at 5, counted up once
}

TEST(KordessaShowTest, AFullWheelWaitsForTheSpinPaysItOnceAndEmpties) {
  Table table;
  KordessaWheel& wheel = Table::Wheel();
  // Fills all six ordinary segments, which makes the wheel full and lets it stop for the spin.
  wheel.addSegment(500, false, true, false);
  const int before = Manager::GetCash();
  ASSERT_TRUE(table.engine.Click("Table/Lane/WheelButton"));
  EXPECT_EQ(wheel.state, State::movingDown);
  EXPECT_FALSE(Poker::PlayScreenInterfaceBehaviour::GetInstance()->buttonDeal->interactable);
  // Deal is ignored while the wheel is out.
  Poker::PlayScreenInterfaceBehaviour::GetInstance()->EnableDealButton(0);
  EXPECT_FALSE(Poker::PlayScreenInterfaceBehaviour::GetInstance()->buttonDeal->interactable);
  ASSERT_TRUE(table.StepUntilWheel(State::waitingForButtonPress));
  // Ten seconds of game time without a press.
  table.engine.Step(300);  // no time limit
  EXPECT_EQ(wheel.state, State::waitingForButtonPress);
  ASSERT_TRUE(table.engine.Click("Table/WheelPanel/Spin"));
  const auto t = Timeline(table, 2000);
  EXPECT_NEAR(t.at(State::showCongrats) - t.at(State::blinkAfterSpin), 3, 2.0f / 30);
  ASSERT_TRUE(table.StepUntilWheel(State::offline));
  table.engine.Step(200);
  // The spin is not seeded, so the segment it lands on is unknown. The test therefore compares the
  // cash with the wheel's own spinWinnings and first makes sure that this isn't 0.
  EXPECT_GT(wheel.spinWinnings, 0);
  EXPECT_EQ(Manager::GetCash(), before + wheel.spinWinnings);
  EXPECT_EQ(wheel.previousAmount, wheel.spinWinnings);
  EXPECT_EQ(Table::CountOf(0), 6);
  EXPECT_TRUE(Poker::PlayScreenInterfaceBehaviour::GetInstance()->buttonDeal->interactable);
}

TEST(KordessaShowTest, GoUpDuringTheCongratulationsSkipsTheirWait) {
  Table table;
  KordessaWheel& wheel = Table::Wheel();
  wheel.addSegment(500, false, true, true);
  wheel.showWheel();
  ASSERT_TRUE(table.StepUntilWheel(State::waitingForButtonPress));
  wheel.spinButtonPressed();
  ASSERT_TRUE(table.StepUntilWheel(State::showCongrats));
  // A tenth of a second into the congratulations, so the wait is still running when Go Up is
  // pressed.
  table.engine.Step(3);
  wheel.goUpPressed();
  EXPECT_EQ(wheel.state, State::delayBeforeMovingUp);
  // The pause before moving up takes 2 seconds, or 60 frames, when a wheel goes up by itself. Here
  // two frames must be enough.
  table.engine.Step(2);
  EXPECT_EQ(wheel.state, State::movingUp);
}

TEST(KordessaShowTest, TheWheelButtonWithAnEmptyWheelShowsItAndLeavesTheSignInPlace) {
  Table table;
  KordessaWheel& wheel = Table::Wheel();
  // A copy, not a reference, so a sign that moved would differ from it at the end.
  const Engine::Vector3 sign = wheel.kordessaSign->transform.localPosition;
  wheel.showWheel();
  EXPECT_FALSE(wheel.moveSign);
  const auto t = Timeline(table);
  // An empty wheel has no segment to fill, so the move down leads straight to the pause, without
  // the sign and fill states of a round.
  EXPECT_NEAR(t.at(State::delayBeforeMovingUp) - t.at(State::movingDown), 2, 2.0f / 30);
  EXPECT_NEAR(t.at(State::movingUp) - t.at(State::delayBeforeMovingUp), 2, 2.0f / 30);
  EXPECT_EQ(wheel.kordessaSign->transform.localPosition, sign);
  EXPECT_EQ(wheel.state, State::offline);
}

// ---- the bet model ---------------------------------------------------------------------------------------------

TEST(KordessaBetTest, BetOneClimbsToTheMaximumThenTheWheelBonusDeals) {
  Table table;
  KordessaSplitBettingSystem& bets = Table::Bets();
  // The table opens with the initial bet of 1 on hand 0.
  std::vector<std::vector<int>> seen{bets.Bets};
  // The opening bet is stored first, so seen[n] is the bet after n presses. Each press adds 1 to
  // the next hand in turn, and from a total of 1 it takes 14 presses to reach 15.
  for (int press = 0; press < 14; ++press) {
    ASSERT_TRUE(table.engine.Click("Table/Bar/BetOne"));
    seen.push_back(bets.Bets);
  }
  EXPECT_EQ(seen[0], (std::vector<int>{1, 0, 0}));
  EXPECT_EQ(seen[1], (std::vector<int>{1, 1, 0}));
  EXPECT_EQ(seen[2], (std::vector<int>{1, 1, 1}));
  EXPECT_EQ(seen[3], (std::vector<int>{2, 1, 1}));
  EXPECT_EQ(seen[14], (std::vector<int>{5, 5, 5}));
  EXPECT_EQ(bets.getBonusAmount(), 0);
  EXPECT_EQ(bets.GetTotalBet(), 15);  // the total without the bonus leaves it out
  // The stake is still in the cash here although 15 are bet. The deal takes it in one go, 15 + 5 =
  // 20.
  const int credits = Manager::GetCash();
  // With the hands full, the fifteenth press has only the bonus left to bet, and it deals without
  // a click on Deal.
  ASSERT_TRUE(table.engine.Click("Table/Bar/BetOne"));
  EXPECT_EQ(bets.getBonusAmount(), 5);
  ASSERT_TRUE(table.StepUntil(GameStateType::WaitingForDraw));
  EXPECT_EQ(Manager::GetCash(), credits - 20);
  EXPECT_EQ(Poker::PlayScreenInterfaceBehaviour::GetInstance()->betLabel->text, "BET 15 + 5");
}

TEST(KordessaBetTest, BetAllHandsEvensThenRaisesAndBetMaxNeedsTheBonusToo) {
  Table table;
  KordessaSplitBettingSystem& bets = Table::Bets();
  ASSERT_EQ(bets.Bets, (std::vector<int>{1, 0, 0}));  // the initial bet
  // From 1, 0, 0 the button first brings the other hands up to 1. Later, from 2, 1, 1, it adds 1
  // to each hand and keeps the difference, giving 3, 2, 2.
  ASSERT_TRUE(table.engine.Click("Table/Bar/BetAllHands"));
  EXPECT_EQ(bets.Bets, (std::vector<int>{1, 1, 1}));
  ASSERT_TRUE(table.engine.Click("Table/Bar/BetOne"));
  ASSERT_TRUE(table.engine.Click("Table/Bar/BetAllHands"));
  EXPECT_EQ(bets.Bets, (std::vector<int>{3, 2, 2}));

  // A second table with exactly the price of the three hands. The bets reference above came from
  // the first table, so the checks below call Table::Bets() again.
  Table poor(15);
  ASSERT_TRUE(poor.engine.Click("Table/Bar/BetMax"));  // 15 + 5 needed
  poor.engine.Step(5);
  EXPECT_EQ(Manager::GetState(), GameStateType::WaitingForDeal);
  EXPECT_EQ(Table::Bets().getBonusAmount(), 0);
  EXPECT_EQ(Manager::GetCash(), 15);
}

// ---- the small displays ----------------------------------------------------------------------------------------

TEST(KordessaPromptTest, TwoStartsLeaveOneBlinkRoutineWithTheSecondMode) {
  Table table;
  auto* sign = table.engine.Find("Table/Lane/Sign/Flash")->GetComponent<Poker::Kordessa::KordessaFlashingImage>();
  ASSERT_NE(sign, nullptr);
  sign->StartBlinking(true, false);
  sign->StartBlinking(true, true);
  table.engine.Step(2);
  // A second start that left the first routine running would give 2 here, and the two would swap
  // the image against each other.
  EXPECT_EQ(sign->blinkCoroutineStates, 1);
  EXPECT_TRUE(sign->allMode);
  table.engine.Step(31);  // one swap a second: the all-segments face
  EXPECT_EQ(sign->thisImage->sprite.name, sign->blinkAllStateSprite.name);
  sign->StopBlinking();
  // Longer than one swap period, so a routine that ends only at its next swap has ended too.
  table.engine.Step(40);
  EXPECT_EQ(sign->blinkCoroutineStates, 0);
}

// The bet prompt's words blink with its cream pill (alone on the felt they read at about 2:1), and both stay off
// once the wheel bonus is bet.
TEST(KordessaPromptTest, TheBetPromptsWordsBlinkWithItsPillAndGoOnceTheBonusIsBet) {
  Table table;
  const Engine::GameObject* prompt = table.engine.Find("Table/Lane/BetMaxPrompt");
  const auto* pill = prompt->GetComponent<Engine::Image>();
  const auto* words = prompt->Find("Text")->GetComponent<Engine::Text>();
  // Both flags are needed: words and pill that agree because neither ever changes would pass the
  // comparison in the loop.
  bool seenOn = false, seenOff = false;
  for (int frame = 0; frame < 90; ++frame) {  // three seconds: on and off
    table.engine.Step(1);
    EXPECT_EQ(words->enabled(), pill->enabled());
    (pill->enabled() ? seenOn : seenOff) = true;
  }
  EXPECT_TRUE(seenOn);
  EXPECT_TRUE(seenOff);
  // Fourteen presses fill the hands and the fifteenth bets the bonus and deals.
  for (int press = 0; press < 15; ++press) ASSERT_TRUE(table.engine.Click("Table/Bar/BetOne"));
  ASSERT_TRUE(table.StepUntil(GameStateType::WaitingForDraw));
  ASSERT_TRUE(table.engine.Click("Table/Bar/Draw"));
  ASSERT_TRUE(table.StepUntil(GameStateType::WaitingForDeal));
  // The bonus stays bet after the round, so the prompt has to stay off even though the table is
  // again waiting for a deal.
  ASSERT_GT(Table::Bets().getBonusAmount(), 0);
  // Two seconds, checked on every frame, so a single blink would be caught.
  for (int frame = 0; frame < 60; ++frame) {
    table.engine.Step(1);
    EXPECT_FALSE(pill->enabled());
    EXPECT_FALSE(words->enabled());
  }
}

}  // namespace
