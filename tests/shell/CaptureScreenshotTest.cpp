// The big-hit capturer: the screen rectangle under its own rect (clamped to the screen unless negative points are
// allowed; the upper edge is never cut), the capture's picture size by the frame's shape, its Base64 JPEG, and a
// capture without any game frame cancelled with the earlier picture kept.
#include <gtest/gtest.h>

#include "engine/io/Base64.h"
#include "engine/io/ScopedDataFolder.h"
#include "engine/testing/Harness.h"
#include "engine/ui/UIBuild.h"
#include "shell/frame/CaptureScreenshot.h"
#include "shell/frame/InGameUIManager.h"

namespace {

using Common::Mother::Universal::Game::CaptureScreenshot;
using Engine::UI::Anchor;
using Engine::UI::At;

class CaptureScreenshotTest : public ::testing::Test {
 protected:
  // A capturer over a rect of the 1280x720 screen: its lower-left corner at (x, y) from the screen's lower left.
  CaptureScreenshot* Capturer(float x, float y, float w, float h, bool withFrame = true) {
    engine.LoadScene("Capture", [=](Engine::Scene& scene) {
      Engine::GameObject* canvas = Engine::UI::NewCanvas(scene, "Canvas");
      if (withFrame) {
        Engine::GameObject* frame = canvas->CreateChild("Frame");
        frame->SetActive(false);
        frame->AddComponent<Common::Core::AppUI::InGameUIManager>();
        frame->SetActive(true);
      }
      Engine::UI::NewRect(canvas, "Area", At(Anchor::BottomLeft, x, y, w, h))
          ->gameObject()->AddComponent<CaptureScreenshot>();
    });
    return CaptureScreenshot::GetInstance();
  }

  Engine::Testing::Harness engine;
  Engine::ScopedDataFolder data;
};

TEST_F(CaptureScreenshotTest, TheRectangleIsClampedToTheScreenExceptItsUpperEdge) {
  struct Case {
    float x, y, w, h;
    bool allowNegative;
    Engine::Rect expected;
  };
  const Case cases[] = {
      {100, 50, 400, 300, false, {100, 50, 400, 300}},    // inside: as it is
      {-40, -20, 400, 300, false, {0, 0, 360, 280}},      // lower left raised to 0
      {-40, -20, 400, 300, true, {-40, -20, 400, 300}},   // unless negative points are allowed
      {1000, 600, 400, 300, false, {1000, 600, 280, 300}},  // the right edge cut, the upper edge not
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.x << "," << c.y << " negative " << c.allowNegative);
    const Engine::Rect got = Capturer(c.x, c.y, c.w, c.h)->GetScreenDimensionsOfRect(c.allowNegative);
    EXPECT_FLOAT_EQ(got.x, c.expected.x);
    EXPECT_FLOAT_EQ(got.y, c.expected.y);
    EXPECT_FLOAT_EQ(got.width, c.expected.width);
    EXPECT_FLOAT_EQ(got.height, c.expected.height);
  }
}

TEST_F(CaptureScreenshotTest, ACaptureReadsTheScreenScalesItAndKeepsItAsBase64Jpeg) {
  CaptureScreenshot* capturer = Capturer(0, 0, 1280, 720);
  int reads = 0;
  CaptureScreenshot::ReadScreenPixels = [&reads](int, int, int w, int h) {
    ++reads;
    return Engine::Texture2D(w, h, Engine::Color(1, 0, 0, 1));
  };
  std::string handed;
  capturer->StartRoutine(capturer->CaptureScreen([&handed](const Engine::Texture2D&, const std::string& base64) { handed = base64; }));
  engine.Step(2);
  ASSERT_EQ(reads, 1);
  // The frame's table here has no play screen, which counts as not widescreen: the standard shape.
  EXPECT_EQ(capturer->Screenshot.width(), CaptureScreenshot::kWidth);
  EXPECT_EQ(capturer->Screenshot.height(), CaptureScreenshot::kStandardHeight);
  EXPECT_EQ(handed, capturer->GetBase64Screenshot());
  EXPECT_EQ(handed.find('\n'), std::string::npos);
  const auto jpeg = Engine::Base64::Decode(handed);
  ASSERT_TRUE(jpeg.has_value());
  const auto picture = Engine::Texture2D::Decode(*jpeg);
  ASSERT_TRUE(picture.has_value());
  EXPECT_EQ(picture->width(), 640);
  EXPECT_GT(picture->GetPixel(320, 240).r, 0.8f);  // still red after the round trip
}

TEST_F(CaptureScreenshotTest, WithoutAGameFrameTheCaptureIsCancelledButStillAnswers) {
  CaptureScreenshot* capturer = Capturer(0, 0, 640, 480, /*withFrame=*/false);
  bool answered = false;
  capturer->StartRoutine(capturer->CaptureScreen([&answered](const Engine::Texture2D&, const std::string&) { answered = true; }));
  engine.Step(2);
  EXPECT_TRUE(answered);
  EXPECT_TRUE(capturer->Screenshot.empty());
  EXPECT_TRUE(capturer->GetBase64Screenshot().empty());
  EXPECT_TRUE(engine.log().Contains("No UIManager found - cancelling screenshot"));
}

}  // namespace
