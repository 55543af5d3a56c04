// Tramedo Bonus Poker, the four-of-a-kind pick bonus: the picks a full-bet four of a kind earns and their sum over
// the hands, the draw's halt with the collect carried out at its end, the indicator's sound at the fastest speed;
// the pick board's amounts, its shuffled layout, the shuffle by itself, three picks paid onto the credits and the
// prompt's moves; the see-pays marks and the hand guide's bonus pays; a round played into the bonus by clicks.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numeric>
#include <set>
#include <string>
#include <vector>

#include "engine/audio/AudioLog.h"
#include "engine/core/Str.h"
#include "engine/core/Time.h"
#include "engine/io/ScopedDataFolder.h"
#include "engine/testing/Harness.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "poker/core/bets/BettingSystem.h"
#include "poker/core/dealing/PickScreenInterfaceBehaviour.h"
#include "poker/core/paytables/Paytable.h"
#include "poker/core/round/GameStateManagerBehaviour.h"
#include "poker/core/views/PlayScreenInterfaceBehaviour.h"
#include "poker/games/table/PokerTable.h"
#include "poker/games/superglendor/BonusManager.h"
#include "poker/games/tramedo/BonusMode.h"
#include "poker/games/tramedo/CardBackCredits.h"
#include "poker/games/tramedo/TramedoAudioManager.h"
#include "poker/games/tramedo/TramedoBonusHandGuide.h"
#include "poker/games/tramedo/TramedoDealingSystem.h"
#include "poker/games/tramedo/TramedoScenes.h"
#include "poker/games/tramedo/TramedoSeePays.h"
#include "poker/games/tramedo/TramedoSplitHandInterfaceBehaviour.h"
#include "tests/poker/core/RoundTable.h"
#include "tests/poker/games/StackedPack.h"

namespace {

using namespace Poker::Tramedo;
using Poker::Card;
using Poker::GameStateType;
using Poker::GameType;
using Poker::HandResultType;
using Poker::SuperGlendor::BonusManager;
using Manager = Poker::GameStateManagerBehaviour;
using R = HandResultType;
using V = Card::Value;
using S = Card::Suit;

// ---- the bookkeeping -------------------------------------------------------------------------------------------

TEST(TramedoBookkeepingTest, PicksGoByTheKickerCategoryAndTheMarksSpareTheDeucesPlainFour) {
  // The rank of the four sets the picks: Aces 3, Twos to Fours 2, Fives to Kings 1. A kicker
  // category earns the same as its plain one, and four wild Twos earn 1.
  const std::pair<R, int> picks[] = {{R::FourOfAKind_Aces, 3}, {R::FourOfAKind_AceKicker, 3}, {R::FourOfAKind_234, 2},
                                     {R::FourOfAKind_234Kicker, 2}, {R::FourOfAKind_5ThruK, 1}, {R::FourW, 1}};
  for (const auto& [result, count] : picks) EXPECT_EQ(BonusManager::GetNumberOfPicks(result), count) << ToString(result);
  // The second argument says whether the game is a deuces game. It turns the plain four of a kind
  // from marked to unmarked.
  EXPECT_TRUE(BonusManager::IsBonusedPaycat(R::FourOfAKind, false));
  EXPECT_FALSE(BonusManager::IsBonusedPaycat(R::FourOfAKind, true));  // the plain four of a deuces game
  // The finer categories keep their mark in a deuces game. Five of a kind made with one deuce is
  // marked, though the plain five of a kind checked below is not.
  for (R marked : {R::FourW, R::FiveK_1Deuce, R::FourOfAKind_Natural, R::FourOfAKind_5ThruK})
    EXPECT_TRUE(BonusManager::IsBonusedPaycat(marked, true)) << ToString(marked);
  EXPECT_FALSE(BonusManager::IsBonusedPaycat(R::FullHouse, false));
  EXPECT_FALSE(BonusManager::IsBonusedPaycat(R::FiveK, true));
}

TEST(TramedoBoardTest, CardsPayByTheirRankAndTheGameType) {
  struct Case {
    const char* name;
    GameType type;
    int credits;
  };
  // The same card name pays differently by game type: a Four is worth 280 in Jacks and 360 in
  // Deuces. The last pair shows a type without table entries, where the Ace pays 0 but the joker
  // still pays its 4000.
  const Case cases[] = {
      {"Joker", GameType::Jacks, 4000},          {"AceOfSpades", GameType::Jacks, 400},
      {"FourOfHearts", GameType::Jacks, 280},    {"KingOfClubs", GameType::Jacks, 200},
      {"AceOfClubs", GameType::Deuces, 500},     {"TwoOfDiamonds", GameType::Deuces, 360},
      {"ThreeOfSpades", GameType::Deuces, 360},  {"FourOfClubs", GameType::Deuces, 360},
      {"FiveOfClubs", GameType::BonusDeluxe, 205}, {"TwoOfClubs", GameType::DoubleDoubleBonus, 235},
      {"Joker", GameType::JokerPoker, 4000},     {"AceOfClubs", GameType::JokerPoker, 0},  // outside the table
  };
  for (const Case& c : cases) EXPECT_EQ(BonusMode::CreditsFor(c.name, c.type), c.credits) << c.name;
  // The lookup wants an exact amount: 200 is the first entry and 4000 the twelfth, while 201 is
  // not rounded to a neighbour but gives -1.
  EXPECT_EQ(BonusMode::GetArrayPosFromCredits(200), 0);
  EXPECT_EQ(BonusMode::GetArrayPosFromCredits(4000), 11);
  EXPECT_EQ(BonusMode::GetArrayPosFromCredits(0), -1);
  EXPECT_EQ(BonusMode::GetArrayPosFromCredits(201), -1);
}

// ---- the table -------------------------------------------------------------------------------------------------

class Table {
 public:
  // One step is a sixtieth of a second, so the frame counts in these tests are times: 60 steps
  // make a second, and a limit of 3000 is 50 seconds.
  Engine::Testing::Harness engine{1.0 / 60.0};
  Engine::ScopedDataFolder folder;
  RoundTest::StubBackend backend;
  RoundTest::StubServices services;

