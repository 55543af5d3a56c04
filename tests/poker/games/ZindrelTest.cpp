// Zindrel Poker, the category-multiplier game: its tables (ten columns, a short row or a missing table reading 1,
// the full bet's return held for each column's pays), the bet ladders and the flag only the automatic deal raises, the
// drawn column's tabs and guide texts, each hand's multiplier by its final category, the hand view's texts, the
// rising multiplier sounds and the win clips by game type; a full-bet round played by clicks.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/audio/AudioLog.h"
#include "engine/core/Str.h"
#include "engine/io/ScopedDataFolder.h"
#include "engine/testing/Harness.h"
#include "engine/ui/Image.h"
#include "engine/ui/ReadableInk.h"
#include "engine/ui/Text.h"
#include "poker/core/dealing/DealingSystem.h"
#include "poker/core/dealing/PickScreenInterfaceBehaviour.h"
#include "poker/core/paytables/Paytable.h"
#include "poker/core/paytables/PaytableValues.h"
#include "poker/core/round/GameStateManagerBehaviour.h"
#include "poker/games/zindrel/ZindrelAudioManagerBehaviour.h"
#include "poker/games/zindrel/ZindrelBettingSystem.h"
#include "poker/games/zindrel/ZindrelHandGuides.h"
#include "poker/games/zindrel/ZindrelHandInterfaceBehaviour.h"
#include "poker/games/zindrel/ZindrelMultiplierManager.h"
#include "poker/games/zindrel/ZindrelPaytableMultiplier.h"
#include "poker/games/zindrel/ZindrelScenes.h"
#include "tests/poker/core/RoundTable.h"

namespace {

using namespace Poker::Zindrel;
using Poker::Card;
using Poker::GameFamily;
using Poker::GameStateType;
using Poker::GameType;
using Manager = Poker::GameStateManagerBehaviour;
using R = Poker::HandResultType;
using V = Card::Value;
using S = Card::Suit;

// ---- the tables ------------------------------------------------------------------------------------------------

TEST(ZindrelTablesTest, EveryColumnLiftsOneToThreeCategories) {
  // Each family's rows are checked on a bare table object with no scene behind it, since
  // GetMultiplier needs only multiplyList and a column number.
  for (GameFamily family : ZindrelFamilies()) {
    SCOPED_TRACE(Poker::ToString(family));
    ZindrelPaytableMultiplier table;
    table.multiplyList = ZindrelMultiplierRows(family);
    for (int column = 0; column < ZindrelPaytableMultiplier::kColumns; ++column) {
      int lifted = 0;
      for (const ZindrelMultiplier& row : table.multiplyList) {
        const int m = table.GetMultiplier(row.Hand, column);
        // Nothing may read 0 or less, because the multiplier is a factor of the hand's pay and a 0
        // would wipe out a win. A category that the column does not lift reads 1, which leaves its
        // pay as it is.
        EXPECT_TRUE(m == 1 || (m >= 2 && m <= kHighestMultiplier)) << m;
        if (m > 1) ++lifted;
      }
      // The lower bound keeps a drawn column from being empty: with no value above 1 it would have
      // no tab to show and would change no pay.
      EXPECT_GE(lifted, 1);
      EXPECT_LE(lifted, 3);
    }
  }
}

TEST(ZindrelTablesTest, AMissingCategoryOrAShortRowGivesOne) {
  ZindrelPaytableMultiplier table;
  // The full house row fills columns 0 to 2 only, so column 1 gives its 3 and column 7 has to fall
  // back to 1. The royal flush row exists but holds no values, which is a different path from the
  // flush, which has no row at all.
  table.multiplyList = {{R::FullHouse, {1, 3, 1}}, {R::RoyalFlush, {}}};
  EXPECT_EQ(table.GetMultiplier(R::FullHouse, 1), 3);
  EXPECT_EQ(table.GetMultiplier(R::FullHouse, 7), 1);   // past the row's end
  EXPECT_EQ(table.GetMultiplier(R::RoyalFlush, 0), 1);  // an empty row
  EXPECT_EQ(table.GetMultiplier(R::Flush, 0), 1);       // no row
}

// ---- the table -------------------------------------------------------------------------------------------------

class Table {
 public:
  // Members are destroyed in reverse order, so the engine, declared first, goes last, after the
  // stubs and the data folder.
  Engine::Testing::Harness engine{1.0 / 60.0};
  Engine::ScopedDataFolder folder;
  RoundTest::StubBackend backend;
  RoundTest::StubServices services;

