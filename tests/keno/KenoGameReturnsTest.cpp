// The keno returns as the returns tool reads them off a loaded scene: each feature's exact figure against a
// separate evaluation of the same rules (figures to 0.01 %, worked out once by hand-written sums over the
// hypergeometric odds), the lines a game offers, and the printed table.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "keno/games/chappow/ChappowKenoScene.h"
#include "keno/games/classic/KenoClassicScene.h"
#include "keno/games/drennow/DrennowKenoScene.h"
#include "keno/games/fazzerin/FazzerinKenoScene.h"
#include "keno/games/halvory/HalvoryKenoScene.h"
#include "keno/games/isamire/IsamireKenoScene.h"
#include "keno/games/returns/KenoGameReturns.h"
#include "keno/games/scorvel/ScorvelKenoScene.h"
#include "keno/games/triplescorvel/TripleScorvelKenoScene.h"
#include "keno/games/vornic/VornicKenoScene.h"
#include "keno/games/wubblet/WubbletKenoScene.h"
#include "keno/games/wubbletplus/WubbletPlusKenoScene.h"
#include "tests/keno/KenoTable.h"

namespace KenoTest {
namespace {

struct Figure {
  const char* scene;
  void (*build)(Engine::Scene&);
  const char* label;  // the start of the line's label
  double percent;
};

const Keno::BetReturn* Find(const std::vector<Keno::BetReturn>& lines, const std::string& start) {
  for (const Keno::BetReturn& line : lines) {
    if (line.label.rfind(start, 0) == 0) return &line;
  }
  return nullptr;
}

// Each feature once, at a spot count where it weighs: the plain table, the board multipliers' weights walked as
// the game walks them (x1 on 501 of 1,230), the last ball's x4, the last-ball bonus with its three balls, the eggs
// and the eggs' extra balls, the free draws, the bought balls at each choice, the next-game and random
// multipliers against the level's charge, and the ways summed over the bet.
const Figure kFigures[] = {
    {Keno::Classic::KenoClassicScene::kName, Keno::Classic::KenoClassicScene::Build, "2 spots", 90.1899},
    {Keno::Classic::KenoClassicScene::kName, Keno::Classic::KenoClassicScene::Build, "10 spots", 93.1955},
    {Keno::Chappow::ChappowKenoScene::kName, Keno::Chappow::ChappowKenoScene::Build, "2 spots", 143.1257},
    {Keno::Chappow::ChappowKenoScene::kName, Keno::Chappow::ChappowKenoScene::Build, "10 spots", 83.1042},
    {Keno::Scorvel::ScorvelKenoScene::kName, Keno::Scorvel::ScorvelKenoScene::Build, "10 spots", 91.7796},
    {Keno::TripleScorvel::TripleScorvelKenoScene::kName, Keno::TripleScorvel::TripleScorvelKenoScene::Build, "2 spots", 86.4873},
    {Keno::TripleScorvel::TripleScorvelKenoScene::kName, Keno::TripleScorvel::TripleScorvelKenoScene::Build, "7 spots", 94.3512},
    {Keno::Wubblet::WubbletKenoScene::kName, Keno::Wubblet::WubbletKenoScene::Build, "4 spots", 95.3573},
    {Keno::WubbletPlus::WubbletPlusKenoScene::kName, Keno::WubbletPlus::WubbletPlusKenoScene::Build, "2 spots", 86.3033},
    {Keno::WubbletPlus::WubbletPlusKenoScene::kName, Keno::WubbletPlus::WubbletPlusKenoScene::Build, "6 spots", 94.2547},
    {Keno::Isamire::IsamireKenoScene::kName, Keno::Isamire::IsamireKenoScene::Build, "3 spots", 94.0265},
    {Keno::Fazzerin::FazzerinKenoScene::kName, Keno::Fazzerin::FazzerinKenoScene::Build, "5 spots, bets 1-5, balls bought when", 94.9902},
    {Keno::Fazzerin::FazzerinKenoScene::kName, Keno::Fazzerin::FazzerinKenoScene::Build, "5 spots, bets 1-5, every offer", 71.3373},
    {Keno::Fazzerin::FazzerinKenoScene::kName, Keno::Fazzerin::FazzerinKenoScene::Build, "5 spots, bets 1-5, no offer", 86.8198},
    {Keno::Vornic::VornicKenoScene::kName, Keno::Vornic::VornicKenoScene::Build, "3 spots", 94.8185},
    {Keno::Halvory::HalvoryKenoScene::kName, Keno::Halvory::HalvoryKenoScene::Build, "8 spots", 90.5638},
    {Keno::Drennow::DrennowKenoScene::kName, Keno::Drennow::DrennowKenoScene::Build, "bet 1 ", 90.2432},
    {Keno::Drennow::DrennowKenoScene::kName, Keno::Drennow::DrennowKenoScene::Build, "bet 7 ", 93.9974},
};

TEST(KenoGameReturnsTest, EachFeatureAddsWhatItsRulesPay) {
  for (const Figure& figure : kFigures) {
    SCOPED_TRACE(std::string(figure.scene) + " " + figure.label);
    Table table(figure.scene, figure.build);
    const std::vector<Keno::BetReturn> lines = Keno::LoadedGameReturns();
    const Keno::BetReturn* line = Find(lines, figure.label);
    ASSERT_NE(line, nullptr);
    EXPECT_TRUE(line->exact);
    EXPECT_EQ(line->rounds, 0);
    EXPECT_NEAR(line->percent, figure.percent, 0.005);
  }
}

// A line for every spot count the game lets a player mark that pays at all, and none for the rest: Fazzerin's
// 2-spot row pays nothing, so its lines start at 3 spots; the ways game has a line per credit of its bet.
TEST(KenoGameReturnsTest, TheLinesAreTheChoicesAPlayerHas) {
  {
    Table table(Keno::Fazzerin::FazzerinKenoScene::kName, Keno::Fazzerin::FazzerinKenoScene::Build);
    const auto lines = Keno::LoadedGameReturns();
    EXPECT_EQ(lines.size(), 8u * 3u);
    EXPECT_EQ(Find(lines, "2 spots"), nullptr);
    ASSERT_NE(Find(lines, "10 spots"), nullptr);
    EXPECT_TRUE(Find(lines, "10 spots")->goodPlay);
  }
  {
    Table table(Keno::Drennow::DrennowKenoScene::kName, Keno::Drennow::DrennowKenoScene::Build);
    const auto lines = Keno::LoadedGameReturns();
    ASSERT_EQ(lines.size(), 7u);
    EXPECT_EQ(lines.back().label, "bet 7 (7 ways)");
  }
}

TEST(KenoGameReturnsTest, ThePrintedTableNamesTheSceneTheBetAndTheFigure) {
  std::ostringstream out;
  Keno::PrintReturns(out, "KenoClassic_ROOT",
                     {{.label = "2 spots, bets 1-5", .percent = 90.1899},
                      {.label = "3 spots", .percent = 71.3373, .goodPlay = false},
                      {.label = "4 spots", .percent = 92.5, .halfWidth = 0.25, .rounds = 100000, .exact = false}});
  EXPECT_EQ(out.str(),
            "KenoClassic_ROOT  2 spots, bets 1-5     90.19 %  exact\n"
            "KenoClassic_ROOT  3 spots     71.34 %  exact  (not the best play)\n"
            "KenoClassic_ROOT  4 spots     92.50 % +- 0.25 over 100000 rounds\n");
}

// Outside a keno game there is nothing to evaluate, and a name no builder answers to loads nothing.
TEST(KenoGameReturnsTest, NoKenoGameNoLines) {
  Engine::Testing::Harness engine;
  EXPECT_TRUE(Keno::LoadedGameReturns().empty());
  EXPECT_TRUE(Keno::GameReturns("NoSuchScene", 1000, 1).empty());
}

}  // namespace
}  // namespace KenoTest
