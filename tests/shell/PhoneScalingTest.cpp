// The phone layout scaling on a 1280 x 720 screen with a stand-in picture: a game rectangle that follows the
// camera's size (1 unit of size is 1/360 of the picture) and the "Scaler" object (1 world unit is 1 pixel). The
// loops fill the height, shrink beside the reserve, centre the game and size the filler panels; without a picture
// that moves they end at once.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/platform/Screen.h"
#include "engine/testing/Harness.h"
#include "engine/ui/Camera.h"
#include "engine/ui/UIBuild.h"
#include "shell/scaling/MobileGameScalingManager.h"
#include "shell/scaling/UiRectExtensions.h"

namespace {

using Common::Mobile::Core::AppUI::MobileGameScalingManager;
using Common::Mobile::Core::AppUI::UiRectExtensions;
using GameSize = MobileGameScalingManager::GameSize;

class WideScaling : public MobileGameScalingManager {
 public:
  GameSize GetGameSize() override { return GameSize::Widescreen; }
};

// The picture: `width` x `height` pixels at camera size 360, placed at the Scaler's position.
struct Picture {
  float width = 1000, height = 600;
  Engine::Rect operator()() const {
    const Engine::Camera* camera = Engine::Camera::main();
    const Engine::GameObject* scaler = Engine::GameObject::FindInScenes("Scaler");
    const float k = 360.0f / camera->orthographicSize;
    const Engine::Vector3 p = scaler->position();
    return {p.x, p.y, width * k, height * k};
  }
};

class PhoneScalingTest : public ::testing::Test {
 protected:
  template <class Manager = MobileGameScalingManager>
  Manager& Load(Picture picture) {
    MobileGameScalingManager::MeasureGameRect = picture;
    Manager* made = nullptr;
    engine.LoadScene("Phone", [&made](Engine::Scene& scene) {
      Engine::UI::NewCamera(scene);
      Engine::GameObject* scaler = scene.CreateRoot("Scaler");
      scaler->SetPosition({100, 50, 0});
      Engine::GameObject* canvas = Engine::UI::NewCanvas(scene, "Frame");
      canvas->SetActive(false);
      made = canvas->AddComponent<Manager>();
      made->leftPanel = Engine::UI::NewRect(canvas, "Left", Engine::UI::At(Engine::UI::Anchor::StretchLeft, 0, 0, 100, 0));
      made->rightPanel = Engine::UI::NewRect(canvas, "Right", Engine::UI::At(Engine::UI::Anchor::StretchRight, 0, 0, 100, 0));
      made->topPanel = Engine::UI::NewRect(canvas, "Top", Engine::UI::At(Engine::UI::Anchor::StretchTop, 0, 0, 0, 80));
      canvas->SetActive(true);
    });
    return *made;
  }
  Engine::Rect Game() const { return MobileGameScalingManager::MeasureGameRect(); }
  Engine::Testing::Harness engine;
};

TEST_F(PhoneScalingTest, AShortGameIsZoomedToTheScreenThenFitBesideThePanelsAndCentred) {
  MobileGameScalingManager& scaling = Load(Picture{1000, 600});
  EXPECT_EQ(MobileGameScalingManager::_instance(), &scaling);
  scaling.Initialise();
  const Engine::Rect game = Game();
  EXPECT_FALSE(scaling.topPanel->gameObject()->activeSelf());
  EXPECT_TRUE(scaling.leftPanel->gameObject()->activeSelf());
  // It fits the height and the width beside the larger side panel (160 after the first sizing: 1280 / 8).
  EXPECT_LE(game.height, 720);
  EXPECT_LE(game.width, 1280 - 160);
  EXPECT_GT(game.height, 600);  // first grown to the screen's height, then shrunk only as far as needed
  // Centred vertically within one unit step, and at least 250 pixels free on the right.
  EXPECT_NEAR(game.y, (720 - game.height) / 2, 1);
  EXPECT_GE(1280 - (game.x + game.width), MobileGameScalingManager::kMinRightMargin - 1);
  EXPECT_NEAR(scaling.leftPanel->size().x, game.x, 1);  // the left panel fills the left margin
  EXPECT_TRUE(engine.log().Contains("Max Padding = 160"));
}

TEST_F(PhoneScalingTest, AWidescreenGameReservesTheTopAndTheLeftPanelReachesTheGamesTop) {
  MobileGameScalingManager& scaling = Load<WideScaling>(Picture{1600, 500});
  scaling.Initialise();
  const Engine::Rect game = Game();
  EXPECT_TRUE(scaling.topPanel->gameObject()->activeSelf());
  EXPECT_FALSE(scaling.rightPanel->gameObject()->activeSelf());
  EXPECT_LE(game.width, 1280);
  EXPECT_LE(game.height, 720 - 80);  // under the top panel's 80 on a 720-high screen
  EXPECT_NEAR(scaling.leftPanel->offsetMax().y, -(720 - game.height - game.y), 1);
}

TEST_F(PhoneScalingTest, TheTopReserveOfAWidescreenGameFollowsTheScreensHeight) {
  struct Case {
    int height;
    float reserve;
  };
  for (const Case& c : {Case{480, 40}, Case{699, 100}, Case{720, 80}, Case{1100, 80}, Case{1200, 200}})
    EXPECT_FLOAT_EQ(MobileGameScalingManager::WidescreenTopReserve(c.height, 80), c.reserve) << c.height;
}

TEST_F(PhoneScalingTest, WithoutAPictureThatMovesTheLoopsEndAtOnce) {
  MobileGameScalingManager& scaling = Load(Picture{});
  MobileGameScalingManager::MeasureGameRect = [] { return Engine::Rect{}; };  // no capture area
  const float size = Engine::Camera::main()->orthographicSize;
  scaling.Initialise();
  EXPECT_FLOAT_EQ(Engine::Camera::main()->orthographicSize, size - 1);  // one step, then no change seen: stop
  EXPECT_FLOAT_EQ(scaling.leftPanel->size().x, 0);
}

TEST_F(PhoneScalingTest, TheEdgeOffsetsOfARect) {
  Load(Picture{});
  Engine::RectTransform& rt = *MobileGameScalingManager::_instance()->leftPanel;
  UiRectExtensions::SetLeft(rt, 12);
  UiRectExtensions::SetBottom(rt, 8);
  UiRectExtensions::SetRight(rt, 30);
  UiRectExtensions::SetTop(rt, 40);
  EXPECT_FLOAT_EQ(rt.offsetMin().x, 12);
  EXPECT_FLOAT_EQ(rt.offsetMin().y, 8);
  EXPECT_FLOAT_EQ(rt.offsetMax().x, -30);
  EXPECT_FLOAT_EQ(rt.offsetMax().y, -40);
  const auto corners = rt.GetWorldCorners();
  const Engine::Rect screen = UiRectExtensions::GetScreenCoordinates(rt);
  EXPECT_FLOAT_EQ(screen.x, corners[0].x);
  EXPECT_FLOAT_EQ(screen.width, corners[2].x - corners[0].x);
  const auto bounds = UiRectExtensions::GetUiRectBounds(rt);
  EXPECT_FLOAT_EQ(bounds.extents.x * 2, std::abs(corners[2].x - corners[0].x));
  EXPECT_FLOAT_EQ(bounds.center.y, (corners[0].y + corners[2].y) / 2);
}

}  // namespace
