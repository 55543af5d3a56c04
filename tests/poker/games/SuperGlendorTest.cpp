// Super Glendor Poker, the three-hand bonus-coin game: both bet ladders as tables of presses, mixed presses and
// presses the credits cannot cover; the bonus sets by game type and the dealt bonus at 6 but not at 5; the hand
// view's full bet and bonus look, the bet nag, the hand guide's bonus rows and the see-pays marks per game type;
// the category clips, the queue's pace and the count-up waiting for the all-held clip; rounds played by clicks.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/audio/AudioLog.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/io/ScopedDataFolder.h"
#include "engine/testing/Harness.h"
#include "foundation/AppHooks.h"
#include "foundation/Messenger.h"
#include "poker/core/dealing/PickScreenInterfaceBehaviour.h"
#include "poker/core/round/GameStateManagerBehaviour.h"
#include "poker/core/views/HandGuides.h"
#include "poker/games/superglendor/BonusManager.h"
#include "poker/games/superglendor/SuperGlendorAudioManager.h"
#include "poker/games/superglendor/SuperGlendorBettingSystem.h"
#include "poker/games/superglendor/SuperGlendorDealingSystem.h"
#include "poker/games/superglendor/SuperGlendorPlayScreen.h"
#include "poker/games/superglendor/SuperGlendorScenes.h"
#include "poker/games/superglendor/SuperGlendorSeePaysTableInterfaceBehaviour.h"
#include "poker/games/superglendor/SuperGlendorSplitBetHandGuideBehaviour.h"
#include "poker/games/superglendor/SuperGlendorSplitHandInterfaceBehaviour.h"
#include "poker/games/table/PokerTable.h"
#include "tests/poker/core/RoundTable.h"

namespace {

using namespace Poker::SuperGlendor;
using Poker::Card;
using Poker::GameStateType;
using Poker::GameType;
using Poker::HandResultType;
using Manager = Poker::GameStateManagerBehaviour;
using R = HandResultType;
using V = Card::Value;
using S = Card::Suit;
using M = Common::Core::MessengerMessageType;

// ---- the bookkeeping -------------------------------------------------------------------------------------------

TEST(SuperGlendorBonusSetTest, TheBonusFoursFollowTheGameTypeAndThePicksTheKicker) {
  struct Case {
    R result;
    GameType type;
    bool bonus;
  };
  // FourW appears twice on purpose: it counts as a bonus under Deuces but not under Bonus, so a
  // check that looked at the result alone would fail one of the two rows.
  const Case cases[] = {
      {R::FourOfAKind, GameType::Deuces, false},  // a deuces game's plain four is no bonus
      {R::FourW, GameType::Deuces, true},
      {R::FourTwoPlusAce, GameType::DeucesWildBonus, true},
      {R::FourOfAKind_5ThruK, GameType::Bonus, true},
      {R::FourW, GameType::Bonus, false},
      {R::FourOfAKind, GameType::Jacks, true},
      {R::FullHouse, GameType::Jacks, false},
      {R::RoyalFlush_Wild, GameType::Deuces, false},
  };
  for (const Case& c : cases) EXPECT_EQ(BonusManager::IsFourOfAKind(c.result, c.type), c.bonus) << ToString(c.result);
  // The number of picks comes from the result alone, with no game type passed: one for fives
  // through kings, three for aces and two for a 234 four with its kicker.
  EXPECT_EQ(BonusManager::GetNumberOfPicks(R::FourOfAKind_5ThruK), 1);
  EXPECT_EQ(BonusManager::GetNumberOfPicks(R::FourOfAKind_Aces), 3);
  EXPECT_EQ(BonusManager::GetNumberOfPicks(R::FourOfAKind_234Kicker), 2);
}

TEST(SuperGlendorAudioTest, CategoriesShareTheirClipsAndANaturalRoyalIsSilent) {
  using A = SuperGlendorAudioManager;
  // Sharing is checked by comparing two results with each other, so these two lines hold whatever
  // index they map to. The numbers 11 and 13 below are pinned exactly, so renumbering the
  // categories breaks them.
  EXPECT_EQ(A::CategoryIndex(R::FourOfAKind_Aces), A::CategoryIndex(R::StraightFlush));
  EXPECT_EQ(A::CategoryIndex(R::ThreeOfAKind), A::CategoryIndex(R::FiveOfAKind_Aces));
  EXPECT_EQ(A::CategoryIndex(R::ThreeOfAKind), 11);
  EXPECT_EQ(A::CategoryIndex(R::JacksOrBetter), 13);
  EXPECT_EQ(A::CategoryIndex(R::RoyalFlush), A::kSilent);
  EXPECT_EQ(A::CategoryIndex(R::Nothing), A::kLoser);
}

// ---- the table -------------------------------------------------------------------------------------------------

class Table {
 public:
  // One step is a sixtieth of a second, so the frame counts in the tests convert to time: 120
  // steps are two seconds and 600 are ten.
  Engine::Testing::Harness engine{1.0 / 60.0};
  Engine::ScopedDataFolder folder;
  RoundTest::StubBackend backend;
  RoundTest::StubServices services;

