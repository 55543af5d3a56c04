// The notch adjusters: the orientation listener on marked and unmarked devices, the padding helper's offsets
// and the in-game menu's narrowed grids, the two layouts' adjustments, and the burger menu's safe-area padding.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "engine/platform/Screen.h"
#include "engine/testing/Harness.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIBuild.h"
#include "hub/accounts/BurgerMenuController.h"
#include "hub/panels/BurgerMenuScreenSafeAreaHandler.h"
#include "hub/panels/GameGridLayoutGroupResizer.h"
#include "hub/panels/PanelServices.h"
#include "hub/panels/iPhoneXBannerRectLayout.h"
#include "hub/panels/iPhoneXGameGridLayout.h"
#include "hub/panels/iPhoneXOrientationListener.h"
#include "hub/panels/iPhoneXPaddingHelper.h"

namespace {

using namespace Common::Mobile::iphoneX;
using Engine::ScreenOrientation;

// The fixture loads a small scene for the notch adjusters through Build, then lets a test turn the
// screen and read the container's offsets or the event count. Tests that don't need the listener
// leave Build out and load a scene of their own on the same engine.
class LayoutAdjustersTest : public ::testing::Test {
 protected:
  // A listener (marked as a notched phone or not) and a padding helper over a content container.
  void Build(bool notched, std::function<void(Engine::Scene&)> extra = {}) {
    // The extra objects are made first, so whatever a test adds is already in the scene when the
    // listener wakes and the helper is added.
    engine.LoadScene("Adjust", [=, this](Engine::Scene& scene) {
      if (extra) extra(scene);
      auto* listener = scene.CreateRoot("Listener");
      listener->SetActive(false);  // the marks are set before it wakes
      auto* l = listener->AddComponent<iPhoneXOrientationListener>();
      l->isIOS = notched;
      l->isGenerationX = notched;
      listener->SetActive(true);
      Engine::GameObject* canvas = Engine::UI::NewCanvas(scene, "Canvas");
      // The right inset is kept as a negative offset: Fill(10, 0, 20, 0) reads back as offsetMin
      // (10, 0) and offsetMax (-20, 0), the starting values that the tests compare with.
      Engine::RectTransform* content = Engine::UI::NewRect(canvas, "Content", Engine::UI::Fill(10, 0, 20, 0));
      container = content;
      auto* helper = canvas->AddComponent<iPhoneXPaddingHelper>();
      helper->contentContainer = content;
    });
    // The listener and the helper get two frames to start before the counter is connected, so an
    // event raised during start-up is not counted. A test that only reads the offsets sees them as
    // they stand after these frames.
    engine.Step(2);
    fired = 0;
    changed_ = iPhoneXOrientationListener::OnScreenOrientationChanged().Add([this](ScreenOrientation) { ++fired; });
  }
  void Turn(ScreenOrientation orientation) {
    Engine::Screen::SetOrientation(orientation);
    // The new orientation is judged only after 0.6 seconds of engine time, not in the frame that
    // sets it.
    engine.Advance(0.6);
  }

