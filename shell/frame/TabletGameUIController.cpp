/*
 * Adds a second footer to the game frame, counts it in the height the game is fitted above, and
 * swaps two containers with the play mode.
 */
#include "shell/frame/TabletGameUIController.h"

#include "engine/ui/Camera.h"
#include "shell/frame/GameResize.h"

namespace Common::Mother::Universal::Game {

void TabletGameUIController::OnEnable() {
  // The footer is switched on before the base runs, because GetFooterHeight leaves it out while it
  // is inactive.
  if (tabletFooter) tabletFooter->gameObject()->SetActive(true);
  GameUIController::OnEnable();
}

// With a footer of 60 and an active tablet footer of 40 this gives 100; with the tablet footer
// hidden, 60.
float TabletGameUIController::GetFooterHeight() {
  float height = footer ? footer->size().y : 0;
  if (tabletFooter && tabletFooter->gameObject()->activeInHierarchy()) height += tabletFooter->size().y;
  return height;
}

void TabletGameUIController::SizeGame() {
  switch (Size()) {
    case GameSize::Wide:
      GameResize::ResizeGame(Engine::Camera::main(), GetContentAreaHeight(), GetFooterHeight(),
                             GameResize::ResizeTypeX::Center);
      break;
    case GameSize::Standard:
      GameResize::ResizeGame(Engine::Camera::main(), GetContentAreaHeight(), GetFooterHeight(),
                             GameResize::ResizeTypeX::RightAlign);
      break;
  }
}

void TabletGameUIController::SetTrainingMode() {
  GameUIController::SetTrainingMode();
  ShowModeContainers(true);
}

void TabletGameUIController::SetTrackingMode() {
  GameUIController::SetTrackingMode();
  ShowModeContainers(false);
}

// At most one container shows at a time, and either may be left unset.
void TabletGameUIController::ShowModeContainers(bool training) {
  if (trainingModeContainer) trainingModeContainer->SetActive(training);
  if (trackingModeContainer) trackingModeContainer->SetActive(!training);
}

}  // namespace Common::Mother::Universal::Game