  // The stub backend and services go in before the scene loads, so the scene's objects find them
  // from their first frame. Credits are set after the six settling frames, and the audio log is
  // cleared last so that later play counts hold only what the test itself caused.
  explicit Table(GameType type = GameType::Jacks, int credits = 10000) {
    backend.session = false;
    services.tracking = false;  // forced deals are for untracked rounds
    Common::Core::API::APIInterface::SetBackend(&backend);
    Poker::RoundServices::Install(&services);
    engine.LoadScene(kSuperGlendorRoot, [type](Engine::Scene& scene) { Poker::Table::BuildPokerTable(scene, SuperGlendorTableDesign(type)); });
    engine.Step(6);
    Manager::DeactivateOfflineCredits();
    Manager::SetCash(credits);
    Engine::AudioLog::Clear();
  }
  // The destructor body runs before the members are destroyed, so the installed pointer is dropped
  // while the services object still exists.
  ~Table() { Poker::RoundServices::Install(nullptr); }

  // This and the accessors below dereference the scene's singletons and casts directly, so they
  // may be called only while a Table with its loaded scene is alive.
  static SuperGlendorBettingSystem& Bets() { return *dynamic_cast<SuperGlendorBettingSystem*>(Poker::BettingSystem::GetInstance()); }
  static Poker::DealingSystem& Dealer() { return *Poker::DealingSystem::GetInstance(); }
  static SuperGlendorSplitHandInterfaceBehaviour& View(int hand) {
    return *dynamic_cast<SuperGlendorSplitHandInterfaceBehaviour*>(Dealer().GetHand(hand)->GetInterface());
  }
  static SuperGlendorPlayScreen& Screen() { return *dynamic_cast<SuperGlendorPlayScreen*>(Poker::PlayScreenInterfaceBehaviour::GetInstance()); }
  static SuperGlendorAudioManager& Audio() { return *SuperGlendorAudioManager::Get(); }
  static BonusManager& Bonus() { return *BonusManager::GetInstance(); }
  // The cards must be handed over before Deal is pressed, as they stand in for the deal that press
  // starts.
  static void Force(std::vector<Card> cards) { Poker::PickScreenInterfaceBehaviour::GetInstance()->SetPickedCards(cards); }
  // The odd card is last, in slot 4, so holding slots 0 to 3 keeps the four. With every ace held,
  // whatever card is drawn leaves the result a four of a kind.
  static std::vector<Card> FourAces() {
    return {{V::Ace, S::Spades}, {V::Ace, S::Hearts}, {V::Ace, S::Diamonds}, {V::Ace, S::Clubs}, {V::Nine, S::Clubs}};
  }

