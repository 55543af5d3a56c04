#include "shell/scaling/MobileGameScalingManager.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/InstanceSlot.h"
#include "engine/core/Log.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Canvas.h"
#include "shell/frame/BoundedSteps.h"
#include "shell/frame/CaptureScreenshot.h"
#include "shell/layout/CameraZoom.h"
#include "shell/layout/GameTransformData.h"
#include "shell/scaling/UiRectExtensions.h"

namespace Common::Mobile::Core::AppUI {

namespace BoundedSteps = Common::Mother::Universal::Game::BoundedSteps;

std::function<Engine::Rect()> MobileGameScalingManager::MeasureGameRect;

namespace {

const bool registered = Engine::Statics::Register([] { MobileGameScalingManager::MeasureGameRect = {}; });

Engine::Rect Measure() {
  if (MobileGameScalingManager::MeasureGameRect) return MobileGameScalingManager::MeasureGameRect();
  using Common::Mother::Universal::Game::CaptureScreenshot;
  if (const CaptureScreenshot* capture = CaptureScreenshot::GetInstance())
    return BoundedSteps::Snapped(capture->GetScreenDimensionsOfRect(true));
  return {};
}

// Screen pixels per unit of the panel's canvas.
float PixelsPerUnit(const Engine::RectTransform& rt) {
  const float scale = rt.gameObject()->lossyScale().x;
  return scale > 0 ? scale : 1.0f;
}

void SetWidth(Engine::RectTransform* rt, float pixels) {
  if (rt != nullptr) rt->SetSizeWithCurrentAnchors(Engine::RectTransform::Axis::Horizontal, pixels / PixelsPerUnit(*rt));
}

float WidthInPixels(const Engine::Ref<Engine::RectTransform>& rt) { return rt ? rt->size().x * PixelsPerUnit(*rt) : 0; }

bool Shown(const Engine::Ref<Engine::RectTransform>& rt) { return rt && rt->gameObject()->activeInHierarchy(); }

}  // namespace

MobileGameScalingManager* MobileGameScalingManager::_instance() {
  return Engine::InstanceSlot<MobileGameScalingManager>::Get();
}

void MobileGameScalingManager::OnEnable() { Engine::InstanceSlot<MobileGameScalingManager>::Set(this); }
void MobileGameScalingManager::OnDisable() { Engine::InstanceSlot<MobileGameScalingManager>::Release(this); }

void MobileGameScalingManager::Initialise() {
  const GameSize size = GetGameSize();
  SetPanels(size);
  ResizeGame(size);
}

void MobileGameScalingManager::SetPanels(GameSize size) {
  const bool narrow = size == GameSize::NonWidescreen;
  if (topPanel) topPanel->gameObject()->SetActive(!narrow);
  if (leftPanel) leftPanel->gameObject()->SetActive(narrow);
  if (rightPanel) rightPanel->gameObject()->SetActive(narrow);
}

float MobileGameScalingManager::WidescreenTopReserve(int screenHeight, float topPanelHeight) {
  if (screenHeight < 500) return 40;
  if (screenHeight < 700) return 100;
  if (screenHeight < 1101) return topPanelHeight;
  return 200;
}

void MobileGameScalingManager::ResizeGame(GameSize size) {
  const float W = static_cast<float>(Engine::Screen::width());
  const float H = static_cast<float>(Engine::Screen::height());
  Engine::Camera* camera = Engine::Camera::main();
  Engine::GameObject* scaler = Engine::GameObject::FindInScenes("Scaler");
  auto zoom = [camera](float by) { return [camera, by] { return BoundedSteps::Zoom(camera, by); }; };
  auto move = [scaler](float dx, float dy) {
    return [scaler, dx, dy] {
      if (scaler == nullptr) return false;
      const Engine::Vector3 p = scaler->position();
      scaler->SetPosition({p.x + dx, p.y + dy, p.z});
      return true;
    };
  };

  // 3. The left panel's first width (first: the reserve of step 4 lays the table out before the loops).
  SetWidth(leftPanel.Get(), static_cast<float>(Engine::Screen::width() / 8));
  if (rightPanel) {
    if (!builtRightWidth_) builtRightWidth_ = rightPanel->size().x;
    rightPanel->SetSizeWithCurrentAnchors(Engine::RectTransform::Axis::Horizontal, *builtRightWidth_);
  }
  // 4. The reserved space.
  float horizontal = 0, vertical = 0;
  if (size == GameSize::NonWidescreen) {
    horizontal = std::max(WidthInPixels(leftPanel), WidthInPixels(rightPanel));
    Engine::Log::Info("Max Padding = ", horizontal);
  } else if (size == GameSize::Widescreen) {
    vertical = WidescreenTopReserve(Engine::Screen::height(), topPanel ? topPanel->size().y * PixelsPerUnit(*topPanel) : 0);
  }
  // Our tables take the shape of the screen they are laid out for: laid out for the whole screen and fitted beside
  // the reserve, a wide phone's table (2340 x 1080) was drawn as wide as the room beside the columns and far
  // shorter than the screen, with black bands above and below. Laid out for the room left, it fills its height.
  Engine::Canvas* table = Common::Core::UI::GameTransformData::TableCanvas();
  if (table != nullptr) {
    table->viewWidth = W - horizontal;
    table->viewHeight = H - vertical;
    Engine::RectTransform::On(*table->gameObject()).Sync();  // the loops measure the canvas of that shape
  }
  // 1. Fill the height.
  BoundedSteps::Repeat(&Measure, zoom(-1), [H](const Engine::Rect& r) { return r.height < H; });
  // 2. The picture's bottom to the screen's bottom (a pixel count applied in world units).
  if (scaler != nullptr) {
    const Engine::Vector3 p = scaler->position();
    scaler->SetPosition({p.x, p.y - Measure().y, p.z});
  }
  // 5. Fit beside the reserve.
  BoundedSteps::Repeat(&Measure, zoom(1), [=](const Engine::Rect& r) { return r.width > W - horizontal || r.height > H - vertical; });
  // 6. Centre vertically below the reserve.
  {
    const Engine::Rect r = Measure();
    const float target = (r.y + ((H - vertical) - (r.y + r.height))) * 0.5f;
    if (r.y < target) {
      BoundedSteps::Repeat(&Measure, move(0, 1), [target](const Engine::Rect& m) { return m.y < target; });
    } else if (r.y > target) {
      BoundedSteps::Repeat(&Measure, move(0, -1), [target](const Engine::Rect& m) { return m.y > target; });
    }
  }
  // 7. Centre horizontally on the screen.
  {
    const Engine::Rect r = Measure();
    const float target = (r.x + (W - (r.x + r.width))) * 0.5f;
    if (r.x < target) {
      BoundedSteps::Repeat(&Measure, move(1, 0), [target](const Engine::Rect& m) { return m.x < target; });
    } else if (r.x > target) {
      BoundedSteps::Repeat(&Measure, move(-1, 0), [target](const Engine::Rect& m) { return m.x > target; });
    }
  }
  // 8. The left panel fills the left margin.
  Engine::Rect r = Measure();
  SetWidth(leftPanel.Get(), r.x);
  // 9. At least 250 pixels on the right of a narrow game.
  if (size == GameSize::NonWidescreen && Shown(rightPanel)) {
    const float margin = W - (r.x + r.width);
    if (margin < kMinRightMargin) {
      const float width = r.x - (kMinRightMargin - margin);
      SetWidth(leftPanel.Get(), width);
      BoundedSteps::Repeat(&Measure, move(-1, 0), [width](const Engine::Rect& m) { return m.x > width; });
      r = Measure();
    }
    SetWidth(rightPanel.Get(), W - (r.x + r.width));
  }
  // 10. Under a top panel, the left panel reaches up to the game's top.
  if (Shown(topPanel) && leftPanel) UiRectExtensions::SetTop(*leftPanel, (H - r.height - r.y) / PixelsPerUnit(*leftPanel));
  // Full screen frames the fitted game whole: the camera's size at which it fills the screen, on its centre.
  if (camera != nullptr)
    if (auto* zoomer = camera->gameObject()->GetComponent<Common::Core::UI::CameraZoom>()) zoomer->FrameFittedGame(r);
  // The parts over the game onto its rectangle, laid out as the game's canvas is (its size in the canvas's units,
  // drawn at the game's scale): they stand on the fitted game where they stand on one filling the screen.
  if (overGame && r.height > 0 && H > 0) {
    const Engine::GameObject* parent = overGame->gameObject()->parent();
    const float unit = parent != nullptr ? std::max(parent->lossyScale().x, 1e-6f) : 1.0f;
    const Engine::Vector2 units = table != nullptr ? Engine::RectTransform::On(*table->gameObject()).rect().size()
                                                   : Engine::Vector2{W / unit, H / unit};
    const float k = r.height / std::max(units.y, 1.0f) / unit;
    overGame->anchorMin = overGame->anchorMax = {0.5f, 0.5f};
    overGame->sizeDelta = units;
    overGame->gameObject()->transform.localScale = {k, k, 1};
    overGame->SetAnchoredPosition({(r.x + r.width * 0.5f - W * 0.5f) / unit, (r.y + r.height * 0.5f - H * 0.5f) / unit});
  }
}

}  // namespace Common::Mobile::Core::AppUI
