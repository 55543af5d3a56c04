// Vornic Gold, the side-category ladder game. Sections: pure rules and the authored ladder data - the ladders on
// the table (data sets, rises, pays, the used list, snapshot and restore) - the shows on the game clock - the
// round (stored ladders, the full-bet prompt and the logo, pays, sounds, the sped-up draw, the bet buttons) -
// rounds played by mouse.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioLog.h"
#include "engine/core/Str.h"
#include "engine/io/Prefs.h"
#include "engine/testing/StoreKill.h"
#include "engine/ui/RectTransform.h"
#include "poker/core/dealing/PickScreenInterfaceBehaviour.h"
#include "poker/core/paytables/Paytable.h"
#include "poker/core/cards/PokerFamilies.h"
#include "poker/games/vornicgold/VornicGoldAnimationManager.h"
#include "poker/games/vornicgold/VornicGoldAudioManager.h"
#include "poker/games/vornicgold/VornicGoldComplexBetHandBettingSystem.h"
#include "poker/games/vornicgold/VornicGoldDealingSystem.h"
#include "poker/games/vornicgold/VornicGoldEventListener.h"
#include "poker/games/vornicgold/VornicGoldNoSplitHandInterfaceBehaviour.h"
#include "poker/games/vornicgold/VornicGoldPlayScreen.h"
#include "poker/games/vornicgold/VornicGoldScenes.h"
#include "poker/games/vornicgold/VornicGoldSeePays.h"
#include "poker/games/vornicgold/VornicGoldSideCatController.h"
#include "poker/games/vornicgold/VornicGoldSideCatMultiplierManager.h"
#include "tests/poker/games/SceneGame.h"

namespace {

using Poker::Card;
using Poker::GameFamily;
using Poker::GameStateType;
using Poker::GameType;
using Manager = Poker::GameStateManagerBehaviour;
using V = Card::Value;
using S = Card::Suit;
using R = Poker::HandResultType;
using F = GameFamily;
using PlayMode = Poker::Vornic::VornicEventListener::PlayMode;
using namespace Poker::VornicGold;
using Data = VornicGoldSideCatData;

// ---- pure rules and the authored ladder data -----------------------------------------------------------------------

TEST(VornicGoldRulesTest, HandCountsPickTheirDataSetAndStoredLaddersReadAsTwoIntegers) {
  // Any hand count other than 5 and 10 in this table reads set 0, so 4 and even 25 fall back to
  // the first set instead of failing.
  const std::pair<int, int> sets[] = {{1, 0}, {3, 0}, {4, 0}, {5, 1}, {10, 2}, {25, 0}};
  for (const auto& [hands, index] : sets) EXPECT_EQ(VornicGoldSideCatController::GetHandAmountIndex(hands), index) << hands;
  // The first integer is the multiplier and the second the rung counted from zero, so "3.2" means
  // 3X on the third rung.
  EXPECT_EQ(VornicGoldEventListener::ParseStoredLadder("3.2"), (std::pair{3, 2}));
  EXPECT_EQ(VornicGoldEventListener::ParseStoredLadder("12.0"), (std::pair{12, 0}));
  // Anything else counts as missing.
  for (const char* bad : {"", "3", "3.", ".2", "x.2", "3.y", "3.2.1", "3,2", " 3.2"}) {
    // Parsing is strict: an empty side, a letter, a second full stop, a comma or a leading space
    // yields no value at all, not a half-read pair.
    EXPECT_FALSE(VornicGoldEventListener::ParseStoredLadder(bad).has_value()) << bad;
  }
  // The parts are joined without a separator: "F0SF0", then "3", then the category name. Stored
  // ladders use such keys, so changing the format would orphan what players already have on disk.
  EXPECT_EQ(VornicGoldEventListener::getKey(F::F0SF0, 3, R::FourOfAKind_Aces), "F0SF03FourOfAKind_Aces");
}

// Checks the authored data rather than the code: a bad edit to any offered paytable fails here
// with the family and the category in the message.
TEST(VornicGoldRulesTest, EveryPaytableHasThreeSetsWhoseStartsLieInTheirLaddersAndWhoseMultipliersHavePictures) {
  for (F family : VornicGoldPaytables()) {
    SCOPED_TRACE(ToString(family));
    const std::vector<Data::HandDataSet> sets = VornicGoldLadders(family);
    ASSERT_EQ(sets.size(), 3u);
    for (const Data::HandDataSet& set : sets) {
      for (const Data::StartingIndex& start : set.startingIndices) {
        // A starting rung is useful only if the same set also has a ladder for that category, so
        // the ladder is looked up first and its length then bounds the index.
        const auto ladder = std::ranges::find(set.progressions, start.eval, &Data::Progression::eval);
        ASSERT_NE(ladder, set.progressions.end()) << ToString(start.eval);
        EXPECT_GE(start.index, 0);
        EXPECT_LT(start.index, static_cast<int>(ladder->progressions.size())) << ToString(start.eval);
      }
      for (const Data::Progression& ladder : set.progressions) {
        ASSERT_FALSE(ladder.progressions.empty());
        for (int m : ladder.progressions) {
          // A multiplier of 0 would wipe out a win, and one above kHighestLadderMultiplier would
          // have no picture to show it.
          EXPECT_GE(m, 1);
          EXPECT_LE(m, kHighestLadderMultiplier) << ToString(ladder.eval);
        }
      }
      // Every raised category has a ladder to climb.
      for (const Data::ActivatingPaycat& entry : set.activatingPaycats) {
        // One dealt result can raise several categories, so each name in the list is looked up,
        // not just the first.
        for (R raised : entry.activatingEvals) {
          EXPECT_NE(std::ranges::find(set.progressions, raised, &Data::Progression::eval), set.progressions.end())
              << ToString(raised);
        }
      }
    }
  }
  // A family without authored ladders gives an empty list, which callers have to handle, because
  // there is no set 0 to fall back on.
  EXPECT_TRUE(VornicGoldLadders(F::F9SF0).empty());
}

// ---- the table ------------------------------------------------------------------------------------------------------

class Game : public RoundTest::SceneGame {
 public:
  // Every test starts on F0SF0, with one hand at one credit, which is below the full bet; tests
  // that need lit ladders call FullBet themselves.
  Game() : SceneGame(kVornicGoldRoot, BuildVornicGoldRoot, 50000) { Play(F::F0SF0); }

