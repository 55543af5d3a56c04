// Rect layout: anchors, pivots, sizes and scale as designers place objects, and agreement with the core
// transform when other code moves an object.
#include <gtest/gtest.h>

#include "UiScene.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/platform/Screen.h"

using namespace Engine;
using EngineTests::UiScene;

namespace {

void ExpectRect(const Rect& actual, const Rect& expected) {
  EXPECT_NEAR(actual.x, expected.x, 0.01f);
  EXPECT_NEAR(actual.y, expected.y, 0.01f);
  EXPECT_NEAR(actual.width, expected.width, 0.01f);
  EXPECT_NEAR(actual.height, expected.height, 0.01f);
}

TEST(RectTransform, AnchorPresetsPlaceRectsOnTheScreen) {
  struct Case {
    UI::Place place;
    Rect screen;
  };
  const Case cases[] = {
      {UI::At(0, 0, 200, 100), {540, 310, 200, 100}},
      {UI::At(UI::Anchor::TopLeft, 10, -20, 100, 50), {10, 650, 100, 50}},
      {UI::At(UI::Anchor::BottomRight, -40, 40, 220, 80), {1020, 40, 220, 80}},
      {UI::At(UI::Anchor::StretchTop, 0, 0, 0, 80), {0, 640, 1280, 80}},
      {UI::Fill(10), {10, 10, 1260, 700}},
      {UI::Fill(100, 20, 0, 0), {100, 20, 1180, 700}},
  };
  for (const Case& c : cases) {
    UiScene ui;
    ui.Load([&](Scene&, GameObject* canvas) { UI::NewRect(canvas, "R", c.place); });
    ExpectRect(ui.engine.Find("Canvas/R")->GetComponent<RectTransform>()->ScreenRect(), c.screen);
  }
}

TEST(RectTransform, ChildrenFollowTheirParentsRectAndScale) {
  UiScene ui;
  ui.Load([&](Scene&, GameObject* canvas) {
    RectTransform* panel = UI::NewRect(canvas, "Panel", UI::At(100, 0, 400, 200));
    UI::NewRect(panel->gameObject(), "Corner", UI::At(UI::Anchor::TopRight, 0, 0, 50, 50));
  });
  GameObject* panel = ui.engine.Find("Canvas/Panel");
  RectTransform* corner = ui.engine.Find("Canvas/Panel/Corner")->GetComponent<RectTransform>();
  ExpectRect(corner->ScreenRect(), {890, 410, 50, 50});
  // The parent grows: the corner keeps hanging from its top-right corner.
  panel->GetComponent<RectTransform>()->sizeDelta = {600, 300};
  ExpectRect(corner->ScreenRect(), {990, 460, 50, 50});
  // The parent scales about its pivot.
  panel->transform.localScale = {2, 2, 1};
  ExpectRect(corner->ScreenRect(), {1240, 560, 100, 100});
}

TEST(RectTransform, LocalPositionWrittenElsewhereIsAdopted) {
  UiScene ui;
  ui.Load([&](Scene&, GameObject* canvas) { UI::NewRect(canvas, "R", UI::At(UI::Anchor::BottomLeft, 0, 0, 10, 10)); });
  GameObject* go = ui.engine.Find("Canvas/R");
  RectTransform* rt = go->GetComponent<RectTransform>();
  // Anchored at the canvas's lower-left corner: the canvas origin (its pivot) is the screen centre.
  EXPECT_EQ(go->transform.localPosition, (Vector3{-640, -360, 0}));
  go->transform.localPosition = {-600, -300, 0};
  EXPECT_EQ(rt->anchoredPosition(), (Vector2{40, 60}));
  go->SetPosition({100, 100, 0});
  EXPECT_EQ(rt->anchoredPosition(), (Vector2{100, 100}));
  rt->SetAnchoredPosition({5, 5});
  EXPECT_EQ(go->position(), (Vector3{5, 5, 0}));
}

TEST(RectTransform, OffsetsAndInsets) {
  UiScene ui;
  ui.Load([&](Scene&, GameObject* canvas) { UI::NewRect(canvas, "R", UI::Fill()); });
  RectTransform* rt = ui.engine.Find("Canvas/R")->GetComponent<RectTransform>();
  rt->SetOffsetMin({20, 30});
  rt->SetOffsetMax({-40, -50});
  ExpectRect(rt->ScreenRect(), {20, 30, 1220, 640});
  rt->SetInsetAndSizeFromParentEdge(RectTransform::Edge::Top, 10, 100);
  ExpectRect(rt->ScreenRect(), {20, 610, 1220, 100});
  rt->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 300);
  EXPECT_NEAR(rt->rect().width, 300, 0.01f);
}

