// Quoravel Poker, the streak-box game, played through its scene: the box values and their caps, the pair classes
// and the two-pair rule of wild games, the box sequence and what it pays (the bottom box on every final win, a
// dealt royal with the dropping box), the bonus bet switching the boxes on and off, the stored row of tracked play,
// the three-phase split bet in both bonus modes, the sounds, the views that wait for the boxes and the pays window.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioLog.h"
#include "engine/core/Str.h"
#include "engine/io/Prefs.h"
#include "engine/io/ScopedDataFolder.h"
#include "engine/testing/Harness.h"
#include "poker/core/dealing/Hand.h"
#include "poker/core/dealing/PickScreenInterfaceBehaviour.h"
#include "poker/core/paytables/Paytable.h"
#include "poker/core/round/DealingGameState.h"
#include "poker/core/round/GameStateManagerBehaviour.h"
#include "poker/games/quoravel/QuoravelAudioManagerBehaviour.h"
#include "poker/games/quoravel/QuoravelBettingSystem.h"
#include "poker/games/quoravel/QuoravelHandInterfaceBehaviour.h"
#include "poker/games/quoravel/QuoravelMultiplyBox.h"
#include "poker/games/quoravel/QuoravelMultiplyManager.h"
#include "poker/games/quoravel/QuoravelScenes.h"
#include "poker/games/quoravel/QuoravelSeePays.h"
#include "tests/poker/core/RoundTable.h"

namespace {

using Poker::Card;
using Poker::GameFamily;
using Poker::GameStateType;
using Poker::Quoravel::QuoravelAudioManagerBehaviour;
using Poker::Quoravel::QuoravelBettingSystem;
using Poker::Quoravel::QuoravelHandInterfaceBehaviour;
using Poker::Quoravel::QuoravelMultiplyBox;
using Poker::Quoravel::QuoravelMultiplyManager;
using Poker::Quoravel::QuoravelPairClass;
using Poker::Quoravel::QuoravelSeePays;
using Manager = Poker::GameStateManagerBehaviour;
using V = Card::Value;
using S = Card::Suit;
using R = Poker::HandResultType;
using C = QuoravelPairClass;
using PlayMode = QuoravelMultiplyManager::PlayMode;

class Game {
 public:
  Engine::Testing::Harness engine;
  Engine::ScopedDataFolder folder;
  RoundTest::StubBackend backend;
  RoundTest::StubServices services;

  explicit Game(bool tracking = false) {
    backend.session = false;
    services.tracking = tracking;  // forced deals only in untracked play
    // The backend and the services have to be in place before LoadScene, so that the scene's
    // objects find them from their first frame. The cash is set after the six settling frames, so
    // the scene's start-up cannot overwrite it.
    Common::Core::API::APIInterface::SetBackend(&backend);
    Poker::RoundServices::Install(&services);
    engine.LoadScene(Poker::Quoravel::kQuoravelRoot, Poker::Quoravel::BuildQuoravelRoot);
    engine.Step(6);
    Manager::DeactivateOfflineCredits();
    // Enough for every round played here: a complete bet is 5 coins and 5 bonus coins on each of
    // three hands, 30 in all. Tests about a tight balance set their own.
    Manager::SetCash(5000);
  }
  // Runs before the members are destroyed, so the installed pointer is cleared while services
  // still exists.
  ~Game() { Poker::RoundServices::Install(nullptr); }