  explicit Table(GameType type = GameType::Jacks) {
    backend.session = false;
    services.tracking = false;  // forced deals are for untracked rounds
    // Backend and services are installed before the scene loads, so whatever the scene asks for
    // while it is being built already reaches the stubs.
    Common::Core::API::APIInterface::SetBackend(&backend);
    Poker::RoundServices::Install(&services);
    engine.LoadScene(kTramedoRoot, [type](Engine::Scene& scene) { Poker::Table::BuildPokerTable(scene, TramedoTableDesign(type)); });
    engine.Step(6);
    Manager::DeactivateOfflineCredits();
    Manager::SetCash(10000);
    // Sounds made while the scene was loading must not enter the play counts of the tests.
    Engine::AudioLog::Clear();
  }
  // The destructor's body runs before the members are destroyed, so the global pointer is
  // withdrawn while the services it points to still exist.
  ~Table() { Poker::RoundServices::Install(nullptr); }

  static Poker::DealingSystem& Dealer() { return *Poker::DealingSystem::GetInstance(); }
  static TramedoDealingSystem& Tramedo() { return *TramedoDealingSystem::Get(); }
  // The cast is dereferenced unchecked: the hand must exist and carry this game's own view.
  static TramedoSplitHandInterfaceBehaviour& View(int hand) {
    return *dynamic_cast<TramedoSplitHandInterfaceBehaviour*>(Dealer().GetHand(hand)->GetInterface());
  }
  static BonusManager& Bonus() { return *BonusManager::GetInstance(); }
  static BonusMode& Mode() { return *BonusMode::instance; }
  static void Force(std::vector<Card> cards) { Poker::PickScreenInterfaceBehaviour::GetInstance()->SetPickedCards(cards); }
  // The hand's next draws, in order, on top of its pack.
  static void Stack(int hand, const std::vector<Card>& cards) {
    RoundTest::StackPack(*Dealer().GetHand(hand)->GetPack(), cards);
  }
  // The kicker is a Club like the fourth card of the set, so it must have another rank than the
  // four; with the same rank the list would hold one card twice.
  static std::vector<Card> Four(V v, V kicker) {
    return {{v, S::Spades}, {v, S::Hearts}, {v, S::Diamonds}, {v, S::Clubs}, {kicker, S::Clubs}};
  }
  // Five separate ranks in mixed suits with no straight, the highest a Jack. The Two makes this a
  // losing hand only where Twos are not wild.
  static std::vector<Card> Nothing() {
    return {{V::Two, S::Spades}, {V::Five, S::Hearts}, {V::Seven, S::Diamonds}, {V::Nine, S::Clubs}, {V::Jack, S::Hearts}};
  }
  bool StepUntil(GameStateType state, int frames = 3000) {
    return engine.StepUntil([state] { return Manager::GetState() == state; }, frames);
  }
  // A full-bet round dealt without a pair and drawn to the stacked cards of each hand (none held).
  void DrawTo(const std::vector<std::vector<Card>>& draws) {
    Force({{V::Two, S::Hearts}, {V::Six, S::Hearts}, {V::Eight, S::Diamonds}, {V::Ten, S::Clubs}, {V::Queen, S::Spades}});
    // A failed assertion returns from this helper alone; the calling test runs on and fails at its
    // next wait.
    ASSERT_TRUE(engine.Click("Table/Bar/BetMax"));
    ASSERT_TRUE(StepUntil(GameStateType::WaitingForDraw));
    // The packs are stacked after the deal and before Draw, so the stacked cards are the next to
    // leave them. With nothing held, each hand takes all five.
    for (int hand = 0; hand < static_cast<int>(draws.size()); ++hand) Stack(hand, draws[static_cast<size_t>(hand)]);
    ASSERT_TRUE(engine.Click("Table/Bar/Draw"));
  }
  // Steps until the pick board waits for the player's picks (the shuffled board is laid).
  bool StepToPicking() {
    // Two waits, because the board is laid over several frames: first the deal has begun and place
    // 0 is filled, then the last place, 52, is filled and all 53 numbers are used. A pick clicked
    // earlier could meet a half-laid board.
    return engine.StepUntil([] { return BonusMode::instance->dealYet && BonusMode::instance->cardsOnScreen[0]; }, 3000) &&
           engine.StepUntil([] { return BonusMode::instance->cardsOnScreen[52] && !BonusMode::instance->usedNumbers.empty() &&
                                        BonusMode::instance->usedNumbers.size() == 53; }, 600);
  }
  bool StepToOpenBoard() {
    // This is the stage before the shuffle, with the board open and waiting for the player's
    // press.
    return engine.StepUntil([] { return BonusMode::instance->waitingForShuffle; }, 3000);
  }
};

TEST(TramedoRoundTest, AFullBetFourOfAKindEarnsPicksByItsKindAndTheHandsAddUp) {
  struct Case {
    std::vector<std::vector<Card>> draws;
    std::vector<int> handPicks;
    int total;
  };
  // A hand without a bonus keeps -1, which must not enter the sum: Aces alone give 3, not 1. In
  // the last case Aces and Kings add up to 3 + 1 = 4, and the Two beside the Aces changes nothing.
  const Case cases[] = {
      {{Table::Four(V::Ace, V::King), Table::Nothing(), Table::Nothing()}, {3, -1, -1}, 3},
      {{Table::Four(V::King, V::Queen), Table::Nothing(), Table::Nothing()}, {1, -1, -1}, 1},
      {{Table::Four(V::Three, V::Nine), Table::Nothing(), Table::Nothing()}, {2, -1, -1}, 2},
      {{Table::Four(V::Ace, V::Two), Table::Four(V::King, V::Ace), Table::Nothing()}, {3, 1, -1}, 4},
  };
  for (const Case& c : cases) {
    // A fresh table for each case, so no picks are carried over from the one before.
    Table table;
    table.DrawTo(c.draws);
    ASSERT_TRUE(table.StepToOpenBoard());
    std::vector<int> picks;
    for (int hand = 0; hand < kHands; ++hand) picks.push_back(Table::View(hand).handPicks);
    EXPECT_EQ(picks, c.handPicks);
    EXPECT_EQ(Table::Bonus().numberOfPicks, c.total);
    EXPECT_EQ(Table::Mode().totalPicks, c.total);
    // The round has already asked to move on to the next deal, but the change stays pending while
    // the pick screen is open.
    EXPECT_EQ(Manager::GetPendingStateType(), GameStateType::WaitingForDeal);  // held by the pick screen
  }
}

TEST(TramedoRoundTest, BelowTheFullBetAFourOfAKindEarnsNothingAndTheRoundPassesAtOnce) {
  Table table;
  Table::Force({{V::Ace, S::Spades}, {V::Ace, S::Hearts}, {V::Ace, S::Diamonds}, {V::Ace, S::Clubs}, {V::King, S::Clubs}});
  // The presses end at five coins a hand, one short of the full bet of six that earns picks.
  for (int press = 0; press < kMaximumBet; ++press) ASSERT_TRUE(table.engine.Click("Table/Bar/BetAllHands"));
  ASSERT_EQ(Poker::BettingSystem::GetInstance()->GetCurrentBet(0), 5);
  ASSERT_TRUE(table.engine.Click("Table/Bar/Deal"));
  ASSERT_TRUE(table.StepUntil(GameStateType::WaitingForDraw));
  // Holding the four Aces settles the result before the draw: whatever card comes fifth, the hand
  // stays a four of a kind, so the missing picks can only be due to the bet.
  for (int slot = 0; slot < 4; ++slot) ASSERT_TRUE(table.engine.Click(Engine::Str("Table/Hands/Hand0/Card", slot)));
  ASSERT_TRUE(table.engine.Click("Table/Bar/Draw"));
  ASSERT_TRUE(table.StepUntil(GameStateType::WaitingForDeal));
  EXPECT_EQ(Table::Bonus().numberOfPicks, 0);
  // The total and the hand use different values for no bonus, 0 for the sum of picks and -1 for
  // the single hand.
  EXPECT_EQ(Table::View(0).handPicks, -1);
  EXPECT_FALSE(Table::View(0).bonusIndicator);
  EXPECT_FALSE(Table::Mode().currentScreen);
}

TEST(TramedoRoundTest, TheLastHandsBonusHaltsTheDrawAndTheCollectWaitsForTheHaltsEnd) {
  Table table;
  table.DrawTo({Table::Nothing(), Table::Nothing(), Table::Four(V::Queen, V::Two)});
  ASSERT_TRUE(table.engine.StepUntil([] { return Table::Tramedo().drawingPaused; }, 600));
  // The moment the halt begins is the zero point for both times below: the indicator after half a
  // second, the end of the halt after two.
  const float haltedAt = Engine::Time::time();
  // The bonus hand was the last: the engine asked for the collect at once, and it is kept for the halt's end.
  table.engine.Step();
  EXPECT_TRUE(Table::Tramedo().collectWinningsOnUnpause);
  // The kept collect must not change the state yet; the round remains in Drawing until the halt is
  // over.
  EXPECT_EQ(Manager::GetState(), GameStateType::Drawing);
  ASSERT_TRUE(table.engine.StepUntil([] { return static_cast<bool>(Table::View(2).bonusIndicator); }, 120));
  // The tolerance of 0.05 seconds is three frames, enough for the frame on which a wait notices
  // the change.
  EXPECT_NEAR(Engine::Time::time() - haltedAt, 0.5f, 0.05f);
  // Four Queens belong to the Fives to Kings, so one pick is earned and the label is in the
  // singular.
  EXPECT_EQ(table.engine.TextOf(Table::View(2).bonusIndicator->gameObject()->Path()), "1 PICK");
  ASSERT_TRUE(table.engine.StepUntil([] { return Manager::GetState() != GameStateType::Drawing; }, 240));
  EXPECT_NEAR(Engine::Time::time() - haltedAt, 2.0f, 0.05f);
  EXPECT_FALSE(Table::Tramedo().drawingPaused);
  EXPECT_FALSE(Table::Tramedo().collectWinningsOnUnpause);
  EXPECT_TRUE(Table::View(2).blinkIndicators);  // the collect starts the blinking, stopped by the pick screen
  ASSERT_TRUE(table.StepToOpenBoard());
  EXPECT_FALSE(Table::View(2).blinkIndicators);
}

// Plays the bonus through: shuffle by a press, each pick by a click on its back, the count-up left to run.
void PlayThrough(Table& table) {
  ASSERT_TRUE(table.StepToOpenBoard());
  table.engine.PressKey(Engine::KeyCode::Space);
  ASSERT_TRUE(table.StepToPicking());
  // The loop clicks the backs from place 0 upward and reads the picks left before each click, so
  // it stops as soon as they are spent. The bound on place keeps it on the board if a click should
  // fail to use up a pick.
  for (int place = 0; Table::Mode().totalPicks > 0 && place < BonusMode::kCards; ++place)
    ASSERT_TRUE(table.engine.Click(Engine::Str("Table/PickBonus/Back", place)));
  ASSERT_TRUE(table.StepUntil(GameStateType::WaitingForDeal, 3000));
}

TEST(TramedoRoundTest, AtTheFastestSpeedTheIndicatorSoundsForTheFirstBonusHandOnlyUntilABonusEnds) {
  Table table;
  Manager::SetGameSpeed(2);
  ASSERT_TRUE(Manager::IsFastestSpeed());
  // The second round is the real proof: if the end of the bonus did not clear the flags, the
  // indicator would be silent here and the count would be 0 instead of 2.
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    Engine::AudioLog::Clear();
    table.DrawTo({Table::Four(V::Ace, V::King), Table::Four(V::King, V::Ace), Table::Nothing()});
    ASSERT_TRUE(table.StepToOpenBoard());
    // Two hands have a bonus, yet the count is 2 and not 4: both plays belong to the first, and
    // the second hand adds none.
    EXPECT_EQ(Engine::AudioLog::PlayCount("tramedo_pick_indicator"), 2);  // at creation and at the blink
    PlayThrough(table);
    EXPECT_FALSE(BonusMode::bonusAudioPlayed);
    EXPECT_FALSE(BonusMode::bonusAudioRepeat);
  }
}

