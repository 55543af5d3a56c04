// The frame's parts on the shell scene alone: the sizing steps and their bounds, the finish-hand notice's timing
// and the options panel's windows and sign-in buttons.
#include <gtest/gtest.h>

#include <iterator>
#include <string>

#include "backend/Persistence.h"
#include "engine/io/ScopedDataFolder.h"
#include "engine/testing/Harness.h"
#include "engine/ui/Camera.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIBuild.h"
#include "shell/GameUIScene.h"
#include "shell/frame/GameResize.h"
#include "shell/frame/HeaderFinishGameToggle.h"
#include "shell/options/GameUIOptions.h"

namespace {

using namespace Common::Mother::Universal::Game;

class FramePartsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine.LoadScene(GameUIScene::kName, [](Engine::Scene& scene) {
      camera = Engine::UI::NewCamera(scene);
      scene.CreateRoot("Scaler");
      GameUIScene::Build(scene);
    });
    engine.Step(2);
    scaler = Engine::GameObject::FindInScenes("Scaler");
  }
  // A game picture of 1000x600 screen pixels at the camera's first zoom, centred on the screen plus the Scaler's
  // position; a larger orthographic size shows it smaller.
  static Engine::Rect Picture() {
    const float zoom = 360.0f / camera->orthographicSize;
    const Engine::Vector3 at = Engine::GameObject::FindInScenes("Scaler")->position();
    const float w = 1000 * zoom, h = 600 * zoom;
    return {640 + at.x - w / 2, 360 + at.y - h / 2, w, h};
  }

  Engine::Testing::Harness engine;
  Engine::ScopedDataFolder data;
  static inline Engine::Camera* camera = nullptr;
  Engine::GameObject* scaler = nullptr;
};

TEST_F(FramePartsTest, TheCentredFitFillsTheContentHeightAndCentresInIt) {
  GameResize::MeasureGameRect = &Picture;
  scaler->SetPosition({100, -50, 0});
  GameResize::ResizeGame(camera, 500, 0, GameResize::ResizeTypeX::Center);
  EXPECT_EQ(camera->orthographicSize, 432);  // 600 * 360 / 432 = 500
  EXPECT_EQ(scaler->position().x, 0);
  EXPECT_EQ(scaler->position().y, -110);  // centre at 250, the middle of the content
}

TEST_F(FramePartsTest, SizingEndsWhateverThePictureDoes) {
  struct Case {
    const char* what;
    std::function<Engine::Rect()> measure;
    float contentHeight;
    float expectedZoom;
  };
  const Case cases[] = {
      // No capture area: an empty rectangle that no step changes; each loop ends after its first change.
      {"no capture area", {}, 500, 359},
      // A camera that does not move the picture: likewise.
      {"a picture that ignores the camera", [] { return Engine::Rect{0, 0, 900, 900}; }, 1e7f, 359},
      // A height above anything the picture reaches: zooming in stops before the size would reach zero.
      {"an unreachable height", &Picture, 1e7f, GameResize::kMinOrthographicSize},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    camera->orthographicSize = 360;
    scaler->SetPosition({0, 0, 0});
    GameResize::MeasureGameRect = c.measure;
    GameResize::ResizeGame(camera, c.contentHeight, 0, GameResize::ResizeTypeX::RightAlign);
    EXPECT_EQ(camera->orthographicSize, c.expectedZoom);
  }
}

TEST_F(FramePartsTest, WithoutAScalerNothingMoves) {
  Engine::Destroy(scaler);
  engine.Step();
  GameResize::MeasureGameRect = &Picture;
  GameResize::ResizeGame(camera, 500, 0, GameResize::ResizeTypeX::RightAlign);
  EXPECT_TRUE(engine.log().Contains(Engine::LogLevel::Info, "Scaler not found"));
  EXPECT_EQ(camera->orthographicSize, 360);
}

TEST_F(FramePartsTest, ASecondRefusalStartsTheNoticesThreeSecondsAgain) {
  HeaderFinishGameToggle::ShowFinishHandPrompt();
  engine.Advance(2);
  HeaderFinishGameToggle::ShowFinishHandPrompt();
  engine.Advance(2);
  EXPECT_TRUE(engine.Find("GameFrame/Header/FinishHand")->activeSelf());
  EXPECT_FALSE(engine.Find("GameFrame/Header/Profile")->activeSelf());
  engine.Advance(1.2);
  EXPECT_FALSE(engine.Find("GameFrame/Header/FinishHand")->activeSelf());
  EXPECT_TRUE(engine.Find("GameFrame/Header/Profile")->activeSelf());
}

TEST_F(FramePartsTest, ThePaytablesButtonOpensAndClosesItsWindowWithTheBackdrop) {
  GameUIOptions* options = engine.Find("GameFrame/Footer")->GetComponent<GameUIOptions>();
  options->CloseAllWindows();
  Engine::GameObject* window = engine.Find("GameFrame/Windows/Paytables");
  Engine::GameObject* backdrop = engine.Find("GameFrame/Windows/Backdrop");
  // The frame hides itself until a game's dealing system exists: hidden, its buttons take no press.
  EXPECT_FALSE(engine.Click("GameFrame/Footer/Paytables"));
  EXPECT_FALSE(window->activeSelf());
  auto* group = engine.Find("GameFrame")->GetComponent<Engine::CanvasGroup>();
  group->alpha = 1;
  group->interactable = group->blocksRaycasts = true;
  ASSERT_TRUE(engine.Click("GameFrame/Footer/Paytables"));
  EXPECT_TRUE(window->activeSelf());
  EXPECT_TRUE(backdrop->activeSelf());
  options->UpdateAvailableOptions(GameUIOptions::UserAccessLevel::Anon);
  EXPECT_TRUE(engine.Find("GameFrame/Footer/SignIn")->activeSelf());
  EXPECT_TRUE(engine.Find("GameFrame/Footer/SignUp")->activeSelf());
  options->UpdateAvailableOptions(GameUIOptions::UserAccessLevel::Registered);
  EXPECT_FALSE(engine.Find("GameFrame/Footer/SignIn")->activeSelf());
  EXPECT_FALSE(engine.Find("GameFrame/Footer/SignUp")->activeSelf());
  options->ToggleGameMode();  // no round engine: the mode stays and the notice says why
  EXPECT_EQ(GameUIController::CurrentPlayMode, GameUIController::PlayMode::Tracking);
}

// The header and the options' buttons share the table's left column: each keeps its own band, the mode button
// (shown to a player the trainer serves) included, so none hides another's label or takes another's press.
TEST_F(FramePartsTest, TheHeaderAndTheOptionsButtonsKeepApart) {
  const char* parts[] = {"GameFrame/Header", "GameFrame/Footer/GameMode", "GameFrame/Footer/Paytables",
                         "GameFrame/Footer/SignIn", "GameFrame/Footer/SignUp"};
  for (size_t a = 0; a < std::size(parts); ++a) {
    for (size_t b = a + 1; b < std::size(parts); ++b) {
      SCOPED_TRACE(std::string(parts[a]) + " / " + parts[b]);
      const Engine::Rect first = Engine::RectTransform::On(*engine.Find(parts[a])).ScreenRect();
      const Engine::Rect second = Engine::RectTransform::On(*engine.Find(parts[b])).ScreenRect();
      EXPECT_FALSE(first.Overlaps(second));
    }
  }
}

}  // namespace
