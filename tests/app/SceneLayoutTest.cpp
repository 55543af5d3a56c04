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

}  // namespace

#endif
