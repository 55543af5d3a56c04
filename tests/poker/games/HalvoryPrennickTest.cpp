// Halvory Prennick, the stacks game: the feature's roll and tables, the dealer's pause, bonus hands, holds, draws
// and pays, the bets, the pay window's feature text, the bonus cards' cycle and flight, the reveal's length and the
// hand scroll, and the pick screen's test rows, played on the game's own table.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <set>
#include <string>

#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/Log.h"
#include "engine/core/Statics.h"
#include "foundation/startup/FullGameResponder.h"
#include "poker/core/dealing/PickScreenInterfaceBehaviour.h"
#include "poker/core/views/HandInterfaceBehaviour.h"
#include "poker/games/halvoryprennick/HalvoryPrennickScenes.h"
#include "poker/games/halvoryprennick/HalvoryStacksBetSystem.h"
#include "poker/games/halvoryprennick/HalvoryStacksBonusBoxes.h"
#include "poker/games/halvoryprennick/HalvoryStacksBonusCards.h"
#include "poker/games/halvoryprennick/HalvoryStacksBonusHand.h"
#include "poker/games/halvoryprennick/HalvoryStacksBonusUI.h"
#include "poker/games/halvoryprennick/HalvoryStacksBonusLogic.h"
#include "poker/games/halvoryprennick/HalvoryStacksCardScroll.h"
#include "poker/games/halvoryprennick/HalvoryStacksDealer.h"
#include "poker/games/halvoryprennick/HalvoryStacksFrameAnimator.h"
#include "poker/games/halvoryprennick/HalvoryStacksMultiplier.h"
#include "poker/games/halvoryprennick/HalvoryStacksPick.h"
#include "poker/games/halvoryprennick/HalvoryStacksSeePays.h"
#include "poker/games/halvoryprennick/HalvoryStacksSideCatController.h"
#include "poker/games/halvoryprennick/HalvoryStacksWeights.h"
#include "tests/poker/games/SceneGame.h"

namespace {

using namespace Poker::HalvoryPrennick;
using Poker::Card;
using Poker::GameStateType;
using Poker::HandResultType;
using Manager = Poker::GameStateManagerBehaviour;
using V = Card::Value;
using S = Card::Suit;
using Logic = HalvoryStacksBonusLogic;

// Every accessor dereferences a singleton that the loaded scene sets up, so a Game has to be alive
// before one is called; the tests that use Logic alone build none.
class Game : public RoundTest::SceneGame {
 public:
  // The default of 10000 credits is the figure the cash checks subtract the bet from, so changing
  // it means changing those checks too.
  explicit Game(const char* scene = kHalvoryPrennickRoot, int credits = 10000)
      : SceneGame(scene, BuildHalvoryPrennickRoot, credits, 20000) {}

  static HalvoryStacksDealer& Dealer() { return *HalvoryStacksDealer::Instance(); }
  // The base class holds the singleton, so it is narrowed here to this game's bet system, the one
  // that knows the bonus bet.
  static HalvoryStacksBetSystem& Bets() { return *dynamic_cast<HalvoryStacksBetSystem*>(Poker::BettingSystem::GetInstance()); }
  static HalvoryStacksBonusCard& MultiplierCard() { return *HalvoryStacksBonusCard::Instance(); }
  static HalvoryStacksBonusHandCard& HandsCard() { return *HalvoryStacksBonusHandCard::Instance(); }

