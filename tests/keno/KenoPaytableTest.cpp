// The 27 keno pay tables against an independent oracle, and the winnings rule's integer, float and rounding steps.
#include <array>
#include <cmath>

#include <gtest/gtest.h>

#include "engine/testing/Harness.h"
#include "keno/core/KenoGameStateManager.h"
#include "keno/core/KenoPaytable.h"
#include "keno/core/KenoPaytableValues.h"

namespace {

using Keno::KenoGameStateManager;
using Keno::KenoPaytable;
using Keno::KenoPaytableValues;
using Key = KenoPaytable::Key;

// One table's expected returns, with the figure for a spot count at index spots - 1. A 0 stands
// for a row with no paying catch, such as the 1-spot row of every table here.
struct TableReturns {
  Key key;
  std::array<double, 10> returns;  // the return of one credit on 1..10 spots
};

// Computed apart from this code, from the printed tables, in exact fractions of C(80, 20) draws (12 significant
// digits). A pay changed by one credit on the rarest catch moves a figure by about 1e-7.
constexpr TableReturns kReturns[] = {
    {Key::Classic, {0, 0.901898734177, 0.943524829601, 0.947849618736, 0.949452446288, 0.949898203063, 0.949176533354, 0.949029110257, 0.935989509719, 0.931955194689}},
    {Key::Wubblet, {0, 0.661392405063, 0.666017526777, 0.677009699162, 0.668081918082, 0.688578510097, 0.696530769948, 0.687980200829, 0.710931086638, 0.70466701924}},
    {Key::Scorvel, {0, 0.740506329114, 0.666017526777, 0.640609390609, 0.635835683304, 0.588389458643, 0.564482438533, 0.567362043381, 0.525474167784, 0.516045635487}},
    {Key::Fazzerin, {0, 0, 0.874148003895, 0.875589600273, 0.868198257439, 0.862474866905, 0.88614114247, 0.877000561429, 0.868766117821, 0.862994727158}},
    {Key::Yendrick, {0, 0.901898734177, 0.915774099318, 0.920279088001, 0.919302216771, 0.926680914023, 0.924432341521, 0.923104904412, 0.920014192548, 0.925510622294}},
    {Key::Obrellan, {0, 0.901898734177, 0.943524829601, 0.947849618736, 0.949452446288, 0.949898203063, 0.949176533354, 0.963470074932, 0.935989509719, 0.931955194689}},
    {Key::Drennow, {0, 0.981012658228, 0, 0.911449310183, 0, 0.90243174547, 0, 0, 0, 0}},
    {Key::Brevvet, {0, 0, 0.943524829601, 0, 0, 0.942159106716, 0, 0, 0.922972584616, 0}},
    {Key::Stolvane, {0, 0.981012658228, 0.971275559883, 0.947849618736, 0.928976087204, 0.920489636945, 0.91579383668, 0, 0.914689086824, 0}},
    {Key::Isamire, {0, 0, 0.679892891918, 0.566727576221, 0.696803196803, 0.585229327634, 0.490622002014, 0.625832799493, 0.530996499646, 0.44963040132}},
    {Key::WubbletPlus, {0, 0.560126582278, 0.58276533593, 0.572493961734, 0.586982637616, 0.541990920472, 0.554507893748, 0.570179368619, 0.563134220252, 0.532851220242}},
    {Key::TripleScorvel, {0, 0.740506329114, 0.707643622201, 0.649799567521, 0.647928021346, 0.581585503104, 0.558741737223, 0.550142530132, 0.493068910478, 0.461811394886}},
    {Key::YendrickWubblet, {0, 0.661392405063, 0.666017526777, 0.677009699162, 0.668081918082, 0.688578510097, 0.696530769948, 0.687980200829, 0.710931086638, 0.703312825687}},
    {Key::YendrickIsamire, {0, 0, 0.679892891918, 0.566727576221, 0.696803196803, 0.585229327634, 0.490622002014, 0.625832799493, 0.530996499646, 0.44963040132}},
    {Key::YendrickWubbletPlus, {0, 0.560126582278, 0.58276533593, 0.572493961734, 0.586982637616, 0.541990920472, 0.554507893748, 0.570179368619, 0.563134220252, 0.532851220242}},
    {Key::OstrelClassic_Glendor, {0, 0.901898734177, 0.943524829601, 0.947849618736, 0.949452446288, 0.949898203063, 0.949176533354, 0.949029110257, 0.935989509719, 0.931955194689}},
    {Key::OstrelClassic_Quistel, {0, 0.901898734177, 0.943524829601, 0.947849618736, 0.949452446288, 0.949898203063, 0.949176533354, 0.949029110257, 0.935989509719, 0.931955194689}},
    {Key::OstrelClassic_Dravik, {0, 0.901898734177, 0.943524829601, 0.947849618736, 0.949452446288, 0.949898203063, 0.949176533354, 0.949029110257, 0.935989509719, 0.931955194689}},
    {Key::OstrelWubblet_Glendor, {0, 0.661392405063, 0.666017526777, 0.677009699162, 0.668081918082, 0.688578510097, 0.696530769948, 0.687980200829, 0.710931086638, 0.70466701924}},
    {Key::OstrelWubblet_Quistel, {0, 0.661392405063, 0.666017526777, 0.677009699162, 0.668081918082, 0.688578510097, 0.696530769948, 0.687980200829, 0.710931086638, 0.70466701924}},
    {Key::OstrelWubblet_Dravik, {0, 0.661392405063, 0.666017526777, 0.677009699162, 0.668081918082, 0.688578510097, 0.696530769948, 0.687980200829, 0.710931086638, 0.70466701924}},
    {Key::OstrelIsamire_Glendor, {0, 0, 0.679892891918, 0.566727576221, 0.696803196803, 0.585229327634, 0.490622002014, 0.625832799493, 0.530996499646, 0.44963040132}},
    {Key::OstrelIsamire_Quistel, {0, 0, 0.679892891918, 0.566727576221, 0.696803196803, 0.585229327634, 0.490622002014, 0.625832799493, 0.530996499646, 0.44963040132}},
    {Key::OstrelIsamire_Dravik, {0, 0, 0.679892891918, 0.566727576221, 0.696803196803, 0.585229327634, 0.490622002014, 0.625832799493, 0.530996499646, 0.44963040132}},
    {Key::VornicKeno, {0, 0, 0.916504381694, 0.944786226432, 0.950653776603, 0.933890792752, 0.930972226542, 0.942167921637, 0, 0}},
    {Key::HalvoryKeno, {0, 0.901898734177, 0.901898734177, 0.901898734177, 0.902372943512, 0.903205655104, 0.902177210405, 0.903469203833, 0, 0}},
    {Key::Chappow, {0, 1.38291139241, 1.30428432327, 1.30013973368, 1.09150343328, 1.0224161914, 0.769183279943, 0.853182162459, 0.694485435269, 0.802970936583}},
};

// The binomial coefficient, built up one factor at a time. After step i the result is C(n - k + i,
// i), a whole number, so multiplying before dividing leaves no fraction: Choose(5, 2) goes 1, 4,
// 10. C(80, 20) is about 3.5e18, beyond the whole numbers a double holds exactly, but the relative
// error stays near 1e-16 a step, far below the test's tolerance. With k = 0 the loop does not run
// and the result is 1.
double Choose(int n, int k) {
  double result = 1;
  for (int i = 1; i <= k; ++i) result = result * (n - k + i) / i;
  return result;
}

// The chance that `caught` of `spots` marked numbers are among 20 balls drawn from 80.
double CatchOdds(int spots, int caught) { return Choose(spots, caught) * Choose(80 - spots, 20 - caught) / Choose(80, 20); }

// Sums pay times odds over the catches of each row and compares the sum with the figure worked out
// apart from the code. One number thus checks a whole row, and a pay that is off by a credit shows
// up in it.
TEST(KenoPaytableTest, EveryTableReturnsWhatItsPrintedPaysReturnOverAllCatches) {
  // Both counts are tied to kKeyCount, so a new key needs a pay table and a row of expected
  // returns before this test passes again.
  ASSERT_EQ(std::size(kReturns), static_cast<size_t>(KenoPaytable::kKeyCount));
  ASSERT_EQ(KenoPaytableValues::Paytables().size(), static_cast<size_t>(KenoPaytable::kKeyCount));
  for (const TableReturns& expected : kReturns) {
    const KenoPaytable* table = KenoPaytableValues::GetPaytable(expected.key);
    // ASSERT rather than EXPECT, because the next line dereferences the pointer and GetPaytable
    // returns null for a key it does not know.
    ASSERT_NE(table, nullptr) << Keno::NameOf(expected.key);
    ASSERT_EQ(table->paytable.size(), 10u) << Keno::NameOf(expected.key);
    for (int spots = 1; spots <= 10; ++spots) {
      // A row has one entry per catch from 1 to the spot count, so the pay for a catch is at index
      // caught - 1. The length is asserted first, since the loop below would otherwise read past a
      // short row.
      const std::vector<int>& row = table->GetWinsForPick(spots);
      ASSERT_EQ(row.size(), static_cast<size_t>(spots)) << Keno::NameOf(expected.key) << " " << spots;
      double ret = 0;
      // Classic on 2 spots pays 0 for one catch and 15 for two. The odds of two are (20 x 19) /
      // (80 x 79) = 0.0601266, and 15 times that gives the listed 0.901898734177. No catch at all
      // has no entry and pays nothing, so the sum starts at 1.
      for (int caught = 1; caught <= spots; ++caught) ret += row[static_cast<size_t>(caught - 1)] * CatchOdds(spots, caught);
      // The expected figures carry 12 significant digits, so those above 1, such as 1.38291139241,
      // may be off by 5e-12. The tolerance of 1e-11 lies just above that and far below the 1e-7
      // that the smallest change of a pay would make.
      EXPECT_NEAR(ret, expected.returns[static_cast<size_t>(spots - 1)], 1e-11)
          << Keno::NameOf(expected.key) << " on " << spots << " spots";
    }
  }
}

TEST(KenoPaytableTest, TablesAreHandedOutByKeyAndTheRowsClampTheSpotCount) {
  Engine::Testing::Harness engine;
  for (int key = 0; key < KenoPaytable::kKeyCount; ++key) {
    // Each table carries its own key, so this catches a table stored under another table's key,
    // even where two tables have equal pays.
    EXPECT_EQ(KenoPaytableValues::GetPaytable(static_cast<Key>(key))->key, static_cast<Key>(key));
  }
  // 27 is one past the last key. The lookup must answer null and log an error, and the error names
  // the key "Unknown" because the value has no name.
  EXPECT_EQ(KenoPaytableValues::GetPaytable(static_cast<Key>(27)), nullptr);
  EXPECT_TRUE(engine.log().Contains(Engine::LogLevel::Error, "No paytable found for Unknown"));

  const KenoPaytable& classic = *KenoPaytableValues::GetPaytable(Key::Classic);
  EXPECT_EQ(classic.GetWinsForPick(0), classic.GetWinsForPick(1));  // 0 spots read the 1-spot row
  // Past the last row the answer is a row with the single entry 0, so a caller still gets a row it
  // can read. The error gives the number of rows there are, 10.
  EXPECT_EQ(classic.GetWinsForPick(11), std::vector<int>{0});
  EXPECT_TRUE(engine.log().Contains(Engine::LogLevel::Error, "Not enough win rows - 10"));
}

// One call of the winnings rule and the whole credits it must give. picks chooses the row and hits
// the entry in it, counted from 1.
struct WinCase {
  const char* what;
  Key key;
  int picks, hits, bet;
  float multiplier;
  int expected;
};

// The rule takes the pay for the catch, times the bet, times the multiplier, rounded to a whole
// number. Five of six pays 75, so a bet of 2 at multiplier 4 gives 600. No catch must be dealt
// with before the row is read, as hits - 1 would then be -1.
TEST(KenoPaytableTest, TheWinningsRule) {
  Engine::Testing::Harness engine;
  // The three rounding cases are exact ties, since 1.5 and 0.5 have exact float values: 15 x 1.5 =
  // 22.5, 3 x 1.5 = 4.5 and 75 x 0.5 = 37.5. Rounding halves up would give 23 and 5, and cutting
  // the fraction off would give 37, so only half-to-even passes all three. The 11-pick case gets
  // the one-entry row for too many spots, where a third catch has no entry.
  const WinCase cases[] = {
      {"ten of ten", Key::Classic, 10, 10, 1, 1, 10000},
      {"ten of ten at five credits", Key::Classic, 10, 10, 5, 1, 50000},
      {"one of two pays nothing", Key::Classic, 2, 1, 1, 1, 0},
      {"two of two at three credits", Key::Classic, 2, 2, 3, 1, 45},
      {"a 2-spot row that pays one catch", Key::Scorvel, 2, 1, 2, 1, 2},
      {"the 3-spot row of Vornic pays one catch", Key::VornicKeno, 3, 1, 1, 1, 1},
      {"five of six, bet 2, multiplier 4", Key::Classic, 6, 5, 2, 4, 600},
      {"one spot never pays", Key::Chappow, 1, 1, 5, 1, 0},
      {"no catch never pays, whatever the multiplier", Key::Classic, 10, 0, 5, 10, 0},
      {"22.5 rounds to the even 22", Key::Classic, 2, 2, 1, 1.5f, 22},
      {"4.5 rounds to the even 4", Key::Classic, 5, 3, 1, 1.5f, 4},
      {"37.5 rounds to the even 38", Key::Classic, 2, 2, 5, 0.5f, 38},
      {"a catch beyond the row pays nothing", Key::Classic, 11, 3, 1, 1, 0},
  };
  for (const WinCase& c : cases) {
    EXPECT_EQ(KenoGameStateManager::WinningsRule(KenoPaytableValues::GetPaytable(c.key), c.picks, c.hits, c.bet, c.multiplier),
              c.expected)
        << c.what;
  }
}

}  // namespace