  // The accessors below dereference what the scene set up, so they may be used only while a Game
  // exists.
  static VornicGoldComplexBetHandBettingSystem& Bets() {
    return *dynamic_cast<VornicGoldComplexBetHandBettingSystem*>(Poker::BettingSystem::GetInstance());
  }
  static VornicGoldSideCatController& Ladders() { return *VornicGoldSideCatController::Instance(); }
  static VornicGoldSideCatMultiplierManager& Rises() { return *VornicGoldSideCatMultiplierManager::Instance(); }
  static VornicGoldAnimationManager& Shows() { return *VornicGoldAnimationManager::Instance(); }
  static VornicGoldEventListener& Listener() { return *VornicGoldEventListener::Instance(); }
  static VornicGoldAudioManager& Audio() { return *VornicGoldAudioManager::GoldInstance(); }
  // The category must have a row on the table, since the result is dereferenced at once;
  // R::Nothing, for one, has none.
  static VornicGoldSideCat& Row(R category) { return *Ladders().FindByEval(category); }
  // Returned by reference, so tests read the live ladder state and can also write it.
  static VornicGoldSideCat::SideCatData& Ladder(R category) { return Row(category).sideCatData; }
  static Poker::Hand& HandAt(int hand) { return *Poker::DealingSystem::GetInstance()->GetHand(hand); }
  static VornicGoldNoSplitHandInterfaceBehaviour& ViewAt(int hand) {
    return *dynamic_cast<VornicGoldNoSplitHandInterfaceBehaviour*>(HandAt(hand).GetInterface());
  }
  // Searches the paytables in the scene and throws when none has the family, so a wrong name fails
  // the test instead of handing back a null.
  static Poker::Paytable& PaytableOf(GameFamily family) {
    for (auto* paytable : Engine::GameObject::FindObjectsOfType<Poker::Paytable>()) {
      if (paytable->family == family) return *paytable;
    }
    throw std::runtime_error("no such paytable");
  }
  // The default stake is 5 although the full bet is 10 a hand: the other 5 credits are the bonus,
  // which switches the ladders on but does not raise the base pay.
  static int Pay(R result, int stake = 5) {
    return Manager::GetActivePaytable()->CalculateWinnings(result, stake, Poker::Paytable::PaytableType::Standard);
  }
  void Play(GameFamily family) {
    // The steps let the frame-driven parts, such as which ladders are visible, catch up with the
    // new paytable before a test looks at them.
    Manager::SetActivePaytable(&PaytableOf(family));
    engine.Step(3);
  }
  // Every hand at the maximum plus the bonus, without a deal (Bet Max deals by itself).
  void FullBet() {
    // The fields are filled before SetBet and the event, so that listeners see the finished bet: 3
    // hands at 10 credits, 30 in all.
    Bets().HandsBet = 3;
    Bets().BetPerHand = 10;
    Bets().SetBet();
    Poker::BettingSystem::onBetChanged.Raise();
    engine.Step(1);
  }
  // A ladder put on a rung by hand (lit as the bet has it).
  static void Stand(R category, int rung) {
    VornicGoldSideCat::SideCatData& data = Ladder(category);
    // The rung goes in first because both values below are worked out from it. On a ladder of 1X
    // to 5X, rung 3 gives 4X and not maxed, and rung 4 gives 5X and maxed.
    data.currentProgressionIndex = rung;
    data.mult = VornicGoldSideCatController::GetMultiplierFromCurrentIndex(Row(category), Ladders().gameMultiplierSettings);
    data.isMultMaxed = VornicGoldSideCatController::IsMultiplierMaxed(Ladders().gameMultiplierSettings, Row(category));
  }
  bool Deal(const std::vector<Card>& cards) {
    // The cards have to be picked before the click, since the deal that uses them starts with it.
    // The helper fails for a round that never waits for a draw, such as a dealt royal.
    Poker::PickScreenInterfaceBehaviour::GetInstance()->SetPickedCards(cards);
    return engine.Click("Table/Bar/Deal") && StepUntil(GameStateType::WaitingForDraw);
  }
  // One letter per card from the left; a short text leaves the cards past its end as they are.
  bool Hold(std::string_view held) {
    for (size_t slot = 0; slot < held.size() && slot < 5; ++slot) {
      // Only 'H' clicks a card, so "HH..." holds the first two and any other character merely
      // fills its place. A click that does not land ends the helper with false.
      if (held[slot] == 'H' && !engine.Click(Engine::Str("Table/Hands/Hand0/Card", slot))) return false;
    }
    return true;
  }
  bool DrawHolding(std::string_view held) {
    // The parts run in order and stop at the first failure, so a card that could not be held never
    // leads to a draw with the wrong hand.
    if (!Hold(held) || !engine.Click("Table/Bar/Draw") || !StepUntil(GameStateType::WaitingForDeal, 8000)) return false;
    engine.Step(3);
    return true;
  }
  // Counts the multipliers lying on the table, including those that have landed, as they stay
  // until the next deal.
  int Flights() const { return static_cast<int>(engine.Find("Table/Flights")->children().size()); }
};

// Complete as dealt: with all five held, each hand ends as a full house and no drawn card can
// change the result.
const std::vector<Card> kFullHouse = {{V::King, S::Hearts}, {V::King, S::Spades}, {V::King, S::Clubs},
                                      {V::Four, S::Hearts}, {V::Four, S::Spades}};
// Ends the round without a draw, so it cannot go through the Deal helper.
const std::vector<Card> kRoyal = {{V::Ace, S::Spades}, {V::King, S::Spades}, {V::Queen, S::Spades},
                                  {V::Jack, S::Spades}, {V::Ten, S::Spades}};
// Only the kings match and there is no straight or flush, so the hand counts as JacksOrBetter,
// which raises the two pair and three of a kind ladders at the full bet.
const std::vector<Card> kKings = {{V::King, S::Hearts}, {V::King, S::Spades}, {V::Two, S::Clubs},
                                  {V::Seven, S::Hearts}, {V::Nine, S::Diamonds}};

TEST(VornicGoldLadderTest, TheDataSetFollowsTheHandsBetAndEachPaytableSetPutsLaddersOnTheirStartUnlit) {
  Game game;
  Poker::Paytable& jacks = Game::PaytableOf(F::F0SF0);
  const auto sets = VornicGoldLadders(F::F0SF0);
  // Returns the whole list of full house multipliers in a set, not just its top; the test tells
  // the sets apart by that list.
  const auto topOf = [](const Data::HandDataSet& set) {
    return std::ranges::find(set.progressions, R::FullHouse, &Data::Progression::eval)->progressions;
  };
  const std::pair<int, size_t> cases[] = {{1, 0}, {3, 0}, {5, 1}, {10, 2}};
  // Only HandsBet is written here. The lookup reads that field directly, so no deal or bet event
  // is needed to switch sets.
  for (const auto& [hands, index] : cases) {
    Game::Bets().HandsBet = hands;
    EXPECT_EQ(topOf(VornicGoldSideCatController::GetActiveBonusDataSet(&jacks)), topOf(sets[index])) << hands;
  }
  // Put back so that what follows runs on the hand count the game started with.
  Game::Bets().HandsBet = 1;
  // A ladder somewhere up goes back to its start at the next paytable set, unlit; rows without a ladder hide it.
  game.FullBet();
  // Rung 3 is 4X, well away from the start, so the reset below has something to undo.
  Game::Stand(R::FullHouse, 3);
  // The paytable is already the active one; setting it again still starts its ladders afresh.
  Manager::SetActivePaytable(&jacks);
  EXPECT_EQ(Game::Ladder(R::FullHouse).currentProgressionIndex, 0);
  EXPECT_EQ(Game::Ladder(R::FullHouse).mult, 1);
  // This is the highest index, not the number of rungs: five rungs from 1X to 5X give 4.
  EXPECT_EQ(Game::Ladder(R::FullHouse).maximumProgressionIndex, 4);
  EXPECT_FALSE(Game::Ladder(R::FullHouse).active);
  game.engine.Step(3);
  EXPECT_TRUE(game.engine.Find(Game::Row(R::FullHouse).gameObject()->Path() + "/Ladder")->activeSelf());
  // The royal has a row but no ladder, so only the row's Ladder child is hidden, and its
  // multiplier stays at a neutral 1.
  EXPECT_FALSE(game.engine.Find(Game::Row(R::RoyalFlush).gameObject()->Path() + "/Ladder")->activeSelf());
  EXPECT_EQ(Game::Ladder(R::RoyalFlush).mult, 1);
  // Each coin lies where its ladder stands.
  EXPECT_NE(Game::Ladder(R::FullHouse).multiAnimEndPos.x, 0);
}

TEST(VornicGoldLadderTest, RisesComeOnlyAtTheFullBetFromTheFirstMatchingEntryAndStopAtTheTop) {
  Game game;
  // Below the full bet a dealt high pair raises nothing and a lit-looking ladder still earns 1.
  Game::Rises().OnDealEvaluationReceived(R::JacksOrBetter);
  EXPECT_EQ(Game::Ladder(R::TwoPair).currentProgressionIndex, 0);
  // Rung 2 holds 3X, yet while the ladder is unlit the lookup answers 1. The same rung earns 3
  // after FullBet below without any rise in between.
  Game::Stand(R::TwoPair, 2);
  EXPECT_EQ(Game::Ladders().GetMultiplierFromEval(R::TwoPair), 1);
  EXPECT_EQ(game.engine.SpriteOf(Game::Row(R::TwoPair).gameObject()->Path() + "/Ladder/Number"), "vornicgold_number_1_dim");

  game.FullBet();
  // The bet alone lights the ladder; its rung is left as it was.
  EXPECT_TRUE(Game::Ladder(R::TwoPair).active);
  EXPECT_EQ(Game::Ladders().GetMultiplierFromEval(R::TwoPair), 3);
  // Only the first entry for a result counts; a category listed twice rises twice; the top stays the top.
  Data::HandDataSet set = Game::Ladders().gameMultiplierSettings;
  // Put in front of the authored entries, so this is the one a flush finds first. It names the
  // straight twice to show that each mention is a rise of its own.
  set.activatingPaycats.insert(set.activatingPaycats.begin(), {R::Flush, {R::Straight, R::Straight}});
  // The rise manager has its own settings, apart from those of the ladder controller, and it is
  // these that decide what a result raises.
  Game::Rises().GameMultiplierSettings = set;
  Game::Stand(R::TwoPair, 0);
  // Cleared so that the messages looked for below can only come from the rises that follow.
  game.engine.log().Clear();
  Game::Rises().OnDealEvaluationReceived(R::Flush);
  EXPECT_EQ(Game::Ladder(R::Flush).currentProgressionIndex, 0);  // the later, plain entry is not read
  // Two rises from one result: rung 0 to 1, then 1 to 2, which is 3X.
  EXPECT_EQ(Game::Ladder(R::Straight).currentProgressionIndex, 2);
  EXPECT_EQ(Game::Ladder(R::Straight).mult, 3);
  // The number in the message is the multiplier, not the rung: this line is from the first of the
  // two rises, when rung 1 gave 2X.
  EXPECT_TRUE(game.engine.log().Contains("Straight is at 2 and is not maxed."));
  Game::Rises().OnDealEvaluationReceived(R::Flush);  // rungs 3 and 4, the top
  EXPECT_TRUE(game.engine.log().Contains("Straight is at 5 and is maxed."));
  // Both rises of this call meet a ladder already on its top rung, and it neither passes the end
  // nor wraps round to the start.
  Game::Rises().OnDealEvaluationReceived(R::Flush);
  EXPECT_EQ(Game::Ladder(R::Straight).currentProgressionIndex, 4);
  EXPECT_TRUE(Game::Ladder(R::Straight).isMultMaxed);
  EXPECT_EQ(Game::Ladder(R::Straight).mult, 5);
  // A result no entry names raises nothing.
  Game::Rises().OnDealEvaluationReceived(R::RoyalFlush);
  EXPECT_EQ(Game::Ladder(R::RoyalFlush).currentProgressionIndex, 0);
}

// A joint category has no say over its own multiplier: it borrows the ladder of the category that
// owns it, and using it uses up the owner's ladder.
TEST(VornicGoldLadderTest, AJointCategoryIsPaidFromItsOwnersLadderWhichDropsToRungZeroDespiteAHigherStart) {
  Game game;
  Data::HandDataSet set = Game::Ladders().gameMultiplierSettings;
  set.startingIndices.push_back({R::FullHouse, 2});
  // The first entry found for the full house gets index 2, whether it was there before or was just
  // added, so the start is rung 2 either way.
  std::ranges::find(set.startingIndices, R::FullHouse, &Data::StartingIndex::eval)->index = 2;
  // The full house is the owner. Two joined categories are listed to show that only the first,
  // four of a kind, takes effect.
  set.jointPaycats.push_back({R::FullHouse, {R::FourOfAKind, R::Flush}});
  // The settings are swapped before the rows are styled and reset, so that both steps work with
  // the joint entry in place.
  Game::Ladders().gameMultiplierSettings = set;
  Game::Ladders().SetSideCatItemsStyle(Game::Ladders().ActiveConfig);
  Game::Ladders().SetInitialBonusData(set);
  // The start is honoured when a set is loaded; compare the end of the test, where a used ladder
  // goes lower than this.
  EXPECT_EQ(Game::Ladder(R::FullHouse).currentProgressionIndex, 2);
  EXPECT_EQ(Game::Ladder(R::FullHouse).jointPaycat, R::FourOfAKind);
  EXPECT_TRUE(Game::Row(R::FullHouse).jointPaycat);
  EXPECT_TRUE(Game::Row(R::FullHouse).multiplierJointBackground->gameObject()->activeSelf());
  game.FullBet();
  EXPECT_EQ(Game::Ladders().GetMultiplierFromEval(R::FourOfAKind), 3);  // the full house's ladder, not its own
  EXPECT_EQ(Game::Ladders().GetMultiplierFromEval(R::Flush), Game::Ladder(R::Flush).mult);  // a second entry is not read
  // Recorded under the owner, the full house. The next call names the same ladder and adds no
  // second entry, so the list ends with two items after three calls.
  Game::Ladders().SetMultiplierUsed(R::FourOfAKind);
  Game::Ladders().SetMultiplierUsed(R::FullHouse);
  Game::Ladders().SetMultiplierUsed(R::Nothing);  // no row: listed and skipped
  EXPECT_EQ(Game::Ladders().usedMultipliers, (std::vector<R>{R::FullHouse, R::Nothing}));
  // Works through the list and then empties it. The R::Nothing entry matches no row and must not
  // stop the reset.
  Game::Ladders().ResetUsedSideCatsData();
  // Rung 0, although this set starts the full house at 2: a paid ladder drops to the bottom, not
  // back to its start.
  EXPECT_EQ(Game::Ladder(R::FullHouse).currentProgressionIndex, 0);
  EXPECT_EQ(Game::Ladder(R::FullHouse).mult, 1);
  EXPECT_TRUE(Game::Ladders().usedMultipliers.empty());
}

// Each pair in a snapshot is judged on its own, so one that is refused leaves the good ones beside
// it in force.
TEST(VornicGoldLadderTest, ARestoredPairIsTakenOnlyWhenItsRungLiesInTheLadderAndItsMultiplierHasAPicture) {
  Game game;
  VornicGoldSideCatController::Snapshot saved = Game::Ladders().GetCurrentMultipliers();
  // The pair is multiplier first, then rung, in the same order as in the stored text.
  EXPECT_EQ(saved.at(R::FullHouse), (std::pair{1, 0}));
  saved[R::FullHouse] = {3, 2};
  saved[R::Flush] = {2, 9};      // past the top rung
  saved[R::Straight] = {40, 1};  // no picture for 40X
  saved[R::Nothing] = {2, 1};    // no such row
  Game::Ladders().OnSavedMultipliersLoaded(saved);
  EXPECT_EQ(Game::Ladder(R::FullHouse).mult, 3);
  EXPECT_EQ(Game::Ladder(R::FullHouse).currentProgressionIndex, 2);
  // A restored ladder takes its height from the snapshot but its light from the bet, which is
  // still below the full one here.
  EXPECT_FALSE(Game::Ladder(R::FullHouse).active);
  EXPECT_EQ(game.engine.SpriteOf(Game::Row(R::FullHouse).gameObject()->Path() + "/Ladder/Number"), "vornicgold_number_3_dim");
  // Refused as a whole: the pair's multiplier of 2 is not taken over when its rung of 9 is
  // impossible.
  EXPECT_EQ(Game::Ladder(R::Flush).currentProgressionIndex, 0);
  EXPECT_EQ(Game::Ladder(R::Straight).mult, 1);
  // Broken designer data is logged and earns 1: a start past its ladder, or a paytable without ladder data.
  Data::HandDataSet broken = Game::Ladders().gameMultiplierSettings;
  std::ranges::find(broken.startingIndices, R::Flush, &Data::StartingIndex::eval)->index = 9;
  Game::Ladders().SetInitialBonusData(broken);
  EXPECT_EQ(Game::Ladder(R::Flush).mult, 1);
  EXPECT_TRUE(game.engine.log().Contains(Engine::LogLevel::Error, "rung 9 lies outside the ladder of Flush"));
  // Emptying the component on the paytable itself means that the next paytable set finds no data,
  // which is why the same family is played again below.
  Game::PaytableOf(F::F0SF0).gameObject()->GetComponent<Data>()->handDataSets.clear();
  game.Play(F::F0SF0);
  // Set 0 is the one asked for because a single hand is bet.
  EXPECT_TRUE(game.engine.log().Contains(Engine::LogLevel::Error, "no ladder data set 0 on paytable F0SF0"));
  EXPECT_EQ(Game::Ladders().GetMultiplierFromEval(R::FullHouse), 1);
}

// ---- the shows on the game clock ------------------------------------------------------------------------------------

TEST(VornicGoldShowsTest, TheLogoSwapShrinksOneAwayAndGrowsTheOtherInHalfASecond) {
  Game game;
  Engine::GameObject* unlit = game.engine.Find("Table/Top/LogoInactive");
  Engine::GameObject* lit = game.engine.Find("Table/Top/LogoActive");
  // The first object is the one that leaves and the second the one that comes in. The samples at
  // 0.15, 0.3 and 0.55 seconds lie on either side of the moment they change places.
  Game::Shows().ChangeLogoAnimation(unlit, lit);
  game.engine.Advance(0.15);
  EXPECT_TRUE(unlit->activeSelf());
  // Shrinking has begun, while the other logo is still switched off: the two are not shown
  // together at this point.
  EXPECT_LT(unlit->transform.localScale.x, 1);
  EXPECT_FALSE(lit->activeSelf());
  game.engine.Advance(0.15);  // 0.3
  EXPECT_FALSE(unlit->activeSelf());
  EXPECT_TRUE(lit->activeSelf());
  EXPECT_LT(lit->transform.localScale.x, 1);
  game.engine.Advance(0.25);  // 0.55
  // Back at exactly full size, so that repeated swaps cannot leave the logo a little smaller each
  // time.
  EXPECT_FLOAT_EQ(lit->transform.localScale.x, 1);
}

TEST(VornicGoldShowsTest, AnUpgradePopsTheLogoThenACoinHopsToTheLadderWhichPulsesAndIsRedrawn) {
  Game game;
  game.FullBet();
  Engine::GameObject* logo = game.engine.Find("Table/Upgrade/Logo");
  Engine::GameObject* coin = game.engine.Find("Table/Upgrade/Coin");
  // This is the coin on the ladder itself, which pulses at the end; the one above is the coin that
  // flies to it.
  Engine::GameObject* ladderCoin = Game::Row(R::Flush).multiplierCoin->gameObject();
  const std::string number = Game::Row(R::Flush).gameObject()->Path() + "/Ladder/Number";
  const std::string figure = number + "/Value";
  Game::Rises().OnDealEvaluationReceived(R::Flush);
  const Engine::Vector3 target = Game::Ladder(R::Flush).multiAnimEndPos;
  EXPECT_EQ(target.x, ladderCoin->position().x);
  // The data rises at once and only the picture waits for the coin, so a win worked out during the
  // show already uses 2X.
  EXPECT_EQ(Game::Ladder(R::Flush).mult, 2);
  EXPECT_FALSE(game.engine.IsDrawn(figure));  // the rise waits for its coin to be drawn
  EXPECT_EQ(Engine::AudioLog::PlayCount("vornicgold_ladders_up"), 1);
  float largest = 0;
  // Checked frame by frame because the peak lies between two resting sizes, and a single look
  // afterwards would miss it.
  for (int frame = 0; frame < 60; ++frame) {  // the first second
    game.engine.Step();
    largest = std::max(largest, logo->transform.localScale.x);
  }
  EXPECT_TRUE(logo->activeSelf());
  EXPECT_NEAR(largest, 1.2f, 0.01f);
  // The logo has settled from its 1.2 peak to normal size and stays there until the coins begin.
  game.engine.Advance(0.05);
  EXPECT_FLOAT_EQ(logo->transform.localScale.x, 1);
  game.engine.Advance(0.92);  // 1.98
  // Just before two seconds the coin must not be out yet; the frames that follow watch its whole
  // flight.
  EXPECT_FALSE(coin->activeSelf());
  // Starts far below the table so that the first visible frame sets it, wherever the coin may be.
  float highest = -1e9f;
  bool seenAtOrigin = false;
  for (int frame = 0; frame < 49; ++frame) {  // to 2.8 s
    game.engine.Step();
    // Frames with the coin switched off are left out, since its position then is not something a
    // player sees.
    if (!coin->activeSelf()) continue;
    highest = std::max(highest, coin->position().y);
    seenAtOrigin = seenAtOrigin || (std::abs(coin->position().x) < 1 && std::abs(coin->position().y) < 1);
  }
  EXPECT_TRUE(seenAtOrigin);
  // The coin rises kCoinHop above the ladder before it comes down. The tolerance is there because
  // the peak may fall between two frames.
  EXPECT_NEAR(highest, target.y + VornicGoldAnimationManager::kCoinHop, 1.5f);
  EXPECT_EQ(Engine::AudioLog::PlayCount("vornicgold_ladder_coin"), 1);
  EXPECT_FALSE(logo->activeSelf());  // gone 0.75 s after the coins began
  EXPECT_TRUE(game.engine.IsDrawn(figure));
  EXPECT_EQ(game.engine.SpriteOf(number), "vornicgold_number_2_lit");
  EXPECT_EQ(game.engine.TextOf(figure), "2X");
  // Some 3.3 seconds in, the ladder's coin is near the top of its pulse, and 0.6 seconds later it
  // is at rest again.
  game.engine.Advance(0.5);
  EXPECT_GT(ladderCoin->transform.localScale.x, 1.3f);
  game.engine.Advance(0.6);
  EXPECT_FLOAT_EQ(ladderCoin->transform.localScale.x, 1);
}

TEST(VornicGoldShowsTest, TheDrawStopsFurtherCoinsAndAnEmptySlotIsSkipped) {
  Game game;
  game.FullBet();
  const std::string trips = Game::Row(R::ThreeOfAKind).gameObject()->Path() + "/Ladder/Number/Value";
  // Both ladders rise in data at once, but their coins go one after the other, which leaves a
  // moment to cut in between.
  Game::Rises().OnDealEvaluationReceived(R::JacksOrBetter);  // two pair, then three of a kind
  // By now the first coin has been sent and the second has not, so the play count below tells
  // whether the show really stopped.
  game.engine.Advance(2.3);
  Game::Rises().OnGameStateChange(GameStateType::Drawing);
  EXPECT_FALSE(game.engine.Find("Table/Upgrade/Logo")->activeSelf());
  // Long enough for a second coin to have flown if the change to Drawing had not ended the show.
  game.engine.Advance(3);
  EXPECT_EQ(Engine::AudioLog::PlayCount("vornicgold_ladder_coin"), 1);
  EXPECT_EQ(Game::Ladder(R::ThreeOfAKind).mult, 2);  // raised all the same, and drawn by the draw's redraw
  EXPECT_TRUE(game.engine.IsDrawn(trips));
  // A raised category that no row shows leaves its slot empty: the show passes over it.
  Engine::AudioLog::Clear();
  // A pair joins the coin and the text of one ladder. The two lists passed below run side by side,
  // so an empty pair and an empty data slot stand at the same place.
  VornicGoldAnimationManager::Pair flush{Game::Row(R::Flush).multiplierCoin, Game::Row(R::Flush).multiplierText};
  Game::Ladder(R::Flush).mult = 2;
  Game::Shows().PlayLogoUpgradeAnimation({{}, flush}, {std::nullopt, Game::Ladder(R::Flush)});
  // One coin sound, and the flush redrawn, shows that the empty first slot neither ended the show
  // nor took a coin of its own.
  game.engine.Advance(3.2);
  EXPECT_EQ(Engine::AudioLog::PlayCount("vornicgold_ladder_coin"), 1);
  EXPECT_TRUE(game.engine.IsDrawn(Game::Row(R::Flush).gameObject()->Path() + "/Ladder/Number/Value"));
}

TEST(VornicGoldShowsTest, AFlownMultiplierIsNamedSizedAndStaysAtTheHandUntilTheDeal) {
  Game game;
  const Engine::Vector3 from = Game::Ladder(R::Flush).multiAnimEndPos;
  const Engine::Vector3 to = Game::ViewAt(0).GetMultiplierPosition();
  // The routine runs on the hand it flies to, from the ladder's coin to that hand's multiplier
  // position.
  Game::HandAt(0).StartRoutine(Game::Shows().PlayMultiplierWinAnimation(from, to, 4));
  // The flying object does not exist until the routine has had a frame to create it.
  game.engine.Step(1);
  // The object's name, picture and text all follow from the multiplier, here 4.
  Engine::GameObject* flown = game.engine.Find("Table/Flights/multiplier_4x");
  ASSERT_NE(flown, nullptr);
  EXPECT_EQ(Engine::RectTransform::On(*flown).sizeDelta, (Engine::Vector2{100, 64}));
  EXPECT_EQ(game.engine.SpriteOf("Table/Flights/multiplier_4x"), "vornicgold_flight_4");
  EXPECT_EQ(game.engine.TextOf("Table/Flights/multiplier_4x"), "4X");
  game.engine.Advance(1.1);
  // The flight takes about a second, so it is over by this look.
  EXPECT_NEAR(flown->position().x, to.x, 0.5f);
  EXPECT_NEAR(flown->position().y, to.y, 0.5f);
  game.engine.Advance(3);
  EXPECT_NE(game.engine.Find("Table/Flights/multiplier_4x"), nullptr);
  ASSERT_TRUE(game.Deal(kKings));
  // Clearing happens at the deal, not at the end of the flight, so the table would fill up over
  // the rounds if a deal left them there.
  EXPECT_EQ(game.Flights(), 0);
}

// ---- the round ------------------------------------------------------------------------------------------------------

TEST(VornicGoldRoundTest, LaddersAreStoredAsMultiplierDotRungAndAReloadTakesOnlyAWholeSet) {
  Game game;
  // An unforced save writes only in tracked play, so without this line nothing would reach the
  // store.
  game.services.tracking = true;
  // Rung 2 of the full house ladder is 3X, hence the "3.2" expected below.
  Game::Stand(R::FullHouse, 2);
  Game::Listener().SaveMultipliers(false);
  const std::string key = "VornicGoldF0SF03FullHouse";
  EXPECT_EQ(Engine::Prefs::GetString(key), "3.2");
  // Rows without a ladder are stored too, as "1.0". A reload asks for the whole set, so leaving
  // them out would make it count as incomplete.
  EXPECT_EQ(Engine::Prefs::GetString("VornicGoldF0SF03RoyalFlush"), "1.0");
  // A whole set comes back unlit, and stays stored until newer ladders are written: a kill after the reload
  // finds it again (it was consumed once, and a crash before the player left lost it).
  Game::Stand(R::FullHouse, 0);
  Game::Listener().GetSavedMultipliers();
  // The ladder was put down to rung 0 just before, so the 3 can only have come from the store.
  EXPECT_EQ(Game::Ladder(R::FullHouse).mult, 3);
  // Throws away whatever was held only in memory, so the check below sees just what had been
  // written out.
  Engine::Testing::KillAndReadStoreBack();
  EXPECT_EQ(Engine::Prefs::GetString(key), "3.2");
  // A set with a key missing, or a value that is not two integers round a full stop, loses nothing.
  for (const char* damage : {"missing", "3-2"}) {
    SCOPED_TRACE(damage);
    // Writes a complete set again before each kind of damage; the full house stands on rung 2 at
    // this point in both passes.
    Game::Listener().SaveMultipliers(false);
    Game::Stand(R::FullHouse, 0);
    if (std::string(damage) == "missing") {
      // The damage is done to the flush while the full house is watched, which shows that one bad
      // key holds back all the other ladders as well.
      Engine::Prefs::DeleteKey("VornicGoldF0SF03Flush");
    } else {
      Engine::Prefs::SetString("VornicGoldF0SF03Flush", damage);
    }
    Game::Listener().GetSavedMultipliers();
    // Still 1: the intact "3.2" was not applied, because a set is taken whole or not at all.
    EXPECT_EQ(Game::Ladder(R::FullHouse).mult, 1);
    EXPECT_EQ(Engine::Prefs::GetString(key), "3.2");
    // Back up to 3X, so that the next pass stores "3.2" again and not the "1.0" left by the failed
    // reload.
    Game::Stand(R::FullHouse, 2);
  }
  // Outside tracked play nothing is stored unless forced.
  game.services.tracking = false;
  // Removed first, so that finding the key again would prove that the unforced save had written
  // it.
  Engine::Prefs::DeleteKey(key);
  Game::Listener().SaveMultipliers(false);
  EXPECT_FALSE(Engine::Prefs::HasKey(key));
}

// A ladder the store could not give back was dropped without a word: each is said with the key it was under.
TEST(VornicGoldRoundTest, EveryStoredLadderThatIsNotPutBackIsSaid) {
  Game game;
  game.services.tracking = true;
  struct Case {
    const char* stored;
    const char* said;
  };
  // The cases fail at two different stages. "3-2" cannot be read as two integers and the null one
  // has no key, while "99.99" and "-1.-5" do parse and are turned down only when put on the
  // ladder. The messages differ accordingly.
  const Case cases[] = {
      {"3-2", "VornicGoldEventListener: the stored \"VornicGoldF0SF03Flush\" = \"3-2\" is not a multiplier and a rung"},
      {"99.99", "stored ladder 99.99 of Flush ignored"},
      {"-1.-5", "stored ladder -1.-5 of Flush ignored"},
      {nullptr, "VornicGoldEventListener: the stored ladders lack \"VornicGoldF0SF03Flush\""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.said);
    Game::Stand(R::FullHouse, 2);
    // Restores a full set of good values, so that the flush is the one fault in each case.
    Game::Listener().SaveMultipliers(false);
    if (c.stored) {
      Engine::Prefs::SetString("VornicGoldF0SF03Flush", c.stored);
    } else {
      Engine::Prefs::DeleteKey("VornicGoldF0SF03Flush");
    }
    // Cleared after the save and just before the reload, so a message from an earlier case cannot
    // satisfy this one.
    game.engine.log().Clear();
    Game::Listener().GetSavedMultipliers();
    EXPECT_TRUE(game.engine.log().Contains(Engine::LogLevel::Warning, c.said));
  }
}

TEST(VornicGoldRoundTest, TrainingStoresOnceAtItsStartAndTrackingPutsThoseLaddersBackAfterEveryPaytableSetUp) {
  Game game;
  Game::Stand(R::Straight, 3);
  game.services.tracking = false;
  // Entering training stores the ladders although tracking is off, so this save is a forced one.
  // It keeps the player's real ladders apart from what practice does to them.
  Game::Listener().OnPlayModeChanged(PlayMode::Training);
  EXPECT_EQ(Engine::Prefs::GetString("VornicGoldF0SF03Straight"), "4.3");
  // Stands for practice play: 2X on the table while "4.3" stays in the store.
  Game::Stand(R::Straight, 1);
  Game::Listener().SaveMultipliers(false);  // a paytable change while training stores nothing
  EXPECT_EQ(Engine::Prefs::GetString("VornicGoldF0SF03Straight"), "4.3");
  // Switched on before the mode change is announced, so that the listener finds tracking on when
  // it puts the ladders back.
  game.services.tracking = true;
  Game::Listener().OnPlayModeChanged(PlayMode::Tracking);
  EXPECT_EQ(Game::Ladder(R::Straight).mult, 4);
  // Leaving a paytable in tracked play stores its ladders; coming back puts them over the starting rungs.
  game.Play(F::F1SF0);
  // The save went under the family being left, even though another one is active by now.
  EXPECT_EQ(Engine::Prefs::GetString("VornicGoldF0SF03Straight"), "4.3");
  // F1SF0 has its own ladders, so the straight's 4X does not carry over from the other paytable.
  EXPECT_EQ(Game::Ladder(R::Straight).mult, 1);
  game.Play(F::F0SF0);
  EXPECT_EQ(Game::Ladder(R::Straight).mult, 4);
  EXPECT_EQ(Game::Ladder(R::Straight).currentProgressionIndex, 3);
  EXPECT_EQ(Engine::Prefs::GetString("VornicGoldF0SF03Straight"), "4.3");
}

TEST(VornicGoldRoundTest, ThePromptAsksForTheFullBetAndTheLogoLightsOnlyThere) {
  Game game;
  VornicGoldComplexBetHandBettingSystem& bets = Game::Bets();
  {
    // Kept so that the altered limits can be put back; the later steps rely on the real ones.
    const int maximum = bets.MaximumBetPerHand, bonus = bets.BonusBetPerHand;
    bets.MaximumBetPerHand = 3;
    bets.BonusBetPerHand = 2;
    Game::Listener().SetMaxBetNagText();
    // Three hands at a maximum of 3 plus a bonus of 2 make 3 x 5 = 15 credits, so the text is
    // worked out from the limits and not fixed.
    EXPECT_EQ(game.engine.TextOf("Table/MaxBetNag"), "PLAY 15 CREDITS");
    bets.MaximumBetPerHand = maximum;
    bets.BonusBetPerHand = bonus;
    Game::Listener().SetMaxBetNagText();
  }
  // Below the full bet from the start, the prompt flashes already.
  EXPECT_TRUE(Game::Listener().isBetNagFlashing);
  // The wait after each press is longer than the half-second logo swap, so the checks always see a
  // finished logo.
  const auto press = [&] {
    EXPECT_TRUE(game.engine.Click("Table/Bar/BetPerHand"));
    game.engine.Advance(0.6);
  };
  press();  // every hand at 1
  // The first press spreads the bet over all three hands at one credit; the later ones raise the
  // credits per hand.
  EXPECT_EQ(bets.HandsBet, 3);
  EXPECT_EQ(game.engine.TextOf("Table/MaxBetNag"), "PLAY 30 CREDITS");
  EXPECT_TRUE(game.engine.IsDrawn("Table/Top/LogoInactive"));
  press();  // 2
  EXPECT_EQ(bets.BetPerHand, 2);
  EXPECT_TRUE(game.engine.IsDrawn("Table/Top/LogoInactive"));
  EXPECT_FALSE(game.engine.IsDrawn("Table/Top/LogoActive"));
  // The last step goes from 5 to 10, because the bonus is added as a block and there is no bet in
  // between.
  for (int step = 0; step < 4; ++step) press();  // 3, 4, 5, then the full bet
  EXPECT_EQ(bets.BetPerHand, 10);
  EXPECT_TRUE(game.engine.IsDrawn("Table/Top/LogoActive"));
  EXPECT_FALSE(game.engine.IsDrawn("Table/Top/LogoInactive"));
  EXPECT_FALSE(game.engine.IsDrawn("Table/MaxBetNag"));
  // From the full bet one hand at one credit; the prompt flashes every 2 s.
  EXPECT_TRUE(game.engine.Click("Table/Bar/BetPerHand"));
  // Looked at almost at once, since the prompt has to be back as soon as the bet leaves the full
  // one, not after a first interval.
  game.engine.Step(2);
  EXPECT_EQ(bets.HandsBet, 1);
  EXPECT_EQ(bets.BetPerHand, 1);
  EXPECT_TRUE(game.engine.IsDrawn("Table/MaxBetNag"));
  game.engine.Advance(1);
  EXPECT_TRUE(game.engine.IsDrawn("Table/Top/LogoInactive"));
  game.engine.Advance(1.1);
  // A little over two seconds after the press the prompt is in its dark half; two seconds later it
  // is lit again.
  EXPECT_FALSE(game.engine.IsDrawn("Table/MaxBetNag"));
  game.engine.Advance(2);
  EXPECT_TRUE(game.engine.IsDrawn("Table/MaxBetNag"));
  // The deal stops it.
  ASSERT_TRUE(game.Deal(kKings));
  EXPECT_FALSE(game.engine.IsDrawn("Table/MaxBetNag"));
  EXPECT_FALSE(Game::Listener().isBetNagFlashing);
}

TEST(VornicGoldRoundTest, ALitLadderOfThreePaysEveryHandThreeTimesWithTheSecondIndicatorAndAFlight) {
  Game game;
  game.FullBet();
  Game::Stand(R::FullHouse, 1);  // 2X; the dealt full house raises it to 3X
  // Read after the bet is set but before the deal, which is when the 30 credits are taken.
  const int credits = Manager::GetCash();
  ASSERT_TRUE(game.Deal(kFullHouse));
  EXPECT_EQ(Game::Ladder(R::FullHouse).mult, 3);
  // All five cards are kept, so all three hands become full houses and each should be paid through
  // the same ladder.
  ASSERT_TRUE(game.DrawHolding("HHHHH"));
  const int pay = Game::Pay(R::FullHouse);
  for (int hand = 0; hand < 3; ++hand) {
    SCOPED_TRACE(hand);
    EXPECT_EQ(Game::HandAt(hand).Multiplier, 3);
    EXPECT_EQ(Game::HandAt(hand).Winnings, 3 * pay);
    EXPECT_TRUE(Game::ViewAt(hand).multiplierWon);
    EXPECT_TRUE(Game::ViewAt(hand).currentMultiplierHandIndicatorButton->activeSelf());
    EXPECT_EQ(Game::ViewAt(hand).winIndicatorLabel->text, Engine::Str("3 x ", pay, " = ", 3 * pay));
  }
  // Three hands at three times the pay give 9 x pay, less the bet of 30. The multiplier applies to
  // every hand, not only the first.
  EXPECT_EQ(Manager::GetCash(), credits - 30 + 9 * pay);
  EXPECT_EQ(game.Flights(), 3);
  EXPECT_NE(game.engine.Find("Table/Flights/multiplier_3x"), nullptr);
  // Used: back on rung 0 after the last hand.
  EXPECT_EQ(Game::Ladder(R::FullHouse).currentProgressionIndex, 0);
  // The drop waits for the last hand; had it come after the first, the second and third would have
  // been paid at 1X.
  EXPECT_EQ(Game::Ladder(R::FullHouse).mult, 1);
}

TEST(VornicGoldRoundTest, BelowTheFullBetAHandIsPaidPlainAndItsLadderKeepsItsRung) {
  Game game;
  // Rung 2 would pay 3X if lit, so any leak of the ladder into a one-credit game would show in the
  // cash.
  Game::Stand(R::FullHouse, 2);
  const int credits = Manager::GetCash();
  ASSERT_TRUE(game.Deal(kFullHouse));
  ASSERT_TRUE(game.DrawHolding("HHHHH"));
  EXPECT_EQ(Game::HandAt(0).Multiplier, 1);
  EXPECT_EQ(Manager::GetCash(), credits - 1 + Game::Pay(R::FullHouse, 1));
  // Neither raised by the dealt full house nor used up by the win: an unlit ladder is left alone
  // in both directions, and the player can still use it later at the full bet.
  EXPECT_EQ(Game::Ladder(R::FullHouse).currentProgressionIndex, 2);
  EXPECT_FALSE(Game::ViewAt(0).multiplierWon);
  EXPECT_EQ(game.Flights(), 0);
}

TEST(VornicGoldRoundTest, TheAllHeldWinSoundHoldsTheRollUpAndJam) {
  Game game;
  // A clip of a known two seconds leaves plenty of time to look at the game while it is still
  // sounding.
  Engine::AudioClip::Register("vornicgold_test_all_held", 2.0f);
  Game::Audio().dealtWinAllHeldClip = Engine::AudioClip::Named("vornicgold_test_all_held");
  game.FullBet();
  const int credits = Manager::GetCash();
  ASSERT_TRUE(game.Deal(kKings));
  ASSERT_TRUE(game.Hold("HHHHH"));
  // Cleared after the holds, so that only sounds from the draw onwards are counted.
  Engine::AudioLog::Clear();
  ASSERT_TRUE(game.engine.Click("Table/Bar/Draw"));
  ASSERT_TRUE(game.StepUntil(GameStateType::CollectWinnings, 600));
  // A few frames into collecting, far less than the length of the clip, so the roll-up must still
  // be waiting.
  game.engine.Step(5);
  EXPECT_EQ(Engine::AudioLog::PlayCount("vornicgold_test_all_held"), 1);  // hand 0 only
  EXPECT_TRUE(Game::Audio().preRollupSoundsPlaying());
  auto& screen = *VornicGoldPlayScreen::GoldInstance();
  EXPECT_FALSE(screen.RollingUp);
  // Set by hand so that Jam has something to stop; it must leave it running while the sound plays.
  // The flag is put back afterwards so the real roll-up can start normally.
  screen.RollingUp = true;  // a roll-up Jam would stop
  screen.Jam();
  EXPECT_TRUE(screen.RollingUp);
  screen.RollingUp = false;
  // Only the bet has gone out; the win is paid after the sound and is checked once the round is
  // over.
  EXPECT_EQ(Manager::GetCash(), credits - 30);
  ASSERT_TRUE(game.StepUntil(GameStateType::WaitingForDeal, 600));
  EXPECT_EQ(Manager::GetCash(), credits - 30 + 3 * Game::Pay(R::JacksOrBetter));
}

TEST(VornicGoldRoundTest, ADealtRoyalPaysEveryHandAtOnceWithoutHandZerosLadder) {
  Game game;
  game.FullBet();
  // A ladder on the royal (no authored table has one) would multiply hand 0's dealt win if it were applied.
  Data::HandDataSet set = Game::Ladders().gameMultiplierSettings;
  // A ladder with the single rung 4, so the royal would be paid four times over if the multiplier
  // were used.
  set.progressions.push_back({R::RoyalFlush, {4}});
  // The controller and the rise manager each have their own settings, so both are given the added
  // ladder.
  Game::Ladders().gameMultiplierSettings = set;
  Game::Rises().GameMultiplierSettings = set;
  Game::Ladder(R::RoyalFlush).mult = 4;
  Game::Ladder(R::RoyalFlush).active = true;
  const int credits = Manager::GetCash();
  Poker::PickScreenInterfaceBehaviour::GetInstance()->SetPickedCards(kRoyal);
  ASSERT_TRUE(game.engine.Click("Table/Bar/Deal"));
  // The game is already in WaitingForDeal before the click. Without first seeing Dealing, the next
  // wait would end at once and the checks would run before any hand was paid.
  ASSERT_TRUE(game.StepUntil(GameStateType::Dealing, 10));
  ASSERT_TRUE(game.StepUntil(GameStateType::WaitingForDeal, 2000));
  game.engine.Step(3);
  const int pay = Game::Pay(R::RoyalFlush);
  // Each hand gets the plain pay, hand 0 included, despite the lit 4X put on its ladder.
  for (int hand = 0; hand < 3; ++hand) EXPECT_EQ(Game::HandAt(hand).Winnings, pay) << hand;
  EXPECT_EQ(Manager::GetCash(), credits - 30 + 3 * pay);
}

TEST(VornicGoldRoundTest, ASecondDrawPressSpeedsTheDrawToHalfTheFastestTimePerCard) {
  Game game;
  ASSERT_TRUE(game.Deal(kKings));
  auto& screen = *VornicGoldPlayScreen::GoldInstance();
  auto& dealer = *dynamic_cast<VornicGoldDealingSystem*>(Poker::DealingSystem::GetInstance());
  ASSERT_TRUE(game.engine.Click("Table/Bar/Draw"));
  ASSERT_TRUE(game.StepUntil(GameStateType::Drawing, 60));
  // The first press only starts the draw; the button stays usable so that a second press can speed
  // it up.
  EXPECT_FALSE(screen.isJammingDraw);
  EXPECT_TRUE(game.engine.IsInteractable("Table/Bar/Draw"));
  ASSERT_TRUE(game.engine.Click("Table/Bar/Draw"));
  EXPECT_TRUE(screen.isJammingDraw);
  // One speed-up per draw: once it is taken, the button is locked.
  EXPECT_FALSE(game.engine.IsInteractable("Table/Bar/Draw"));
  EXPECT_EQ(Engine::AudioLog::PlayCount("vornicgold_fast_deal"), 1);
  // The timing is checked only if the draw is still running, as it may have finished by the time
  // the click returns.
  if (Manager::GetState() == GameStateType::Drawing) {
    game.engine.Step(1);
    EXPECT_FLOAT_EQ(dealer.TimePerCard, 0.025f);
  }
  ASSERT_TRUE(game.StepUntil(GameStateType::WaitingForDeal, 600));
  ASSERT_TRUE(game.Deal(kKings));
  EXPECT_FALSE(screen.isJammingDraw);  // the next deal plays at its own speed
}

TEST(VornicGoldRoundTest, EveryWinningCategoryOfTheOfferedPaytablesLightsAnIndicatorAndShowsItsLadderInThePays) {
  Game game;
  // Maps a key made of game type and category to the number of the indicator that lights for it.
  const auto& indicators = Game::Listener().winIndexDictionary;
  for (F family : VornicGoldPaytables()) {
    SCOPED_TRACE(ToString(family));
    Poker::Paytable& paytable = Game::PaytableOf(family);
    const GameType type = paytable.GetGameType(Poker::Paytable::PaytableType::Standard);
    for (const auto& row : paytable.GetValues(Poker::Paytable::PaytableType::Standard)) {
      // Categories that pay nothing never light an indicator, so they need no entry.
      if (row.betFactor <= 0) continue;
      EXPECT_TRUE(indicators.contains(Poker::Vornic::VornicEventListener::getKey(type, 0, row.eval))) << ToString(row.eval);
    }
  }
  EXPECT_EQ(indicators.at("JacksRoyalFlush"), 14);
  EXPECT_EQ(indicators.at("DeucesWildBonusFourW"), 10);
  EXPECT_FALSE(indicators.contains("TripleBonusRoyalFlush"));
  // The pays window's ladder column.
  const Poker::VornicGold::VornicGoldEventListener& listener = Game::Listener();
  // The column lists the ladder from rung 0 upwards; a category without one, like the royal below,
  // reads just "1X".
  EXPECT_EQ(listener.getMultiplierQueueForSeePays(F::F0SF0, 3, R::FullHouse), "1X, 2X, 3X, 4X, 5X");
  EXPECT_EQ(listener.getMultiplierQueueForSeePays(F::F0SF0, 3, R::RoyalFlush), "1X");
  const auto& cells = VornicGoldSeePays::Instance()->bonusMultis;
  ASSERT_FALSE(cells.empty());
  EXPECT_EQ(cells.front()->text, "1X");  // the royal, first row
  EXPECT_EQ(VornicGoldSeePays::Instance()->betLabel.Get() != nullptr, true);
}

// ---- rounds played by mouse -----------------------------------------------------------------------------------------

TEST(VornicGoldPlayTest, APlayerAtTheFullBetSeesTheLaddersRisePayAndDrop) {
  Game game;
  // Picked before the button is pressed, because Bet Max starts the deal itself and leaves no
  // later chance.
  Poker::PickScreenInterfaceBehaviour::GetInstance()->SetPickedCards(kKings);
  ASSERT_TRUE(game.engine.Click("Table/Bar/BetMax"));  // Bet Max deals by itself
  ASSERT_TRUE(game.StepUntil(GameStateType::WaitingForDraw));
  // The dealt pair of kings raises the two pair and trips ladders.
  EXPECT_EQ(Game::Ladder(R::TwoPair).mult, 2);
  EXPECT_EQ(Game::Ladder(R::ThreeOfAKind).mult, 2);
  // Time for both coins to arrive; until its coin lands, a raised ladder has not been redrawn.
  game.engine.Advance(3.5);
  EXPECT_EQ(game.engine.SpriteOf(Game::Row(R::TwoPair).gameObject()->Path() + "/Ladder/Number"), "vornicgold_number_2_lit");
  // Kings held: a drawn two pair or trips is paid twice over and that ladder drops; the other keeps its rung.
  ASSERT_TRUE(game.DrawHolding("HH..."));
  for (int hand = 0; hand < 3; ++hand) {
    const R result = Game::HandAt(hand).Result;
    // The drawn cards are left to chance, so the expected multiplier follows from how each hand
    // came out. Hands with the same result are all paid 2X, since the ladder drops only after the
    // last one.
    const int expected = (result == R::TwoPair || result == R::ThreeOfAKind) ? 2 : 1;
    EXPECT_EQ(Game::HandAt(hand).Multiplier, expected) << hand;
  }
  for (R ladder : {R::TwoPair, R::ThreeOfAKind}) {
    const bool used = std::ranges::any_of(std::vector<int>{0, 1, 2}, [&](int h) { return Game::HandAt(h).Result == ladder; });
    // If any hand ended in this category, its ladder was used and is back at 1X; otherwise it
    // keeps the 2X it rose to at the deal.
    EXPECT_EQ(Game::Ladder(ladder).mult, used ? 1 : 2) << ToString(ladder);
  }
}

// A crash between two save points keeps a finished round's ladders.
TEST(VornicGoldRoundTest, EveryFinishedRoundsLaddersAreOnTheDisk) {
  Game game;  // dealt untracked (forced cards), drawn tracked
  ASSERT_TRUE(game.Deal(kKings));
  Game::Stand(R::Flush, 2);
  // Switched on between deal and draw, so that the save at the end of the round counts as tracked.
  game.services.tracking = true;
  // Holding everything leaves the pair of kings, which does not use the flush ladder, so that
  // stays on rung 2.
  ASSERT_TRUE(game.DrawHolding("HHHHH"));
  ASSERT_EQ(Game::Ladder(R::Flush).mult, 3);
  // The game has not been left and the paytable has not changed, so the value can only survive
  // this if the finished round wrote it out.
  Engine::Testing::KillAndReadStoreBack();
  EXPECT_EQ(Engine::Prefs::GetString("VornicGoldF0SF03Flush"), "3.2");
}

TEST(VornicGoldRoundTest, LeavingTheGameInTrackedPlayStoresTheLadders) {
  Game game;
  game.services.tracking = true;
  Game::Stand(R::Flush, 2);
  // Loading an empty scene takes the game down. No round was played and no paytable changed, so
  // leaving is the one thing that can have stored the ladder.
  game.engine.LoadScene("Elsewhere", [](Engine::Scene&) {});
  game.engine.Step(2);
  EXPECT_EQ(Engine::Prefs::GetString("VornicGoldF0SF03Flush"), "3.2");
}

}  // namespace