// ---- the pick board --------------------------------------------------------------------------------------------

TEST(TramedoBoardTest, TheOpenBoardShufflesByItselfAfterTenSecondsAndTheShuffledLayoutPlacesEveryCardOnce) {
  Table table;
  table.DrawTo({Table::Four(V::Ace, V::King), Table::Nothing(), Table::Nothing()});
  ASSERT_TRUE(table.StepToOpenBoard());
  BonusMode& mode = Table::Mode();
  for (int b = 0; b < BonusMode::kCards; ++b) {
    ASSERT_TRUE(mode.cardBacksOnScreen[static_cast<size_t>(b)]) << b;
    // Half gray is the dimmed look of a card that lies on the open board before the shuffle.
    EXPECT_EQ(mode.cardsOnScreen[static_cast<size_t>(b)]->GetComponent<Engine::Image>()->color, (Engine::Color{0.5f, 0.5f, 0.5f, 1}));
  }
  EXPECT_EQ(table.engine.TextOf("Table/PickBonus/BonusMain/PicksLabel"), "3");
  // About 588 frames, just short of ten seconds; the 15 more below bring it to about 603, or 10.05
  // seconds. The two checks thus enclose the moment of the automatic shuffle.
  table.engine.Step(static_cast<int>(9.8 * 60));
  EXPECT_FALSE(mode.dealYet);
  table.engine.Step(15);
  EXPECT_TRUE(mode.dealYet);  // nobody touched it
  ASSERT_TRUE(table.StepToPicking());
  // Sorted, the numbers must equal 0 to 52, which holds only if none is missing and none appears
  // twice. A copy is sorted, so the board's own order stays as it is.
  std::vector<int> used = mode.usedNumbers;
  std::sort(used.begin(), used.end());
  std::vector<int> all(BonusMode::kCards);
  std::iota(all.begin(), all.end(), 0);
  EXPECT_EQ(used, all);
  std::set<std::string> names;
  for (const auto& card : mode.cardsOnScreen) names.insert(card->name());
  // Distinct names show that the cards themselves differ, not just the numbers that placed them.
  EXPECT_EQ(names.size(), 53u);
}