TEST(RectTransform, CanvasScalesWithTheScreen) {
  UiScene ui;
  ui.Load([&](Scene&, GameObject* canvas) { UI::NewRect(canvas, "R", UI::At(UI::Anchor::TopLeft, 10, -10, 100, 100)); });
  Screen::SetSize(1920, 1080);
  RectTransform* rt = ui.engine.Find("Canvas/R")->GetComponent<RectTransform>();
  ExpectRect(rt->ScreenRect(), {15, 915, 150, 150});
  // A screen of another shape: a built canvas keeps the whole reference layout on screen (the smaller ratio); the
  // scaler's other modes match halfway between width and height (its own default) or fill by the larger ratio.
  auto* canvas = ui.engine.Find("Canvas")->GetComponent<Canvas>();
  auto* scaler = ui.engine.Find("Canvas")->GetComponent<CanvasScaler>();
  using Mode = CanvasScaler::ScreenMatchMode;
  const struct {
    int width, height;
    Mode mode;
    float scale;
  } cases[] = {
      {2560, 720, Mode::Expand, 1.0f},          {640, 720, Mode::Expand, 0.5f},
      {2560, 720, Mode::MatchWidthOrHeight, std::sqrt(2.0f)}, {2560, 720, Mode::Shrink, 2.0f},
      {1024, 768, Mode::Expand, 0.8f},          {1024, 768, Mode::Shrink, 768.0f / 720.0f},
  };
  EXPECT_EQ(scaler->screenMatchMode, Mode::Expand);
  for (const auto& c : cases) {
    Screen::SetSize(c.width, c.height);
    scaler->screenMatchMode = c.mode;
    EXPECT_NEAR(canvas->EffectiveScaleFactor(), c.scale, 1e-4f) << c.width << "x" << c.height;
  }
}

// The factor is remembered between asks; a change of the scaler's own values must still count at once.
TEST(RectTransform, CanvasScaleFollowsTheScalersValues) {
  UiScene ui;
  ui.Load([&](Scene&, GameObject*) {});
  Screen::SetSize(2560, 1440);
  Canvas* canvas = ui.engine.Find("Canvas")->GetComponent<Canvas>();
  auto* scaler = canvas->GetComponent<CanvasScaler>();
  scaler->screenMatchMode = CanvasScaler::ScreenMatchMode::MatchWidthOrHeight;
  EXPECT_NEAR(canvas->EffectiveScaleFactor(), 2, 1e-4f);
  scaler->referenceResolution = {640, 360};
  EXPECT_NEAR(canvas->EffectiveScaleFactor(), 4, 1e-4f);
  Screen::SetSize(2560, 360);
  scaler->matchWidthOrHeight = 0;  // width only
  EXPECT_NEAR(canvas->EffectiveScaleFactor(), 4, 1e-4f);
  scaler->matchWidthOrHeight = 1;  // height only
  EXPECT_NEAR(canvas->EffectiveScaleFactor(), 1, 1e-4f);
}