  // The pair sits in slots 0 and 2 and nothing else helps the hand, so clicking Card0 and Card2
  // holds exactly the jacks, and any draw still ends with at least that pair.
  static std::vector<Card> Jacks() {
    return {{V::Jack, S::Spades}, {V::Seven, S::Diamonds}, {V::Jack, S::Hearts}, {V::Eight, S::Clubs}, {V::Three, S::Hearts}};
  }
  // The order matters: the ace lies in slot 4, and the dealt-royal test looks for it there in the
  // bonus hands.
  static std::vector<Card> Royal() {
    return {{V::Ten, S::Hearts}, {V::Jack, S::Hearts}, {V::Queen, S::Hearts}, {V::King, S::Hearts}, {V::Ace, S::Hearts}};
  }
  // Bet Max deals a feature game with these cards, the multiplier firing on `card`.
  void DealFeature(int multiplier, int hands, int card = 1, std::vector<Card> cards = Jacks()) {
    // The cards and both forced values go in before the click, because Bet Max starts the round
    // and the round's roll uses them up.
    Poker::PickScreenInterfaceBehaviour::GetInstance()->SetPickedCards(cards);
    Logic::SetMultiplierGaff(multiplier);
    Logic::SetBonusHandsGaff(hands);
    ASSERT_TRUE(engine.Click("Table/Bar/BetMax"));
    ASSERT_EQ(Manager::GetState(), GameStateType::Dealing);
    // Written after the click, because the roll has by then put its own positions here, and before
    // any step, so no card has been dealt yet. The second card fires one slot later, so `card`
    // must stay within 0 .. 3.
    MultiplierCard().CardIndex = card;
    HandsCard().CardIndex = card + 1;
  }
  int DealtCards() const {
    int n = 0;
    // Hand 0 stands for the deal's progress: an empty slot is null, so a deal stopped after slot 1
    // counts 2.
    for (int slot = 0; slot < 5; ++slot) n += Dealer().GetHand(0)->GetCard(slot) ? 1 : 0;
    return n;
  }
};

// ---- tables and the roll -----------------------------------------------------------------------------------------

TEST(HalvoryPrennickTest, TheTablesGiveTheFeatureAndTheCountsTheyPublish) {
  // `plain` is the weight of the multiplier 1 row, the games without a feature; `most` is the
  // largest count of bonus hands. The doubles are the figures shown to the player.
  struct Case {
    int hands, total, plain, most;
    double games, multiplier, extra;
  };
  // The published "1 in N" is the rounded inverse of the feature's share: 969/94 is 10.3, shown as
  // 10; 948/88 is 10.8, shown as 11; 849/99 is 8.6, shown as 9. A changed weight has to keep these
  // in step.
  const Case cases[] = {{3, 969, 875, 9, 10, 4.64, 6}, {5, 948, 860, 16, 11, 5.01, 10}, {10, 849, 750, 30, 9, 5.52, 20}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.hands);
    const auto table = HalvoryStacksMultiplierWeights::GetMultiplierTable(c.hands);
    int total = 0;
    for (const auto& e : table) total += e.Weight;
    EXPECT_EQ(total, c.total);
    EXPECT_EQ(table.front().Multiplier, 1);
    EXPECT_EQ(table.front().Weight, c.plain);  // the feature: (total - plain) / total, 94/969, 88/948, 99/849
    // Reading the last row relies on the count table being in rising order. The dealer's own
    // figure for the same hand count has to agree with it.
    EXPECT_EQ(HalvoryStacksBonusHandWeights::GetBonusHandTable(c.hands).back().Hands, c.most);
    EXPECT_EQ(HalvoryStacksDealer::GetBonusHandsForAmountOfHands(c.hands), c.most);
    const auto values = HalvoryStacksSeePays::GameInfoValuesFor(c.hands);
    EXPECT_EQ(values.gamesPerFeature, c.games);
    EXPECT_DOUBLE_EQ(values.averageMultiplier, c.multiplier);
    EXPECT_EQ(values.averageExtraHands, c.extra);
    EXPECT_EQ(values.maximumExtraHands, c.most);
  }
  // A hand count without a table gives an empty table, not the nearest one, so callers have to
  // check before they pick from it.
  EXPECT_TRUE(HalvoryStacksMultiplierWeights::GetMultiplierTable(4).empty());
  // The text carries its own line break in the middle of the sentence, so the searched string has
  // to contain it at the same place.
  const std::string text = HalvoryStacksSeePays::GameInfoText(HalvoryStacksSeePays::GameInfoValuesFor(3));
  EXPECT_NE(text.find("an average of 1 in 10 games, awards an average multiplier\nof 4.64 and an average of 6 extra"),
            std::string::npos)
      << text;
  EXPECT_NE(text.find("A maximum of 9 extra hands"), std::string::npos);
}

// Runs each seed twice, once through the roll and once through the pickers by hand, and expects
// the same pair both times.
TEST(HalvoryPrennickTest, ARollIsMadeOncePerGameMultiplierFirst) {
  // No Game is built here, so the test clears the static state itself before it uses Logic; a
  // forced value left behind would spoil the replay.
  Engine::Statics::ResetAll();
  Logic::SetHandCount(10);
  for (int seed = 1; seed < 200; ++seed) {
    Engine::Random::InitState(seed);
    // Opens a new game. Without it the roll would count as asked again and keep the previous
    // seed's result.
    Logic::OnGameStart();
    Logic::RollForHalvory();
    const int m = Logic::Multiplier(), n = Logic::AmountOfBonusHands();
    Logic::RollForHalvory();  // asked again in the same game: nothing changes
    ASSERT_EQ(Logic::Multiplier(), m);
    ASSERT_EQ(Logic::AmountOfBonusHands(), n);
    // The same seed replays both draws in order: the multiplier from its table, then the count from its own.
    Engine::Random::InitState(seed);
    // Both pickers take from the one random stream, so swapping these draws would give other
    // values. The count is compared for every seed, so it is drawn even when the multiplier comes
    // out as 1.
    const auto& multipliers = *Logic::WeightedMultiplierPicker();
    const int expectedM = multipliers.GetValue().Multiplier;
    const int expectedN = Logic::WeightedBonusHandValuePicker()->GetValue().Hands;
    ASSERT_EQ(m, expectedM);
    ASSERT_EQ(n, expectedN);
  }
}