TEST(TramedoBoardTest, ThreePicksRevealTheBoardOnTheThirdAndTheTotalIsWhatTheCreditsGain) {
  Table table;
  table.DrawTo({Table::Four(V::Ace, V::King), Table::Nothing(), Table::Nothing()});
  ASSERT_TRUE(table.StepToOpenBoard());
  ASSERT_TRUE(table.engine.Click("Table/PickBonus/BonusMain/ShuffleDeal"));
  ASSERT_TRUE(table.StepToPicking());
  BonusMode& mode = Table::Mode();
  const int creditsBefore = Manager::GetCash();
  // Taken before the first pick, so that the win from the poker hands can be told apart from the
  // bonus in the final text.
  const int pokerWin = mode.currentWin;
  int picked = 0;
  // The first place, one in the middle and the last, so both ends of the board are clicked.
  for (int place : {0, 20, 52}) {
    // The amount has to be read before the click, because the pick removes the back that carries
    // it.
    picked += mode.cardBacksOnScreen[static_cast<size_t>(place)]->GetComponent<CardBackCredits>()->credits;
    ASSERT_TRUE(table.engine.Click(Engine::Str("Table/PickBonus/Back", place)));
    table.engine.Step();
    // The third pick turns the whole board over, so the checks for a board still covered apply to
    // the first two alone.
    if (place != 52) {
      EXPECT_TRUE(mode.cardBacksOnScreen[1]) << "only the picked back goes";
      EXPECT_EQ(table.engine.TextOf("Table/PickBonus/BonusMain/TotalBonusWinLabel"), std::to_string(picked));
    }
  }
  EXPECT_EQ(Manager::GetGameSpecificWinnings(), picked);
  table.engine.Step(3);
  for (const auto& back : mode.cardBacksOnScreen) EXPECT_FALSE(back);  // every card turned over
  EXPECT_EQ(Manager::GetCash(), creditsBefore);                       // the count-up has not begun
  // The name of the screen marks the end of the count-up, and by then the credits must have gained
  // exactly the three amounts.
  ASSERT_TRUE(table.engine.StepUntil([&] { return mode.currentScreen && mode.currentScreen->name() == "BonusWon"; }, 3000));
  EXPECT_EQ(Manager::GetCash(), creditsBefore + picked);
  std::string shown;
  // The total is shown with one object per digit; joined in order, they must read as the number.
  for (const auto& digit : mode.NumberSprites) shown += table.engine.TextOf(digit->Path());
  EXPECT_EQ(shown, std::to_string(picked));
  ASSERT_TRUE(table.StepUntil(GameStateType::WaitingForDeal));
  // The win text joins both wins, while the credits rose by the picks alone over the value read
  // before them.
  EXPECT_EQ(Poker::PlayScreenInterfaceBehaviour::GetInstance()->textWin->text, std::to_string(pokerWin + picked));
  EXPECT_EQ(Table::Bonus().numberOfPicks, 0);
  EXPECT_FALSE(Table::View(0).bonusIndicator);  // removed with the bonus
}

