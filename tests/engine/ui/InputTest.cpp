// Pointer, touch and keyboard polling as game code sees it, and the hold of presses for a scene's first picture.
#include <gtest/gtest.h>

#include "engine/core/SceneManager.h"
#include "engine/testing/Harness.h"
#include "engine/ui/Input.h"
#include "engine/ui/UIBuild.h"

using namespace Engine;

namespace {

TEST(Input, AQuickPressAndReleaseSpanTwoFrames) {
  Testing::Harness engine;
  Input::QueuePointerDown(0, {100, 100});
  Input::QueuePointerUp(0, {100, 100});
  engine.Step();
  EXPECT_TRUE(Input::GetMouseButtonDown(0));
  EXPECT_TRUE(Input::GetMouseButton(0));
  EXPECT_FALSE(Input::GetMouseButtonUp(0));
  engine.Step();
  EXPECT_TRUE(Input::GetMouseButtonUp(0));
  EXPECT_FALSE(Input::GetMouseButton(0));
  engine.Step();
  EXPECT_FALSE(Input::GetMouseButtonUp(0));
}

TEST(Input, TheMouseReadsAsTheFirstTouchWithItsPhases) {
  Testing::Harness engine;
  EXPECT_EQ(Input::touchCount(), 0);
  Input::QueuePointerDown(0, {10, 20});
  engine.Step();
  ASSERT_EQ(Input::touchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
  engine.Step();
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
  Input::QueuePointerMove(0, {30, 20});
  engine.Step();
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
  EXPECT_EQ(Input::GetTouch(0).deltaPosition, (Vector2{20, 0}));
  Input::QueuePointerUp(0, {30, 20});
  engine.Step();
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
  engine.Step();
  EXPECT_EQ(Input::touchCount(), 0);
  Input::SetSimulateTouchWithMouse(false);
  Input::QueuePointerDown(0, {10, 20});
  engine.Step();
  EXPECT_EQ(Input::touchCount(), 0);
  EXPECT_TRUE(Input::GetMouseButton(0));
}

TEST(Input, FingersAreTouchesAndMultiTouchCanBeOff) {
  Testing::Harness engine;
  Input::QueuePointerDown(1, {100, 100});
  Input::QueuePointerDown(2, {300, 100});
  engine.Step();
  ASSERT_EQ(Input::touchCount(), 2);
  EXPECT_EQ(Input::GetTouch(1).fingerId, 1);
  EXPECT_EQ(Input::mousePosition(), (Vector2{100, 100}));   // the first finger drives the mouse API
  EXPECT_TRUE(Input::GetMouseButton(0));
  Input::SetMultiTouchEnabled(false);
  engine.Step();
  EXPECT_EQ(Input::touchCount(), 1);
}

TEST(Input, KeysAndTypedText) {
  Testing::Harness engine;
  Input::QueueKey(KeyCode::Escape, true);
  Input::QueueKey(KeyCode::Escape, false);
  Input::QueueText("hé");
  engine.Step();
  EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));
  EXPECT_TRUE(Input::GetKey(KeyCode::Escape));
  EXPECT_EQ(Input::inputString(), "");   // behind the held release, in order
  engine.Step();
  EXPECT_TRUE(Input::GetKeyUp(KeyCode::Escape));
  EXPECT_EQ(Input::inputString(), "hé");
  engine.Step();
  EXPECT_EQ(Input::inputString(), "");
}

}  // namespace

// Armed by a host that shows pictures, every scene load and every held frame holds the queue until a frame is
// drawn: a press made before that waits, then acts on the scene in order; an additive load holds again; disarmed,
// the queue goes at the next frame.
TEST(Input, PressesWaitForALoadedScenesFirstPicture) {
  Testing::Harness engine;
  int pressed = 0;
  const auto build = [&](Scene& scene) {
    GameObject* canvas = UI::NewCanvas(scene, "Canvas" + scene.name());
    UI::NewButton(canvas, "Games", "ui_button_teal", "GAMES", UI::At(0, 0, 300, 100), [&] { ++pressed; });
  };
  Input::HoldForPictures(true);
  engine.LoadScene("Table", build);
  EXPECT_TRUE(Input::awaitingPicture());
  const Vector2 centre{640, 360};
  const auto click = [&] {
    Input::QueuePointerDown(0, centre);
    Input::QueuePointerUp(0, centre);
  };
  click();
  engine.Step(5);
  EXPECT_EQ(pressed, 0);
  EXPECT_FALSE(Input::GetMouseButton(0));
  Input::NotePictureShown();
  engine.Step(2);
  EXPECT_EQ(pressed, 1);

  // A frame held for its pictures holds the queue too, until the next drawn one.
  Input::NotePictureHeld();
  click();
  engine.Step(3);
  EXPECT_EQ(pressed, 1);
  Input::NotePictureShown();
  engine.Step(2);
  EXPECT_EQ(pressed, 2);

  SceneManager::Register("Frame", -1, build);
  SceneManager::LoadScene("Frame", LoadSceneMode::Additive);
  engine.Step();
  EXPECT_TRUE(Input::awaitingPicture());
  click();
  engine.Step(3);
  EXPECT_EQ(pressed, 2);
  Input::HoldForPictures(false);
  engine.Step(2);
  EXPECT_EQ(pressed, 3);
  // Disarmed, a held frame holds nothing.
  Input::NotePictureHeld();
  click();
  engine.Step(2);
  EXPECT_EQ(pressed, 4);
}