// The cases share Logic's static state and run in order: a count alone, a multiplier alone, a
// count too high, a count too low, and last a hand count without tables, which leaves no feature
// possible.
TEST(HalvoryPrennickTest, ForcedOutcomesTakeOnlyWhileAllowedAndNeverStrandTheDeal) {
  Engine::Statics::ResetAll();
  Logic::SetHandCount(3);
  // A forced count alone: no feature, the count as forced.
  Logic::SetBonusHandsGaff(7);
  // Each case sets its forced values first, then starts a game, then rolls; the values are read by
  // the roll of the game that follows.
  Logic::OnGameStart();
  Logic::RollForHalvory();
  EXPECT_EQ(Logic::Multiplier(), 1);
  EXPECT_EQ(Logic::AmountOfBonusHands(), 7);
  // A forced multiplier alone draws its count from the table (3..9), so the bonus-hands card always fires.
  for (int i = 0; i < 20; ++i) {
    // Forced afresh on every pass, and repeated twenty times because the count is still random and
    // each draw has to lie in the table's range.
    Logic::SetMultiplierGaff(4);
    Logic::OnGameStart();
    Logic::RollForHalvory();
    EXPECT_EQ(Logic::Multiplier(), 4);
    EXPECT_GE(Logic::AmountOfBonusHands(), 3);
    EXPECT_LE(Logic::AmountOfBonusHands(), 9);
  }
  // A forced count past the table's most is cut to it.
  Logic::SetMultiplierGaff(2);
  // With 3 hands the table ends at 9, so 40 becomes 9. The cut keeps the count within the hands
  // the table allows for.
  Logic::SetBonusHandsGaff(40);
  Logic::OnGameStart();
  Logic::RollForHalvory();
  EXPECT_EQ(Logic::AmountOfBonusHands(), 9);
  // A count below 1 is drawn at once.
  Logic::SetBonusHandsGaff(0);
  // The lower bound of 3 is the table's smallest count, so a result of 0 here would mean the
  // forced zero had been taken as it stands.
  Logic::OnGameStart();
  Logic::RollForHalvory();
  EXPECT_GE(Logic::AmountOfBonusHands(), 3);
  // A hand count without tables: refused, and every roll answers no feature.
  {
    // The capture lives in its own block, so it listens only while the hand count is refused.
    Engine::LogCapture log;
    Logic::SetHandCount(4);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "no weight tables for 4 hands"));
  }
  // Even a forced multiplier gives way here: with no tables the roll answers multiplier 1 and no
  // bonus hands.
  Logic::SetMultiplierGaff(8);
  Logic::OnGameStart();
  Logic::RollForHalvory();
  EXPECT_EQ(Logic::Multiplier(), 1);
  EXPECT_EQ(Logic::AmountOfBonusHands(), 0);
}

TEST(HalvoryPrennickTest, AFullGameIgnoresForcedOutcomesAndKeepsThem) {
  Game game;
  // The responder's presence in the active scene is what makes this a full game, so it is added
  // after the Game has loaded its scene and before anything is forced.
  Engine::SceneManager::GetActiveScene()->CreateRoot("Full")->AddComponent<Common::Init::FullGameResponder>();
  Logic::SetMultiplierGaff(10);  // refused: nothing stored
  // A fixed seed makes the thirty rolls below the same on every run.
  Engine::Random::InitState(3);
  int features = 0;
  for (int i = 0; i < 30; ++i) {
    Logic::OnGameStart();
    Logic::RollForHalvory();
    features += Logic::Multiplier() == 10 ? 1 : 0;
  }
  // The bound is not zero, since an unforced roll may come out at 10 by itself.
  EXPECT_LT(features, 5);
}

// ---- the bets ----------------------------------------------------------------------------------------------------

TEST(HalvoryPrennickTest, BetPerHandCyclesToTheBonusLevelAndBack) {
  Game game;
  // `bet` is the bet per hand with the bonus included, and `total` is that bet times the three
  // hands.
  struct Step {
    const char* label;
    int bet, total;
    bool bonus;
  };
  // The table opens at 1, so the first click shows 2. The level after 5 is 10, the maximum bet
  // plus a bonus of 5, for a total of 3 x 10 = 30; the click after it wraps to 1 and drops the
  // bonus.
  const Step steps[] = {{"2", 2, 6, false},  {"3", 3, 9, false}, {"4", 4, 12, false},
                        {"5", 5, 15, false}, {"10", 10, 30, true}, {"1", 1, 3, false}};
  for (const Step& step : steps) {
    SCOPED_TRACE(step.label);
    ASSERT_TRUE(game.engine.Click("Table/Bar/BetPerHand"));
    EXPECT_EQ(game.engine.TextOf("Table/Bar/BetPerHand/Count"), step.label);
    EXPECT_EQ(Game::Bets().GetCurrentBetIncludingBonus(2), step.bet);
    EXPECT_EQ(Game::Bets().GetTotalBet(), step.total);
    EXPECT_EQ(Game::Bets().IsBonusBetActive(0), step.bonus);
    EXPECT_EQ(game.engine.TextOf("Table/Bar/Bet"), "BET " + std::to_string(step.total));
  }
  // A bonus hand bets the maximum (with the bonus for the bonus test), whatever the base hands bet.
  EXPECT_EQ(Game::Bets().GetCurrentBet(3), 5);
  // Hand indexes run on from the base hands, so with three base hands any index from 3 up is a
  // bonus hand. The base bet is back at 1 by now, yet index 11 still answers 5 + 5.
  EXPECT_EQ(Game::Bets().GetCurrentBetIncludingBonus(11), 10);
  EXPECT_TRUE(Game::Bets().IsBonusBetActive(7));
  // Fewer hands: Bet Per Hand first brings back every hand; Select Hands from all hands drops to one at one.
  ASSERT_TRUE(game.engine.Click("Table/Bar/SelectHands"));
  EXPECT_EQ(game.engine.TextOf("Table/Bar/SelectHands/Count"), "1");
  // This click is spent on the hands: their count goes from 1 to 3 while the bet stays at 1
  // instead of rising to 2.
  ASSERT_TRUE(game.engine.Click("Table/Bar/BetPerHand"));
  EXPECT_EQ(game.engine.TextOf("Table/Bar/SelectHands/Count"), "3");
  EXPECT_EQ(game.engine.TextOf("Table/Bar/BetPerHand/Count"), "1");
}

