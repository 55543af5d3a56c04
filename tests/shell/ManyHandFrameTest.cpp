// The many-hand tables inside the hub's game frame: the frame's column (header and option rows) stands clear of
// every copy, hand 0 and its chip, the win list, hand 0's result, the messages and the multiplier's parts, on every
// screen shape, for a visitor and a signed-in player, in tracking and training play; each control takes its own
// click, and credits move. Opened alone the tables keep their built places.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/SceneManager.h"
#include "engine/platform/Screen.h"
#include "engine/ui/RectTransform.h"
#include "foundation/catalogue/GameData.h"
#include "poker/core/round/GameStateManagerBehaviour.h"
#include "poker/core/views/FramedTableLayout.h"
#include "poker/games/halvory/HalvoryScenes.h"
#include "poker/games/halvory100/Halvory100Scenes.h"
#include "poker/games/morvane/MorvaneScenes.h"
#include "poker/games/tessaly/TessalyScenes.h"
#include "tests/shell/ShellWorld.h"

namespace {

using namespace ShellTesting;
using Common::Core::Game;
using Manager = Poker::GameStateManagerBehaviour;
using PlayMode = GameUIController::PlayMode;

constexpr const char* kColumn[] = {"GameFrame/Header/Profile", "GameFrame/Header/FinishHand", "GameFrame/Footer/GameMode",
                                   "GameFrame/Footer/Paytables", "GameFrame/Footer/SignIn", "GameFrame/Footer/SignUp"};

void RegisterTables() {
  Games::Poker::Morvane::RegisterScenes();
  Games::Poker::Tessaly::RegisterScenes();
  Games::Poker::Halvory::RegisterScenes();
  Games::Poker::MorvaneHalvory::RegisterScenes();
}

// Every part of the table a player must see or press that is on screen now.
std::vector<std::string> TableParts(Engine::Testing::Harness& engine) {
  std::vector<std::string> parts;
  const auto add = [&](const std::string& path) {
    if (engine.Find(path) != nullptr && engine.IsDrawn(path)) parts.push_back(path);
  };
  for (const auto& hand : engine.Find("Table/Hands")->children()) {
    add(hand->Path());
    for (const auto& part : hand->children()) add(part->Path());
  }
  if (const Engine::GameObject* list = engine.Find("Table/WinList"))
    for (const auto& line : list->children()) add(line->Path());
  // The hundred-hand multiplier table's list keeps its lines and hand 0's results under two parents.
  for (const char* parent : {"Table/WinList/Side", "Table/WinList/HandZero"})
    if (const Engine::GameObject* lines = engine.Find(parent))
      for (const auto& line : lines->children()) add(line->Path());
  for (int slot = 0; slot < 16; ++slot) add("Table/WinListSingle" + std::to_string(slot));
  for (const char* part : {"Table/Prompt", "Table/GameOver", "Table/Halvory/Plate", "Table/Halvory/Spot",
                           "Table/Halvory/Centre", "Table/Bar", "Table/Top"})
    add(part);
  return parts;
}

TEST(ManyHandFrameTest, TheFramesColumnKeepsOffEveryPartOfTheTable) {
  const auto check = [](ShellWorld& world, Game, ShellWorld::ScreenSize size) {
    Engine::Testing::Harness& engine = world.engine;
    const auto keepsClear = [&](const char* moment) {
      SCOPED_TRACE(moment);
      const std::vector<std::string> parts = TableParts(engine);
      for (const std::string& part : parts) {
        const Engine::Rect rect = world.RectOf(part);
        EXPECT_TRUE(rect.xMin() >= -1 && rect.yMin() >= -1 && rect.xMax() <= size.width + 1 &&
                    rect.yMax() <= size.height + 1)
            << part;
      }
      for (const char* control : kColumn) {
        if (!engine.IsDrawn(control)) continue;
        for (const std::string& part : parts) EXPECT_FALSE(world.RectOf(control).Overlaps(world.RectOf(part))) << control << " on " << part;
      }
      for (const char* control : {"GameFrame/Footer/GameMode", "GameFrame/Footer/Paytables", "GameFrame/Footer/SignIn",
                                  "GameFrame/Footer/SignUp"})
        EXPECT_TRUE(!engine.IsDrawn(control) || world.TakesItsClick(control)) << control;
      EXPECT_TRUE(world.TakesItsClick("Table/Hands/Hand0/Card0") || engine.Find("Table/Hands/Hand0/Card0") == nullptr);
      // What moved beside hand 0 keeps off its cards, its chip and the copies.
      std::vector<std::string> beside, held;
      for (const std::string& part : parts) {
        const bool copy = part.rfind("Table/Hands/", 0) == 0;
        const bool bar = part == "Table/Bar" || part == "Table/Top";
        if (copy) held.push_back(part);
        else if (!bar && part.find("Halvory/Spot") == std::string::npos) beside.push_back(part);
      }
      for (const std::string& part : beside)
        for (const std::string& hand : held) EXPECT_FALSE(world.RectOf(part).Overlaps(world.RectOf(hand))) << part << " on " << hand;
    };
    ASSERT_TRUE(engine.IsDrawn("GameFrame/Footer/Paytables"));
    keepsClear("ready");
    const int credits = Manager::GetCash();
    ASSERT_TRUE(world.PlayRound());
    EXPECT_NE(Manager::GetCash(), credits);
    keepsClear("after a tracked round");
    ASSERT_EQ(world.Frame()->ToggleTrainingMode(), PlayMode::Training);
    engine.Step(2);
    ASSERT_TRUE(world.PlayRound());
    keepsClear("after a training round");
  };
  ShellWorld::ForEachFramedLaunch({Game::MorvaneDraw, Game::QVTessalyDraw, Game::Halvory25, Game::Halvory100},
                                  RegisterTables, check);
}

// Alone no frame is there: the table stays in its built places and gives the frame's column no place.
TEST(ManyHandFrameTest, AloneTheTableKeepsItsBuiltPlaces) {
  ShellWorld world;
  RegisterTables();
  for (const char* root : {"Morvane_ROOT", "Tessaly_ROOT", "Halvory25_ROOT", "Halvory100_ROOT"}) {
    SCOPED_TRACE(root);
    Engine::SceneManager::LoadScene(root);
    world.engine.Step(3);
    const Poker::FramedTableLayout* layout = Poker::FramedTableLayout::Current();
    ASSERT_NE(layout, nullptr);
    EXPECT_FALSE(layout->Framed());
    EXPECT_FALSE(Poker::FramedTableLayout::ColumnTop());
    EXPECT_NEAR(world.RectOf("Table/Hands/Hand0").center().x, Engine::Screen::width() / 2.0f, 1);
  }
}

}  // namespace