TEST(TramedoBoardTest, APickUnderThePromptMovesItARowDownAndFromTheBottomBackToTheTop) {
  Table table;
  table.DrawTo({Table::Four(V::Ace, V::King), Table::Nothing(), Table::Nothing()});
  ASSERT_TRUE(table.StepToOpenBoard());
  table.engine.PressKey(Engine::KeyCode::Space);
  ASSERT_TRUE(table.StepToPicking());
  const char* prompt = "Table/PickBonus/PickCardSprite";
  auto& rect = Engine::RectTransform::On(*table.engine.Find(prompt));
  ASSERT_FLOAT_EQ(rect.anchoredPosition().y, BonusMode::kPromptTop);
  // The prompt's own centre is a point certain to lie under it, so the call must move it down by
  // one step.
  Table::Mode().CheckPickCardBanner(table.engine.ScreenCenterOf(prompt));
  EXPECT_FLOAT_EQ(rect.anchoredPosition().y, BonusMode::kPromptTop - BonusMode::kPromptStep);
  // Puts the prompt straight on its bottom row instead of walking it down, so the next hit has to
  // wrap to the top.
  rect.SetAnchoredPosition({rect.anchoredPosition().x, -628});
  Table::Mode().CheckPickCardBanner(table.engine.ScreenCenterOf(prompt));
  EXPECT_FLOAT_EQ(rect.anchoredPosition().y, BonusMode::kPromptTop);
  Table::Mode().CheckPickCardBanner({1, 1});  // away from it
  EXPECT_FLOAT_EQ(rect.anchoredPosition().y, BonusMode::kPromptTop);
}

