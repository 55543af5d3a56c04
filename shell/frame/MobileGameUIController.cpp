#include "shell/frame/MobileGameUIController.h"

#include "engine/ui/Camera.h"
#include "shell/frame/GameResize.h"

namespace Common::Mother::Universal::Game {

float MobileGameUIController::GetContentAreaHeight() {
  return (content ? content->size().y : 0) + (footer ? footer->size().y : 0);
}

void MobileGameUIController::SizeGame() {
  GameResize::ResizeGame(Engine::Camera::main(), GetContentAreaHeight(), GetFooterHeight(),
                         GameResize::ResizeTypeX::Center);
}

}  // namespace Common::Mother::Universal::Game
