// The newer frame's phone form over a hub-launched game, as a phone player meets it: the bar over the fitted table,
// the options folded behind the bar's OPTIONS button, the windows that open only while they are unfolded, FULL
// SCREEN and its way back, the fading buttons and training play, all by mouse.
#include <gtest/gtest.h>

#include <string>

#include "engine/platform/Device.h"
#include "engine/platform/Screen.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "backend/APIInterface.h"
#include "backend/Persistence.h"
#include "poker/trainer/mobile/MobileStoplightInterface.h"
#include "shell/frame/CaptureScreenshot.h"
#include "shell/frame/MobileGameUIController.h"
#include "shell/layout/CameraZoom.h"
#include "shell/options/MobileGameUIOptions.h"
#include "shell/options/OptionButtonFader.h"
#include "tests/shell/ShellWorld.h"

namespace {

using namespace ShellTesting;
using Common::Core::UI::CameraZoom;
using Common::Mother::Universal::Game::GameUIOptions;
using Common::Mother::Universal::Game::MobileGameUIController;
using Common::Mother::Universal::Game::MobileGameUIOptions;
using Common::Mother::Universal::Game::OptionButtonFader;

constexpr const char* kBar = "GameFrame/Header";
constexpr const char* kTraining = "GameFrame/Header/Profile/Training";
constexpr const char* kPanel = "GameFrame/Options/Windows/";
std::string Panel(const std::string& part) { return kPanel + part; }
const std::string kOptions = Panel("Buttons/Options");
const std::string kFullScreen = Panel("Buttons/FullScreen");
const std::string kMore = Panel("Buttons/Menu");
std::string List(const char* button) { return Panel("Buttons/List/") + button; }

struct ScreenSize {
  int width, height;
};

Engine::Rect Game() {
  return Common::Mother::Universal::Game::CaptureScreenshot::GetInstance()->GetScreenDimensionsOfRect(true);
}

class PhoneGameFrameTest : public ::testing::Test {
 protected:
  // A game launched from the hub on a phone of this size, for a signed-in player or a visitor.
  void Launch(ScreenSize size, const char* accountLevel = "b") {
    Engine::Device::SetDeviceType(Engine::Device::kHandheld);
    Engine::Screen::SetSize(size.width, size.height);
    shell.SetUser(accountLevel);
    shell.SetConnected(false);
    ASSERT_TRUE(shell.Launch());
    shell.engine.Step(2);
  }
  // The server's per-game setting opens training play for the game, as it arrives from the backend.
  void OfferTraining() {
    Common::Core::API::Persistence::SetStoplightStatusForGame(GameUIController::GameID, 1);
    Common::Core::API::APIInterface::OnStoplightOverrideSaved();
  }
  float Alpha(const std::string& path) const {
    return shell.engine.Find(path)->GetComponent<Engine::CanvasGroup>()->alpha;
  }
  ShellWorld shell;
};

TEST_F(PhoneGameFrameTest, AHubLaunchedGameCarriesThePhoneFormWithTheTableWholeUnderTheBar) {
  for (const ScreenSize size : {ScreenSize{2340, 1080}, ScreenSize{1560, 720}, ScreenSize{1024, 768}}) {
    SCOPED_TRACE(std::to_string(size.width) + "x" + std::to_string(size.height));
    ShellWorld world;
    Engine::Device::SetDeviceType(Engine::Device::kHandheld);
    Engine::Screen::SetSize(size.width, size.height);
    world.SetUser("b");
    world.SetConnected(false);
    ASSERT_TRUE(world.Launch());
    world.engine.Step(2);

    ASSERT_NE(dynamic_cast<MobileGameUIController*>(world.Frame()), nullptr);
    EXPECT_EQ(world.Frame()->GetUIMode(), MobileGameUIController::UIMode::Mobile);
    ASSERT_NE(MobileGameUIOptions::Instance(), nullptr);
    EXPECT_EQ(world.Frame()->optionsController.Get(), MobileGameUIOptions::Instance());
    // Folded: only the bar's buttons, and FULL SCREEN only on a screen at least 3:2 wide.
    EXPECT_FALSE(MobileGameUIOptions::Open());
    EXPECT_TRUE(world.TakesItsClick(kOptions));
    EXPECT_EQ(world.engine.IsDrawn(kFullScreen), size.width * 2 >= size.height * 3);
    // Narrower, the table fills the area under the bar to the screen's edges: the side menu's MORE takes FULL
    // SCREEN's place on the bar, clear of the table.
    EXPECT_EQ(world.engine.IsDrawn(kMore), size.width * 2 < size.height * 3);
    if (world.engine.IsDrawn(kMore)) {
      EXPECT_LE(world.RectOf(kMore).yMin(), world.RectOf(kBar).yMax());
    }
    for (const char* button : {"GameMode", "Paytables", "Leaderboard", "Chat", "Fold"})
      EXPECT_FALSE(world.engine.IsDrawn(List(button))) << button;

    // The table lies whole on the screen, under the bar and its buttons, every control of its bar in reach.
    const Engine::Rect game = Game();
    const Engine::Rect bar = world.RectOf(kBar);
    EXPECT_GE(game.xMin(), -1);
    EXPECT_LE(game.xMax(), size.width + 1);
    EXPECT_GE(game.yMin(), -1);
    EXPECT_LE(game.yMax(), bar.yMin() + 2);  // the fit may overshoot by one step
    EXPECT_GT(game.height, 0.85f * (size.height - bar.height) - 1);  // fitted, not shrunk away
    EXPECT_LE(world.RectOf(kOptions).yMin(), size.height);
    EXPECT_GE(world.RectOf(kOptions).yMin(), bar.yMin() - 1);
    for (const char* control : {"BetMax", "Deal"}) EXPECT_TRUE(world.TakesItsClick(world.Bar(control))) << control;
    EXPECT_TRUE(world.TakesItsClick(world.TablePath("Top/Games")));
  }
}

TEST_F(PhoneGameFrameTest, UnfoldedTheOptionsOfferTheirWindowsAndFoldingClosesThem) {
  Launch({2340, 1080});
  ASSERT_TRUE(shell.engine.Click(kOptions));
  ASSERT_TRUE(MobileGameUIOptions::Open());
  EXPECT_TRUE(shell.engine.IsDrawn(Panel("Backdrop")));
  for (const char* button : {"Paytables", "Leaderboard", "Chat", "Fold"})
    EXPECT_TRUE(shell.TakesItsClick(List(button))) << button;
  // A signed-in player has no sign-in or sign-up.
  EXPECT_FALSE(shell.engine.IsDrawn(List("SignIn")));
  EXPECT_FALSE(shell.engine.IsDrawn(List("SignUp")));

  ASSERT_TRUE(shell.engine.Click(List("Leaderboard")));
  EXPECT_TRUE(shell.engine.IsDrawn(Panel("LeaderboardWindow")));
  // Another window's button swaps the windows; the open one's closes them all.
  ASSERT_TRUE(shell.engine.Click(List("Chat")));
  EXPECT_FALSE(shell.engine.IsDrawn(Panel("LeaderboardWindow")));
  EXPECT_TRUE(shell.engine.Find(Panel("ChatWindow"))->activeSelf());
  ASSERT_TRUE(shell.engine.Click(List("Paytables")));
  EXPECT_TRUE(shell.engine.IsDrawn(Panel("Paytables")));
  EXPECT_FALSE(shell.engine.Find(Panel("ChatWindow"))->activeSelf());

  ASSERT_TRUE(shell.engine.Click(List("Fold")));
  EXPECT_FALSE(MobileGameUIOptions::Open());
  for (const char* window : {"Paytables", "LeaderboardWindow", "Backdrop"}) EXPECT_FALSE(shell.engine.IsDrawn(Panel(window))) << window;
  EXPECT_FALSE(shell.engine.IsDrawn(List("Leaderboard")));
  // Folded, the table takes its clicks again.
  EXPECT_TRUE(shell.PlayRound());
}

TEST_F(PhoneGameFrameTest, AVisitorsUnfoldedOptionsOfferSignInAndSignUp) {
  Launch({2340, 1080}, "a");
  ASSERT_TRUE(shell.engine.Click(kOptions));
  EXPECT_TRUE(shell.TakesItsClick(List("SignIn")));
  EXPECT_TRUE(shell.TakesItsClick(List("SignUp")));
}

TEST_F(PhoneGameFrameTest, FullScreenFillsTheScreenWithTheTableAndItsExitBringsTheBarBack) {
  Launch({2340, 1080});
  const Engine::Rect fitted = Game();
  ASSERT_TRUE(shell.engine.Click(kFullScreen));
  // While the camera zooms the button takes no press.
  shell.engine.Step(2);
  EXPECT_FALSE(shell.engine.IsInteractable(kFullScreen));
  shell.engine.Advance(0.4);
  ASSERT_TRUE(CameraZoom::isZoomed);
  EXPECT_TRUE(MobileGameUIOptions::FullScreen());
  EXPECT_FALSE(shell.engine.IsDrawn(kBar));
  EXPECT_EQ(shell.engine.TextOf(kFullScreen), MobileGameUIOptions::kExitFullScreenLabel);
  EXPECT_NEAR(shell.engine.Find(kFullScreen)->GetComponent<Engine::Image>()->color.a, MobileGameUIOptions::kZoomedAlpha, 1e-4);
  // The whole table fills the screen, its controls in reach; the buttons stand in its free corner, off its cards.
  const Engine::Rect zoomed = Game();
  EXPECT_NEAR(zoomed.height, 1080, 3);
  EXPECT_GE(zoomed.xMin(), -3);
  EXPECT_LE(zoomed.xMax(), 2343);
  for (const char* control : {"BetMax", "Deal"}) EXPECT_TRUE(shell.TakesItsClick(shell.Bar(control))) << control;
  for (const char* part : {"Top/Games", "Top/Help", "Pays"}) EXPECT_TRUE(shell.engine.IsDrawn(shell.TablePath(part))) << part;
  for (const std::string& button : {kOptions, kFullScreen}) {
    EXPECT_TRUE(shell.TakesItsClick(button)) << button;
    for (const std::string& part : shell.DrawnHandParts()) EXPECT_FALSE(shell.RectOf(button).Overlaps(shell.RectOf(part))) << part;
    EXPECT_FALSE(shell.RectOf(button).Overlaps(shell.RectOf(shell.TablePath("Pays")))) << button;
  }

  ASSERT_TRUE(shell.engine.Click(kFullScreen));
  shell.engine.Advance(0.4);
  EXPECT_FALSE(CameraZoom::isZoomed);
  EXPECT_FALSE(MobileGameUIOptions::FullScreen());
  EXPECT_TRUE(shell.engine.IsDrawn(kBar));
  EXPECT_TRUE(shell.engine.IsInteractable(kFullScreen));
  EXPECT_EQ(shell.engine.TextOf(kFullScreen), MobileGameUIOptions::kFullScreenLabel);
  EXPECT_NEAR(Game().yMax(), fitted.yMax(), 1);
  EXPECT_NEAR(Game().width, fitted.width, 1);
  EXPECT_GE(shell.RectOf(kOptions).yMin(), shell.RectOf(kBar).yMin() - 1);
}

TEST_F(PhoneGameFrameTest, TheBarsButtonsFadeWhenLeftAloneButNeverWhileTheOptionsAreUnfolded) {
  Launch({2340, 1080});
  using F = OptionButtonFader;
  shell.engine.Advance(F::kFirstScheduleDelay + F::kFadeOutDelay + F::kFadeOutSeconds + 0.2);
  EXPECT_NEAR(Alpha(kOptions), F::kFadedAlpha, 1e-3);
  EXPECT_NEAR(Alpha(kFullScreen), F::kFadedAlpha, 1e-3);

  // A press brings it back, and unfolded it stays.
  ASSERT_TRUE(shell.engine.Click(kOptions));
  shell.engine.Advance(F::kFadeInSeconds + 0.1);
  EXPECT_NEAR(Alpha(kOptions), 1, 1e-3);
  shell.engine.Advance(F::kFadeOutDelay + F::kFadeOutSeconds + 1);
  EXPECT_NEAR(Alpha(kOptions), 1, 1e-3);

  // Folded again (the fold is a press of the list, not of the fading button), the next fade-out takes it.
  ASSERT_TRUE(shell.engine.Click(kOptions));
  ASSERT_FALSE(MobileGameUIOptions::Open());
  shell.engine.Advance(F::kFadeInSeconds + F::kFadeOutDelay + F::kFadeOutSeconds + 0.3);
  EXPECT_NEAR(Alpha(kOptions), F::kFadedAlpha, 1e-3);
}

TEST_F(PhoneGameFrameTest, TrainingPlayIsSwitchedFromTheUnfoldedOptions) {
  Launch({1560, 720});
  // Training offered while the options are folded waits for the next unfolding.
  OfferTraining();
  EXPECT_FALSE(shell.engine.IsDrawn(List("GameMode")));
  ASSERT_TRUE(shell.engine.Click(kOptions));
  OfferTraining();
  ASSERT_TRUE(shell.engine.Click(List("GameMode")));
  EXPECT_EQ(GameUIController::CurrentPlayMode, GameUIController::PlayMode::Training);
  EXPECT_EQ(shell.engine.TextOf(List("GameMode")), GameUIOptions::kExitTraining);
  EXPECT_TRUE(shell.engine.IsDrawn(kTraining));
  ASSERT_TRUE(shell.engine.Click(List("Fold")));
  EXPECT_TRUE(shell.PlayRound());

  ASSERT_TRUE(shell.engine.Click(kOptions));
  ASSERT_TRUE(shell.engine.Click(List("GameMode")));  // training play offers the way back
  EXPECT_EQ(GameUIController::CurrentPlayMode, GameUIController::PlayMode::Tracking);
  EXPECT_EQ(shell.engine.TextOf(List("GameMode")), GameUIOptions::kEnterTraining);
  EXPECT_FALSE(shell.engine.IsDrawn(kTraining));
}

// The trainer's mini-window below the maximum bet: the cover and its BET MAX nag alone (no best-hold backs over
// the cover, as the desktop panel hides them), and the touch icon's slide stays clear of the heading's title and
// subheading.
TEST_F(PhoneGameFrameTest, TheTrainersMiniWindowBelowTheMaximumShowsItsNagAloneAndItsIconKeepsOffTheHeading) {
  Launch({2340, 1080});
  ASSERT_TRUE(shell.engine.Click(kOptions));
  OfferTraining();
  ASSERT_TRUE(shell.engine.Click(List("GameMode")));
  ASSERT_TRUE(shell.engine.Click(List("Fold")));
  shell.engine.Step(3);
  EXPECT_TRUE(shell.engine.IsDrawn("Table/Trainer/Body/Window/BetMaxNag"));
  for (int slot = 0; slot < 5; ++slot)
    EXPECT_FALSE(shell.engine.IsDrawn("Table/Trainer/Body/Window/BestHold/Card" + std::to_string(slot))) << slot;
  EXPECT_FALSE(shell.engine.IsDrawn("Table/Trainer/Body/Window/Stats"));

  auto& panel = *shell.engine.Find("Table/Trainer")->GetComponent<Common::Mobile::MobileStoplightInterface>();
  Engine::RectTransform& icon = *panel.touchIcon.Get();
  const Engine::Vector2 rest = icon.anchoredPosition();
  for (const char* text : {"Table/Trainer/Back/Title", "Table/Trainer/Heading/Subheading"}) {
    const Engine::Rect words = Engine::RectTransform::On(*shell.engine.Find(text)).ScreenRect();
    for (const float x : {panel.touchIconStartX, panel.touchIconEndX}) {
      icon.SetAnchoredPosition({x, rest.y});
      const Engine::Rect dot = icon.ScreenRect();
      EXPECT_TRUE(dot.xMax() <= words.xMin() || dot.xMin() >= words.xMax()) << text << " at " << x;
    }
  }
  icon.SetAnchoredPosition(rest);
}

}  // namespace
