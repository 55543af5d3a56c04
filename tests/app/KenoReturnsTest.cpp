// Every keno game of the app's own registry returns, with good play, between 90 % and 100 % of what it takes at
// every bet a player can choose (exact figures, so a case is a second or so), but where the game's own rules fix
// the figure: those lines are listed here once, each with its reason.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/SceneRegistry.h"
#include "engine/core/SceneManager.h"
#include "engine/io/ScopedDataFolder.h"
#include "engine/testing/Harness.h"
#include "keno/games/chappow/ChappowKenoScene.h"
#include "keno/games/returns/KenoGameReturns.h"
#include "keno/games/triplescorvel/TripleScorvelKenoScene.h"
#include "keno/games/wubbletplus/WubbletPlusKenoScene.h"
#include "keno/games/yendrickwubbletplus/YendrickWubbletPlusKenoScene.h"

namespace {

struct Fixed {
  const char* scene;
  const char* label;  // the start of the line's label; empty: every line of the scene
  const char* reason;
};

// Lines whose return the game's fixed pay table and feature decide; no designer value is left to move them.
const Fixed kFixed[] = {
    {Keno::Chappow::ChappowKenoScene::kName, "",
     "the eight-board table and its x1-x5 board multipliers and weights are the game's own: 143 % at 2 spots down to "
     "72 % at 9"},
    {Keno::TripleScorvel::TripleScorvelKenoScene::kName, "2 spots",
     "the 2-spot row (1, 6) and the x3 bonus with three balls are fixed: 86.5 %"},
    {Keno::WubbletPlus::WubbletPlusKenoScene::kName, "2 spots",
     "the 2-spot row (1, 3), the eggs' x4 / x8 and the three extra balls are fixed: 86.3 %"},
    {Keno::YendrickWubbletPlus::YendrickWubbletPlusKenoScene::kName, "2 spots",
     "the four-card edition of the same table, eggs and extra balls: 86.3 %"},
};

const Fixed* FixedLine(const std::string& scene, const std::string& label) {
  for (const Fixed& fixed : kFixed) {
    if (scene == fixed.scene && label.rfind(fixed.label, 0) == 0) return &fixed;
  }
  return nullptr;
}

// The registry's scenes whose name says keno; the sweep asks each whether it holds a keno game (the poker game
// with a keno side game answers no lines).
std::vector<std::string> KenoNames() {
  SceneRegistry::RegisterAll();
  std::vector<std::string> names;
  for (const std::string& name : Engine::SceneManager::RegisteredNames()) {
    if (name.find("Keno") != std::string::npos) names.push_back(name);
  }
  return names;
}

class KenoReturnsTest : public ::testing::TestWithParam<std::string> {};

TEST_P(KenoReturnsTest, EveryBetReturnsNinetyToAHundredPercentWithGoodPlay) {
  Engine::Testing::Harness engine;
  Engine::ScopedDataFolder folder;
  SceneRegistry::RegisterAll();
  const std::string& scene = GetParam();
  const std::vector<Keno::BetReturn> lines = Keno::GameReturns(scene, 0, 1);
  for (const Keno::BetReturn& line : lines) {
    if (!line.goodPlay || FixedLine(scene, line.label) != nullptr) continue;
    EXPECT_GE(line.percent, 90.0) << line.label;
    EXPECT_LE(line.percent, 100.0) << line.label;
  }
}

INSTANTIATE_TEST_SUITE_P(Registry, KenoReturnsTest, ::testing::ValuesIn(KenoNames()),
                         [](const ::testing::TestParamInfo<std::string>& info) { return info.param; });

}  // namespace
