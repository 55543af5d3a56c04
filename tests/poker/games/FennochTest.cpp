// Fennoch Poker, the animal-bank game: the bank rules of each family (blow odds, restarts, points), the banks'
// distribution, overflow and dealt results, the deal hold, the stored banks in tracked and training play, the bet
// ladders, the hand view's multiplied labels and win sounds, the counters, the multiplier win and the card icons,
// the play screen's Jam and Deal, the help's mid-round page; armed rounds clicked through until a bank blows.
#include <array>
#include <cstdint>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "backend/APIInterface.h"
#include "engine/audio/AudioLog.h"
#include "engine/core/Random.h"
#include "engine/core/Str.h"
#include "engine/core/Time.h"
#include "engine/io/Prefs.h"
#include "engine/testing/StoreKill.h"
#include "engine/io/ScopedDataFolder.h"
#include "engine/testing/Harness.h"
#include "engine/ui/Image.h"
#include "foundation/Messenger.h"
#include "poker/core/dealing/DealingSystem.h"
#include "poker/core/dealing/Hand.h"
#include "poker/core/dealing/PickScreenInterfaceBehaviour.h"
#include "poker/core/cards/PokerFamilies.h"
#include "poker/core/paytables/Paytable.h"
#include "poker/core/round/GameStateManagerBehaviour.h"
#include "poker/games/fennoch/FennochAudioManager.h"
#include "poker/games/fennoch/FennochBettingSystem.h"
#include "poker/games/fennoch/FennochHand.h"
#include "poker/games/fennoch/FennochBonusManager.h"
#include "poker/games/fennoch/FennochHandInterfaceBehaviour.h"
#include "poker/games/fennoch/FennochHelpScreen.h"
#include "poker/games/fennoch/FennochMultiplier.h"
#include "poker/games/fennoch/FennochPlayScreenInterfaceBehaviour.h"
#include "poker/games/fennoch/FennochScenes.h"
#include "shell/frame/GameUIController.h"
#include "tests/poker/core/RoundTable.h"

