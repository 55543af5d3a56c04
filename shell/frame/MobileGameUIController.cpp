#include "shell/frame/MobileGameUIController.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Canvas.h"
#include "shell/frame/CaptureScreenshot.h"
#include "shell/frame/GameResize.h"
#include "shell/layout/CameraZoom.h"
#include "shell/layout/GameTransformData.h"
#include "shell/options/MobileGameUIOptions.h"

namespace Common::Mother::Universal::Game {

namespace {

// The table is laid out for the area under the bar where the screen offers no full screen (a 4:3 tablet): laid
// out for the whole screen's shape and fitted into the shorter area, it would be drawn at about 0.74 of the
// canvas where the same screen on the desktop draws it at 0.8, and its least type would fall under what a player
// reads. Where full screen is offered the table keeps the screen's shape, so full screen fills the screen with
// it; its scale under the bar is set by the height there either way.
void LayOutForTheArea(float areaHeight) {
  Engine::Canvas* table = Common::Core::UI::GameTransformData::TableCanvas();
  if (table == nullptr) return;
  table->viewHeight = MobileGameUIOptions::WideEnoughForFullScreen() ? 0 : areaHeight;
}

}  // namespace

float MobileGameUIController::GetContentAreaHeight() {
  return (content ? content->size().y : 0) + (footer ? footer->size().y : 0);
}

void MobileGameUIController::SizeGame() {
  Engine::Camera* camera = Engine::Camera::main();
  LayOutForTheArea(GetContentAreaHeight() * Scale().y);
  GameResize::ResizeGame(camera, GetContentAreaHeight(), GetFooterHeight(), GameResize::ResizeTypeX::Center);
  // Full screen is the fitted game filling the screen: our tables take the screen's shape, so the zoom table's
  // sizes (made for pictures of one fixed shape) would cut off a table's sides and its bar on a wide phone.
  const CaptureScreenshot* capture = CaptureScreenshot::GetInstance();
  if (camera == nullptr || capture == nullptr) return;
  if (auto* zoomer = camera->gameObject()->GetComponent<Common::Core::UI::CameraZoom>())
    zoomer->FrameFittedGame(capture->GetScreenDimensionsOfRect(true));
}

}  // namespace Common::Mother::Universal::Game