// ---- a plain round and a feature round ---------------------------------------------------------------------------

TEST(HalvoryPrennickTest, APlainRoundIsPlayedByMouse) {
  Game game;
  // Fixed cards make the two holds below meaningful; the draw itself stays random.
  Poker::PickScreenInterfaceBehaviour::GetInstance()->SetPickedCards(Game::Jacks());
  ASSERT_TRUE(game.engine.Click("Table/Bar/Deal"));
  ASSERT_TRUE(game.StepUntil(GameStateType::WaitingForDraw));
  EXPECT_EQ(Game::Dealer().NumBonusHands, 0);  // no bonus bet: no roll, no cards fired
  EXPECT_EQ(Game::MultiplierCard().Multiplier, 1);
  ASSERT_TRUE(game.engine.Click("Table/Hands/Hand0/Card0"));
  ASSERT_TRUE(game.engine.Click("Table/Hands/Hand0/Card2"));
  ASSERT_TRUE(game.engine.Click("Table/Bar/Draw"));
  ASSERT_TRUE(game.StepUntil(GameStateType::WaitingForDeal));
  EXPECT_EQ(Game::Dealer().GetHandsToDrawTo(), 3);
  // The replacement cards are not fixed, so the win is unknown. Three hands at 1 coin cost 3,
  // which makes this the lowest the cash can be.
  EXPECT_GE(Manager::GetCash(), 10000 - 3);
}

TEST(HalvoryPrennickTest, AFeatureDealPausesRevealsDrawsAndPaysEveryHand) {
  Game game;
  // Fires the multiplier on slot 1, so the deal has to stop with slots 0 and 1 filled.
  game.DealFeature(3, 9, 1);
  ASSERT_TRUE(game.engine.StepUntil([] { return Game::Dealer().BonusDealPause; }, 600));
  EXPECT_EQ(game.DealtCards(), 2);  // the pause holds the deal on the card the multiplier fired on
  // Many more steps pass without a new card, so it is the pause that holds the deal and not the
  // time between two cards.
  game.engine.Step(120);
  EXPECT_EQ(game.DealtCards(), 2);
  ASSERT_TRUE(game.StepUntil(GameStateType::WaitingForDraw));
  HalvoryStacksDealer& dealer = Game::Dealer();
  EXPECT_EQ(dealer.NumBonusHands, 9);
  // The draw covers the 3 base hands and the 9 bonus hands, overall indexes 0 .. 11, and the
  // multiplier applies to all of them.
  EXPECT_EQ(dealer.GetHandsToDrawTo(), 12);
  for (int i = 0; i < 12; ++i) EXPECT_EQ(dealer.GetHandMultiplier(i), 3) << i;
  // Holds mirrored: the bonus hands show exactly hand 0's held cards.
  ASSERT_TRUE(game.engine.Click("Table/Hands/Hand0/Card0"));
  ASSERT_TRUE(game.engine.Click("Table/Hands/Hand0/Card2"));
  // Here the index counts bonus hands only, so bonus hand 0 is overall hand 3 in the calls that
  // take an overall index.
  for (int i = 0; i < 9; ++i) {
    Poker::Hand* hand = dealer.GetBonusHand(i);
    ASSERT_TRUE(hand->GetCard(0) && hand->GetCard(2));
    EXPECT_TRUE(hand->GetCard(0)->IsHeld());
    EXPECT_TRUE(hand->GetCard(2)->IsHeld());
    EXPECT_FALSE(hand->GetCard(1)->IsHeld());
    EXPECT_EQ(hand->GetCard(0)->GetValue(), V::Jack);
  }
  ASSERT_TRUE(game.engine.Click("Table/Hands/Hand0/Card2"));  // a hold let go is let go in every bonus hand
  EXPECT_FALSE(dealer.GetBonusHand(4)->GetCard(2)->IsHeld());
  ASSERT_TRUE(game.engine.Click("Table/Hands/Hand0/Card2"));
  // The draw covers overall hands 0 .. 11, base first; every hand holds its pair of jacks and pays x3.
  std::vector<int> drawn;
  ASSERT_TRUE(game.engine.Click("Table/Bar/Draw"));
  // Samples the dealer on every step and notes the next hand only when it changes, so `drawn`
  // lists the hands in the order the draw reached them.
  ASSERT_TRUE(game.engine.StepUntil([&] {
    if (Manager::GetState() == GameStateType::Drawing &&
        (drawn.empty() || drawn.back() != dealer.NextHandToDealTo()))
      drawn.push_back(dealer.NextHandToDealTo());
    return Manager::GetState() == GameStateType::WaitingForDeal;
  }, 20000));
  EXPECT_EQ(drawn.front(), 0);
  // Compared with "at least", since the dealer's counter may already stand past the last hand when
  // it is sampled.
  EXPECT_GE(drawn.back(), 11);
  int total = 0;
  for (int i = 0; i < 12; ++i) {
    SCOPED_TRACE(i);
    EXPECT_GE(dealer.GetHandWin(i), 15);  // 5 coins x a pair of jacks or better x 3
    // Any win here is a whole pay times 3, so a remainder would mean that some part of it had
    // escaped the multiplier.
    EXPECT_EQ(dealer.GetHandWin(i) % 3, 0);
    total += dealer.GetHandWin(i);
  }
  // Bet Max costs 3 hands x 10 = 30. The nine bonus hands add their wins without adding to the
  // cost.
  EXPECT_EQ(Manager::GetCash(), 10000 - 30 + total);
}