namespace {

using namespace Poker::Fennoch;
using Poker::Card;
using Poker::GameFamily;
using Poker::GameStateType;
using Poker::HandResultType;
using Manager = Poker::GameStateManagerBehaviour;
using Frame = Common::Mother::Universal::Game::GameUIController;
using M = Common::Core::MessengerMessageType;
using V = Card::Value;
using S = Card::Suit;
using R = HandResultType;

// The tables are built on the first call and kept in a function static, so the reference handed
// out stays valid through the whole run and tests may hold it. The lookup goes through at(), so a
// family without a rule set of its own stops the test with an exception instead of inserting an
// empty set.
const FennochMultiplier& Rules(GameFamily family) {
  static const auto tables = FennochMultiplierTables();
  return tables.at(static_cast<int>(family));
}

// ---- the rule sets ---------------------------------------------------------------------------------------------

// Each answer is the generator's next draw of 0..999 against the row's weight: the same seed gives the same draw.
TEST(FennochMultiplierTest, ABankBlowsWhenTheDrawFallsBelowItsRowsWeight) {
  struct Case {
    GameFamily family;
    int bank;
    int weight;
  };
  // The weight belongs to the row that getDistributionRangeIndex finds for the bank, and it
  // differs by family: a bank of 9 blows at 150 in 1000 under F0SF1 but at 80 under F9SF3. The
  // ends matter too. A weight of 1000 lies above every draw of 0..999, so 33 is sure to blow,
  // while a weight of 1 blows on the draw 0 alone.
  const Case cases[] = {
      {GameFamily::F0SF1, 9, 150},  {GameFamily::F9SF3, 9, 80},   {GameFamily::F9SF5, 11, 80}, {GameFamily::F10SF2, 9, 80},
      {GameFamily::F1SF1, 12, 340}, {GameFamily::F1SF2, 12, 270}, {GameFamily::F4SF3, 12, 300},
      {GameFamily::F0SF1, 33, 1000}, {GameFamily::F9SF7, 36, 1000}, {GameFamily::F0SF1, 1, 1}, {GameFamily::F0SF1, 26, 600}};
  for (const Case& c : cases) {
    const FennochMultiplier& rules = Rules(c.family);
    EXPECT_EQ(rules.distributionWeights[static_cast<size_t>(rules.getDistributionRangeIndex(c.bank))], c.weight);
    for (int seed = 1; seed <= 60; ++seed) {
      // The generator is seeded twice with the same number, once for the test's own draw and once
      // for willDistribute, so both see the same value. Without the second seeding the rule set
      // would answer from the draw after it, and the comparison would mean nothing.
      Engine::Random::InitState(seed);
      const bool expected = Engine::Random::Range(0, 1000) < c.weight;
      Engine::Random::InitState(seed);
      ASSERT_EQ(rules.willDistribute(c.bank), expected) << ToString(c.family) << " bank " << c.bank << " seed " << seed;
    }
  }
  // A bank of 3 (the fresh size with three hands) never blows and draws nothing.
  Engine::Random::InitState(7);
  // The first value after seed 7 is noted, then the seed is set again and the rule asked. If
  // willDistribute(3) took a draw, the NextUInt after it would give the second value of the
  // sequence and the two would differ.
  const uint32_t next = Engine::Random::NextUInt();
  Engine::Random::InitState(7);
  EXPECT_FALSE(Rules(GameFamily::F0SF1).willDistribute(3));
  EXPECT_EQ(Engine::Random::NextUInt(), next);
}

TEST(FennochMultiplierTest, RestartsComeAtEightyToTwentyAndTheForcedBonusAlwaysGivesTwelve) {
  const FennochMultiplier& rules = Rules(GameFamily::F0SF1);
  int bonus = 0;
  for (int seed = 1; seed <= 200; ++seed) {
    Engine::Random::InitState(seed);
    // A draw of 0..99 below 80 restarts at 0, the rest at 12: 79 gives 0 and 80 gives 12. The
    // restart is a base to which the bank adds one point a hand, so with three hands a new bank
    // holds 3 or 15.
    const int expected = Engine::Random::Range(0, 100) < 80 ? 0 : 12;
    Engine::Random::InitState(seed);
    const int restart = rules.getResetMultiplier(false);
    ASSERT_EQ(restart, expected) << seed;
    bonus += restart == 12;
    EXPECT_EQ(rules.getResetMultiplier(true), 12);
  }
  // At 20 in 100, about 40 of the 200 seeds should give the bonus restart. The limits are wide
  // around that number, so they catch swapped or ignored weights and not ordinary scatter.
  EXPECT_GT(bonus, 20);
  EXPECT_LT(bonus, 70);
  EXPECT_TRUE(rules.isBonusResetMultiplier(12));
  EXPECT_EQ(rules.getInitialResetMultiplier(), 0);
}

TEST(FennochMultiplierTest, PointsFoldTheKindVariantsAndAResultOutsideTheMapAddsNothing) {
  struct Case {
    GameFamily family;
    R result;
    int points;
  };
  const Case cases[] = {
      {GameFamily::F0SF1, R::JacksOrBetter, 7}, {GameFamily::F0SF1, R::TwoPair, 11}, {GameFamily::F0SF1, R::RoyalFlush, 15},
      {GameFamily::F9SF3, R::JacksOrBetter, 3}, {GameFamily::F9SF3, R::FourW, 15},
      // Folded: five of a kind in Deuces Wild Bonus, four aces with a kicker in Double Double Bonus.
      {GameFamily::F10SF2, R::FiveOfAKind_Aces, 15}, {GameFamily::F10SF2, R::FourTwoPlusAce, 15},
      {GameFamily::F7SF1_400800, R::FourOfAKind_AceKicker, 15}, {GameFamily::F9SF3, R::FourOfAKind_5ThruK, 14},
      // Outside the maps: nothing.
      {GameFamily::F0SF1, R::FiveK, 0}, {GameFamily::F9SF3, R::RoyalFlush, 0}, {GameFamily::F0SF1, R::Nothing, 0}};
  // Results go in as the paytable names them, and getAccumulationMultiplier folds the variants
  // before it looks up the points. A result that the family's map lacks must come back as 0 and
  // not fail, since FiveK under F0SF1 is asked here as well.
  for (const Case& c : cases) EXPECT_EQ(Rules(c.family).getAccumulationMultiplier(c.result), c.points) << ToString(c.result);
  // Low pairs by rank code: fives 3 -> 2, sixes 4 -> 3, tens 8 -> 3.
  EXPECT_EQ(FennochMultiplier::getAccumulationMultiplierLowPair(3), 2);
  // The argument is the rank code, which counts from two as 0, and not the face of the card: code
  // 4 is a six. Passing the face value would read the points of a pair two ranks higher.
  EXPECT_EQ(FennochMultiplier::getAccumulationMultiplierLowPair(4), 3);
  EXPECT_EQ(FennochMultiplier::getAccumulationMultiplierLowPair(8), 3);
  EXPECT_EQ(FennochMultiplierTables().size(), 26u);
}

// ---- the return --------------------------------------------------------------------------------------------

TEST(FennochMultiplierTest, ADealtNothingScoresByItsPairsAsTheBanksCountIt) {
  // The two rule sets are copied into locals because Case keeps a reference to them. They must be
  // declared before the table of cases and live as long as it does.
  const FennochMultiplier jacks = Rules(GameFamily::F0SF1), deuces = Rules(GameFamily::F9SF3);
  struct Case {
    const FennochMultiplier& rules;
    bool deuces;
    std::array<int, 5> ranks;  // two 0 .. ace 12
    int points;
  };
  const Case cases[] = {
      {jacks, false, {2, 2, 7, 9, 12}, 2},   // fours
      {jacks, false, {5, 11, 5, 0, 3}, 3},   // sevens
      {jacks, false, {0, 1, 4, 9, 12}, 0},   // no pair
      {deuces, true, {0, 11, 4, 6, 7}, 3},   // a deuce and a king: jacks or better with deuces
      {deuces, true, {3, 3, 4, 6, 7}, 0},    // a low pair scores nothing in a deuces game
      {deuces, true, {3, 3, 4, 4, 7}, 4},    // two pairs
  };
  for (const Case& c : cases) EXPECT_EQ(c.rules.DealtPoints(R::Nothing, c.deuces, c.ranks), c.points);
  // Five zero ranks would read as five twos, yet the flush still scores its 14. For a paying
  // result the points come from the map, and the ranks matter just for a dealt Nothing.
  EXPECT_EQ(jacks.DealtPoints(R::Flush, false, {}), 14);
}

// A round without a blow pays each hand once; fresh banks of three never blow, so without points they never do.
// Points fed every round make the banks blow, and a blown bank pays at least its restart, the hand count.
TEST(FennochMultiplierTest, TheBanksLongRunPaysOneAHandWithoutPointsAndMoreWithThem) {
  const FennochMultiplier& rules = Rules(GameFamily::F0SF1);
  // The vector holds the chance of each number of points, with the points as the index. {1.0}
  // therefore means that no points come in any round, and the mean is 3, the sum of one for each
  // of the three hands.
  EXPECT_DOUBLE_EQ(MeanRoundMultiplier(rules, {1.0}, kHands), kHands);
  // Sixteen entries cover the points 0 to 15. Putting the whole chance at index 7 feeds seven
  // points in every round, the F0SF1 score for jacks or better, so the banks grow past the fresh
  // size and can blow.
  std::vector<double> sevens(16, 0.0);
  sevens[7] = 1;  // jacks or better dealt every round
  const double fed = MeanRoundMultiplier(rules, sevens, kHands);
  EXPECT_GT(fed, kHands + 1.0);
  EXPECT_LT(fed, FennochMultiplier::kMaximumBank);
}

TEST(FennochMultiplierTest, AnimalTextsRegisterClipsAndDigits) {
  for (Animal animal : {Animal::goat, Animal::sheep, Animal::cow, Animal::pig, Animal::goldenPig}) {
    EXPECT_EQ(AnimalFromPrefString(AnimalPrefString(animal)), animal);
  }
  EXPECT_EQ(AnimalPrefString(Animal::goldenPig), "goldPig");
  // An unknown or empty text falls back to the cow, and so does an enum value outside the list,
  // such as 9. A damaged store can therefore never leave a bank without an animal to show.
  EXPECT_EQ(AnimalFromPrefString("horse"), Animal::cow);
  EXPECT_EQ(AnimalFromPrefString(""), Animal::cow);
  EXPECT_EQ(AnimalPrefString(static_cast<Animal>(9)), "cow");
  EXPECT_EQ(FennochAudioManager::RegisterClipIndex(36), 4);
  EXPECT_EQ(FennochAudioManager::RegisterClipIndex(3), 0);
  EXPECT_EQ(FennochAudioManager::RegisterClipIndex(5), 0);
  EXPECT_EQ(FennochAudioManager::RegisterClipIndex(6), 1);
  EXPECT_EQ(FennochAudioManager::RegisterClipIndex(27), 3);
  // The digits come out with the highest place first, so 10 becomes 1, 0. The counters on the
  // table keep the reverse order, units first, and the two must not be mixed up.
  EXPECT_EQ(FennochBonusManager::ConvertToArrayOfDigits(10), (std::vector<int>{1, 0}));
  EXPECT_EQ(FennochBonusManager::ConvertToArrayOfDigits(9), (std::vector<int>{9}));
  EXPECT_EQ(FennochBonusManager::DetermineDigitCount(1234567), 7);
}

// ---- the table -------------------------------------------------------------------------------------------------

struct Table {
  // Members are destroyed in reverse order after the destructor body has run, so the harness,
  // declared first, outlives the data folder and both stubs. Keep it first when adding members,
  // since the others are used by the scene it runs.
  Engine::Testing::Harness engine;
  Engine::ScopedDataFolder folder;
  RoundTest::StubBackend backend;
  RoundTest::StubServices services;

