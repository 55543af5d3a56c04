#include "shell/frame/MobileGameUIController.h"

#include "engine/ui/Camera.h"
#include "shell/frame/CaptureScreenshot.h"
#include "shell/frame/GameResize.h"
#include "shell/layout/CameraZoom.h"

namespace Common::Mother::Universal::Game {

float MobileGameUIController::GetContentAreaHeight() {
  return (content ? content->size().y : 0) + (footer ? footer->size().y : 0);
}

void MobileGameUIController::SizeGame() {
  Engine::Camera* camera = Engine::Camera::main();
  GameResize::ResizeGame(camera, GetContentAreaHeight(), GetFooterHeight(), GameResize::ResizeTypeX::Center);
  // Full screen is the fitted game filling the screen: our tables take the screen's shape, so the zoom table's
  // sizes (made for pictures of one fixed shape) would cut off a table's sides and its bar on a wide phone.
  const CaptureScreenshot* capture = CaptureScreenshot::GetInstance();
  if (camera == nullptr || capture == nullptr) return;
  if (auto* zoomer = camera->gameObject()->GetComponent<Common::Core::UI::CameraZoom>())
    zoomer->FrameFittedGame(capture->GetScreenDimensionsOfRect(true));
}

}  // namespace Common::Mother::Universal::Game