  // The bets as "b0,b1,b2" with "+" when every hand carries its bonus coin.
  static std::string Ladder() {
    const auto& bets = Bets();
    std::string text;
    for (size_t i = 0; i < bets.Bets.size(); ++i) text += (i ? "," : "") + std::to_string(bets.Bets[i]);
    // The plus sign needs a bonus coin on all the hands: 5,5,5 with one hand lacking it would
    // still read as plain 5,5,5.
    if (std::all_of(bets.BonusBets.begin(), bets.BonusBets.end(), [](int b) { return b == 1; })) text += "+";
    return text;
  }
  bool Press(const char* button) { return engine.Click(std::string("Table/Bar/") + button); }
  // The default limit of 3000 frames is 50 seconds of game time. The result is false when the
  // state is not reached by then, which is why callers wrap it in ASSERT_TRUE.
  bool StepUntil(GameStateType state, int frames = 3000) {
    return engine.StepUntil([state] { return Manager::GetState() == state; }, frames);
  }
  // A round dealt the cards, held where asked and drawn to the end.
  void Play(std::vector<Card> cards, std::vector<int> holds) {
    // An ASSERT that fails in here returns from Play only, and the calling test carries on with
    // its next line. A failure reported here therefore often explains the ones after it.
    Force(std::move(cards));
    ASSERT_TRUE(engine.Click("Table/Bar/Deal"));
    ASSERT_TRUE(StepUntil(GameStateType::WaitingForDraw));
    engine.Step(3);
    // Holds are clicked on hand 0 only. The tests that hold a dealt four there expect it on the
    // other hands as well.
    for (int slot : holds) ASSERT_TRUE(engine.Click("Table/Hands/Hand0/Card" + std::to_string(slot)));
    ASSERT_TRUE(engine.Click("Table/Bar/Draw"));
    ASSERT_TRUE(StepUntil(GameStateType::WaitingForDeal, 6000));
  }
};

// The manager belongs to the scene, so a Table is needed even though no round is played. The
// evaluation handlers are called by hand: onEvaluationsBegin opens the slots, then each result
// fills the next one in order, and the fourth finds none left.
TEST(SuperGlendorBonusSetTest, BeforeTheFirstDrawNoHandIsADrawBonusAndAnExtraResultIsDropped) {
  Table table;
  BonusManager& bonus = Table::Bonus();
  EXPECT_FALSE(bonus.IsDrawBonus(0));
  EXPECT_FALSE(bonus.IsActiveBonus());
  EXPECT_FALSE(bonus.IsActiveBJBonus());
  bonus.onFinalEvaluationReceived(R::FourOfAKind);  // before any EvaluationsBegin: no slot, dropped
  EXPECT_TRUE(bonus.HandResults.empty());
  bonus.onEvaluationsBegin(true);
  for (R result : {R::FullHouse, R::Flush, R::Straight, R::FourOfAKind}) bonus.onFinalEvaluationReceived(result);
  EXPECT_EQ(bonus.HandResults, (std::vector<R>{R::FullHouse, R::Flush, R::Straight})) << "the fourth result has no hand";
}

TEST(SuperGlendorBetsTest, BothLaddersWalkTheirStepsAndStartAgainFromTheFullBet) {
  struct Case {
    const char* button;
    std::vector<std::string> steps;  // the bets after each press, the first being the round's first press
  };
  // Bet One fills the hands one coin at a time up to 1,1,1, then raises all three together, adds
  // the bonus coins as one step after 5,5,5 and wraps to 1,0,0. Bet All Hands skips the filling
  // and wraps to 1,1,1.
  const Case cases[] = {
      {"BetOne", {"1,0,0", "1,1,0", "1,1,1", "2,2,2", "3,3,3", "4,4,4", "5,5,5", "5,5,5+", "1,0,0", "1,1,0"}},
      {"BetAllHands", {"1,1,1", "2,2,2", "3,3,3", "4,4,4", "5,5,5", "5,5,5+", "1,1,1"}},
  };
  for (const Case& c : cases) {
    // Each ladder gets a fresh table, since bets and the first-press flag carry over from press to
    // press.
    Table table;
    // The next press now counts as the round's first, so it begins the ladder at its first step
    // instead of continuing from the bets already standing.
    Table::Bets().ResetAnyBetButtonPressed(0);
    for (size_t i = 0; i < c.steps.size(); ++i) {
      ASSERT_TRUE(table.Press(c.button));
      EXPECT_EQ(Table::Ladder(), c.steps[i]) << c.button << " press " << i + 1;
    }
  }
}

TEST(SuperGlendorBetsTest, MixedPressesAndPressesTheCreditsCannotCover) {
  Table table(GameType::Jacks, 1000);
  Table::Bets().ResetAnyBetButtonPressed(0);
  table.Press("BetOne");
  table.Press("BetOne");
  ASSERT_EQ(Table::Ladder(), "1,1,0");
  table.Press("BetAllHands");
  EXPECT_EQ(Table::Ladder(), "1,1,1") << "the empty last hand brings every hand to one coin";
  table.Press("BetMax");  // deals by itself at the full bet
  ASSERT_TRUE(table.StepUntil(GameStateType::WaitingForDraw));
  ASSERT_TRUE(table.engine.Click("Table/Bar/Draw"));
  ASSERT_TRUE(table.StepUntil(GameStateType::WaitingForDeal, 6000));

  // At the full bet with the bonus, no credits at all: restarting a ladder costs nothing.
  // The panel greys its buttons out without the credits, so the presses go to the model itself.
  Manager::SetCash(0);
  SuperGlendorBettingSystem& bets = Table::Bets();
  // With the flag set, the next click continues the ladder rather than starting a round's bets.
  // From 5,5,5+ the step after the top is 1,1,1, which lowers the stake from 18 coins to 3.
  bets.SetAnyBetButtonPressed(true);
  ASSERT_EQ(Table::Ladder(), "5,5,5+");
  bets.BetAllHandsClicked();
  EXPECT_EQ(Table::Ladder(), "1,1,1");
  // Below the credits for one more coin, Bet One changes nothing but the bet numbers still refresh.
  int refreshed = 0;
  const auto count = [&refreshed](const bool&) { ++refreshed; };
  // The listener captures a local by reference and is registered under that local's address. The
  // same pair must be passed to RemoveListener before the test ends, or a later message would
  // write to a dead variable.
  Common::Core::MessengerMessage<M::UpdateBetNumbers>::AddListener({&refreshed, count});
  // Three credits cover the standing 1,1,1 but not the six coins that 2,2,2 would take, so neither
  // button can climb.
  Manager::SetCash(3);
  bets.BetOneClicked();
  EXPECT_EQ(Table::Ladder(), "1,1,1");
  EXPECT_EQ(refreshed, 1);
  bets.BetAllHandsClicked();
  EXPECT_EQ(Table::Ladder(), "1,1,1");
  EXPECT_EQ(refreshed, 1) << "Bet All Hands never refreshes the bet numbers";
  Common::Core::MessengerMessage<M::UpdateBetNumbers>::RemoveListener({&refreshed, count});
}

TEST(SuperGlendorViewsTest, TheChipShowsTheFullBetAndTheNagNamesEighteenCredits) {
  Table table;
  Table::Bets().ResetAnyBetButtonPressed(0);
  table.Press("BetOne");
  EXPECT_EQ(Table::View(1).betIndicatorText->text, "0");
  EXPECT_TRUE(Table::Screen().betNag->activeSelf());
  // Eighteen is three hands at six coins each, the bonus coin included.
  EXPECT_EQ(Table::Screen().betNagText->text, "Play 18 CREDITS");
  // The first press evens 1,0,0 out to 1,1,1 and the other four raise it to 5,5,5, leaving only
  // the bonus coin to add.
  for (int i = 0; i < 5; ++i) table.Press("BetAllHands");
  ASSERT_EQ(Table::Ladder(), "5,5,5");
  EXPECT_TRUE(Table::Screen().betNag->activeSelf()) << "one coin a hand short of the full bet";
  table.Press("BetOne");
  ASSERT_EQ(Table::Ladder(), "5,5,5+");
  EXPECT_FALSE(Table::Screen().betNag->activeSelf());
  for (int hand = 0; hand < 3; ++hand) {
    EXPECT_EQ(Table::View(hand).betIndicatorText->text, "6") << "the chip counts the bonus coin";
    EXPECT_EQ(Table::View(hand).Bet, 5) << "the hand is told its base coins";
  }
}

TEST(SuperGlendorViewsTest, AFourOfAKindAtTheFullBetIsABonusHandAndAtFiveItIsNot) {
  for (const bool full : {true, false}) {
    Table table;
    Table::Bets().ResetAnyBetButtonPressed(0);
    // Five presses reach 5,5,5 and the sixth adds the bonus coins, so the two passes differ in
    // that step alone.
    for (int i = 0; i < (full ? 6 : 5); ++i) table.Press("BetAllHands");
    ASSERT_EQ(Table::Ladder(), full ? "5,5,5+" : "5,5,5");
    table.Play(Table::FourAces(), {0, 1, 2, 3});
    EXPECT_EQ(Table::Bonus().DealtBonus, full);
    EXPECT_EQ(Table::Bonus().IsDrawBonus(0), full);
    // The hook is only tested for being set, not called; the conditional turns that into a plain
    // bool that EXPECT_EQ can compare.
    EXPECT_EQ(Common::Core::AppHooks::round.HandHasDrawBonus ? true : false, false)
        << "the app fills the audio hooks; a table alone leaves them";
    for (int hand = 0; hand < 3; ++hand) {
      EXPECT_EQ(Table::View(hand).bonusBackground->gameObject()->activeSelf(), full) << "hand " << hand;
    }
  }
}

// The sixth coin buys the bonus fours' full-bet pays (several times the 5-coin pay, by game type); at 5 coins they
// pay their plain row, and the see-pays' BONUS column and the hand guide show what the full bet pays.
TEST(SuperGlendorPaysTest, TheBonusCoinLiftsTheBonusFoursAndNothingElse) {
  struct Case {
    GameType type;
    std::vector<Card> dealt;
    R four;
    int fiveCoins;  // the four's pay at 5 coins
    int fullBet;    // and at the full bet of 6
  };
  const Case cases[] = {
      {GameType::Jacks, Table::FourAces(), R::FourOfAKind, 125, 500},
      {GameType::Deuces,
       {{V::Two, S::Spades}, {V::Two, S::Hearts}, {V::Two, S::Diamonds}, {V::Two, S::Clubs}, {V::Nine, S::Clubs}},
       R::FourW, 1000, 4000},
  };
  for (const Case& c : cases) {
    for (const bool full : {true, false}) {
      Table table(c.type);
      Table::Bets().ResetAnyBetButtonPressed(0);
      for (int i = 0; i < (full ? 6 : 5); ++i) table.Press("BetAllHands");
      // Read after the bet presses and before the deal, because the stake is taken later and so
      // belongs to the difference.
      const int before = Manager::GetCash();
      table.Play(c.dealt, {0, 1, 2, 3});
      const int stake = full ? 18 : 15;
      // For Jacks that is 3 * 500 - 18 = 1482 at the full bet and 3 * 125 - 15 = 360 at five
      // coins.
      EXPECT_EQ(Manager::GetCash() - before, 3 * (full ? c.fullBet : c.fiveCoins) - stake)
          << ToString(c.type) << (full ? " at the full bet" : " at 5 coins") << ": every hand holds the four";
    }
    Table table(c.type);
    Poker::Paytable& paytable = *Manager::GetActivePaytable();
    EXPECT_EQ(paytable.CalculateWinnings(c.four, 6, Poker::Paytable::PaytableType::Standard), c.fullBet);
    EXPECT_EQ(paytable.CalculateWinnings(R::FullHouse, 6, Poker::Paytable::PaytableType::Standard),
              paytable.CalculateWinnings(R::FullHouse, 5, Poker::Paytable::PaytableType::Standard))
        << "a row that is no bonus four pays the sixth coin nothing";
    auto* seePays = Engine::GameObject::FindObjectOfType<SuperGlendorSeePaysTableInterfaceBehaviour>(true);
    ASSERT_NE(seePays, nullptr);
    // Entries of the column list can be empty, so each cell is checked before its text is read.
    const auto shown = std::ranges::find_if(seePays->createdPayColumns, [&](const auto& cell) {
      return cell && cell->text == std::to_string(c.fullBet);
    });
    EXPECT_NE(shown, seePays->createdPayColumns.end()) << "the BONUS column shows " << c.fullBet;
  }
}

TEST(SuperGlendorViewsTest, GuidesAndSeePaysMarkTheBonusFoursOfTheGameType) {
  struct Case {
    GameType type;
    std::vector<R> marked;
  };
  const Case cases[] = {
      {GameType::Jacks, {R::FourOfAKind}},
      {GameType::Bonus, {R::FourOfAKind_Aces, R::FourOfAKind_234, R::FourOfAKind_5ThruK}},
      {GameType::Deuces, {R::FourW}},  // four deuces; the plain four of a kind is no bonus
  };
  for (const Case& c : cases) {
    Table table(c.type);
    auto* seePays = Engine::GameObject::FindObjectOfType<SuperGlendorSeePaysTableInterfaceBehaviour>(true);
    ASSERT_NE(seePays, nullptr);
    std::vector<R> found;
    const float top = seePays->superColumn->gameObject()->transform.localPosition.y;
    for (const auto& cell : seePays->createdPayColumns) {
      if (cell && cell->text == seePays->superColumn->text) {
        // Rows run downwards from the super column's own height, so the distance below it divided
        // by the row height gives the index into PayList. With a height of 20, a cell 40 below the
        // top is row 2. Rounding absorbs small float errors.
        const int row = static_cast<int>(std::lround((top - cell->gameObject()->transform.localPosition.y) / seePays->height));
        found.push_back(seePays->PayList[static_cast<size_t>(row)]);
      }
    }
    // The comparison covers order and count too, so the marked lists must follow the order in
    // which the cells were created.
    EXPECT_EQ(found, c.marked) << ToString(c.type);

    // The hand guide takes the bonus look on those rows at the full bet only.
    Table::Bets().ResetAnyBetButtonPressed(0);
    for (int i = 0; i < 6; ++i) table.Press("BetAllHands");
    table.engine.Step(2);
    for (const auto& ref : Poker::HandGuidesInterfaceBehaviour::GetInstance()->HandGuides) {
      auto* guide = dynamic_cast<SuperGlendorSplitBetHandGuideBehaviour*>(ref.Get());
      const bool bonus = std::find(c.marked.begin(), c.marked.end(), guide->Hand) != c.marked.end();
      EXPECT_EQ(guide->EqualBGBonus->activeSelf(), bonus) << ToString(guide->Hand);
      EXPECT_EQ(guide->equalLabel->text, std::to_string(Manager::GetActivePaytable()->CalculateWinnings(guide->Hand, 6, Poker::Paytable::PaytableType::Standard)));
    }
  }
}

TEST(SuperGlendorSoundsTest, QueuedClipsPlayFourTenthsApartWhileTheSecondSourcePlays) {
  Table table;
  // Ten seconds outlast the two seconds stepped below, so the second source stays busy for the
  // whole measurement.
  Engine::AudioClip::Register("long_loop", 10);
  SuperGlendorAudioManager& audio = Table::Audio();
  audio.Source2->clip = Engine::AudioClip::Named("long_loop");
  audio.Source2->Play();
  for (const char* clip : {"queued_a", "queued_b", "queued_c"}) audio.nextSound.push_back(Engine::AudioClip::Named(clip));
  Engine::AudioLog::Clear();
  table.engine.Step(120);
  std::vector<double> times;
  // The prefix test keeps other sounds logged in the same two seconds out of the timing.
  for (const auto& entry : Engine::AudioLog::Entries())
    if (entry.clip.rfind("queued_", 0) == 0) times.push_back(entry.time);
  ASSERT_EQ(times.size(), 3u);
  // Clips can start only on a frame, so a gap may miss 0.4 by up to one frame; the tiny extra
  // covers float error.
  for (size_t i = 1; i < times.size(); ++i) EXPECT_NEAR(times[i] - times[i - 1], 0.4, 1.0 / 60.0 + 1e-6);
  EXPECT_TRUE(audio.nextSound.empty());
}

TEST(SuperGlendorSoundsTest, AWholeHeldWinCountsUpOnlyOnceTheAllHeldClipHasEnded) {
  Table table;
  Engine::AudioClip::Register("superglendor_all_held_win", 2.0f);
  Table::Audio().allHeldDealtWin = Engine::AudioClip::Named("superglendor_all_held_win");
  Table::Bets().ResetAnyBetButtonPressed(0);
  table.Press("BetOne");  // one coin on hand 0
  // The value stays at -1 if the count-up message never comes, and the final time check then
  // fails.
  double rolledAt = -1;
  const auto rolled = [&rolledAt](const Poker::WinningsInfo&) { rolledAt = Engine::Time::timeAsDouble(); };
  Common::Core::MessengerMessage<M::RollUpWinnings>::AddListener({&rolledAt, rolled});
  const std::vector<Card> fullHouse = {{V::King, S::Spades}, {V::King, S::Hearts}, {V::King, S::Diamonds}, {V::Four, S::Clubs}, {V::Four, S::Spades}};
  Table::Force(fullHouse);
  ASSERT_TRUE(table.engine.Click("Table/Bar/Deal"));
  ASSERT_TRUE(table.StepUntil(GameStateType::WaitingForDraw));
  table.engine.Step(3);
  for (int slot = 0; slot < 5; ++slot) ASSERT_TRUE(table.engine.Click("Table/Hands/Hand0/Card" + std::to_string(slot)));
  ASSERT_TRUE(table.engine.Click("Table/Bar/Draw"));
  ASSERT_TRUE(table.engine.StepUntil([] { return Table::Audio().isPlayingAllHeldDealtWin(); }, 600));
  const double clipStart = Engine::Time::timeAsDouble();
  ASSERT_TRUE(table.StepUntil(GameStateType::WaitingForDeal, 6000));
  EXPECT_EQ(Engine::AudioLog::PlayCount("superglendor_category_8"), 0) << "the whole held win plays its own clip";
  // The clip lasts 2.0 seconds, but its start is read on the frame where polling first sees it
  // playing, so a tenth of a second is allowed.
  EXPECT_GE(rolledAt, clipStart + 1.9) << "the count-up waited for the clip";
  Common::Core::MessengerMessage<M::RollUpWinnings>::RemoveListener({&rolledAt, rolled});
}

TEST(SuperGlendorSoundsTest, EachBetHandPlaysItsCategoryClip) {
  Table table;
  Table::Bets().ResetAnyBetButtonPressed(0);
  table.Press("BetOne");
  table.Press("BetOne");  // hands 0 and 1 bet, hand 2 sits out
  table.Play(Table::FourAces(), {0, 1, 2, 3});
  // The count covers the whole round, so a clip for the unbet third hand would make it three.
  EXPECT_EQ(Engine::AudioLog::PlayCount("superglendor_category_7"), 2) << "Jacks or Better's four of a kind on the two bet hands";
}

}  // namespace