  // The stub backend and services go in before LoadScene, so the scene's objects already find them
  // when they start. Cash is set only after the first six frames have run, so the start-up of the
  // scene cannot overwrite it. The audio log is cleared last: it is shared by all tables, and the
  // sound counts in the tests must hold only what the test itself caused.
  Table() {
    backend.session = false;
    services.tracking = false;
    Common::Core::API::APIInterface::SetBackend(&backend);
    Poker::RoundServices::Install(&services);
    engine.LoadScene(kZindrelRoot, BuildZindrelRoot);
    engine.Step(6);
    Manager::DeactivateOfflineCredits();
    Manager::SetCash(10000);
    Engine::AudioLog::Clear();
  }
  // The installed pointer is taken back here because the services member dies right after this
  // body, while the engine and its scene are still there.
  ~Table() { Poker::RoundServices::Install(nullptr); }

  static ZindrelMultiplierManager& Multipliers() { return *ZindrelMultiplierManager::GetInstance(); }
  // The cast result is dereferenced unchecked, so this may be called only while a Table is alive
  // and its scene's betting system is the current one.
  static ZindrelBettingSystem& Bets() { return *dynamic_cast<ZindrelBettingSystem*>(Poker::BettingSystem::GetInstance()); }
  static Poker::DealingSystem& Dealer() { return *Poker::DealingSystem::GetInstance(); }
  static ZindrelHandGuidesBehaviour& Guides() { return *Engine::GameObject::FindObjectOfType<ZindrelHandGuidesBehaviour>(); }
  static ZindrelHandInterfaceBehaviour& View(int hand) {
    return *dynamic_cast<ZindrelHandInterfaceBehaviour*>(Dealer().GetHand(hand)->GetInterface());
  }
  // Every column lifts the full house to 4 and the flush to 2.
  static void Always(std::vector<ZindrelMultiplier> rows) { Multipliers().multiplierTable->multiplyList = std::move(rows); }
  // One value across all the columns makes a test independent of which column the deal draws.
  static std::vector<int32_t> Every(int m) { return std::vector<int32_t>(ZindrelPaytableMultiplier::kColumns, m); }
  static void Force(std::vector<Card> cards) { Poker::PickScreenInterfaceBehaviour::GetInstance()->SetPickedCards(cards); }
  bool StepUntil(GameStateType state, int frames = 3000) {
    return engine.StepUntil([state] { return Manager::GetState() == state; }, frames);
  }
  // Reads the multipliers from the dealer, in hand order, so a test can compare all the hands at
  // once.
  std::vector<int> HandMultipliers() {
    std::vector<int> m;
    for (int hand = 0; hand < kHands; ++hand) m.push_back(Dealer().GetHandMultiplier(hand));
    return m;
  }
  // Takes the first guide with the category. With no such guide the text is empty, so a comparison
  // fails with a readable message instead of a crash.
  static std::string GuideText(R category) {
    for (const auto& guide : Guides().HandGuides) {
      if (guide->Hand == category) return guide->equalLabel->text;
    }
    return "";
  }
};

std::vector<Card> FullHouse() {
  return {{V::King, S::Spades}, {V::King, S::Hearts}, {V::King, S::Diamonds}, {V::Four, S::Clubs}, {V::Four, S::Hearts}};
}

TEST(ZindrelRoundTest, AFullBetDealShowsTheColumnsTabsAndEveryHandIsPaidItsCategorysMultiplier) {
  Table table;
  Table::Always({{R::FullHouse, Table::Every(4)}, {R::Flush, Table::Every(2)}});
  Table::Force(FullHouse());
  // This one click both bets and deals: the state reaches WaitingForDraw with no press of Deal.
  // The rows and the picked cards therefore have to be in place before it.
  ASSERT_TRUE(table.engine.Click("Table/Bar/BetMax"));
  ASSERT_TRUE(table.StepUntil(GameStateType::WaitingForDraw));
  EXPECT_TRUE(Table::Bets().IsBonusBetActive());
  // One tab for each category above 1 in the drawn column, here the full house and the flush. The
  // straight has no row, so it reads 1 and its guide shows the bare pay.
  EXPECT_EQ(Table::Guides().activeTabs.size(), 2u);
  EXPECT_EQ(Table::GuideText(R::FullHouse), "45 x 4");
  EXPECT_EQ(Table::GuideText(R::Flush), "30 x 2");
  EXPECT_EQ(Table::GuideText(R::Straight), "20");
  // The rising sounds: 4 first (in guide order), then 2 is below it.
  EXPECT_EQ(Engine::AudioLog::PlayCount("zindrel_multiplier_4"), 1);
  EXPECT_EQ(Engine::AudioLog::PlayCount("zindrel_multiplier_2"), 0);
  // Holding all five cards of the first hand carries the full house into every hand, so the draw
  // cannot change the result and each hand ends in the same category.
  for (int slot = 0; slot < 5; ++slot) ASSERT_TRUE(table.engine.Click(Engine::Str("Table/Hands/Hand0/Card", slot)));
  // Read after the bet has been taken, so the difference at the end is winnings alone: 3 hands x
  // 45 x 4 = 540.
  const int credits = Manager::GetCash();
  ASSERT_TRUE(table.engine.Click("Table/Bar/Draw"));
  ASSERT_TRUE(table.StepUntil(GameStateType::WaitingForDeal));
  EXPECT_EQ(Manager::GetCash(), credits + kHands * 45 * 4);
  // Looks at a hand other than the clicked one, to show that the multiplier reaches the upper
  // hands' views too.
  EXPECT_EQ(Table::View(1).winIndicatorLabel->text, "45 x 4 = 180");
}

TEST(ZindrelRoundTest, WithoutTheFlagNoColumnIsDrawnAndTheDrawChangesNoMultiplier) {
  Table table;
  Table::Always({{R::FullHouse, Table::Every(4)}});
  // The dealt category does have a 4 in every column, so a multiplier applied by mistake has
  // something to act on.
  Table::Force(FullHouse());
  ASSERT_TRUE(table.engine.Click("Table/Bar/Deal"));  // the opening bet of 1
  ASSERT_TRUE(table.StepUntil(GameStateType::WaitingForDraw));
  EXPECT_FALSE(Table::Bets().IsBonusBetActive());
  EXPECT_TRUE(Table::Guides().activeTabs.empty());
  EXPECT_EQ(Table::Multipliers().HandIndex, 0);
  ASSERT_TRUE(table.engine.Click("Table/Bar/Draw"));
  // Waits until the manager has moved past its first hand. Checked earlier, the three ones would
  // prove nothing, as they could simply be the values from before the draw.
  ASSERT_TRUE(table.engine.StepUntil([] { return Table::Multipliers().HandIndex > 0; }, 2000));
  EXPECT_EQ(table.HandMultipliers(), (std::vector<int>{1, 1, 1}));
}

// ---- the bets --------------------------------------------------------------------------------------------------

TEST(ZindrelBetTest, BetOneEvensTheHandsAndOnlyTheAutomaticDealRaisesTheFlagWhichDealKeeps) {
  Table table;
  ZindrelBettingSystem& bets = Table::Bets();
  // The first hand leads by one, and a single press brings up only the next hand: {1, 0, 0}
  // becomes {1, 1, 0}, with the third still at 0. From {2, 1, 1} below, one press lifts both
  // trailing hands together.
  bets.Bets = {1, 0, 0};
  bets.BonusBets = {0, 0, 0};
  bets.BetOne();
  EXPECT_EQ(bets.Bets, (std::vector<int>{1, 1, 0}));
  bets.Bets = {2, 1, 1};
  bets.BetOne();  // acts as Bet All Hands
  EXPECT_EQ(bets.Bets, (std::vector<int>{2, 2, 2}));
  EXPECT_FALSE(bets.IsBonusBetActive());

  ASSERT_TRUE(table.engine.Click("Table/Bar/BetMax"));
  ASSERT_TRUE(table.StepUntil(GameStateType::WaitingForDraw));
  EXPECT_TRUE(bets.IsBonusBetActive());
  // No card is held: what the hands win does not matter here, only that the flag outlives the
  // round and the next Deal.
  ASSERT_TRUE(table.engine.Click("Table/Bar/Draw"));
  ASSERT_TRUE(table.StepUntil(GameStateType::WaitingForDeal));
  ASSERT_TRUE(table.engine.Click("Table/Bar/Deal"));
  ASSERT_TRUE(table.StepUntil(GameStateType::WaitingForDraw));
  EXPECT_TRUE(bets.IsBonusBetActive());  // the Deal button keeps the multipliers on
  EXPECT_FALSE(Table::Guides().activeTabs.empty());
  ASSERT_TRUE(table.engine.Click("Table/Bar/Draw"));
  ASSERT_TRUE(table.StepUntil(GameStateType::WaitingForDeal));
  // Changing the bet by hand lowers the flag, and the tabs must go with it, or they would show
  // multipliers that the new bet does not carry.
  ASSERT_TRUE(table.engine.Click("Table/Bar/BetOne"));
  EXPECT_FALSE(bets.IsBonusBetActive());
  EXPECT_TRUE(Table::Guides().activeTabs.empty());
}

// ---- the hand view and the sounds ------------------------------------------------------------------------------

TEST(ZindrelHandViewTest, ShowWinningsReadsTheBasePayTimesTheMultiplier) {
  Table table;
  // The view takes the multiplier from the dealer, so it must be set before ShowWinnings. The
  // amount passed in is the total already multiplied, and the base pay is worked back from it: 28
  // / 4 = 7. At a multiplier of 1 the total stands alone.
  Table::Dealer().SetHandMultiplier(0, 4);
  ZindrelHandInterfaceBehaviour& view = Table::View(0);
  view.ShowWinnings(R::TwoPair, 28);
  EXPECT_EQ(view.winIndicatorLabel->text, "7 x 4 = 28");
  // For a multiplier of 4 the indicator at index 4 is the one lit.
  EXPECT_TRUE(view.HandIndicatorMultiplier[4]->gameObject()->activeSelf());
  EXPECT_FALSE(view.HandIndicatorMultiplier[0]->gameObject()->activeSelf());
  Table::Dealer().SetHandMultiplier(0, 1);
  view.ShowWinnings(R::TwoPair, 10);
  EXPECT_EQ(view.winIndicatorLabel->text, "10");
}

TEST(ZindrelSoundTest, MultiplierSoundsRiseUntilResetAndWinClipsFollowTheGameType) {
  Table table;
  // The highest value heard so far is kept between calls, so it is reset before counting. Then 2
  // plays, 5 plays as it is higher, and 3 stays silent because 5 was already heard. After the
  // second reset the same 3 plays.
  ZindrelAudioManagerBehaviour::ResetMultiplierSounds();
  for (int m : {2, 5, 3}) ZindrelAudioManagerBehaviour::PlayHighestMultiplier(m);
  EXPECT_EQ(Engine::AudioLog::PlayCount("zindrel_multiplier_2"), 1);
  EXPECT_EQ(Engine::AudioLog::PlayCount("zindrel_multiplier_5"), 1);
  EXPECT_EQ(Engine::AudioLog::PlayCount("zindrel_multiplier_3"), 0);
  ZindrelAudioManagerBehaviour::ResetMultiplierSounds();
  ZindrelAudioManagerBehaviour::PlayHighestMultiplier(3);
  EXPECT_EQ(Engine::AudioLog::PlayCount("zindrel_multiplier_3"), 1);

  using A = ZindrelAudioManagerBehaviour;
  // The index depends on the pair, not on the category alone: four of a kind gives 2 for Jacks but
  // 8 for Deuces. A result of -1 is not a usable index, so callers must test for it before picking
  // a clip.
  EXPECT_EQ(A::WinClipIndex(GameType::Jacks, R::FourOfAKind), 2);
  EXPECT_EQ(A::WinClipIndex(GameType::Jacks, R::FourOfAKind_Aces), -1);
  EXPECT_EQ(A::WinClipIndex(GameType::DoubleDoubleBonus, R::FourOfAKind_5ThruK), 6);
  EXPECT_EQ(A::WinClipIndex(GameType::Deuces, R::FourOfAKind), 8);
  EXPECT_EQ(A::WinClipIndex(GameType::DeucesWildBonus, R::FiveOfAKind_3Thru5), 7);
  EXPECT_EQ(A::WinClipIndex(GameType::JokerPoker, R::RoyalFlush), -1);
}

TEST(ZindrelGuideTest, AGuideBackAtOneIsPlainAndEitherPayReadsOnItsPlate) {
  Table table;
  auto* guide = dynamic_cast<ZindrelHandGuideBehaviour*>(Table::Guides().HandGuides[0].Get());
  ASSERT_NE(guide, nullptr);
  auto* plate = guide->equalBG->GetComponent<Engine::Image>();
  ASSERT_NE(plate, nullptr);
  // The pay is set by hand so that the text does not depend on a bet, and before SetMultiplier,
  // which is what writes the label.
  guide->equalWinnings = 250;
  guide->SetMultiplier(5);
  EXPECT_EQ(guide->equalLabel->text, "250 x 5");
  EXPECT_GE(Engine::ContrastOf(guide->equalLabel->color, plate->color), 4.5f);  // a small figure at 1024 x 768
  // A copy, because the next SetMultiplier recolours the same label.
  const Engine::Color multiplied = guide->equalLabel->color;
  guide->SetMultiplier(1);
  EXPECT_EQ(guide->equalLabel->text, "250");
  EXPECT_NE(guide->equalLabel->color, multiplied);
  EXPECT_GE(Engine::ContrastOf(guide->equalLabel->color, plate->color), 4.5f);
}

TEST(ZindrelGuideTest, AValueWithoutATabTemplateShowsNoTabButStillMultipliesTheGuide) {
  Table table;
  ZindrelHandGuidesBehaviour& guides = Table::Guides();
  // Tab templates are looked up by the multiplier's own value, so clearing entry 3 takes away the
  // tab for x 3. SpawnTabs has to cope with both an empty entry and a value beyond the list.
  guides.LeftTabs[3] = nullptr;
  ZindrelPaytableMultiplier multipliers;
  multipliers.multiplyList = {{R::FullHouse, Table::Every(3)}, {R::Flush, Table::Every(kHighestMultiplier + 5)}};
  guides.SpawnTabs(multipliers, 0);  // 3 has no template, 15 is past the templates
  EXPECT_TRUE(guides.activeTabs.empty());
  // Only the ending is compared, since the pay in front of it depends on the bet. The text needs
  // at least three characters, or substr would throw.
  EXPECT_EQ(Table::GuideText(R::FullHouse).substr(Table::GuideText(R::FullHouse).size() - 3), "x 3");
}

}  // namespace