  static QuoravelMultiplyManager& Boxes() { return *QuoravelMultiplyManager::Instance(); }
  // Needs a loaded scene whose betting system is the Quoravel one, since the result of the cast is
  // dereferenced directly.
  static QuoravelBettingSystem& Bets() { return *dynamic_cast<QuoravelBettingSystem*>(Poker::BettingSystem::GetInstance()); }
  static Poker::DealingSystem& Dealer() { return *Poker::DealingSystem::GetInstance(); }
  static QuoravelHandInterfaceBehaviour& View(int hand) {
    return *dynamic_cast<QuoravelHandInterfaceBehaviour*>(Dealer().GetHand(hand)->GetInterface());
  }
  // Index 0 is the newest box and index 2 the next one to drop. The values are written straight
  // in, without the "+n" animation, and the bottom box stays as it is.
  static void SetRow(int box0, int box1, int box2) {
    Boxes().topBoxes[0]->multiplier(box0);
    Boxes().topBoxes[1]->multiplier(box1);
    Boxes().topBoxes[2]->multiplier(box2);
  }
  static std::vector<int> Row() { return {Boxes().TopValue(0), Boxes().TopValue(1), Boxes().TopValue(2)}; }
  // Hand 0's cards as the manager reads them at the sequence's end.
  static void HandZero(const std::vector<Card>& cards) {
    Poker::Hand* hand = Dealer().GetHand(0);
    // Expects at least five cards, as the slots are read by index. The other hands keep what they
    // have.
    for (size_t slot = 0; slot < 5; ++slot) hand->Cards[slot] = cards[slot];
  }
  // False means the frames ran out before the state was reached. Callers assert on it, so a stuck
  // round fails the test instead of hanging it.
  bool StepUntil(GameStateType state, int frames = 5000) {
    return engine.StepUntil([state] { return Manager::GetState() == state; }, frames);
  }
  bool UntilBoxesLand() {
    return engine.StepUntil([] { return Boxes().IsFinished(); }, 1000) && engine.StepUntil([this] {
             return engine.TextOf("Table/Bar/Credits").size() > 0;
           }, 1);
  }
  // Deals these cards with the button given and waits for the boxes.
  bool Deal(const std::vector<Card>& cards, const char* button) {
    // The cards must be set before the click that starts the deal. The boxes are awaited
    // separately afterwards because the round can already be waiting for the draw while they still
    // move. Increments from the dealt hand may still be playing when this returns, so a test that
    // reads them steps further.
    Poker::PickScreenInterfaceBehaviour::GetInstance()->SetPickedCards(cards);
    return engine.Click(button) && StepUntil(GameStateType::WaitingForDraw) &&
           engine.StepUntil([] { return Boxes().IsFinished(); }, 1000);
  }
  // Holds all five and draws; true once the round waits for the next deal.
  bool DrawHeld() {
    // Each click holds one card of hand 0. With all five held the draw replaces nothing, so the
    // final hand is the dealt one and its win is known beforehand. Call this once the boxes have
    // landed, since the draw button is ignored until then.
    for (int slot = 0; slot < 5; ++slot) {
      if (!engine.Click(Engine::Str("Table/Hands/Hand0/Card", slot))) return false;
    }
    return engine.Click("Table/Bar/Draw") && StepUntil(GameStateType::WaitingForDeal, 8000);
  }
};

std::vector<Card> Cards(std::initializer_list<std::pair<V, S>> list) {
  std::vector<Card> cards;
  for (const auto& [value, suit] : list) cards.emplace_back(value, suit);
  return cards;
}

// ---- box values ------------------------------------------------------------------------------------------------

TEST(QuoravelBoxTest, AnIncrementLandsCappedWhenItsAnimationEnds) {
  Game game;
  struct Case {
    int value, increment, shown;
  };
  // Sums up to 6 stand as they are: 5 + 1 shows 6. Past 6 a box goes straight to 10, so 6 + 1 = 7
  // and 4 + 3 = 7 both show 10, and 10 + 2 stays at 10. An increment of 0 leaves the 1 alone.
  const Case cases[] = {{5, 1, 6}, {6, 1, 10}, {4, 3, 10}, {10, 2, 10}, {1, 0, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(Engine::Str(c.value, " + ", c.increment));
    QuoravelMultiplyBox& box = *Game::Boxes().topBoxes[0];
    box.multiplier(c.value);
    box.AddMultiplier(c.increment);
    EXPECT_EQ(box.multiplier(), c.value);  // nothing lands before the "+n" has played
    // Sixty frames are enough for the animation to end. The next case reuses the same box, so it
    // must be over before another value is written.
    game.engine.Step(60);
    EXPECT_EQ(box.multiplier(), c.shown);
    EXPECT_TRUE(box.staticSprite);
  }
}

// ---- pair classes and the two-pair rule ------------------------------------------------------------------------

TEST(QuoravelPairClassTest, ADealtHandThatPaysNothingHasItsPairClass) {
  Game game;
  struct Case {
    const char* what;
    bool wild;
    std::vector<Card> cards;
    C pairClass;
  };
  // With wild cards a lone deuce pairs with a high card, and the choice does not simply follow
  // rank: the jack is taken before the queen, yet the ace before the king. The same 2, J, Q, 4, 8
  // appears twice, once with wild cards and once without, to show that the flag alone turns
  // TwoJacks into None.
  const Case cases[] = {
      {"deuces: one deuce, a jack, a queen: the jack first", true,
       Cards({{V::Two, S::Clubs}, {V::Jack, S::Hearts}, {V::Queen, S::Spades}, {V::Four, S::Clubs}, {V::Eight, S::Diamonds}}),
       C::TwoJacks},
      {"deuces: one deuce and an ace", true,
       Cards({{V::Two, S::Clubs}, {V::Ace, S::Hearts}, {V::King, S::Spades}, {V::Four, S::Clubs}, {V::Eight, S::Diamonds}}),
       C::TwoAces},
      {"a pair of sevens", false,
       Cards({{V::Seven, S::Clubs}, {V::Seven, S::Hearts}, {V::King, S::Spades}, {V::Four, S::Clubs}, {V::Two, S::Diamonds}}),
       C::TwoSevens},
      {"a pair of sixes", false,
       Cards({{V::Six, S::Clubs}, {V::Six, S::Hearts}, {V::King, S::Spades}, {V::Four, S::Clubs}, {V::Two, S::Diamonds}}),
       C::SixesOrBetter},
      {"one deuce counts nothing without wild cards", false,
       Cards({{V::Two, S::Clubs}, {V::Jack, S::Hearts}, {V::Queen, S::Spades}, {V::Four, S::Clubs}, {V::Eight, S::Diamonds}}),
       C::None},
      {"fives pair into no class", false,
       Cards({{V::Five, S::Clubs}, {V::Five, S::Hearts}, {V::King, S::Spades}, {V::Four, S::Clubs}, {V::Two, S::Diamonds}}),
       C::None},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The class is worked out from the wild flag and the cards of hand 0, so both must be set
    // before the call.
    Game::Bets().bUseWildcards = c.wild;
    Game::HandZero(c.cards);
    EXPECT_EQ(Game::Boxes().EvaluateExtendedType(), c.pairClass);
  }
}

TEST(QuoravelPairClassTest, WildGamesCountTwoPairFromDeucesAndPairs) {
  Game game;
  struct Case {
    std::vector<Card> cards;
    bool twoPair;
  };
  // Two pairs can come from two deuces that each pair with another card, from one deuce beside a
  // natural pair, or from two natural pairs. One deuce with no pair makes just one pair, hence the
  // false case.
  const Case cases[] = {
      {Cards({{V::Two, S::Clubs}, {V::Two, S::Hearts}, {V::King, S::Spades}, {V::Four, S::Clubs}, {V::Eight, S::Diamonds}}), true},
      {Cards({{V::Two, S::Clubs}, {V::Nine, S::Hearts}, {V::Nine, S::Spades}, {V::Four, S::Clubs}, {V::Eight, S::Diamonds}}), true},
      {Cards({{V::Ten, S::Clubs}, {V::Ten, S::Hearts}, {V::Four, S::Spades}, {V::Four, S::Hearts}, {V::Eight, S::Diamonds}}), true},
      {Cards({{V::Two, S::Clubs}, {V::Nine, S::Hearts}, {V::Jack, S::Spades}, {V::Four, S::Clubs}, {V::Eight, S::Diamonds}}), false},
  };
  for (const Case& c : cases) {
    Game::HandZero(c.cards);
    EXPECT_EQ(Game::Boxes().CheckForTwoPair(), c.twoPair);
  }
  // With wild cards a dealt two pair that pays nothing takes the TwoPair row (2, 2, 1 on this table).
  Game::Bets().bUseWildcards = true;
  // Boxes collect while the bonus bet is active, so it has to be on before AssignBoxMultipliers.
  Game::Bets().bBonusBetActive = true;
  Game::SetRow(1, 1, 1);
  Game::HandZero(cases[1].cards);
  // The result is handed over as Nothing, so the row must come from the two-pair rule. A table row
  // lists its increments from the oldest box to the newest, the reverse of Row(): 2, 2, 1 gives
  // box 2 and box 1 two each and box 0 one, turning 1, 1, 1 into 2, 3, 3.
  Game::Boxes().AssignBoxMultipliers(R::Nothing);
  game.engine.Step(60);
  EXPECT_EQ(Game::Row(), (std::vector<int>{2, 3, 3}));
}

TEST(QuoravelPairClassTest, APairClassTakesItsRowAndWithoutATableNothingCollects) {
  Game game;
  // The bonus is on and wild cards are off, so the sevens count as a natural pair and the boxes
  // are able to collect.
  Game::Bets().bBonusBetActive = true;
  Game::Bets().bUseWildcards = false;
  Game::HandZero(Cards({{V::Seven, S::Clubs}, {V::Seven, S::Hearts}, {V::King, S::Spades}, {V::Four, S::Clubs}, {V::Two, S::Diamonds}}));
  Game::SetRow(1, 1, 1);
  Game::Boxes().AssignBoxMultipliers(R::Nothing);  // the sevens row adds 0, 1, 1: the two newest boxes gain
  game.engine.Step(60);
  EXPECT_EQ(Game::Row(), (std::vector<int>{2, 2, 1}));
  // A paytable without an increment table: the boxes collect nothing.
  Game::Boxes().multiplierTable = nullptr;
  // The bonus bet is still on, so the missing table is what keeps the row at 2, 2, 1. The call
  // must also cope with the null table.
  Game::Boxes().AssignBoxMultipliers(R::FullHouse);
  game.engine.Step(60);
  EXPECT_EQ(Game::Row(), (std::vector<int>{2, 2, 1}));
}

// ---- the box sequence and what it pays ------------------------------------------------------------------------

TEST(QuoravelSequenceTest, WithoutTheBonusTheNewBoxIsOffNothingCollectsAndTheBottomBoxStillPays) {
  Game game;
  Game::SetRow(2, 2, 3);  // 3 drops into the bottom slot at the deal
  const auto jacks = Cards({{V::Jack, S::Clubs}, {V::Jack, S::Hearts}, {V::Three, S::Spades}, {V::Five, S::Clubs}, {V::Eight, S::Diamonds}});
  ASSERT_TRUE(game.Deal(jacks, "Table/Bar/Deal"));  // the table's opening bet: 1 on hand 0
  // The two remaining boxes move one slot to the right and a new one enters at index 0. It shows 0
  // because the bonus is off, and the paying jacks add nothing to any box.
  EXPECT_EQ(Game::Row(), (std::vector<int>{0, 2, 2}));
  EXPECT_EQ(Game::Boxes().BottomValue(), 3);
  ASSERT_TRUE(game.DrawHeld());
  // The 3 was collected earlier, so it multiplies the win without a bonus bet: jacks pay 1 for 1
  // coin, and 1 x 3 = 3.
  EXPECT_EQ(Game::Dealer().GetHandMultiplier(0), 3);
  EXPECT_EQ(game.engine.TextOf("Table/Hands/Hand0/Banner/Win"), "1 x 3 = 3");
}

TEST(QuoravelSequenceTest, ADealtRoyalIsPaidWithTheDroppingBox) {
  Game game;
  Game::SetRow(1, 1, 4);
  const auto royal = Cards({{V::Ace, S::Spades}, {V::King, S::Spades}, {V::Queen, S::Spades}, {V::Jack, S::Spades}, {V::Ten, S::Spades}});
  // Deal() is no use here, since it waits for the draw and a dealt royal ends its round before
  // that. The test watches the hand multiplier instead.
  Poker::PickScreenInterfaceBehaviour::GetInstance()->SetPickedCards(royal);
  ASSERT_TRUE(game.engine.Click("Table/Bar/BetMax"));
  ASSERT_TRUE(game.engine.StepUntil([] { return Game::Dealer().GetHandMultiplier(0) == 4; }, 600));
  // The 4 from the right end of the row must reach all three hands, not just the one whose cards
  // were picked.
  for (int hand = 0; hand < 3; ++hand) EXPECT_EQ(Game::Dealer().GetHandMultiplier(hand), 4) << hand;
}

TEST(QuoravelSequenceTest, ABottomBoxMultipliesEveryPayingFinalHandButNotARoyalOrNothing) {
  Game game;
  Game::Bets().bBonusBetActive = false;  // the bonus is not asked for a box collected earlier
  Game::Boxes().bottomBox->multiplier(5);
  // Starts from a known 1. The two results that must leave it alone come first, because TwoPair
  // sets the multiplier to 5 and would hide a wrong change made after it.
  Game::Dealer().SetHandMultiplier(1);
  Game::Boxes().FinalEvaluationReceived(R::Nothing);
  EXPECT_EQ(Game::Dealer().GetHandMultiplier(2), 1);
  Game::Boxes().FinalEvaluationReceived(R::RoyalFlush);
  EXPECT_EQ(Game::Dealer().GetHandMultiplier(2), 1);
  Game::Boxes().FinalEvaluationReceived(R::TwoPair);
  EXPECT_EQ(Game::Dealer().GetHandMultiplier(2), 5);
}

TEST(QuoravelSequenceTest, DrawIsIgnoredWhileTheBoxesMove) {
  Game game;
  ASSERT_TRUE(game.engine.Click("Table/Bar/Deal"));
  ASSERT_TRUE(game.StepUntil(GameStateType::WaitingForDraw));
  // Guards the test itself: if the boxes had already landed, the click below would be accepted and
  // nothing would be shown about ignoring it.
  ASSERT_FALSE(Game::Boxes().IsFinished());
  // The click's own result is left unchecked, as what counts is that the state has not moved on
  // three frames later. The same button works below once the boxes have landed, so the boxes were
  // what held it back.
  game.engine.Click("Table/Bar/Draw");
  game.engine.Step(3);
  EXPECT_EQ(Manager::GetState(), GameStateType::WaitingForDraw);
  ASSERT_TRUE(game.engine.StepUntil([] { return Game::Boxes().IsFinished(); }, 1000));
  ASSERT_TRUE(game.engine.Click("Table/Bar/Draw"));
  EXPECT_TRUE(game.StepUntil(GameStateType::WaitingForDeal, 8000));
}

TEST(QuoravelSequenceTest, ADealBeforeTheBoxesLandedLandsThemFirstAndKeepsEveryBox) {
  Game game;
  // The first deal turns 2, 3, 4 into 0, 2, 3 with 4 at the bottom. The second turns that into 0,
  // 0, 2 with 3 at the bottom. Were the unfinished sequence not completed first, a box could be
  // lost or shifted wrongly.
  Game::SetRow(2, 3, 4);
  ASSERT_TRUE(game.engine.Click("Table/Bar/Deal"));
  game.engine.Step(20);  // a third of the way through the sequence
  ASSERT_FALSE(Game::Boxes().IsFinished());
  // A dealt royal ends its round at once, so the next deal can begin before the boxes land.
  Poker::DealingGameState dealing;
  // Announces the next deal to the manager directly, in the middle of the first sequence, without
  // playing a real round to get there.
  Game::Boxes().GameStateChanges(&dealing);
  game.engine.Step(120);
  ASSERT_TRUE(Game::Boxes().IsFinished());
  // Two deals: 4 dropped and was thrown away, 3 sits in the bottom slot, 2 has moved to the right end.
  EXPECT_EQ(Game::Row(), (std::vector<int>{0, 0, 2}));
  EXPECT_EQ(Game::Boxes().BottomValue(), 3);
  // Correct values are not enough: an interrupted box could hold the right number and still hang
  // between two slots. Each top box must also sit at the x of its own slot.
  for (int box = 0; box < 3; ++box) {
    const Engine::Vector3 at = Game::Boxes().topBoxes[static_cast<size_t>(box)]->gameObject()->transform.localPosition;
    EXPECT_NEAR(at.x, Game::Boxes().topBoxPositions[static_cast<size_t>(box)].x, 0.01f) << box;
  }
}

TEST(QuoravelSequenceTest, TheBonusBetTurnsOffBoxesOnAndOnBoxesOff) {
  Game game;
  // Holds two boxes that are off and one that has collected. Switching the bonus on turns each 0
  // into 1 and switching it off turns each 1 back into 0, while the 3 survives both ways. The
  // bottom box follows the same rule.
  Game::SetRow(0, 3, 0);
  Game::Boxes().bottomBox->multiplier(0);
  Game::Bets().bBonusBetActive = true;
  // The flag alone changes nothing on the table; this call applies it to the boxes.
  Game::Boxes().UpdateBetPreviews(0);
  EXPECT_EQ(Game::Row(), (std::vector<int>{1, 3, 1}));
  EXPECT_EQ(Game::Boxes().BottomValue(), 1);
  Game::Bets().bBonusBetActive = false;
  Game::Boxes().UpdateBetPreviews(0);
  EXPECT_EQ(Game::Row(), (std::vector<int>{0, 3, 0}));
  EXPECT_EQ(Game::Boxes().BottomValue(), 0);
}

// ---- the stored row --------------------------------------------------------------------------------------------

TEST(QuoravelStoredRowTest, TrackedPlayStoresTheRowPerFamilyAndTrainingResetsIt) {
  Game game(true);
  // The family is the front part of the stored key and the box index the end, so box 2 is kept
  // under "F0SF1_2". Another family would therefore have its own row.
  Game::Boxes().family = "F0SF1";
  Game::SetRow(3, 1, 6);
  Game::Boxes().SaveBoxMultipliers(false);
  EXPECT_EQ(Engine::Prefs::GetInt("F0SF1_0"), 3);
  EXPECT_EQ(Engine::Prefs::GetInt("F0SF1_1"), 1);
  EXPECT_EQ(Engine::Prefs::GetInt("F0SF1_2"), 6);
  Game::SetRow(4, 4, 4);
  // Leaving tracked play stores the current row before resetting it. The stored 3 becomes 4, while
  // the boxes on the table go to 1, 1, 1 and the bottom box to 0. In the other order the ones
  // would be stored and the player's row lost.
  Game::Boxes().OnPlayModeChanged(PlayMode::Training);
  EXPECT_EQ(Engine::Prefs::GetInt("F0SF1_0"), 4);
  EXPECT_EQ(Game::Row(), (std::vector<int>{1, 1, 1}));
  EXPECT_EQ(Game::Boxes().BottomValue(), 0);
  // Back to tracking: the row returns; a stored value no box can hold is ignored.
  Engine::Prefs::SetInt("F0SF1_1", 8);
  Game::Boxes().OnPlayModeChanged(PlayMode::Tracking);
  EXPECT_EQ(Game::Row(), (std::vector<int>{4, 1, 4}));
}

// ---- bets ------------------------------------------------------------------------------------------------------

struct BetStep {
  // What is expected after one press, with one entry for each hand in both lists.
  std::vector<int> bets, bonus;
};

// From the table's opening bet (1 on hand 0).
void ExpectBetOneSteps(Game& game, const std::vector<BetStep>& steps) {
  // The steps make sense from this opening bet alone. A failed ASSERT leaves just this helper, not
  // the test that called it, which is also why the helper returns void.
  ASSERT_EQ(Game::Bets().Bets, (std::vector<int>{1, 0, 0}));
  for (size_t i = 0; i < steps.size(); ++i) {
    SCOPED_TRACE(Engine::Str("press ", i + 1));
    ASSERT_TRUE(game.engine.Click("Table/Bar/BetOne"));
    EXPECT_EQ(Game::Bets().Bets, steps[i].bets);
    EXPECT_EQ(Game::Bets().BonusBets, steps[i].bonus);
  }
}

TEST(QuoravelBetTest, BetOneGrowsHandByHandThenTogetherThenTheBonus) {
  const std::vector<int> none{0, 0, 0}, full{5, 5, 5};
  {
    SCOPED_TRACE("bonus hand by hand");
    Game game;
    // Set before the first press, as it decides how the bonus grows once every hand stands at 5:
    // one hand for each press here, all three together in the block below.
    Game::Bets().BonusBetCanBeAppliedSeparately = true;
    ExpectBetOneSteps(game, {{{1, 1, 0}, none}, {{1, 1, 1}, none}, {{2, 2, 2}, none}, {{3, 3, 3}, none},
                             {{4, 4, 4}, none}, {full, none}, {full, {5, 0, 0}}, {full, {5, 5, 0}}});
    // The ninth press is kept out of the helper because it completes the bet and so also starts
    // the deal.
    ASSERT_TRUE(game.engine.Click("Table/Bar/BetOne"));
    EXPECT_EQ(Game::Bets().BonusBets, full);
    EXPECT_TRUE(game.StepUntil(GameStateType::WaitingForDraw));  // the complete bet deals by itself
  }
  {
    SCOPED_TRACE("bonus for all at once");
    Game game;
    // In this mode the seventh press adds all three bonus bets but does not deal, which leaves
    // room for an eighth that starts over at 1 on hand 0.
    ExpectBetOneSteps(game, {{{1, 1, 0}, none}, {{1, 1, 1}, none}, {{2, 2, 2}, none}, {{3, 3, 3}, none},
                             {{4, 4, 4}, none}, {full, none}, {full, full}, {{1, 0, 0}, none}});
    EXPECT_EQ(Manager::GetState(), GameStateType::WaitingForDeal);
  }
}

TEST(QuoravelBetTest, BetAllHandsEvensRaisesAddsTheBonusAndStartsOver) {
  Game game;
  const std::vector<int> none{0, 0, 0}, full{5, 5, 5};
  // The first press evens the opening 1, 0, 0 up to 1, 1, 1, and later ones raise all hands
  // together. After the bonus it starts over at 1, 1, 1, not at the 1, 0, 0 that BetOne returns
  // to.
  const std::vector<BetStep> steps = {{{1, 1, 1}, none}, {{2, 2, 2}, none}, {{3, 3, 3}, none}, {{4, 4, 4}, none},
                                      {full, none},      {full, full},      {{1, 1, 1}, none}};
  for (size_t i = 0; i < steps.size(); ++i) {
    SCOPED_TRACE(Engine::Str("press ", i + 1));
    ASSERT_TRUE(game.engine.Click("Table/Bar/BetAllHands"));
    EXPECT_EQ(Game::Bets().Bets, steps[i].bets);
    EXPECT_EQ(Game::Bets().BonusBets, steps[i].bonus);
    // The sixth press is the one that adds the bonus, so the betting system must report it as
    // active at that point.
    if (i == 5) {
      EXPECT_TRUE(Game::Bets().IsBonusBetActive());
    }
  }
}

TEST(QuoravelBetTest, ABetOneThatRaisesEveryHandNeedsTheCreditsForAllOfIt) {
  Game game;
  for (int press = 0; press < 2; ++press) ASSERT_TRUE(game.engine.Click("Table/Bar/BetOne"));
  ASSERT_EQ(Game::Bets().Bets, (std::vector<int>{1, 1, 1}));
  Manager::SetCash(4);  // one credit more than the bet, the raise adds three
  ASSERT_TRUE(game.engine.Click("Table/Bar/BetOne"));
  // The cash is measured against the whole new bet: 2 on each of three hands needs 6, and 4 is too
  // little. The raise is refused as a whole, with no partial step such as 2, 1, 1.
  EXPECT_EQ(Game::Bets().Bets, (std::vector<int>{1, 1, 1}));
  // Exactly the price of the new bet, to show that the limit itself is enough.
  Manager::SetCash(6);
  ASSERT_TRUE(game.engine.Click("Table/Bar/BetOne"));
  EXPECT_EQ(Game::Bets().Bets, (std::vector<int>{2, 2, 2}));
}

// ---- sounds ----------------------------------------------------------------------------------------------------

TEST(QuoravelSoundTest, TheTurboDrawClipFollowsTheWorkOfTheDraw) {
  Game game;
  const QuoravelAudioManagerBehaviour& audio = *QuoravelAudioManagerBehaviour::QuoravelInstance();
  struct Case {
    int hands, held;
    const Engine::AudioClip* clip;
  };
  // The clip depends on hands and held cards together. Five hands holding 2 draw 5 x 3 = 15 cards
  // and three hands holding 4 draw 3, and both use evtTurbo25; three hands holding 2 draw 9 and
  // use evtTurbo10; ten hands holding none draw 50 and use evtTurbo15. The number in a clip's name
  // is thus not the count of cards.
  const Case cases[] = {{5, 2, &audio.evtTurbo25}, {3, 2, &audio.evtTurbo10}, {10, 0, &audio.evtTurbo15}, {3, 4, &audio.evtTurbo25}};
  for (const Case& c : cases) {
    EXPECT_EQ(QuoravelAudioManagerBehaviour::TurboDrawClip(audio, c.hands, c.held).name, c.clip->name) << c.hands << " x " << c.held;
  }
}

TEST(QuoravelSoundTest, MultiplierSoundsRiseAndALowerOneIsSilentUntilTheNextRound) {
  Game game;
  Game::SetRow(1, 1, 1);
  // Drops whatever was logged while the scene loaded, so that the list below holds this test's
  // sounds.
  Engine::AudioLog::Clear();
  Game::Boxes().AddToBoxMultiplier({3, 2, 1});  // box 0 gains 1, box 1 gains 2, box 2 gains 3
  // The boxes have just sounded 1 + 1 = 2, 1 + 2 = 3 and 1 + 3 = 4. A 3 after the 4 is lower and
  // must add no entry. No frame is stepped in between, so the sounds come with the call and not
  // when the increments land.
  QuoravelAudioManagerBehaviour::PlayMultiplier(3);
  std::vector<std::string> played;
  for (const Engine::AudioLogEntry& entry : Engine::AudioLog::Entries()) {
    if (entry.clip.starts_with("quoravel_multiplier_")) played.push_back(entry.clip);
  }
  EXPECT_EQ(played, (std::vector<std::string>{"quoravel_multiplier_2", "quoravel_multiplier_3", "quoravel_multiplier_4"}));
}

// ---- views and the pays window ---------------------------------------------------------------------------------

TEST(QuoravelViewTest, AMultipliedWinReadsTheSameAtTheFinalEvaluationAndTheWin) {
  Game game;
  // The view holds its results back until the boxes are finished, so the state is set by hand and
  // the label can be read at once.
  Game::Boxes().currentAnimation = QuoravelMultiplyManager::AnimationState::Finished;
  Game::Bets().Bets = {5, 5, 5};
  Game::Dealer().SetHandMultiplier(4);
  QuoravelHandInterfaceBehaviour& view = Game::View(1);
  view.ShowFinalEvaluation(R::Straight);  // 4 a coin at 5 coins: 20
  EXPECT_EQ(view.winIndicatorLabel->text, "20 x 4 = 80");
  // Cleared so that the second text has to be written by ShowWinnings and cannot be left over from
  // the first call.
  view.winIndicatorLabel->text.clear();
  // The 80 passed in is already multiplied. The label must get back to the base win, 80 / 4 = 20,
  // and not multiply a second time.
  view.ShowWinnings(R::Straight, 80);
  EXPECT_EQ(view.winIndicatorLabel->text, "20 x 4 = 80");
}

TEST(QuoravelViewTest, ResultsWaitForTheBoxesAndARoyalShowsNoStandardEvaluation) {
  Game game;
  QuoravelHandInterfaceBehaviour& view = Game::View(0);
  // Stands for a sequence still under way. The evaluation asked for now must be remembered, and it
  // appears one frame after the state becomes Finished without a second call.
  Game::Boxes().currentAnimation = QuoravelMultiplyManager::AnimationState::MoveTopBoxes;
  view.handIndicatorLabel->text.clear();
  view.ShowStandardEvaluation(R::TwoPair);
  EXPECT_EQ(view.handIndicatorLabel->text, "");
  Game::Boxes().currentAnimation = QuoravelMultiplyManager::AnimationState::Finished;
  game.engine.Step();
  EXPECT_FALSE(view.handIndicatorLabel->text.empty());
  view.handIndicatorLabel->text.clear();
  // The boxes are finished by now, so the empty label comes from the royal itself and not from
  // waiting.
  view.ShowStandardEvaluation(R::RoyalFlush);
  EXPECT_EQ(view.handIndicatorLabel->text, "");
}

TEST(QuoravelSeePaysTest, TheIncrementTableAndTheDeucesJacksOrBetterRow) {
  Game game;
  auto* seePays = Engine::GameObject::FindObjectOfType<QuoravelSeePays>();
  ASSERT_NE(seePays, nullptr);
  // Jacks or Better: one row per increment row of a pay category, and the sixes thru tens.
  std::vector<std::string> labels;
  for (const auto& ref : seePays->existingMultiplierNames) labels.push_back(ref->text);
  ASSERT_EQ(labels.size(), 10u);
  EXPECT_EQ(labels.back(), "Pair of 6s thru 10s");
  // Ten rows of three increments, kept in one flat list: row r starts at index 3 x r.
  EXPECT_EQ(seePays->existingMultipliers.size(), 30u);
  EXPECT_EQ(seePays->existingMultipliers[0]->text, "+ 4x");

  // A deuces paytable with its own rows: the labels are made again and end with "Jacks Or Better", carrying the
  // increments of the last row.
  Engine::GameObject* holder = game.engine.Find("Table/Paytables");
  ASSERT_NE(holder, nullptr);
  Engine::GameObject* object = holder->CreateChild("F9SF0");
  auto* deuces = object->AddComponent<Poker::Paytable>();
  deuces->family = GameFamily::F9SF0;
  // The increment rows sit on the same object as the paytable and are filled in before
  // OnPaytableSet, which builds the window's rows from them.
  auto* rows = object->AddComponent<Poker::Quoravel::QuoravelPayPayTableMultiplier>();
  rows->multiplierList = {{R::FourW, C::None, {3, 3, 3}}, {R::ThreeOfAKind, C::None, {1, 0, 1}}, {R::Nothing, C::TwoJacks, {0, 2, 1}}};
  seePays->OnPaytableSet(deuces);
  labels.clear();
  for (const auto& ref : seePays->existingMultiplierNames) labels.push_back(ref->text);
  ASSERT_EQ(labels.size(), 3u);
  EXPECT_EQ(labels.back(), "Jacks Or Better");
  ASSERT_EQ(seePays->existingMultipliers.size(), 9u);
  // The third row starts at index 3 x 2 = 6, and its 0, 2, 1 is shown in the table's own order. A
  // zero increment still gets its cell.
  EXPECT_EQ(seePays->existingMultipliers[6]->text, "+ 0x");
  EXPECT_EQ(seePays->existingMultipliers[7]->text, "+ 2x");
  EXPECT_EQ(seePays->existingMultipliers[8]->text, "+ 1x");
}

// ---- rounds by mouse -------------------------------------------------------------------------------------------

TEST(QuoravelRoundTest, APlayerPlaysArmedRoundsByMouseAndTheBoxesCollect) {
  Game game;
  // Switched on before the deal so that the boxes stand at 1 and may collect: 1 + 2 gives the 3,
  // 3, 3 checked below.
  Game::Bets().bBonusBetActive = true;
  const auto trips = Cards({{V::Nine, S::Clubs}, {V::Nine, S::Hearts}, {V::Nine, S::Spades}, {V::Four, S::Clubs}, {V::King, S::Diamonds}});
  ASSERT_TRUE(game.Deal(trips, "Table/Bar/BetMax"));
  game.engine.Step(60);  // the increments land: three of a kind adds 2, 2, 2
  EXPECT_EQ(Game::Row(), (std::vector<int>{3, 3, 3}));
  // Read after the deal, so the comparison covers the draw and its win.
  const int credits = Manager::GetCash();
  ASSERT_TRUE(game.DrawHeld());
  EXPECT_GT(Manager::GetCash(), credits);
  // The box that collected first (the newest, 3) drops into the bottom slot three deals later and triples that
  // round's wins.
  const auto nothing = Cards({{V::Two, S::Clubs}, {V::Five, S::Hearts}, {V::Nine, S::Spades}, {V::Jack, S::Clubs}, {V::King, S::Diamonds}});
  // These two deals drop the boxes that stood at index 2 and then index 1, which leaves the former
  // newest box at the right end for the deal that follows.
  for (int round = 0; round < 2; ++round) {
    ASSERT_TRUE(game.Deal(nothing, "Table/Bar/BetMax"));
    ASSERT_TRUE(game.DrawHeld());
  }
  ASSERT_TRUE(game.Deal(trips, "Table/Bar/BetMax"));
  EXPECT_EQ(Game::Boxes().BottomValue(), 3);
  ASSERT_TRUE(game.DrawHeld());
  EXPECT_EQ(Game::Dealer().GetHandMultiplier(0), 3);
  // Three of a kind pays 3 a coin, so 5 coins win 15, and the bottom box makes it 45.
  EXPECT_EQ(game.engine.TextOf("Table/Hands/Hand0/Banner/Win"), "15 x 3 = 45");
}

}  // namespace