  Engine::Testing::Harness engine;
  Engine::RectTransform* container = nullptr;
  int fired = 0;
  // A member, so that it outlives Build. It is declared last and therefore destroyed first, before
  // the counter its handler writes to.
  Engine::EventHandle changed_;
};

// The screen is put in landscape left before the scene loads, the very orientation that moves the
// left edge on a marked device, so unchanged offsets here come from the missing marks and not from
// the orientation.
TEST_F(LayoutAdjustersTest, AnUnmarkedDeviceRemovesTheListenerAndTheHelpersAndChangesNothing) {
  Engine::Screen::SetOrientation(ScreenOrientation::LandscapeLeft);
  Build(false);
  EXPECT_FALSE(iPhoneXOrientationListener::IsIphoneX());
  // The listener's whole object goes, while the canvas stays and loses only the helper component.
  EXPECT_EQ(engine.Find("Listener"), nullptr);
  EXPECT_EQ(engine.Find("Canvas")->GetComponent<iPhoneXPaddingHelper>(), nullptr);
  EXPECT_EQ(container->offsetMin(), (Engine::Vector2{10, 0}));
  EXPECT_EQ(container->offsetMax(), (Engine::Vector2{-20, 0}));
}

TEST_F(LayoutAdjustersTest, OnlyLandscapeChangesFireAndMoveTheNotchSideEdge) {
  Engine::Screen::SetTurnsWithOrientation(false);
  Engine::Screen::SetOrientation(ScreenOrientation::LandscapeLeft);
  Build(true);
  EXPECT_TRUE(iPhoneXOrientationListener::IsIphoneX());
  EXPECT_EQ(container->offsetMin(), (Engine::Vector2{74, 0}));  // landscape left: the left edge in by 64
  struct Step {
    const char* why;
    ScreenOrientation to;
    int fired;
    Engine::Vector2 min, max;
  };
  // The steps run in order on one scene and each starts from what the last one left. Portrait
  // doesn't replace the remembered side, so the return to landscape left is no change. Landscape
  // right then gives the left edge its 10 back and moves the right one in by 64: -20 - 64 = -84.
  const Step steps[] = {
      {"portrait fires nothing", ScreenOrientation::Portrait, 0, {74, 0}, {-20, 0}},
      {"back to the same landscape side fires nothing", ScreenOrientation::LandscapeLeft, 0, {74, 0}, {-20, 0}},
      {"the other landscape side fires once", ScreenOrientation::LandscapeRight, 1, {10, 0}, {-84, 0}},
  };
  for (const Step& step : steps) {
    // Cleared for each step, so the expected number is that step's own and not a running total.
    fired = 0;
    Turn(step.to);
    EXPECT_EQ(fired, step.fired) << step.why;
    EXPECT_EQ(container->offsetMin(), step.min) << step.why;
    EXPECT_EQ(container->offsetMax(), step.max) << step.why;
  }
  auto* helper = engine.Find("Canvas")->GetComponent<iPhoneXPaddingHelper>();
  // Called directly, because a turn to portrait raises no event that would bring the helper here.
  helper->SetPadding(ScreenOrientation::Portrait);  // any other orientation restores both offsets
  EXPECT_EQ(container->offsetMin(), (Engine::Vector2{10, 0}));
  EXPECT_EQ(container->offsetMax(), (Engine::Vector2{-20, 0}));
}

TEST_F(LayoutAdjustersTest, TheInGameMenusGridsNarrowOnlyWithTwoTabsOrMore) {
  // One and two tabs are the values on either side of the limit: with one the cells keep their
  // width of 200, with two they shrink to 180.
  for (size_t tabs : {1u, 2u}) {
    std::vector<Engine::GridLayoutGroup*> grids;
    // The hook reads this pass's vector by reference, so it may be set while the vector is still
    // empty; the scene builder below fills it. Each pass has a new vector and must set the hook
    // again.
    Common::Mother::PanelServices::GameMenuTabGrids = [&] { return grids; };
    Build(true, [&](Engine::Scene& scene) {
      for (size_t i = 0; i < tabs; ++i) {
        auto* grid = scene.CreateRoot("Tab")->AddComponent<Engine::GridLayoutGroup>();
        grid->cellSize = {200, 120};
        grids.push_back(grid);
      }
    });
    EXPECT_FLOAT_EQ(grids[0]->cellSize.x, tabs >= 2 ? 180 : 200) << tabs << " tabs";
    // Only the width gives way; the height is the same for both counts.
    EXPECT_FLOAT_EQ(grids[0]->cellSize.y, 120);
  }
}

TEST_F(LayoutAdjustersTest, TheLayoutsMakeRoomWhenAskedAndTheResizerChangesNothing) {
  engine.LoadScene("Layouts", [](Engine::Scene& scene) {
    Engine::GameObject* canvas = Engine::UI::NewCanvas(scene, "Canvas");
    Engine::UI::NewRect(canvas, "Banner", Engine::UI::Fill(0, 30, 0, 0))->gameObject()->AddComponent<iPhoneXBannerRectLayout>();
    auto* grid = Engine::UI::NewRect(canvas, "Grid", Engine::UI::Fill())->gameObject();
    grid->AddComponent<Engine::GridLayoutGroup>()->spacing = {8, 12};
    grid->AddComponent<iPhoneXGameGridLayout>();
    grid->AddComponent<GameGridLayoutGroupResizer>();
  });
  // Frames pass before the first check, so that a layout acting by itself would show.
  engine.Step(2);
  auto& banner = Engine::RectTransform::On(*engine.Find("Canvas/Banner"));
  EXPECT_EQ(banner.offsetMin().x, 0);  // nothing calls it on its own
  engine.Find("Canvas/Banner")->GetComponent<iPhoneXBannerRectLayout>()->OnIphoneXDetected();
  // Only the left edge moves, to 115; the bottom inset of 30 from Fill is kept.
  EXPECT_EQ(banner.offsetMin(), (Engine::Vector2{115, 30}));
  auto* grid = engine.Find("Canvas/Grid")->GetComponent<Engine::GridLayoutGroup>();
  engine.Find("Canvas/Grid")->GetComponent<iPhoneXGameGridLayout>()->OnIphoneXDetected();
  EXPECT_EQ(grid->padding.left, 45);
  // The horizontal spacing goes from 8 to 15 and the vertical stays 12. The resizer sits on the
  // same object, so a change of its own to these values would show here too.
  EXPECT_EQ(grid->spacing, (Engine::Vector2{15, 12}));
}

TEST_F(LayoutAdjustersTest, TheBurgerMenuWidensByTheSafeAreasRightInset) {
  struct Case {
    const char* why;
    Engine::ScreenRect safe;
    float padding;
  };
  // Only the right side counts, on a screen 1280 wide: 40 + 1240 = 1280 leaves nothing despite the
  // inset of 40 on the left, while 0 + 1220 leaves 60.
  const Case cases[] = {
      {"a safe area reaching the right edge gives no padding", {40, 0, 1240, 720}, 0},
      {"an inset of 60 on the right widens the menu by 60", {0, 0, 1220, 720}, 60},
  };
  for (const Case& c : cases) {
    // Set before the scene loads, so the handler's first measurement already sees this case's
    // area.
    Engine::Screen::SetSafeArea(c.safe);
    engine.LoadScene("Burger", [](Engine::Scene& scene) {
      Engine::GameObject* canvas = Engine::UI::NewCanvas(scene, "Canvas");
      Engine::RectTransform* menu = Engine::UI::NewRect(canvas, "Menu", Engine::UI::Fill());
      auto* controller = menu->gameObject()->AddComponent<Common::Mother::Universal::App::BurgerMenuController>();
      controller->menuPanel = Engine::UI::NewRect(menu->gameObject(), "Panel", Engine::UI::At(0, 0, 520, 720));
      menu->gameObject()->AddComponent<BurgerMenuScreenSafeAreaHandler>()->canvas = canvas->GetComponent<Engine::Canvas>();
    });
    engine.Step(3);
    auto* controller = engine.Find("Canvas/Menu")->GetComponent<Common::Mother::Universal::App::BurgerMenuController>();
    EXPECT_FLOAT_EQ(controller->safeAreaPadding, c.padding) << c.why;
    // The padding is added to the panel's own width of 520, so the second case gives 580.
    EXPECT_FLOAT_EQ(controller->menuPanel->sizeDelta.x, c.padding + 520) << c.why;
  }
  // The last case's scene is kept, so the padding has to go from 60 to 1280 - 1200 = 80 without a
  // reload.
  Engine::Screen::SetSafeArea(Engine::ScreenRect{0, 0, 1200, 720});  // a change is measured again
  engine.Step(2);
  EXPECT_FLOAT_EQ(engine.Find("Canvas/Menu")->GetComponent<Common::Mother::Universal::App::BurgerMenuController>()->safeAreaPadding, 80);
}

}  // namespace