// The canvas remembers its scaler until its components change: a scaler destroyed at once or at the frame's
// end, or added, must be seen by the next question.
TEST(RectTransform, CanvasScaleFollowsItsScalerComingAndGoing) {
  UiScene ui;
  ui.Load([&](Scene&, GameObject*) {});
  Screen::SetSize(2560, 1440);
  Canvas* canvas = ui.engine.Find("Canvas")->GetComponent<Canvas>();
  canvas->scaleFactor = 3;   // the canvas's own factor, used without an enabled scaler
  auto* scaler = canvas->GetComponent<CanvasScaler>();
  scaler->screenMatchMode = CanvasScaler::ScreenMatchMode::MatchWidthOrHeight;
  EXPECT_NEAR(canvas->EffectiveScaleFactor(), 2, 1e-4f);
  DestroyImmediate(scaler);
  EXPECT_NEAR(canvas->EffectiveScaleFactor(), 3, 1e-4f);
  auto* added = canvas->gameObject()->AddComponent<CanvasScaler>();
  added->uiScaleMode = CanvasScaler::ScaleMode::ConstantPixelSize;
  added->scaleFactor = 5;
  EXPECT_NEAR(canvas->EffectiveScaleFactor(), 5, 1e-4f);
  Destroy(added);
  ui.engine.Step();
  EXPECT_NEAR(canvas->EffectiveScaleFactor(), 3, 1e-4f);
}

// The object remembers its rect transform; every change of its components must be seen by the next question.
TEST(RectTransform, GetComponentFollowsAddsAndDestroys) {
  struct Probe : Component {
    RectTransform** seen = nullptr;
    void OnDestroy() override { *seen = GetComponent<RectTransform>(); }
  };
  UiScene ui;
  ui.Load([](Scene&, GameObject*) {});
  GameObject* go = ui.canvas->CreateChild("Plain");
  ASSERT_EQ(go->GetComponent<RectTransform>(), nullptr);
  auto* first = go->AddComponent<RectTransform>();
  auto* second = go->AddComponent<RectTransform>();
  EXPECT_EQ(go->GetComponent<RectTransform>(), first);

  Destroy(first);
  EXPECT_EQ(go->GetComponent<RectTransform>(), first) << "a queued destroy waits for the frame's end";
  ui.engine.Step();
  EXPECT_EQ(go->GetComponent<RectTransform>(), second);
  DestroyImmediate(second);
  EXPECT_EQ(go->GetComponent<RectTransform>(), nullptr);

  auto* third = go->AddComponent<RectTransform>();
  RectTransform* seenInOnDestroy = third;
  go->AddComponent<Probe>()->seen = &seenInOnDestroy;
  EXPECT_EQ(go->GetComponent<RectTransform>(), third);
  DestroyImmediate(go);
  EXPECT_EQ(seenInOnDestroy, nullptr) << "a dying object's components read as gone";
}

TEST(RectTransform, RotatedRectsMapPointsBothWays) {
  UiScene ui;
  ui.Load([&](Scene&, GameObject* canvas) { UI::NewRect(canvas, "R", UI::At(0, 0, 200, 100)); });
  GameObject* go = ui.engine.Find("Canvas/R");
  go->transform.localEulerAngles = {0, 0, 90};
  RectTransform* rt = go->GetComponent<RectTransform>();
  ExpectRect(rt->ScreenRect(), {590, 260, 100, 200});
  Vector2 local;
  ASSERT_TRUE(RectTransformUtility::ScreenPointToLocalPointInRectangle(*rt, {640, 350}, nullptr, local));
  EXPECT_NEAR(local.x, -10, 1e-3f);
  EXPECT_NEAR(local.y, 0, 1e-3f);
  EXPECT_TRUE(RectTransformUtility::RectangleContainsScreenPoint(*rt, {640, 450}));
  EXPECT_FALSE(RectTransformUtility::RectangleContainsScreenPoint(*rt, {730, 360}));
}