  explicit Table(bool tracking = false) {
    backend.session = false;
    services.tracking = tracking;
    // The stubs go in before the scene is loaded, because the banks decide on their stored or
    // fresh start by the tracking flag that the services report. Credits are set after the first
    // frames, and the audio log is cleared last so that play counts in the tests start from zero.
    Common::Core::API::APIInterface::SetBackend(&backend);
    Poker::RoundServices::Install(&services);
    engine.LoadScene(kFennochRoot, BuildFennochRoot);
    engine.Step(6);
    Manager::DeactivateOfflineCredits();
    Manager::SetCash(10000);
    Engine::AudioLog::Clear();
  }
  // The installed services are a member of this object, so the pointer to them is taken back
  // before the member is destroyed.
  ~Table() { Poker::RoundServices::Install(nullptr); }

  static FennochBonusManager& Banks() { return *FennochBonusManager::GetInstance(); }
  // These accessors dereference the cast or the instance without a check. They need a living Table
  // whose scene has been built, since that scene creates the Fennoch types they cast to.
  static FennochBettingSystem& Bets() { return *dynamic_cast<FennochBettingSystem*>(Poker::BettingSystem::GetInstance()); }
  static Poker::DealingSystem& Dealer() { return *Poker::DealingSystem::GetInstance(); }
  static FennochHandInterfaceBehaviour& View(int hand) {
    return *dynamic_cast<FennochHandInterfaceBehaviour*>(Dealer().GetHand(hand)->GetInterface());
  }
  static FennochPlayScreenInterfaceBehaviour& Screen() {
    return *dynamic_cast<FennochPlayScreenInterfaceBehaviour*>(Poker::PlayScreenInterfaceBehaviour::GetInstance());
  }
  // Every bank of the active family blows at once (or never).
  static void BlowAlways(bool always) {
    // The draw is 0..999, so a weight of 1000 is met by every draw and a weight of 0 by none.
    // Restarts keep their 80 to 20 split between 0 and 12, and the points map is carried over from
    // the current rules. A later paytable change replaces this rule set, so call this after it.
    std::array<int, FennochMultiplier::kRows> weights{};
    weights.fill(always ? 1000 : 0);
    Banks().currentMultiplier = FennochMultiplier(weights, {0, 12}, {80, 20}, Banks().Rules().accumulationDictionary);
  }
  bool StepUntil(GameStateType state, int frames = 3000) {
    return engine.StepUntil([state] { return Manager::GetState() == state; }, frames);
  }
  std::vector<int> HandMultipliers() {
    std::vector<int> m;
    // The multipliers are read from the dealer and not from the banks' own list, so a test sees
    // the values by which the hands are really paid.
    for (int hand = 0; hand < kHands; ++hand) m.push_back(Dealer().GetHandMultiplier(hand));
    return m;
  }
  // Seconds of game time from a Deal press until the round begins to deal.
  float HoldOfDeal(const char* press) {
    // Time is measured in game seconds and is exact to one frame, so callers compare it with a
    // range. The checks are EXPECT and not ASSERT because a fatal assertion needs a function that
    // returns void.
    const float start = Engine::Time::time();
    EXPECT_TRUE(engine.Click(press));
    EXPECT_TRUE(StepUntil(GameStateType::Dealing));
    return Engine::Time::time() - start;
  }
  void SetHandZero(std::vector<Card> cards) {
    Poker::Hand& hand0 = *Dealer().GetHand(0);
    // The cards are written straight into hand 0 without a deal, and no event follows: the caller
    // has to report the result itself. The vector must hold at least five cards, as its size isn't
    // checked.
    for (size_t i = 0; i < 5; ++i) hand0.Cards[i] = cards[i];
  }
};

TEST(FennochBetTest, BetOneClimbsToTheFullBetArmsTheBanksAndStartsAgain) {
  Table table;
  table.engine.Step(6);
  ASSERT_TRUE(table.engine.Click("Table/Bar/BetOne"));  // the round's first press raises the kept 1/0/0
  Table::Bets().ZeroBet();
  // The presses fill one hand after another up to 1/1/1 and then raise the three together. After
  // 5/5/5 the next press adds a bonus bet of 5 on each hand, which makes 15 + 15 = 30 and arms the
  // banks, and the one after that wraps round to 1/0/0 and disarms them.
  const std::vector<int> ladder[] = {{1, 0, 0}, {1, 1, 0}, {1, 1, 1}, {2, 2, 2}, {3, 3, 3}, {4, 4, 4}, {5, 5, 5}};
  for (const std::vector<int>& bets : ladder) {
    ASSERT_TRUE(table.engine.Click("Table/Bar/BetOne"));
    EXPECT_EQ(Table::Bets().Bets, bets);
    EXPECT_FALSE(Table::Banks().bonusActive);
  }
  ASSERT_TRUE(table.engine.Click("Table/Bar/BetOne"));
  EXPECT_EQ(Table::Bets().BonusBets, (std::vector<int>{5, 5, 5}));
  EXPECT_TRUE(Table::Banks().bonusActive);
  // Reaching the full bet with Bet One arms the banks but deals nothing, unlike Bet Max, which
  // starts the round at once.
  EXPECT_EQ(Manager::GetState(), GameStateType::WaitingForDeal);
  ASSERT_TRUE(table.engine.Click("Table/Bar/BetOne"));
  EXPECT_EQ(Table::Bets().Bets, (std::vector<int>{1, 0, 0}));
  EXPECT_EQ(Table::Bets().BonusBets, (std::vector<int>{0, 0, 0}));
  EXPECT_FALSE(Table::Banks().bonusActive);
}

TEST(FennochBetTest, BetAllHandsArmsAtTheMaximumClearsAfterAndBetMaxDealsArmed) {
  Table table;
  // The first press evens the opening 1/0/0 out to 1/1/1 and the next four raise the hands to
  // 5/5/5. The banks stay disarmed there, because the sixth press is the one that adds the bonus
  // bets.
  for (int press = 0; press < 5; ++press) ASSERT_TRUE(table.engine.Click("Table/Bar/BetAllHands"));
  EXPECT_EQ(Table::Bets().Bets, (std::vector<int>{5, 5, 5}));
  EXPECT_FALSE(Table::Banks().bonusActive);
  ASSERT_TRUE(table.engine.Click("Table/Bar/BetAllHands"));
  EXPECT_TRUE(Table::Banks().bonusActive);
  EXPECT_EQ(Manager::GetTotalBet(), 30);
  ASSERT_TRUE(table.engine.Click("Table/Bar/BetAllHands"));
  EXPECT_EQ(Table::Bets().Bets, (std::vector<int>{1, 1, 1}));
  EXPECT_FALSE(Table::Banks().bonusActive);
  // Short of the full bet Bet Max arms nothing; with the credits it deals at once, armed.
  Manager::SetCash(10);
  table.engine.Step(2);
  ASSERT_TRUE(table.engine.Click("Table/Bar/BetOne"));
  // The handler is called directly, so the result depends on its own credit check and not on
  // whether the button can be pressed. With 10 credits the full bet of 30 is out of reach and the
  // banks must stay disarmed.
  Table::Bets().BetMaxClicked();
  EXPECT_FALSE(Table::Banks().bonusActive);
  Manager::SetCash(10000);
  Table::Bets().BetMaxClicked();
  EXPECT_TRUE(Table::Banks().bonusActive);
  EXPECT_TRUE(table.StepUntil(GameStateType::WaitingForDraw));
}

TEST(FennochBetTest, TheCreditCheckFallsBackToOneCreditAndKeepsBetOne) {
  Table table;
  Table::Bets().BetMax();
  Common::Core::MessengerMessage<M::UpdateBetPreviews>::Broadcast(0.0f);
  ASSERT_EQ(Manager::GetTotalBet(), 30);
  Manager::SetCash(12);
  auto* panel = dynamic_cast<FennochBettingSystemInterface*>(Table::Bets().Interface.Get());
  ASSERT_NE(panel, nullptr);
  // The bet of 30 no longer fits 12 credits, so the check returns true and lowers it to one credit
  // on the first hand. Bet Max goes off for the same reason, while Bet All Hands stays on.
  EXPECT_TRUE(panel->TestBetButtons());
  EXPECT_EQ(Table::Bets().Bets, (std::vector<int>{1, 0, 0}));
  EXPECT_FALSE(panel->betMaxButton->interactable);
  EXPECT_TRUE(panel->betAllHandsButton->interactable);
  // Bet One is switched on by hand first. If DisableAllControls touched it, the check after the
  // call would show it off.
  panel->betOneButton->interactable = true;
  panel->DisableAllControls();
  EXPECT_TRUE(panel->betOneButton->interactable);
  EXPECT_FALSE(panel->betAllHandsButton->interactable);
}

// ---- the banks -------------------------------------------------------------------------------------------------

TEST(FennochBanksTest, AFreshStartGivesThreePointsABankAndSevenPointsSplitThreeTwoTwo) {
  Table table;
  FennochBonusManager& banks = Table::Banks();
  EXPECT_EQ(banks.multiplierLeft, 3);
  EXPECT_EQ(banks.multiplierRight, 3);
  EXPECT_EQ(banks.numberOfHands, 3);
  // Seven points over three hands give 7 / 3 = 2 each, and the remainder of 1 goes to the first
  // hand: 3, 2, 2. The same split has to reach the dealer, which is why both lists are compared.
  // Three points divide evenly to 1, 1, 1, the same as a round without a blow.
  banks.DistributeMultiplierAcrossHands(7);
  EXPECT_EQ(banks.handMultipliers, (std::vector<int>{3, 2, 2}));
  EXPECT_EQ(table.HandMultipliers(), (std::vector<int>{3, 2, 2}));
  banks.DistributeMultiplierAcrossHands(3);
  EXPECT_EQ(table.HandMultipliers(), (std::vector<int>{1, 1, 1}));
}

TEST(FennochBanksTest, OverflowGoesToTheOtherBankThenToTheReserveWhichTheNextRestartTakes) {
  Table table;
  FennochBonusManager& banks = Table::Banks();
  banks.multiplierLeft = 30;
  banks.multiplierRight = 5;
  // 30 + 15 = 45 is 9 above the limit of 36, so the left bank stops at 36 and the right one takes
  // the rest: 5 + 9 = 14. The values are checked with no frame stepped in between, so the routine
  // must settle the numbers before it first waits; what follows over later frames is display.
  banks.StartRoutine(banks.AddToMultiplierCounter(true, 15));
  EXPECT_EQ(banks.multiplierLeft, 36);
  EXPECT_EQ(banks.multiplierRight, 14);
  banks.multiplierRight = 36;
  banks.StartRoutine(banks.AddToMultiplierCounter(false, 15));
  EXPECT_EQ(banks.multiplierReserve, 15);
  EXPECT_EQ(banks.multiplierLeft, 36);
  // Equal banks: the right one is tested first, and blows.
  banks.SetBetMax(true);
  Table::BlowAlways(true);
  banks.InterceptDeal();
  table.engine.Step(120);
  EXPECT_EQ(banks.multiplierLeft, 36);
  // The blown bank restarts at 0 or 12, adds 3 for the hands and then takes the reserve of 15,
  // which gives 18 or 30. The restart is left to chance here, so both are accepted. The left bank
  // still holds 36, which shows that one bank blows in a deal even when both could.
  EXPECT_TRUE(banks.multiplierRight == 3 + 15 || banks.multiplierRight == 15 + 15) << banks.multiplierRight;
  EXPECT_EQ(banks.multiplierReserve, 0);
  EXPECT_EQ(table.HandMultipliers(), (std::vector<int>{12, 12, 12}));
}

TEST(FennochBanksTest, DealtNothingScoresLowPairsAndDeucesWithAHighCard) {
  Table table;
  FennochBonusManager& banks = Table::Banks();
  banks.SetBetMax(true);
  table.engine.Step(200);
  struct Case {
    std::vector<Card> cards;
    int points;
  };
  const Case jacks[] = {
      {{{V::Four, S::Clubs}, {V::Four, S::Hearts}, {V::Nine, S::Spades}, {V::Queen, S::Clubs}, {V::Two, S::Hearts}}, 2},
      {{{V::Seven, S::Clubs}, {V::King, S::Hearts}, {V::Seven, S::Spades}, {V::Queen, S::Clubs}, {V::Two, S::Hearts}}, 3},
      {{{V::Ten, S::Clubs}, {V::Ten, S::Hearts}, {V::Nine, S::Spades}, {V::Queen, S::Clubs}, {V::Two, S::Hearts}}, 3},
      {{{V::Three, S::Clubs}, {V::King, S::Hearts}, {V::Seven, S::Spades}, {V::Queen, S::Clubs}, {V::Two, S::Hearts}}, 0}};
  for (const Case& c : jacks) {
    // Both banks go back to 3 before each case, so the total is 6 plus the points. The sum is
    // compared because the points may go to either bank. The cards must be in hand 0 before the
    // result is reported, as a dealt Nothing is scored from them.
    banks.multiplierLeft = banks.multiplierRight = 3;
    table.SetHandZero(c.cards);
    banks.OnAltDealReceived(R::Nothing);
    EXPECT_EQ(banks.multiplierLeft + banks.multiplierRight, 6 + c.points);
    table.engine.Step(150);
  }
  // A Deuces Wild dealt Nothing with a deuce and a king counts as jacks or better: 3 points, icons on both.
  Engine::GameObject* other = Engine::GameObject::Create("DeucesPays");
  auto* deuces = other->AddComponent<Poker::Paytable>();
  deuces->family = GameFamily::F9SF3;
  // The paytable and the rule set are both switched by hand. The cards 5, 2, 9, K, 7 then score 3,
  // so the total is 6 + 3 = 9, and the marks fall on positions 1 and 3, the deuce and the king.
  Manager::SetActivePaytable(deuces);
  banks.currentMultiplier = Rules(GameFamily::F9SF3);
  banks.multiplierLeft = banks.multiplierRight = 3;
  table.SetHandZero({{V::Five, S::Clubs}, {V::Two, S::Hearts}, {V::Nine, S::Spades}, {V::King, S::Clubs}, {V::Seven, S::Hearts}});
  banks.OnAltDealReceived(R::Nothing);
  EXPECT_EQ(banks.multiplierLeft + banks.multiplierRight, 9);
  EXPECT_EQ(banks.resultCards, (std::array<bool, 5>{false, true, false, true, false}));
  EXPECT_EQ(banks.resultCardIcons.size(), 2u);
  // Draw takes the icons away even while they still fade in.
  Common::Core::MessengerMessage<M::ReallyDraw>::Broadcast(0.0f);
  EXPECT_TRUE(banks.resultCardIcons.empty());
}

TEST(FennochBanksTest, ADisarmedDealIsHeldHalfASecondAndPaysEveryHandAtOne) {
  Table table;
  const float hold = table.HoldOfDeal("Table/Bar/Deal");
  EXPECT_GE(hold, FennochBonusManager::kReleaseSeconds);
  EXPECT_LT(hold, 0.6f);
  ASSERT_TRUE(table.StepUntil(GameStateType::WaitingForDraw));
  ASSERT_TRUE(table.engine.Click("Table/Bar/Draw"));
  ASSERT_TRUE(table.StepUntil(GameStateType::WaitingForDeal));
  EXPECT_EQ(table.HandMultipliers(), (std::vector<int>{1, 1, 1}));
}

TEST(FennochBanksTest, AnArmedRoundHoldsItsDealUntilTheBlowHasShownAndPaysMultiplied) {
  Table table;
  // The left bank holds 7 and the right one is at its fresh 3, which never blows, so the left one
  // has to go and its points split 3, 2, 2. The clock is read before Bet Max because the hold
  // counts from that press.
  Table::Banks().multiplierLeft = 7;
  Table::BlowAlways(true);
  const float start = Engine::Time::time();
  Table::Bets().BetMaxClicked();
  // Bet Max deals at once: the hold starts in the same frame.
  ASSERT_TRUE(table.StepUntil(GameStateType::Dealing));
  // The blow has to be seen before cards move, so an armed deal waits at least 3.1 seconds,
  // against about half a second for a disarmed one. The dealer already holds the multipliers when
  // dealing starts.
  EXPECT_GE(Engine::Time::time() - start, 3.1f);
  EXPECT_EQ(table.HandMultipliers(), (std::vector<int>{3, 2, 2}));
  EXPECT_EQ(Engine::AudioLog::PlayCount("fennoch_tune_0") + Engine::AudioLog::PlayCount("fennoch_tune_1") +
                Engine::AudioLog::PlayCount("fennoch_tune_2"), 1);
  // The small multipliers 3, 2 and 2 reach hands 0, 1 and 2.
  table.engine.Step(240);
  FennochBonusManager& banks = Table::Banks();
  ASSERT_EQ(banks.splitHandMultipliers.size(), 3u);
  for (size_t hand = 0; hand < 3; ++hand) {
    const Engine::GameObject* small = banks.splitHandMultipliers[hand].Get();
    ASSERT_NE(small, nullptr);
    const Engine::Vector3 at = small->transform.localPosition, target = banks.handMultiplierPositions[hand];
    EXPECT_NEAR(at.x, target.x, 0.5f);
    EXPECT_NEAR(at.y, target.y, 0.5f);
    EXPECT_EQ(small->childCount(), 2) << "one digit and the sign";
  }
  ASSERT_TRUE(table.StepUntil(GameStateType::WaitingForDraw));
  ASSERT_TRUE(table.engine.Click("Table/Bar/Draw"));
  ASSERT_TRUE(table.StepUntil(GameStateType::WaitingForDeal));
  for (int hand = 0; hand < kHands; ++hand) {
    Poker::Hand& h = *Table::Dealer().GetHand(hand);
    // The plain pay is worked out again from the hand's result and its bet, and the winnings kept
    // by the hand must be that pay times its multiplier. With multipliers 3, 2, 2 a pay of 10 on
    // hand 0 counts 30, and a losing hand stays at 0.
    const int pay = Manager::CollectWinnings(h.GetResult(), Table::Bets().GetCurrentBet(hand), hand, true, true);
    EXPECT_EQ(h.GetDrawWinnings(), pay * table.HandMultipliers()[static_cast<size_t>(hand)]) << hand;
  }
  // Lowering the bet disarms: the small multipliers go and the next deal pays x1.
  ASSERT_TRUE(table.engine.Click("Table/Bar/BetOne"));
  EXPECT_FALSE(banks.bonusActive);
  EXPECT_TRUE(banks.splitHandMultipliers.empty());
  table.HoldOfDeal("Table/Bar/Deal");
  EXPECT_EQ(table.HandMultipliers(), (std::vector<int>{1, 1, 1}));
}

TEST(FennochBanksTest, AForcedBonusRestartBringsAGoldenPigThatGrowsAtOnce) {
  Table table;
  FennochBonusManager& banks = Table::Banks();
  // The forced bonus is set before the deal because the restart is chosen while the bank blows.
  // The right bank at 20 is the one to blow, as the left is still at 3, and its new value is 12 +
  // 3 = 15 or more if points have already been added.
  banks.forceNextAnimalBonus = true;
  banks.multiplierRight = 20;
  Table::BlowAlways(true);
  Table::Bets().BetMaxClicked();
  ASSERT_TRUE(table.StepUntil(GameStateType::Dealing));
  EXPECT_EQ(banks.animalRight, Animal::goldenPig);
  EXPECT_TRUE(banks.multiplierRight == 12 + 3 || banks.multiplierRight > 15) << banks.multiplierRight;
  // The pig changes from thin to fat once neither animal walks, so the test waits for both walks
  // to end and gives the animator a few frames before it reads the state.
  table.engine.StepUntil([&banks] { return !banks.animalIsWalking && !banks.rightAnimalWalking; }, 600);
  table.engine.Step(3);
  EXPECT_EQ(banks.rightLastAnimalAnimationState, FennochBonusManager::AnimalAnimationState::thinToFat);
  EXPECT_TRUE(banks.rightAnimalAnimator->IsInState("ThinToFat"));
}

TEST(FennochBanksTest, CountersShowTheTensAndUnitsAndAWinOfTwelveOrSevenLaysOutItsDigits) {
  Table table;
  FennochBonusManager& banks = Table::Banks();
  banks.multiplierLeft = 10;
  banks.multiplierRight = 9;
  banks.VisualiseMultipliersInContainer(true, true, false, false);
  table.engine.Step(90);
  const auto sprite = [](const Engine::Ref<Engine::GameObject>& digit) {
    return digit->GetComponent<Engine::Image>()->sprite.name;
  };
  // Index 0 is the units digit and index 1 the tens digit, so a bank of 10 shows 0 and then 1. A
  // bank below ten has a single digit in the units place and no leading zero.
  ASSERT_EQ(banks.multiplierObjectsLeft.size(), 2u);
  EXPECT_EQ(sprite(banks.multiplierObjectsLeft[0]), "fennoch_counter_0");
  EXPECT_EQ(sprite(banks.multiplierObjectsLeft[1]), "fennoch_counter_1");
  EXPECT_FLOAT_EQ(banks.multiplierObjectsLeft[1]->transform.localPosition.x, banks.localContainerPositionTens.x);
  EXPECT_FLOAT_EQ(banks.multiplierObjectsLeft[0]->transform.localPosition.y, banks.localContainerUpPositionY);
  ASSERT_EQ(banks.multiplierObjectsRight.size(), 1u);
  EXPECT_EQ(sprite(banks.multiplierObjectsRight[0]), "fennoch_counter_9");
  EXPECT_FLOAT_EQ(banks.multiplierObjectsRight[0]->transform.localPosition.x, banks.localContainerPositionUnits.x);
  const auto xs = [](const Engine::GameObject* win) {
    std::vector<float> x;
    for (const auto& child : win->children()) x.push_back(child->transform.localPosition.x);
    return x;
  };
  // The sign counts as one part beside the digits. Twelve has three parts, at -65, 0 and 65, and
  // seven has two, at -30 and 30, so the group is centred on its parent in both cases.
  EXPECT_EQ(xs(banks.SpawnMultiplierWinInstance(12)), (std::vector<float>{-65, 0, 65}));
  EXPECT_EQ(xs(banks.SpawnMultiplierWinInstance(7)), (std::vector<float>{-30, 30}));
  EXPECT_EQ(banks.SpawnMultiplierWinInstance(7)->name(), "Winning Multiplier");
}

// A family the game does not offer has no rule set of its own: it plays by Jacks or Better's, and says so.
TEST(FennochBanksTest, AFamilyWithoutRulesPlaysByJacksOrBettersRules) {
  Table table;
  Engine::GameObject* object = Engine::GameObject::Create("OtherPays");
  auto* other = object->AddComponent<Poker::Paytable>();
  other->family = GameFamily::F0SF2;
  // The weights are first set to 0, so finding the F0SF1 weights afterwards proves that the
  // paytable change really replaced the rules. The suffix remains F0SF2: the rules are borrowed,
  // but the store key is still the family's own.
  Table::BlowAlways(false);
  Table::Banks().OnPaytableSet(other);
  EXPECT_EQ(Table::Banks().Rules().distributionWeights, Rules(GameFamily::F0SF1).distributionWeights);
  EXPECT_EQ(Table::Banks().Rules().getAccumulationMultiplier(R::TwoPair), 11);
  EXPECT_EQ(Table::Banks().currentPaytableSuffix, "F0SF2");
}

// The banks of each family are kept apart, only in tracked play; training always starts fresh.
TEST(FennochStoredBanksTest, TrackedBanksSurviveTrainingAndAPaytableChangeAndEditedStoresAreTamed) {
  Table table(true);
  FennochBonusManager& banks = Table::Banks();
  const std::string family = banks.currentPaytableSuffix;
  ASSERT_FALSE(family.empty());
  banks.multiplierLeft = 20, banks.multiplierRight = 11, banks.multiplierReserve = 4;
  banks.animalLeft = Animal::sheep;
  // The services report training before the change of mode is raised, and the banks of the tracked
  // play must still be written at that moment. The live values then start afresh at 3, while the
  // store keeps 20.
  table.services.tracking = false;
  Frame::OnPlayModeChanged.Raise(Frame::PlayMode::Training);
  EXPECT_EQ(Engine::Prefs::GetInt(std::string(FennochBonusManager::kLeftKey) + family), 20);
  EXPECT_EQ(Engine::Prefs::GetString(std::string(FennochBonusManager::kAnimalLeftKey) + family), "sheep");
  EXPECT_EQ(banks.multiplierLeft, 3);
  banks.multiplierLeft = 30;  // training play is never stored
  // The left bank of 30 belongs to training, and this save must leave the store at 20. Otherwise
  // the return to tracked play below would bring back the training bank.
  banks.SaveMultipliers(false);
  EXPECT_EQ(Engine::Prefs::GetInt(std::string(FennochBonusManager::kLeftKey) + family), 20);
  table.services.tracking = true;
  Frame::OnPlayModeChanged.Raise(Frame::PlayMode::Tracking);
  EXPECT_EQ(banks.multiplierLeft, 20);
  EXPECT_EQ(banks.multiplierRight, 11);
  EXPECT_EQ(banks.multiplierReserve, 4);
  EXPECT_EQ(banks.animalLeft, Animal::sheep);

  // A paytable change stores the old family's banks and restores the new one's (fresh: none stored yet).
  Poker::Paytable* other = nullptr;
  for (auto* paytable : Engine::GameObject::FindObjectsOfType<Poker::Paytable>()) {
    if (ToString(paytable->family) != family) other = paytable;
  }
  ASSERT_NE(other, nullptr);
  // The change must write the live 25 under the old family's key before it takes over the new
  // suffix. In the other order the 25 would be stored for the wrong family, and the new one
  // wouldn't start at 3.
  banks.multiplierLeft = 25;
  Common::Core::MessengerMessage<M::OnPaytableSet>::Broadcast(other);
  EXPECT_EQ(Engine::Prefs::GetInt(std::string(FennochBonusManager::kLeftKey) + family), 25);
  EXPECT_EQ(banks.currentPaytableSuffix, ToString(other->family));
  EXPECT_EQ(banks.multiplierLeft, 3);

  // Stored 0 is no store; edited values are brought into 1..36 and the reserve into 0..36.
  const std::string now = banks.currentPaytableSuffix;
  const auto store = [&now](int left, int right, int reserve, const char* animal) {
    Engine::Prefs::SetInt(std::string(FennochBonusManager::kLeftKey) + now, left);
    Engine::Prefs::SetInt(std::string(FennochBonusManager::kRightKey) + now, right);
    Engine::Prefs::SetInt(std::string(FennochBonusManager::kReserveKey) + now, reserve);
    Engine::Prefs::SetString(std::string(FennochBonusManager::kAnimalLeftKey) + now, animal);
  };
  // A left bank of 0 rejects the whole store, even though the right bank and the animal are valid.
  // In the next case 500 is lowered to 36, -4 is raised to 0 and the unknown animal becomes a cow,
  // and that store counts as restored.
  store(0, 9, 0, "pig");
  EXPECT_FALSE(banks.GetSavedMultipliers());
  store(500, 9, -4, "unicorn");
  EXPECT_TRUE(banks.GetSavedMultipliers());
  EXPECT_EQ(banks.multiplierLeft, 36);
  EXPECT_EQ(banks.multiplierReserve, 0);
  EXPECT_EQ(banks.animalLeft, Animal::cow);
  store(5, 9, 900, "pig");
  EXPECT_TRUE(banks.GetSavedMultipliers());
  EXPECT_EQ(banks.multiplierReserve, 36);
}

// Edited banks were tamed or dropped without a word: each is said now, by its key and its stored value.
TEST(FennochStoredBanksTest, EveryEditedBankOrReserveIsSaidWithWhatBecameOfIt) {
  Table table(true);
  FennochBonusManager& banks = Table::Banks();
  const std::string family = banks.currentPaytableSuffix;
  const std::string left = std::string(FennochBonusManager::kLeftKey) + family;
  const std::string reserve = std::string(FennochBonusManager::kReserveKey) + family;
  struct Case {
    const char* what;
    // The edit is a plain function pointer, so the lambdas can't capture anything and get both
    // keys as arguments. The animal's key is built from the text after the last underscore of the
    // left key, which works as long as the family name has no underscore of its own.
    void (*edit)(const std::string& left, const std::string& reserve);
    bool restored;
    const char* said;
  };
  const Case cases[] = {
      {"a bank below 1", [](const std::string& l, const std::string&) { Engine::Prefs::SetInt(l, -5); }, false,
       " = -5 is no bank; the banks start afresh"},
      {"the int limit", [](const std::string& l, const std::string&) { Engine::Prefs::SetInt(l, INT32_MAX); }, true,
       " = 2147483647 is outside 1..36; taken as 36"},
      {"a word", [](const std::string& l, const std::string&) { Engine::Prefs::SetString(l, "abc"); }, false,
       " = \"abc\" is not a whole number; the banks start afresh"},
      {"an animal the game never wrote",
       [](const std::string& l, const std::string&) {
         Engine::Prefs::SetString(std::string(FennochBonusManager::kAnimalLeftKey) + l.substr(l.rfind('_') + 1),
                                  "unicorn");
       },
       true, " = \"unicorn\" is no animal of the game; a cow stands there"},
      {"a reserve past the bank", [](const std::string&, const std::string& r) { Engine::Prefs::SetInt(r, 99999); },
       true, " = 99999 is outside 0..36; taken as 36"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    banks.multiplierLeft = 20, banks.multiplierRight = 11, banks.multiplierReserve = 4;
    // Sound banks are saved first, so the edit that follows leaves one wrong value in the store
    // and exactly one warning is due. The log is cleared between the edit and the read, so that
    // the count covers nothing but the read.
    banks.SaveMultipliers(true);
    c.edit(left, reserve);
    table.engine.log().Clear();
    EXPECT_EQ(banks.GetSavedMultipliers(), c.restored);
    EXPECT_EQ(table.engine.log().Count(Engine::LogLevel::Warning), 1);
    EXPECT_TRUE(table.engine.log().Contains(Engine::LogLevel::Warning, c.said));
    EXPECT_TRUE(table.engine.log().Contains(Engine::LogLevel::Warning, "FennochBonusManager: the stored \"fennoch"));
  }
  EXPECT_EQ(banks.multiplierReserve, 36);
}

// ---- the hand views and sounds ---------------------------------------------------------------------------------

// Saved only at the menu, a leave, a paytable change or training, a killed app undid the banks of the rounds
// since: every finished round is on the disk.
TEST(FennochStoredBanksTest, AKillAfterAFinishedRoundKeepsItsBanks) {
  Table table(true);
  FennochBonusManager& banks = Table::Banks();
  const std::string family = banks.currentPaytableSuffix;
  ASSERT_FALSE(family.empty());
  banks.multiplierLeft = 17, banks.multiplierRight = 9, banks.multiplierReserve = 5;
  ASSERT_TRUE(table.engine.Click("Table/Bar/BetMax"));
  ASSERT_TRUE(table.StepUntil(GameStateType::WaitingForDraw, 6000));
  ASSERT_TRUE(table.engine.Click("Table/Bar/Draw"));
  ASSERT_TRUE(table.StepUntil(GameStateType::WaitingForDeal, 6000));
  table.engine.Step(2);
  // The round may have added points or blown a bank, so the live values are noted after it and
  // compared with what is read back. The test itself never calls a save: the finished round has to
  // have written the banks.
  const std::array<int, 3> live = {banks.multiplierLeft, banks.multiplierRight, banks.multiplierReserve};
  Engine::Testing::KillAndReadStoreBack();
  EXPECT_EQ(Engine::Prefs::GetInt(std::string(FennochBonusManager::kLeftKey) + family), live[0]);
  EXPECT_EQ(Engine::Prefs::GetInt(std::string(FennochBonusManager::kRightKey) + family), live[1]);
  EXPECT_EQ(Engine::Prefs::GetInt(std::string(FennochBonusManager::kReserveKey) + family), live[2]);
}

TEST(FennochHandViewTest, ArmedMultipliedWinsReadPayTimesMultiplierAndADealtRoyalShowsItsUnmultipliedPay) {
  Table table;
  FennochHandInterfaceBehaviour& view = Table::View(1);
  Table::Dealer().SetHandMultiplier(1, 4);
  view.Winnings = 10;
  view.SetWinningIndicator(0);
  // The multiplier of 4 is already set on the hand, but while the banks are disarmed the label
  // shows the plain win. Arming them is what brings out the sum 10 x 4 = 40.
  EXPECT_EQ(view.winIndicatorLabel->text, "10");
  Table::Banks().SetBetMax(true);
  view.SetWinningIndicator(0);
  EXPECT_EQ(view.winIndicatorLabel->text, "10 x 4 = 40");
  Table::Dealer().SetHandMultiplier(1, 3);
  Table::Dealer().SetRoyalFlushesDealt(true);
  // The amount passed in is already multiplied, 3 * 4000 = 12000. The label must divide it again
  // to show the pay of 4000 before the multiplier, or it would count the 3 twice.
  view.BaseShowWinnings(R::RoyalFlush, 3 * 4000);
  EXPECT_EQ(view.winIndicatorLabel->text, "4000 x 3 = 12000");
  // A hand without a bet shows grey card buttons; betting it turns them white.
  view.Disable();
  EXPECT_EQ(view.cardButtons[0]->gameObject()->GetComponent<Engine::Image>()->color, FennochHandInterfaceBehaviour::kUnbetGrey);
  view.Enable();
  EXPECT_EQ(view.cardButtons[0]->gameObject()->GetComponent<Engine::Image>()->color, Engine::Color::white());
}

TEST(FennochHandViewTest, WithThreeBetHandsOnlyHandsZeroAndOneSoundAWin) {
  Table table;
  Table::Bets().BetMax();
  Poker::DealingSystem& dealer = Table::Dealer();
  // The third hand wins as well but stays silent when three hands are bet, so two sounds are heard
  // for three wins.
  for (int hand = 0; hand < 3; ++hand) dealer.PlayWinSound(hand, R::TwoPair);
  EXPECT_EQ(Engine::AudioLog::PlayCount("hand_win_1"), 1);
  EXPECT_EQ(Engine::AudioLog::PlayCount("hand_win_2"), 1);
  EXPECT_EQ(Engine::AudioLog::PlayCount("hand_win_3"), 0);
  dealer.PlayWinSound(1, R::Nothing);
  EXPECT_EQ(Engine::AudioLog::PlayCount("fennoch_lose"), 1);
  // Every paying dealt result sounds hand 0's deal win, a dealt royal too (the engine's hand leaves a royal silent).
  auto* hand2 = dynamic_cast<FennochHand*>(dealer.GetHand(2));
  ASSERT_NE(hand2, nullptr);
  hand2->PlayDealtWinSound(R::RoyalFlush);
  EXPECT_EQ(Engine::AudioLog::PlayCount("deal_win"), 1);
}

// ---- the play screen and the help ------------------------------------------------------------------------------

TEST(FennochScreenTest, JamOnlyWhileCardsMoveAndDealClearsTheSmallMultipliersFirst) {
  Table table;
  FennochPlayScreenInterfaceBehaviour& screen = Table::Screen();
  Engine::Button& jam = *screen.buttonJam;
  ASSERT_TRUE(table.engine.Click("Table/Bar/Deal"));
  EXPECT_TRUE(jam.interactable && jam.gameObject()->activeSelf());
  ASSERT_TRUE(table.StepUntil(GameStateType::WaitingForDraw));
  EXPECT_FALSE(jam.interactable || jam.gameObject()->activeSelf());
  ASSERT_TRUE(table.engine.Click("Table/Bar/Draw"));
  EXPECT_TRUE(jam.interactable && jam.gameObject()->activeSelf());
  ASSERT_TRUE(table.StepUntil(GameStateType::WaitingForDeal));
  table.engine.Step(60);
  EXPECT_FALSE(jam.gameObject()->activeSelf());
  // Too few credits: Deal deals nothing but still takes the small multipliers off the hands.
  FennochBonusManager& banks = Table::Banks();
  // The state after a blow is built by hand: the shares 2, 1, 1 and the win of 4 they add up to.
  // SplitOutMultipliers(true) works from the left win, so that object has to exist before the
  // call.
  banks.handMultipliers = {2, 1, 1};
  banks.leftMultiplierWin = banks.SpawnMultiplierWinInstance(4);
  banks.SplitOutMultipliers(true);
  ASSERT_EQ(banks.splitHandMultipliers.size(), 3u);
  Manager::SetCash(0);
  screen.Deal();
  EXPECT_TRUE(banks.splitHandMultipliers.empty());
  EXPECT_EQ(Manager::GetState(), GameStateType::WaitingForDeal);
  // A win of 0 shows nothing.
  screen.winLabelObject->SetActive(false);
  screen.ShowWinnings(0);
  screen.RollUpWinnings(Poker::WinningsInfo{});
  EXPECT_FALSE(screen.winLabelObject->activeSelf());
  screen.ShowWinnings(25);
  EXPECT_TRUE(screen.winLabelObject->activeSelf());
  EXPECT_EQ(screen.textWinLabel->text, "25");
}

TEST(FennochScreenTest, TheHelpOpensAtTheBanksPageWithCardsOut) {
  Table table;
  auto* help = dynamic_cast<FennochHelpScreen*>(Common::Core::UI::HelpScreen::Instance());
  ASSERT_NE(help, nullptr);
  // The page opened with cards out has index 5, so the help needs at least six pages. The check is
  // fatal because helpPages[5] is read further down.
  ASSERT_GE(help->helpPages.size(), 6u);
  Common::Core::MessengerMessage<M::OpenHelpInterface>::Broadcast(0.0f);
  EXPECT_EQ(help->iPage, 0);
  help->ExitHelp();
  ASSERT_TRUE(table.engine.Click("Table/Bar/Deal"));
  ASSERT_TRUE(table.StepUntil(GameStateType::WaitingForDraw));
  Common::Core::MessengerMessage<M::OpenHelpInterface>::Broadcast(0.0f);
  EXPECT_EQ(help->iPage, 5);
  EXPECT_TRUE(help->helpPages[5]->activeSelf());
}

// Armed rounds by mouse, with the shipped odds, until a bank blows and its multipliers pay.
TEST(FennochRoundTest, ArmedRoundsClickedThroughUntilABankBlows) {
  Table table;
  // A fixed seed makes the run repeatable, and 60 rounds are the limit within which a bank has to
  // blow with the real weights. BlowAlways must not be used here.
  Engine::Random::InitState(5);
  FennochBonusManager& banks = Table::Banks();
  bool blew = false;
  for (int round = 0; round < 60 && !blew; ++round) {
    ASSERT_TRUE(table.engine.Click("Table/Bar/BetMax"));
    ASSERT_TRUE(table.StepUntil(GameStateType::WaitingForDraw, 6000));
    // Without a blow the hands stand at 1, 1, 1, and a fresh bank of 3 that would split the same
    // way never blows. A bank of 4 already gives 2, 1, 1, so any other set of multipliers marks a
    // blow. The round is still played to its end before the loop stops.
    blew = table.HandMultipliers() != std::vector<int>{1, 1, 1};
    ASSERT_TRUE(table.engine.Click("Table/Bar/Draw"));
    ASSERT_TRUE(table.StepUntil(GameStateType::WaitingForDeal, 6000));
    EXPECT_TRUE(banks.multiplierLeft >= 1 && banks.multiplierLeft <= 36 && banks.multiplierRight >= 1 && banks.multiplierRight <= 36);
  }
  EXPECT_TRUE(blew);
  // The small multipliers stay on the hands after the round has been paid. They go when the bet is
  // lowered or the next deal is pressed, so they must still be there now.
  EXPECT_FALSE(banks.splitHandMultipliers.empty());
}

}  // namespace
