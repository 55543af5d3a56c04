// The phone form of the older frame over a real table, as a phone player meets it: the fit that puts the table
// beside the frame's right column with the header on the table's free corner, the column's full-screen button that
// zooms the game camera onto the whole table and back, and the advice light's phone mini-window in training play.
#include <gtest/gtest.h>

#include <string>

#include "engine/platform/Device.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Camera.h"
#include "poker/trainer/light/StopLightInterfaceBehaviour.h"
#include "poker/trainer/mobile/MobileStoplightInterface.h"
#include "shell/InGameUIScene.h"
#include "shell/frame/CaptureScreenshot.h"
#include "shell/frame/InGameUIManager.h"
#include "shell/layout/CameraZoom.h"
#include "tests/shell/ShellWorld.h"

namespace {

using namespace ShellTesting;
using Common::Core::AppUI::InGameUIManager;
using Common::Core::AppUI::InGameUIScene;
using Common::Core::UI::CameraZoom;

constexpr const char* kLeftPanel = "InGameUI/Frame/LeftPanel";
constexpr const char* kRightPanel = "InGameUI/Frame/RightPanel";
constexpr const char* kFullScreen = "InGameUI/Frame/RightPanel/Column/FullScreen";
constexpr const char* kExit = "InGameUI/Frame/FullScreenExit";

struct ScreenSize {
  int width, height;
};

// A signed-in developer (the training button shows on any table) on a phone of this size.
void OpenPhone(ShellWorld& shell, ScreenSize size) {
  Engine::Device::SetDeviceType(Engine::Device::kHandheld);
  Engine::Screen::SetSize(size.width, size.height);
  shell.SetUser("b", true);
  shell.SetConnected(false);
  ASSERT_TRUE(shell.OpenWithOlderFrame("Glendor_ROOT", InGameUIScene::kPhoneName));
  shell.engine.Step(2);
}
// The table's picture on the screen.
Engine::Rect Game() {
  return Common::Mother::Universal::Game::CaptureScreenshot::GetInstance()->GetScreenDimensionsOfRect(true);
}
float CameraSize() { return Engine::Camera::main()->orthographicSize; }
std::string Header(const std::string& part) { return std::string(InGameUIScene::kPhoneHeaderPath) + "/" + part; }

class PhoneFormTest : public ::testing::Test {
 protected:
  void Open(ScreenSize size) { OpenPhone(shell, size); }
  ShellWorld shell;
};

// The fit works in the screen's pixels while the frame's panels are laid out in canvas units: on a phone's canvas,
// scaled by 1.5, the right panel once covered the table's Deal button and the left panel its left side. The table
// is laid out for the room beside the column and takes the screen's whole height there: on a wide phone it was
// laid out for the whole screen and drawn far shorter than the screen. The fit's moves are whole world units (up to
// 1.6 pixels on these screens), so an edge may pass its mark by one.
TEST(PhoneFormFit, TheTableFitsWholeBetweenTheFillersWithTheHeaderOnItsFreeCorner) {
  for (const ScreenSize size : {ScreenSize{1280, 720}, ScreenSize{2340, 1080}, ScreenSize{1024, 768}}) {
    SCOPED_TRACE(std::to_string(size.width) + "x" + std::to_string(size.height));
    ShellWorld shell;
    OpenPhone(shell, size);
    const Engine::Rect game = Game();
    constexpr float kStep = 2;
    EXPECT_GE(game.xMin(), -kStep);
    EXPECT_GE(game.yMin(), -kStep);
    EXPECT_LE(game.yMax(), size.height + kStep);
    EXPECT_GE(game.height, size.height - 2 * kStep);  // the whole height
    EXPECT_GE(size.width - game.xMax(), 249);  // the right column's room
    EXPECT_LE(shell.RectOf(kLeftPanel).xMax(), game.xMin() + kStep);
    EXPECT_GE(shell.RectOf(kRightPanel).xMin(), game.xMax() - kStep);
    for (const char* control : {"BetMax", "Deal"}) EXPECT_TRUE(shell.TakesItsClick(shell.Bar(control))) << control;
    EXPECT_TRUE(shell.engine.IsDrawn("InGameUI/Frame/RightPanel/Column/Win"));
    // The header keeps to the table's free corner under its pays panel, clear of the hands.
    const Engine::Rect header = shell.RectOf(Header("Member/Training"));
    EXPECT_TRUE(shell.TakesItsClick(Header("Member/Training")));
    for (const auto& hand : shell.engine.Find("Table/Hands")->children())
      for (const auto& card : hand->children()) EXPECT_FALSE(header.Overlaps(shell.RectOf(card->Path()))) << card->Path();
    EXPECT_FALSE(header.Overlaps(shell.RectOf("Table/Pays")));
  }
}

TEST_F(PhoneFormTest, FullScreenZoomsTheCameraOntoTheWholeTableAndTheExitBringsTheFrameBack) {
  Open({2340, 1080});
  const Engine::Rect fitted = Game();
  const float fittedSize = CameraSize();
  ASSERT_TRUE(shell.engine.IsDrawn(kFullScreen));
  ASSERT_TRUE(shell.engine.Click(kFullScreen));
  shell.engine.Advance(0.3);
  EXPECT_TRUE(CameraZoom::isZoomed);
  // Fitted beside the column it already takes the screen's height: the zoom keeps that size.
  EXPECT_LE(CameraSize(), fittedSize);
  // The table fills the screen: its own layout for this shape, every control in reach.
  const Engine::Rect zoomed = Game();
  EXPECT_NEAR(zoomed.xMin(), 0, 2);
  EXPECT_NEAR(zoomed.xMax(), 2340, 2);
  EXPECT_NEAR(zoomed.height, 1080, 2);
  for (const char* part : {kLeftPanel, kRightPanel}) EXPECT_FALSE(shell.engine.IsDrawn(part)) << part;
  EXPECT_FALSE(shell.engine.IsDrawn(Header("Member/Training")));
  EXPECT_TRUE(shell.TakesItsClick(shell.Bar("Deal")));
  ASSERT_TRUE(shell.TakesItsClick(kExit));

  ASSERT_TRUE(shell.engine.Click(kExit));
  shell.engine.Advance(0.8);
  EXPECT_FALSE(CameraZoom::isZoomed);
  EXPECT_FLOAT_EQ(CameraSize(), fittedSize);
  EXPECT_NEAR(Game().xMin(), fitted.xMin(), 0.5f);
  EXPECT_NEAR(Game().width, fitted.width, 0.5f);
  for (const char* part : {kLeftPanel, kRightPanel}) EXPECT_TRUE(shell.engine.IsDrawn(part)) << part;
  EXPECT_TRUE(shell.engine.IsDrawn(Header("Member/Training")));
  EXPECT_FALSE(shell.engine.IsDrawn(kExit));
}

TEST_F(PhoneFormTest, TrainingShowsTheAdviceLightInAMiniWindowThatItsHeadingFolds) {
  Open({2340, 1080});
  ASSERT_TRUE(shell.engine.Click(Header("Member/Training")));
  shell.engine.Step(3);
  ASSERT_EQ(InGameUIManager::GetInstance()->GetGameMode(), InGameUIManager::GameMode::Training);
  auto* panel = dynamic_cast<Common::Mobile::MobileStoplightInterface*>(Common::Stoplight::StopLightInterfaceBehaviour::GetInstance());
  ASSERT_NE(panel, nullptr);
  ASSERT_TRUE(shell.engine.IsDrawn("Table/Trainer/Heading/IMG_Max"));  // the heading's look while it is open
  EXPECT_EQ(shell.engine.TextOf("Table/Trainer/Heading/Subheading"), panel->shrinkSubheading);
  EXPECT_TRUE(shell.engine.IsDrawn("Table/Trainer/Heading/Subheading"));
  EXPECT_FALSE(shell.engine.IsDrawn("Table/Trainer/Heading/IMG_Min"));
  ASSERT_TRUE(shell.engine.Click("Table/Trainer/Heading"));
  shell.engine.Step(2);
  EXPECT_EQ(shell.engine.TextOf("Table/Trainer/Heading/Subheading"), panel->expandSubheading);
  ASSERT_TRUE(shell.engine.Click("Table/Trainer/Heading"));
  shell.engine.Step(2);
  EXPECT_EQ(shell.engine.TextOf("Table/Trainer/Heading/Subheading"), panel->shrinkSubheading);
  // Training play deals and draws by mouse with the window open.
  EXPECT_TRUE(shell.PlayRound());
}

}  // namespace