TEST(HalvoryPrennickTest, TheSideRowsShowTheAwardedMultiplierUntilTheNextDeal) {
  Game game;
  // The path names no row number, so it leads to the column's first row, which is the royal flush.
  constexpr const char* kRoyalRow = "Table/Stacks/SideCats/Column/SideCat/Win";
  ASSERT_NE(HalvoryStacksSideCatController::Instance(), nullptr);
  game.DealFeature(4, 3);
  ASSERT_TRUE(game.StepUntil(GameStateType::WaitingForDraw));
  EXPECT_EQ(game.engine.TextOf(kRoyalRow), std::to_string(4000 * 4));  // a royal at 5 coins, times four
  ASSERT_TRUE(game.engine.Click("Table/Bar/Draw"));
  ASSERT_TRUE(game.StepUntil(GameStateType::WaitingForDeal));
  // The rows answer the change of state a little later, so a few steps pass before the text is
  // read again.
  game.engine.Step(5);
  EXPECT_EQ(game.engine.TextOf(kRoyalRow), "4000");  // the next wait for a deal takes the multiplier back
}

TEST(HalvoryPrennickTest, ADealtRoyalInAFeatureGamePaysEveryBonusHandWithItsCardsHeld) {
  Game game;
  // The multiplier fires on the first card and the hands card on the second, so the feature is
  // awarded well before the royal is complete.
  game.DealFeature(2, 4, 0, Game::Royal());
  // Nobody clicks Draw: a dealt royal takes the round straight through to its pays and on to the
  // next wait.
  ASSERT_TRUE(game.StepUntil(GameStateType::WaitingForDeal));
  HalvoryStacksDealer& dealer = Game::Dealer();
  EXPECT_TRUE(dealer.GetRoyalFlushesDealt());
  // One royal pays 4000 x 2 = 8000, and the 3 base and 4 bonus hands make seven of them, 56000 in
  // all.
  const int royal = 4000 * 2;  // 5 coins, times the multiplier
  int total = 0;
  for (int i = 0; i < 3 + 4; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(dealer.GetHandWin(i), royal);
    total += dealer.GetHandWin(i);
  }
  for (int i = 0; i < 4; ++i) {
    Poker::Hand* hand = dealer.GetBonusHand(i);
    // All five cards are held in each bonus hand although no card was clicked, so the dealt royal
    // is copied whole and nothing is left to draw.
    for (int slot = 0; slot < 5; ++slot) {
      ASSERT_TRUE(hand->GetCard(slot));
      EXPECT_TRUE(hand->GetCard(slot)->IsHeld());
    }
    EXPECT_EQ(hand->GetCard(4)->GetValue(), V::Ace);
  }
  EXPECT_EQ(dealer.GetHandWin(3 + 4), 0);  // a slot not in play adds nothing
  EXPECT_EQ(Manager::GetCash(), 10000 - 30 + total);
}

TEST(HalvoryPrennickTest, MultipliersBelowTwoAreStoredAsOne) {
  Game game;
  // Zero and negative values are stored as 1 too, so a hand's multiplier can neither wipe out a
  // win nor turn it negative.
  for (const int m : {0, 1, -3}) {
    Game::Dealer().SetSpecificHandMultiplier(5, m);
    EXPECT_EQ(Game::Dealer().GetHandMultiplier(5), 1) << m;
  }
  Game::Dealer().SetSpecificHandMultiplier(5, 8);
  EXPECT_EQ(Game::Dealer().GetHandMultiplier(5), 8);
}

// ---- the bonus cards ---------------------------------------------------------------------------------------------