// A game type outside the amount table pays nothing for the plain cards, which have no picture: the board shows
// none for them instead of reading before the pictures.
TEST(TramedoBoardTest, AnAmountWithoutAPictureShowsNone) {
  Table table;
  BonusMode& mode = Table::Mode();
  // The type is set by hand and the layout called directly, so the board can be tested without
  // playing a round into the bonus.
  mode.gameMode = GameType::None;
  mode.DealToPositions(false);
  // The joker's amount does not depend on the game type, so place 52 still has its picture while
  // the 52 plain cards come to 0, an amount that has no place among the pictures.
  EXPECT_TRUE(mode.amountSpritesOnScreen[52]);  // the joker's 4000
  EXPECT_EQ(mode.cardCredits[52], 4000);
  for (int b = 0; b < 52; ++b) {
    EXPECT_FALSE(mode.amountSpritesOnScreen[static_cast<size_t>(b)]) << b;
    EXPECT_EQ(mode.cardCredits[static_cast<size_t>(b)], 0);
  }
}

// ---- see-pays, guide and sounds ----------------------------------------------------------------------------------

std::set<R> MarkedRows(Table& table) {
  // Works out from the layout which paytable rows carry a star. The cells do not name their row,
  // so it is recovered from how far they hang below the top of the bonus column.
  auto* pays = table.engine.Find("Table/SeePays")->GetComponent<TramedoSeePays>();
  const float top = Engine::RectTransform::On(*pays->superColumn->gameObject()).anchoredPosition().y;
  std::set<R> marked;
  for (const auto& cell : pays->createdPayColumns) {
    // The list may hold empty or destroyed entries as well as cells with other text; only live
    // cells showing the star count as marks.
    if (!cell || cell.Get() == nullptr || cell->text != "\u2605") continue;
    const float y = Engine::RectTransform::On(*cell->gameObject()).anchoredPosition().y;
    // The distance from the top in row heights is the row number: a star two heights down belongs
    // to row 2, the third entry. Rounding absorbs small floating-point differences.
    const int row = static_cast<int>(std::lround((top - y) / pays->height));
    marked.insert(pays->PayList[static_cast<size_t>(row)]);
  }
  return marked;
}