TEST(Camera, OrthographicViewAndCameraSpaceCanvases) {
  UiScene ui;
  Camera* cam = nullptr;
  ui.Load([&](Scene& scene, GameObject* canvas) {
    cam = UI::NewCamera(scene);
    canvas->GetComponent<Canvas>()->renderMode = RenderMode::ScreenSpaceCamera;
    canvas->GetComponent<Canvas>()->worldCamera = Ref<Camera>(cam);
    UI::NewRect(canvas, "R", UI::At(100, 0, 100, 100));
  });
  ASSERT_EQ(Camera::main(), cam);
  EXPECT_EQ(cam->WorldToScreenPoint({0, 0, 0}), (Vector3{640, 360, 0}));
  EXPECT_EQ(cam->WorldToScreenPoint({100, -50, 3}), (Vector3{740, 310, 3}));
  RectTransform* rt = ui.engine.Find("Canvas/R")->GetComponent<RectTransform>();
  ExpectRect(rt->ScreenRect(), {690, 310, 100, 100});
  // Zooming the camera in (half the view) doubles what a camera-space canvas shows... and the canvas follows
  // the view, so it still fills the screen.
  cam->orthographicSize = 180;
  ExpectRect(rt->ScreenRect(), {690, 310, 100, 100});
  EXPECT_NEAR(cam->ScreenToWorldPoint({740, 360, 0}).x, 50, 1e-3f);
}

// A game's canvas under a frame's bar (or beside its column) is laid out for the part of the screen left to it: its
// factor and rect are those of a screen that high (or wide), and at the camera's start it covers just that part.
// A 4:3 screen keeps the width's factor (0.8) with a shorter rect; a wide one takes the height's factor; a wide
// one cut to a narrower width than 16:9 takes that width's factor with a taller rect.
TEST(Camera, ACameraCanvasIsLaidOutForThePartOfTheScreenItIsGiven) {
  UiScene ui;
  GameObject* game = nullptr;
  ui.Load([&](Scene& scene, GameObject*) {
    game = UI::NewCameraCanvas(scene.CreateRoot("Scaler"), "Game", *UI::NewCamera(scene));
  });
  Canvas* canvas = game->GetComponent<Canvas>();
  RectTransform* rt = game->GetComponent<RectTransform>();
  const struct {
    int width, height;
    float viewHeight, viewWidth, scale;
    Vector2 size;
  } cases[] = {
      {1024, 768, 0, 0, 0.8f, {1280, 960}},
      {1024, 768, 708, 0, 0.8f, {1280, 885}},
      {2340, 1080, 1002, 0, 1002.0f / 720, {2340 * 720.0f / 1002, 720}},
      {1024, 768, 2000, 0, 0.8f, {1280, 960}},  // no more than the screen
      {2340, 1080, 0, 1854, 1854.0f / 1280, {1280, 1080 * 1280.0f / 1854}},
      {2340, 1080, 0, 3000, 1.5f, {1560, 720}},  // no more than the screen
  };
  for (const auto& c : cases) {
    Screen::SetSize(c.width, c.height);
    canvas->viewHeight = c.viewHeight;
    canvas->viewWidth = c.viewWidth;
    rt->Sync();
    EXPECT_NEAR(canvas->EffectiveScaleFactor(), c.scale, 1e-4f) << c.viewHeight << " " << c.viewWidth;
    EXPECT_NEAR(rt->rect().width, c.size.x, 0.05f) << c.viewHeight << " " << c.viewWidth;
    EXPECT_NEAR(rt->rect().height, c.size.y, 0.05f) << c.viewHeight << " " << c.viewWidth;
    EXPECT_NEAR(rt->ScreenRect().height, c.size.y * c.scale, 0.05f) << c.viewHeight << " " << c.viewWidth;
    EXPECT_NEAR(rt->ScreenRect().width, c.size.x * c.scale, 0.05f) << c.viewHeight << " " << c.viewWidth;
  }
}

}  // namespace