TEST(HalvoryPrennickTest, TheCardsFireOverTheirCardsAndAMultiplierOfOneNeverFires) {
  Game game;
  HalvoryStacksBonusCard& card = Game::MultiplierCard();
  card.Multiplier = 1;
  for (int index = 0; index < 5; ++index) {
    // The card's own index always equals the one passed in, so the multiplier of 1 is the only
    // thing left to keep it from firing.
    card.CardIndex = index;
    EXPECT_FALSE(card.Trigger(index)) << index;
  }
  // Slot 3 is the last that leaves room for the hands card, which then fires over slot 4.
  game.DealFeature(5, 6, 3);
  ASSERT_TRUE(game.engine.StepUntil([] { return Game::Dealer().BonusDealPause; }, 600));
  EXPECT_EQ(game.DealtCards(), 4);
  Poker::HandInterfaceBehaviour* view = Game::Dealer().GetHand(0)->GetInterface();
  const float fourth = view->cardButtons[3]->gameObject()->position().x;
  const float fifth = view->cardButtons[4]->gameObject()->position().x;
  // Each bonus card has to stand over the card it fires on. Only x is compared, with half a unit
  // to spare.
  EXPECT_NEAR(card.gameObject()->position().x, fourth, 0.5f);
  EXPECT_NEAR(Game::HandsCard().gameObject()->position().x, fifth, 0.5f);
}

TEST(HalvoryPrennickTest, TheCycleNeverRepeatsNeverStartsOnTwoAndSlowsByAFifth) {
  // Checks the length formula by itself first, because the played cycle below is measured against
  // it.
  EXPECT_NEAR(HalvoryStacksFrameAnimator::CycleSeconds(1, 12), 15.917, 0.01);
  for (int seed = 1; seed <= 4; ++seed) {
    SCOPED_TRACE(seed);
    Game game;
    // Seeded after the table is built, so that nothing drawn while loading can shift the cycle's
    // values.
    Engine::Random::InitState(seed);
    game.DealFeature(8, 4, 0);
    HalvoryStacksBonusCard& card = Game::MultiplierCard();
    HalvoryStacksFrameAnimator* cycle = card.animator.Get();
    HalvoryStacksMultiplier* value = cycle->multiplier.Get();
    ASSERT_TRUE(game.engine.StepUntil([] { return Game::Dealer().BonusDealPause; }, 600));
    // The clock starts with the deal's pause, the moment the card fires and its cycle begins.
    const double start = Engine::Time::time();
    // The list opens with the value already on show, since the loop below adds a value only when
    // it changes.
    std::vector<int> shown{value->multiplier};
    ASSERT_TRUE(game.engine.StepUntil([&] {
      if (value->multiplier != shown.back()) shown.push_back(value->multiplier);
      return value->glow;  // the hit: the cycle has ended on its value
    }, 2000));
    const double length = Engine::Time::time() - start;
    // The tolerance is 14 steps, about 0.23 seconds: every change waits for the next step, so
    // small delays add up over the cycle.
    EXPECT_NEAR(length, HalvoryStacksFrameAnimator::CycleSeconds(cycle->frameTime, 12), 14.0 / 60);
    // A value drawn twice running would merge into one entry and leave the list short, so the size
    // also shows that none repeated.
    ASSERT_EQ(shown.size(), 13u);  // twelve random values, then the award
    EXPECT_NE(shown.front(), 2);
    for (size_t i = 1; i < shown.size(); ++i) EXPECT_NE(shown[i], shown[i - 1]);
    EXPECT_EQ(shown.back(), 8);
  }
}

TEST(HalvoryPrennickTest, TheBoxHearsMoveXATenthBeforeTheValueArrives) {
  Game game;
  game.DealFeature(4, 5, 0);
  HalvoryStacksBonusCard& card = Game::MultiplierCard();
  Engine::Animator* box = HalvoryStacksBonusBox::Instance()->animator.Get();
  // The glow marks the end of the cycle; the flight to the box comes after it, so the watch starts
  // here.
  ASSERT_TRUE(game.engine.StepUntil([&] { return card.multiplierController->glow; }, 2000));
  Engine::GameObject* flying = card.animatorParent.Get();
  const float boxX = HalvoryStacksBonusBox::Instance()->gameObject()->position().x;
  double moveAt = -1, arriveAt = -1;
  // Remembers whether the box was in this state already, so that only a fresh entry counts as the
  // start of the move.
  bool wasArriving = box->IsInState("Arrive");
  ASSERT_TRUE(game.engine.StepUntil([&] {
    if (moveAt < 0 && !wasArriving && box->IsInState("Arrive")) moveAt = Engine::Time::time();
    // Both times are taken once, at the first step that meets the condition; the value counts as
    // arrived within half a unit of the box.
    if (arriveAt < 0 && std::abs(flying->position().x - boxX) < 0.5f) arriveAt = Engine::Time::time();
    return arriveAt >= 0 && moveAt >= 0;
  }, 2000));
  // The tolerance is two and a half steps, about 0.04 seconds, because both moments are seen only
  // at whole steps.
  EXPECT_NEAR(arriveAt - moveAt, 0.1, 2.5 / 60);
}

// ---- the reveal and the scroll -----------------------------------------------------------------------------------