TEST(TramedoSeePaysTest, TheBonusMarksStandOnThePickRows) {
  {
    // The inner scopes matter: a table installs itself in global places, so the first must be gone
    // before the next is built.
    Table table(GameType::Deuces);
    const std::set<R> marked = MarkedRows(table);
    EXPECT_TRUE(marked.contains(R::FourW));
    EXPECT_FALSE(marked.contains(R::FourOfAKind));
  }
  {
    Table table;
    EXPECT_EQ(MarkedRows(table), (std::set<R>{R::FourOfAKind}));
  }
}

TEST(TramedoGuideTest, AFullBetOfSixShowsTheFiveCoinPayInTheBonusLook) {
  Table table;
  ASSERT_TRUE(table.engine.Click("Table/Bar/BetMax"));
  ASSERT_TRUE(table.StepUntil(GameStateType::WaitingForDraw));
  Engine::GameObject* row = table.engine.Find("Table")->CreateChild("Guide");
  // An inactive object does not wake its components, so the guide's fields below can be filled
  // before it first reads them.
  row->SetActive(false);  // it wakes with its scene values in place, as a built row does
  Engine::GameObject* bg = row->CreateChild("Equal");
  bg->AddComponent<Engine::Image>()->SetSprite("ui_round");
  auto* label = bg->AddComponent<Engine::Text>();
  auto* guide = row->AddComponent<TramedoBonusHandGuide>();
  guide->equalBG = bg;
  guide->equalLabel = label;
  guide->bonusSprite = Engine::Sprite::Named("ui_pill");
  guide->Hand = R::FourOfAKind;
  row->SetActive(true);
  Poker::Paytable* paytable = Manager::GetActivePaytable();
  guide->UpdatePaytable({6}, paytable, {6}, false);
  // The guide is given six coins, but the expected pay is that for five: the sixth coin changes
  // the look of the row, not the amount shown.
  EXPECT_EQ(label->text, std::to_string(paytable->CalculateWinnings(R::FourOfAKind, 5, Poker::Paytable::PaytableType::Standard)));
  EXPECT_EQ(bg->GetComponent<Engine::Image>()->sprite.name, "ui_pill");
  EXPECT_EQ(label->color, (Engine::Color{1, 1, 1, 1}));
}

