// Nothing a player must read is cut, covered, too small or too faint, in any scene of the app's own registry: each
// scene is opened as the app opens it, at the desktop's 1280x720, 1024x768 and 1560x720 and as the phone at
// 2340x1080, and looked at in the states a player meets (ready, after Bet Max, dealt, two cards held, drawn, the
// pays open, a bonus feature forced in untracked play), with the real fonts' metrics, so what is measured is what
// the renderer draws (LayoutCheck says what counts as cut, covered, small or faint; LayoutSweep holds the wanted
// exceptions and the faults still open).
// A case per scene, so ctest spreads the sweep over the cores.
#include <gtest/gtest.h>

#include <iostream>
#include <string>
#include <vector>

#include "app/SceneRegistry.h"
#include "engine/core/SceneManager.h"
#include "engine/testing/Harness.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIBuild.h"
#include "tests/app/LayoutSweep.h"

#ifdef QUENDRAL_APP

namespace {

using namespace LayoutSweep;

// The registry's names, read in a world of its own before any test runs.
std::vector<std::string> RegisteredScenes() {
  Engine::Testing::Harness engine;
  SceneRegistry::RegisterAll();
  return Engine::SceneManager::RegisteredNames();
}

class SceneLayout : public ::testing::TestWithParam<std::string> {};

TEST_P(SceneLayout, EveryTextReadsWholeAndUncovered) {
  CaseRecord record(GetParam());
  // A phone frame's own scene runs as a phone whatever the screen: it is looked at in the phone's shape only.
  if (!SceneRegistry::OpensAsPhone(GetParam())) {
    LayoutWorld desktop(record, kDesktopSizes[0], false);
    desktop.OpenScene(GetParam());
    SweepTable(desktop, {std::begin(kDesktopSizes), std::end(kDesktopSizes)});
  }
  {
    LayoutWorld phone(record, kPhoneSize, true);
    phone.OpenScene(GetParam());
    SweepTable(phone, {kPhoneSize});
  }
  const std::string report = record.Report();
  std::cout << "states reached: " << record.StatesReached() << "\n";
  EXPECT_TRUE(report.empty()) << "texts cut, covered, too small or too faint:" << report;
}

INSTANTIATE_TEST_SUITE_P(Registry, SceneLayout, ::testing::ValuesIn(RegisteredScenes()),
                         [](const ::testing::TestParamInfo<std::string>& info) { return info.param; });

TEST(WantedOverlays, EachNamesItsCoverOnceWithItsReason) {
  std::string problems;
  EXPECT_TRUE(WantedListsNameEachOnceWithAReason(problems)) << problems;
}

// An entry excuses its own cover only, over the part it names, of the same hand where its '#' says so, in the
// cases its reason is true of.
TEST(WantedOverlays, ExcuseTheirOwnCoverOverWhatTheyNameInTheirCasesOnly) {
  Engine::Testing::Harness engine;
  engine.LoadScene("Check", [](Engine::Scene& scene) {
    Engine::GameObject* canvas = Engine::UI::NewCanvas(scene, "Canvas");
    Engine::GameObject* hands = Engine::UI::NewRect(canvas, "Hands", Engine::UI::Fill())->gameObject();
    for (const char* name : {"Hand0", "Hand1"}) {
      Engine::GameObject* hand = Engine::UI::NewRect(hands, name, Engine::UI::Fill())->gameObject();
      Engine::UI::NewRect(hand, "Card0", Engine::UI::Fill());
      Engine::GameObject* held = Engine::UI::NewRect(hand, "Held0", Engine::UI::Fill())->gameObject();
      Engine::UI::NewRect(held, "Label", Engine::UI::Fill());
    }
    Engine::GameObject* table = Engine::UI::NewRect(canvas, "Table", Engine::UI::Fill())->gameObject();
    Engine::UI::NewRect(table, "BonusScreen", Engine::UI::Fill());
    Engine::UI::NewRect(table, "Title", Engine::UI::Fill());
  });
  engine.Step();
  struct Cover {
    const char *caseName, *cover, *over;
    bool wanted;
  };
  const Cover kCovers[] = {
      {"Corlissa_ROOT", "Hands/Hand1/Held0", "Hands/Hand1/Card0", true},
      {"Corlissa_ROOT", "Hands/Hand1/Held0", "Hands/Hand0/Card0", false},        // another hand's card
      {"Corlissa_ROOT", "Hands/Hand1/Held0/Label", "Hands/Hand1/Card0", false},  // a part of the cover
      {"Corlissa_ROOT", "Hands/Hand1/Held0", "Table/Title", false},              // what it does not name
      {"Jundrel_ROOT", "Table/BonusScreen", "Hands/Hand0/Card0", true},
      {"Ossiric_ROOT", "Table/BonusScreen", "Hands/Hand0/Card0", false},         // another game's screen
  };
  for (const Cover& c : kCovers) {
    SCOPED_TRACE(std::string(c.caseName) + ": " + c.cover + " over " + c.over);
    const Engine::GameObject* cover = engine.Find(std::string("Canvas/") + c.cover);
    const Engine::GameObject* over = engine.Find(std::string("Canvas/") + c.over);
    ASSERT_TRUE(cover != nullptr && over != nullptr);
    EXPECT_EQ(WantedCover(c.caseName, *over, *cover).has_value(), c.wanted);
  }
}

}  // namespace

#endif