TEST(HalvoryPrennickTest, TheRevealHoldsTheDealForItsLengthAndScrollsWithTheHands) {
  // `top` tells whether the view has to travel as far as the top screen to show the bonus hands.
  struct Case {
    int multiplier, hands;
    bool top;
    int extra;  // the 2-second animations that lengthen the wait
  };
  // The top screen is needed from 6 hands on, while 5 still fit below it. A multiplier of 10 adds
  // one long animation and the full 9 hands add another, so 10 with 9 gives 2.
  const Case cases[] = {{2, 5, false, 0}, {2, 9, true, 1}, {2, 6, true, 0}, {10, 9, true, 2}, {10, 4, false, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.multiplier) + "x" + std::to_string(c.hands));
    Game game;
    game.DealFeature(c.multiplier, c.hands, 2);
    HalvoryStacksDealer& dealer = Game::Dealer();
    HalvoryStacksCardScroll& scroll = *HalvoryStacksCardScroll::Instance();
    // Timing starts when the bonus hands begin to be filled, not at the earlier pause, which also
    // contains the multiplier's cycle.
    ASSERT_TRUE(game.engine.StepUntil([&] { return dealer.DrawToBonusHands; }, 3000));
    const double start = Engine::Time::time();
    bool reachedTop = false, reachedMiddle = false;
    ASSERT_TRUE(game.engine.StepUntil([&] {
      // The scroll passes through its positions and comes back, so both flags are gathered at
      // every step; a single look at the end would find only the bottom.
      reachedTop |= scroll.isTop;
      reachedMiddle |= !scroll.isBottom && !scroll.isTop;
      return !dealer.BonusDealPause;
    }, 3000));
    const double held = Engine::Time::time() - start;
    EXPECT_NEAR(held, HalvoryStacksDealer::RevealSeconds(c.hands, c.extra), 3.0 / 60);
    EXPECT_TRUE(reachedMiddle);
    EXPECT_EQ(reachedTop, c.top);
    EXPECT_TRUE(scroll.isBottom);  // back at hand 0 for the rest of the deal
    // The card fired on slot 2, so three cards lie in hand 0 for the whole reveal and the other
    // two follow afterwards.
    EXPECT_EQ(game.DealtCards(), 3);
    ASSERT_TRUE(game.StepUntil(GameStateType::WaitingForDraw));
    EXPECT_EQ(dealer.NumBonusHands, c.hands);
  }
}

TEST(HalvoryPrennickTest, AZeroTimeDealStopsOnTheCardAndGoesOnWithTheNext) {
  Game game;
  // The second argument is the time per card; at zero the deal no longer waits between cards, so
  // only the feature's pause can stop it.
  Manager::SetGameSpeed(1, 0.0f);
  // The instant deal runs as the round starts, so the card fires where the roll put it.
  Poker::PickScreenInterfaceBehaviour::GetInstance()->SetPickedCards(Game::Jacks());
  // The values are forced by hand because DealFeature moves the cards after the click, which is
  // too late for a deal that has already run to its stop.
  Logic::SetMultiplierGaff(2);
  Logic::SetBonusHandsGaff(3);
  ASSERT_TRUE(game.engine.Click("Table/Bar/BetMax"));
  game.engine.Step(3);
  ASSERT_TRUE(Game::Dealer().BonusDealPause);
  // The position is random here, so it is read back: fired on slot 2, for example, the deal must
  // stand at 3 cards.
  const int fired = Game::MultiplierCard().CardIndex;
  EXPECT_EQ(game.DealtCards(), fired + 1);
  game.engine.Step(60);
  EXPECT_EQ(game.DealtCards(), fired + 1);
  ASSERT_TRUE(game.engine.StepUntil([] { return !Game::Dealer().BonusDealPause; }, 3000));
  // The small limit matters: once the pause ends, the remaining cards have to arrive nearly at
  // once.
  ASSERT_TRUE(game.StepUntil(GameStateType::WaitingForDraw, 10));
  EXPECT_EQ(game.DealtCards(), 5);
  // The stop must neither skip nor repeat a card, so the whole hand is compared with the picked
  // cards, slot by slot.
  for (int slot = 0; slot < 5; ++slot) {
    EXPECT_EQ(Game::Dealer().GetHand(0)->GetCard(slot)->GetValue(), Game::Jacks()[static_cast<size_t>(slot)].GetValue());
    EXPECT_EQ(Game::Dealer().GetHand(0)->GetCard(slot)->GetSuit(), Game::Jacks()[static_cast<size_t>(slot)].GetSuit());
  }
}

TEST(HalvoryPrennickTest, TheScrollButtonsMoveThroughTheThreeScreens) {
  Game game;
  HalvoryStacksCardScroll& scroll = *HalvoryStacksCardScroll::Instance();
  ASSERT_TRUE(game.engine.Click("Table/Stacks/ScrollUp"));
  // The view glides to its place, so the position is read only after the move has had time to end.
  game.engine.Step(30);
  EXPECT_FALSE(scroll.isBottom);
  // One screen is 720 high and going up lowers y, so the middle lies at -720 and the top at -1440.
  EXPECT_FLOAT_EQ(scroll.scrollRect->anchoredPosition().y, -720);
  ASSERT_TRUE(game.engine.Click("Table/Stacks/ScrollUp"));
  game.engine.Step(30);
  EXPECT_TRUE(scroll.isTop);
  EXPECT_FLOAT_EQ(scroll.scrollRect->anchoredPosition().y, -1440);
  EXPECT_FALSE(game.engine.Find("Table/Stacks/ScrollUp")->activeSelf());
  // Two clicks with no step between them: the second has to count from where the first is heading,
  // or the view would stop in the middle.
  ASSERT_TRUE(game.engine.Click("Table/Stacks/ScrollDown"));
  ASSERT_TRUE(game.engine.Click("Table/Stacks/ScrollDown"));
  game.engine.Step(30);
  EXPECT_TRUE(scroll.isBottom);
  EXPECT_FLOAT_EQ(scroll.scrollRect->anchoredPosition().y, 0);
  // A move to where the view is calls back at once.
  bool called = false;
  // No step follows the call, so the callback has to run inside it. A caller waiting for a move
  // that never starts would otherwise wait forever.
  scroll.UpdateScrollPosition("bottom", [&] { called = true; });
  EXPECT_TRUE(called);
}

