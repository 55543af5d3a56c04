// Every keno scene as the app registers it: built on the shared keno table, in the keno in-game frame (its header
// with LOBBY, the user strip, the notice and, for a developer, the training button), played by mouse inside it,
// and laid out on a stage that stays centred and whole at every window shape.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/platform/Screen.h"
#include "engine/ui/RectTransform.h"
#include "keno/games/classic/KenoClassicScene.h"
#include "keno/games/drennow/BrevvetKenoScene.h"
#include "keno/games/drennow/DrennowKenoScene.h"
#include "keno/games/drennow/StolvaneKenoScene.h"
#include "keno/games/fazzerin/FazzerinKenoScene.h"
#include "keno/games/isamire/IsamireKenoScene.h"
#include "keno/games/scorvel/ScorvelKenoScene.h"
#include "keno/games/triplescorvel/TripleScorvelKenoScene.h"
#include "keno/games/wubblet/WubbletKenoScene.h"
#include "keno/games/wubbletplus/WubbletPlusKenoScene.h"
#include "keno/games/table/KenoTable.h"
#include "keno/ui/KenoInGameUIManager.h"
#include "keno/ui/KenoMobileInGameUIManager.h"
#include "tests/keno/KenoTable.h"

namespace KenoTest {
namespace {

using Common::Core::AppUI::InGameUIManager;

struct Scene {
  const char* name;
  void (*build)(Engine::Scene&);
};

constexpr Scene kScenes[] = {
    {Keno::Classic::KenoClassicScene::kName, Keno::Classic::KenoClassicScene::Build},
    {Keno::Scorvel::ScorvelKenoScene::kName, Keno::Scorvel::ScorvelKenoScene::Build},
    {Keno::Fazzerin::FazzerinKenoScene::kName, Keno::Fazzerin::FazzerinKenoScene::Build},
    {Keno::TripleScorvel::TripleScorvelKenoScene::kName, Keno::TripleScorvel::TripleScorvelKenoScene::Build},
    {Keno::Drennow::DrennowKenoScene::kName, Keno::Drennow::DrennowKenoScene::Build},
    {Keno::Drennow::BrevvetKenoScene::kName, Keno::Drennow::BrevvetKenoScene::Build},
    {Keno::Drennow::StolvaneKenoScene::kName, Keno::Drennow::StolvaneKenoScene::Build},
    {Keno::Isamire::IsamireKenoScene::kName, Keno::Isamire::IsamireKenoScene::Build},
    {Keno::Wubblet::WubbletKenoScene::kName, Keno::Wubblet::WubbletKenoScene::Build},
    {Keno::WubbletPlus::WubbletPlusKenoScene::kName, Keno::WubbletPlus::WubbletPlusKenoScene::Build},
};

constexpr const char* kLobby = "Canvas/Frame/Header/Logo";
constexpr const char* kTraining = "Canvas/Frame/Header/Member/Training";

TEST(KenoScenesTest, EveryKenoScenePlaysByMouseInsideItsFrame) {
  for (const Scene& scene : kScenes) {
    SCOPED_TRACE(scene.name);
    Table table(scene.name, scene.build, [](Table& t) { t.backend.user.dev = true; });
    table.engine.Step(2);
    // The ways games keep the strip in the groups' legend, whose foot is free.
    const char* kUserStrip = table.engine.Find("Canvas/Draw/User") != nullptr ? "Canvas/Draw/User" : "Canvas/PayColumn/User";
    InGameUIManager* frame = InGameUIManager::GetInstance();
    ASSERT_NE(dynamic_cast<Common::Keno::Core::AppUI::KenoInGameUIManager*>(frame), nullptr);
    EXPECT_TRUE(table.engine.IsInteractable(kLobby));
    EXPECT_TRUE(table.engine.IsInteractable(kTraining));
    EXPECT_TRUE(table.engine.IsInteractable(kUserStrip));
    // Each of them takes its own click: nothing of the game lies over them.
    for (const char* part : {kLobby, kTraining, kUserStrip}) {
      const Engine::GameObject* target = table.engine.Find(part);
      bool hit = false;
      for (const Engine::GameObject* at = table.engine.ObjectAt(table.engine.ScreenCenterOf(part)); at; at = at->parent())
        hit = hit || at == target;
      EXPECT_TRUE(hit) << part;
    }

    // A round by mouse: the bet, a quick pick of the game's spots, START; an offer of more balls is declined.
    const int credits = table.manager().Credits();
    ASSERT_TRUE(table.engine.Click(kBetOne));
    ASSERT_TRUE(table.engine.Click(kQuickPick));
    ASSERT_TRUE(table.engine.StepUntil([&table] { return !table.board().isQuickPicking; }, 600));
    ASSERT_TRUE(table.engine.Click(kStart));
    ASSERT_TRUE(table.engine.StepUntil(
        [&table] {
          if (table.engine.IsInteractable("Canvas/Draw/Offer/NewGame")) table.engine.Click("Canvas/Draw/Offer/NewGame");
          // A variant may hold the step into Draw for its feature (the eggs are laid first).
          return !table.journal.empty() && table.state() == GameState::Pick && !table.playBar().IsRollingUp();
        },
        20000));
    ASSERT_FALSE(table.journal.empty());
    EXPECT_EQ(table.journal.front(), "Draw");
    EXPECT_EQ(table.manager().Credits(), credits - 1 + table.game().Winnings());
  }
}

void BuildClassicWithPhoneForm(Engine::Scene& scene) {
  Keno::Table::KenoTableDesign design = Keno::Classic::KenoClassicScene::Design();
  design.frame = Keno::Table::FrameForm::Phone;
  Keno::Table::BuildKenoTable(scene, design);
}

TEST(KenoScenesTest, ThePhoneFormOfTheFrameCarriesTheSameHeaderAndStrip) {
  Table table(Keno::Classic::KenoClassicScene::kName, BuildClassicWithPhoneForm);
  table.engine.Step(2);
  ASSERT_NE(Common::Mobile::Core::AppUI::KenoMobileInGameUIManager::GetInstance(), nullptr);
  EXPECT_TRUE(table.engine.IsInteractable(kLobby));
  EXPECT_TRUE(table.engine.IsInteractable("Canvas/Draw/User"));
  // Training is the phone frame's own switching: no keno training panel.
  EXPECT_EQ(table.engine.Find("Canvas/Draw/Training"), nullptr);
  ASSERT_TRUE(table.engine.Click(kBetOne));
  table.Mark({1, 2, 3});
  ASSERT_TRUE(table.engine.Click(kStart));
  EXPECT_TRUE(table.PlayUntilPick());
}

// The stage's edges on screen: the gap left of the pay column and right of the draw panel, above the top bar's
// band and below the play bar's.
struct Gaps {
  float left, right, top, bottom;
};

Gaps StageGaps(const Table& table) {
  const auto rect = [&table](const char* path) { return Engine::RectTransform::On(*table.engine.Find(path)).ScreenRect(); };
  const Engine::Rect pays = rect("Canvas/PayColumn"), draw = rect("Canvas/Draw");
  const Engine::Rect top = rect("Canvas/TopBar"), bar = rect("Canvas/PlayBar");
  const float width = static_cast<float>(Engine::Screen::width()), height = static_cast<float>(Engine::Screen::height());
  // Screen rects are measured from the lower-left corner, y up.
  return {pays.x, width - draw.xMax(), height - top.yMax(), bar.y};
}

TEST(KenoScenesTest, TheWholeTableStaysCentredAtEveryWindowShape) {
  struct Shape {
    int width, height;
  };
  for (const Shape shape : {Shape{1280, 720}, Shape{1560, 720}, Shape{1024, 768}, Shape{1920, 1200}}) {
    for (const Scene& scene : {kScenes[0], kScenes[4], kScenes[7]}) {
      SCOPED_TRACE(std::string(scene.name) + " " + std::to_string(shape.width) + "x" + std::to_string(shape.height));
      Table table(scene.name, scene.build);
      Engine::Screen::SetSize(shape.width, shape.height);
      table.engine.Step(2);
      const Gaps gaps = StageGaps(table);
      // The stage is 1280 x 720 and keeps its 18-pixel margins beside the panels, scaled with the canvas.
      const float scale = std::min(static_cast<float>(shape.width) / 1280, static_cast<float>(shape.height) / 720);
      EXPECT_NEAR(gaps.left, gaps.right, 1);
      EXPECT_NEAR(gaps.top, gaps.bottom, 1);
      EXPECT_NEAR(gaps.left + gaps.right, static_cast<float>(shape.width) - 1280 * scale + 36 * scale, 1);
      EXPECT_NEAR(gaps.top + gaps.bottom, static_cast<float>(shape.height) - 720 * scale, 1);
    }
  }
}

}  // namespace
}  // namespace KenoTest
