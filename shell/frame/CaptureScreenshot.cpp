/*
 * Measures its own rectangle in screen pixels, reads that area after the frame is drawn, scales it
 * to one of two fixed sizes and keeps the picture with its Base64 JPEG. Awake finds the rectangle
 * and the main camera that the measuring relies on, so it has to run before a capture. The game's
 * shape is asked at capture time, so a frame that appears after Awake still counts.
 */
#include "shell/frame/CaptureScreenshot.h"

#include <algorithm>

#include "engine/core/InstanceSlot.h"
#include "engine/core/Log.h"
#include "engine/core/Statics.h"
#include "engine/io/Base64.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransformUtility.h"
#include "shell/frame/GameUIController.h"
#include "shell/frame/InGameUIManager.h"

namespace Common::Mother::Universal::Game {

std::function<Engine::Texture2D(int, int, int, int)> CaptureScreenshot::ReadScreenPixels;

namespace {
// The pixel source is static and outlives a scene. A statics reset empties it, and captures are
// black until it is filled again.
const bool registered = Engine::Statics::Register([] { CaptureScreenshot::ReadScreenPixels = {}; });
}  // namespace

CaptureScreenshot* CaptureScreenshot::GetInstance() { return Engine::InstanceSlot<CaptureScreenshot>::Get(); }

void CaptureScreenshot::Awake() {
  Engine::InstanceSlot<CaptureScreenshot>::Set(this);
  currentRect_ = gameObject()->GetComponent<Engine::RectTransform>();
  cam_ = Engine::Camera::main();
}

void CaptureScreenshot::OnDestroy() { Engine::InstanceSlot<CaptureScreenshot>::Release(this); }

std::optional<bool> CaptureScreenshot::StandardShape() {
  if (GameUIController::Exists()) return GameUIController::Size() == GameUIController::GameSize::Standard;
  // For the older frame every size but Widescreen counts as standard, while the newer frame has to
  // be exactly Standard.
  if (auto* frame = Common::Core::AppUI::InGameUIManager::GetInstance())
    return frame->GetGameSize() != Common::Core::AppUI::InGameUIManager::GameSize::Widescreen;
  // Kept apart from false, which means a wide game; the caller cancels on this value instead of
  // choosing a height.
  return std::nullopt;
}

Engine::Routine CaptureScreenshot::CaptureScreen(std::function<void(const Engine::Texture2D&, const std::string&)> done) {
  co_await Engine::EndOfFrame();
  const std::optional<bool> standard = StandardShape();
  if (!standard) {
    Engine::Log::Info("No UIManager found - cancelling screenshot");
  } else {
    const Engine::Rect area = GetScreenDimensionsOfRect(false);
    // The casts drop the fraction: a width of 767.9 is read as 767 pixels.
    const int x = static_cast<int>(area.x), y = static_cast<int>(area.y);
    const int width = static_cast<int>(area.width), height = static_cast<int>(area.height);
    Engine::Texture2D picture = ReadScreenPixels ? ReadScreenPixels(x, y, width, height)
                                                 : Engine::Texture2D(width, height, Engine::Color(0, 0, 0, 1));
    Screenshot = picture.Resized(kWidth, *standard ? kStandardHeight : kWideHeight);
    if (rawImage) rawImage->sprite = {};
    capturedBase64String_ = GetBase64FromTexture(Screenshot);
    Engine::Log::Info("Captured screenshot");
  }
  if (done) done(Screenshot, capturedBase64String_);
}

Engine::Rect CaptureScreenshot::GetScreenDimensionsOfRect(bool allowNegativeCoordinates) const {
  const Engine::RectTransform* rect = currentRect_.Get();
  if (rect == nullptr) return {};
  const Engine::Rect local = rect->rect();
  const Engine::Affine2 toWorld = rect->LocalToWorld();
  const Engine::Canvas* canvas = rect->canvas();
  // Overlay canvases are drawn in screen pixels already; the others reach the screen through the camera.
  const Engine::Camera* camera =
      canvas != nullptr && canvas->renderMode == Engine::RenderMode::ScreenSpaceOverlay ? nullptr : cam_.Get();
  auto toScreen = [&](Engine::Vector2 p) {
    const Engine::Vector2 world = toWorld.Apply(p);
    return Engine::RectTransformUtility::WorldToScreenPoint(camera, {world.x, world.y, 0});
  };
  // Only two opposite corners are mapped, so the result describes a rectangle that is not rotated
  // on the screen.
  Engine::Vector2 lower = toScreen({local.xMin(), local.yMin()});
  Engine::Vector2 upper = toScreen({local.xMin() + local.width, local.yMin() + local.height});
  if (!allowNegativeCoordinates) {
    // Clamping trims the area instead of moving it: corners at x -20 and 620 become 0 and 620, so
    // the width is 620 and not 640.
    lower.x = std::max(lower.x, 0.0f);
    lower.y = std::max(lower.y, 0.0f);
    upper.x = std::min(upper.x, static_cast<float>(Engine::Screen::width()));
  }
  return {lower.x, lower.y, upper.x - lower.x, upper.y - lower.y};
}

std::string CaptureScreenshot::GetBase64FromTexture(const Engine::Texture2D& texture) {
  const Engine::Bytes jpeg = texture.EncodeJpeg(kJpegQuality);
  return Engine::Base64::Encode(jpeg);
}

}  // namespace Common::Mother::Universal::Game