TEST(HalvoryPrennickTest, ABannerWithoutANumberSpriteKeepsItsPicture) {
  Game game;
  HalvoryStacksBonusUI& ui = *HalvoryStacksBonusUI::Instance();
  ui.SetWonMultiplierText(4);
  ui.SetWonExtraHandsText(7);
  // The names are copied as strings, so they still hold the old pictures after the setters run
  // again.
  const std::string multiplier = ui.multiplierNumber->sprite.name, hands = ui.extraHandsNumber->sprite.name;
  EXPECT_FALSE(multiplier.empty());
  // A number with no picture, too high or negative, leaves the sprite as it was instead of
  // blanking the banner.
  ui.SetWonMultiplierText(12);  // past the multiplier pictures
  ui.SetWonExtraHandsText(31);  // past the count pictures
  ui.SetWonMultiplierText(-1);
  EXPECT_EQ(ui.multiplierNumber->sprite.name, multiplier);
  EXPECT_EQ(ui.extraHandsNumber->sprite.name, hands);
  ui.SetDefaultMidScreenTextMessages();  // up to 10x, up to 9 hands
  // Proves the picture can still change after the refused numbers: the default message shows 9
  // where 7 stood.
  EXPECT_NE(ui.extraHandsNumber->sprite.name, hands);
}

// ---- the pick screen ---------------------------------------------------------------------------------------------

TEST(HalvoryPrennickTest, ThePickScreenForcesAFeatureRoundPlayedByMouse) {
  Game game;
  auto* pick = dynamic_cast<HalvoryStacksPick*>(Poker::PickScreenInterfaceBehaviour::GetInstance());
  ASSERT_NE(pick, nullptr);
  ASSERT_TRUE(game.engine.Click("Table/Top/Pick"));
  // One button for each count in the three-hand table, 3 to 9.
  ASSERT_EQ(pick->extraHandsGaffButtons.size(), 7u);
  EXPECT_EQ(pick->extraHandsGaffButtons.front()->gameObject()->name(), "3");
  EXPECT_EQ(pick->extraHandsGaffButtons.back()->gameObject()->name(), "9");
  ASSERT_TRUE(game.engine.Click(pick->multiGaffButtons[3]->gameObject()->Path()));  // x5
  // The buttons start at 3, so index 2 is 3 + 2 = 5 hands.
  ASSERT_TRUE(game.engine.Click(pick->extraHandsGaffButtons[2]->gameObject()->Path()));  // 5 hands
  pick->Close(0);
  ASSERT_TRUE(game.engine.Click("Table/Bar/BetMax"));

  ASSERT_TRUE(game.StepUntil(GameStateType::WaitingForDraw));
  EXPECT_EQ(Game::Dealer().NumBonusHands, 5);
  // Overall hand 7 is the last one in play, the fifth bonus hand after base hands 0 .. 2.
  EXPECT_EQ(Game::Dealer().GetHandMultiplier(7), 5);
  ASSERT_TRUE(game.engine.Click("Table/Bar/Draw"));
  ASSERT_TRUE(game.StepUntil(GameStateType::WaitingForDeal));
  // Used once: the next feature-qualified deal rolls on its own.
  EXPECT_EQ(Logic::Multiplier(), 5);
}

TEST(HalvoryPrennickTest, TheExtraHandsButtonsFollowTheHandCountsTable) {
  Game game("HalvoryPrennick_10H_JB");
  ASSERT_EQ(Game::Dealer().HandCount(), 10);
  auto* pick = dynamic_cast<HalvoryStacksPick*>(Poker::PickScreenInterfaceBehaviour::GetInstance());
  // Opening the screen gives the buttons their counts, so the names are read only after this call.
  pick->Open(0);
  const char* expected[] = {"12", "15", "18", "21", "24", "27", "30"};
  for (size_t i = 0; i < 7; ++i) EXPECT_EQ(pick->extraHandsGaffButtons[i]->gameObject()->name(), expected[i]);
  // The dealer holds as many bonus hands as the ten-hand table can award, 30, and the scroll's
  // second screen takes half of them.
  EXPECT_EQ(Game::Dealer().bonusHands.size(), 30u);
  EXPECT_EQ(HalvoryStacksCardScroll::Instance()->secondScreenHandAmount, 15);
}

}  // namespace
