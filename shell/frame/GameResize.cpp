/*
 * Fits a game's picture into the frame by trial: each adjustment is a pair of opposing unit-step
 * loops that measure the on-screen rectangle again as they go. ResizeGame finds the Scaler, wraps
 * it with the camera in a Sizer for that one call and runs the adjustments in order. Size is
 * settled before the final placement, because zooming shifts the picture's edges. Targets in
 * canvas units become pixels through GameUIController::Scale, so the frame must exist by then.
 */
#include "shell/frame/GameResize.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Statics.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Camera.h"
#include "shell/frame/BoundedSteps.h"
#include "shell/frame/CaptureScreenshot.h"
#include "shell/frame/GameUIController.h"

namespace Common::Mother::Universal::Game {

std::function<Engine::Rect()> GameResize::MeasureGameRect;

namespace {

const bool registered = Engine::Statics::Register([] { GameResize::MeasureGameRect = {}; });

// The loops use this to see the effect of their last change, so it must read the live rectangle: a
// kept value would look like a change that did nothing and end the loop.
Engine::Rect Measure() {
  if (GameResize::MeasureGameRect) return GameResize::MeasureGameRect();
  if (const CaptureScreenshot* capture = CaptureScreenshot::GetInstance())
    return BoundedSteps::Snapped(capture->GetScreenDimensionsOfRect(true));
  return {};
}

float CentreX(const Engine::Rect& r) { return r.xMin() + r.width * 0.5f; }
float CentreY(const Engine::Rect& r) { return r.yMin() + r.height * 0.5f; }

template <class Change, class KeepGoing>
void Repeat(Change change, KeepGoing keepGoing) {
  BoundedSteps::Repeat(&Measure, change, keepGoing);
}

struct Sizer {
  Engine::Camera* camera;
  Engine::GameObject* scaler;

  bool Move(float dx, float dy) const {
    const Engine::Vector3 p = scaler->position();
    scaler->SetPosition({p.x + dx, p.y + dy, p.z});
    return true;
  }
  bool Zoom(float by) const { return BoundedSteps::Zoom(camera, by); }

  void CentreHorizontally() const {
    const float half = static_cast<float>(Engine::Screen::width() / 2);
    Repeat([&] { return Move(1, 0); }, [&](const Engine::Rect& r) { return half > CentreX(r); });
    Repeat([&] { return Move(-1, 0); }, [&](const Engine::Rect& r) { return half < CentreX(r); });
  }
  void CentreVertically() const {
    const float half = static_cast<float>(Engine::Screen::height() / 2);
    Repeat([&] { return Move(0, 1); }, [&](const Engine::Rect& r) { return half > CentreY(r); });
    Repeat([&] { return Move(0, -1); }, [&](const Engine::Rect& r) { return half < CentreY(r); });
  }
  // A larger orthographic size makes the picture smaller, so Zoom(1) shrinks it and Zoom(-1)
  // enlarges it. With a content height of 800 and a scale of 1.5 the target is 1200 pixels: a
  // 1300-pixel picture shrinks until it is no taller than that, then grows while it is still
  // below.
  void FillHeight(float contentHeight) const {
    const float scale = GameUIController::Scale().y;
    const float target = contentHeight * scale;
    Engine::Log::Info("Target Height: ", target, " (Scale = ", scale);
    Repeat([&] { return Zoom(1); }, [&](const Engine::Rect& r) { return target < r.height; });
    Repeat([&] { return Zoom(-1); }, [&](const Engine::Rect& r) { return target > r.height; });
    Engine::Log::Info("Game Rect Height: ", Measure().height);
  }
  void FitWidth() const {
    const float target = static_cast<float>(Engine::Screen::width());
    Engine::Log::Info("Target Width: ", target);
    Repeat([&] { return Zoom(1); }, [&](const Engine::Rect& r) { return target < r.width; });
    Repeat([&] { return Zoom(-1); }, [&](const Engine::Rect& r) { return target > r.width; });
    Engine::Log::Info("Game Rect Width: ", Measure().width);
  }
  // The target is measured from the screen's bottom: content 800 high over a footer of 100, at a
  // scale of 1.5, has its middle at (400 + 100) * 1.5 = 750 pixels.
  void CentreInContent(float contentHeight, float footerHeight) const {
    const float target = (contentHeight * 0.5f + footerHeight) * GameUIController::Scale().y;
    Repeat([&] { return Move(0, -1); }, [&](const Engine::Rect& r) { return target < CentreY(r); });
    Repeat([&] { return Move(0, 1); }, [&](const Engine::Rect& r) { return target > CentreY(r); });
  }
  void RestOnFooter(float footerHeight) const {
    const float target = GameUIController::Scale().y * footerHeight;
    Repeat([&] { return Move(0, -1); }, [&](const Engine::Rect& r) { return target < r.yMin(); });
    Repeat([&] { return Move(0, 1); }, [&](const Engine::Rect& r) { return target > r.yMin(); });
  }
  void AlignRight() const {
    const float target = static_cast<float>(Engine::Screen::width());
    Repeat([&] { return Move(1, 0); }, [&](const Engine::Rect& r) { return target > r.xMax(); });
    Repeat([&] { return Move(-1, 0); }, [&](const Engine::Rect& r) { return target < r.xMax(); });
  }
};

}  // namespace

void GameResize::ResizeGame(Engine::Camera* camera, float contentHeight, float footerHeight, ResizeTypeX type) {
  Engine::GameObject* scaler = Engine::GameObject::FindInScenes("Scaler");
  if (scaler == nullptr) {
    Engine::Log::Info("Scaler not found");
    return;
  }
  const Sizer sizer{camera, scaler};
  if (type == ResizeTypeX::RightAlign) {
    sizer.CentreVertically();
    sizer.FillHeight(contentHeight);
    sizer.RestOnFooter(footerHeight);
    sizer.AlignRight();
    return;
  }
  sizer.CentreHorizontally();
  sizer.CentreVertically();
  sizer.FillHeight(contentHeight);
  Engine::Log::Info("Screen Width: ", Engine::Screen::width(), " GameRect width: ", Measure().width);
  // Filling the height can leave the picture wider than the screen. The width then decides, and
  // the centring below shares out the height left over.
  if (Measure().width > static_cast<float>(Engine::Screen::width())) sizer.FitWidth();
  sizer.CentreInContent(contentHeight, footerHeight);
}

}  // namespace Common::Mother::Universal::Game