// The guides keep their 15 points: a long name takes a second line of a taller row, every name reads whole in its
// row, the rows stand apart, and the longest table's (Triple Double Bonus) last row ends above the hand.
TEST(TramedoGuideTest, NamesKeepTheirSizeAndReadWholeInRowsAboveTheHand) {
  for (const GameType type : {GameType::Jacks, GameType::TripleDoubleBonus, GameType::Deuces}) {
    SCOPED_TRACE(static_cast<int>(type));
    Table table(type);
    const float handTop = Engine::RectTransform::On(*table.engine.Find("Table/Hands/Hand0/Card4")).ScreenRect().yMax();
    // Starts far above any screen so that the first row passes; afterwards it holds the lower edge
    // of the previous row, which the next row's top may not exceed.
    float above = 1e9f;
    // The rows are numbered without gaps, so the first name not found marks the end of the list.
    for (int row = 0;; ++row) {
      Engine::GameObject* guide = table.engine.Find(Engine::Str("Table/Guides/Guide", row));
      if (guide == nullptr) break;
      const auto* name = guide->Find("Name")->GetComponent<Engine::Text>();
      SCOPED_TRACE(name->text);
      EXPECT_FALSE(name->resizeTextForBestFit);
      EXPECT_EQ(name->fontSize, 15);
      std::string read, whole = name->text;
      // Collects the text actually laid out, line by line. Letters that were cut off would be
      // missing here, while spaces are removed from both sides because a line break may swallow
      // one.
      for (const Engine::TextLine& line : name->Layout().lines)
        for (const Engine::GlyphRun& run : line.runs) read += run.text;
      std::erase(read, ' ');
      std::erase(whole, ' ');
      EXPECT_EQ(read, whole);
      const Engine::Rect rect = Engine::RectTransform::On(*guide).ScreenRect();
      EXPECT_LE(rect.yMax(), above);
      // Screen heights grow upward, so a lower edge greater than the top of the hand's last card
      // means the row ends above the hand.
      EXPECT_GT(rect.yMin(), handTop);
      above = rect.yMin();
    }
  }
}

TEST(TramedoSoundTest, EachRowHasItsWinSoundAndACategoryOutsideThePaytableIsSilent) {
  Table table;
  TramedoAudioManager& audio = *TramedoAudioManager::Instance();
  Engine::AudioLog::Clear();
  audio.PlayEvalWinSound(R::FourOfAKind);  // the third row of Jacks or Better
  EXPECT_EQ(Engine::AudioLog::PlayCount("tramedo_win_row_2"), 1);
  // Four wild Twos have no row in Jacks or Better, so there is no clip to play and the log gets a
  // line naming the category.
  audio.PlayEvalWinSound(R::FourW);
  EXPECT_TRUE(table.engine.log().Contains("No sound found in table: FourW"));
  const size_t lines = table.engine.log().Entries().size();
  // A losing hand is the ordinary case and must stay quiet in the log as well, which the unchanged
  // number of lines shows.
  audio.PlayEvalWinSound(R::Nothing);
  EXPECT_EQ(table.engine.log().Entries().size(), lines);
  // One entry in all: neither the unknown category nor the losing hand played anything.
  EXPECT_EQ(Engine::AudioLog::Entries().size(), 1u);
}

}  // namespace
