#pragma once
// TabletGameUIController: the tablet (and desktop) form of the game frame: a second footer bar under the first,
// and two groups shown by play mode (the training group in training play, the tracking group otherwise).
#include "engine/core/Ref.h"
#include "engine/core/GameObject.h"
#include "shell/frame/GameUIController.h"

namespace Common::Mother::Universal::Game {

class TabletGameUIController : public GameUIController {
 public:
  // ---- set in the scene
  Engine::Ref<Engine::RectTransform> tabletFooter;
  Engine::Ref<Engine::GameObject> trainingModeContainer;
  Engine::Ref<Engine::GameObject> trackingModeContainer;

  UIMode GetUIMode() override { return UIMode::Tablet; }
  float GetFooterHeight() override;
  float GetContentAreaHeight() override { return content ? content->size().y : 0; }
  void SizeGame() override;
  void SetTrainingMode() override;
  void SetTrackingMode() override;

 protected:
  void OnEnable() override;

 private:
  void ShowModeContainers(bool training);
};

}  // namespace Common::Mother::Universal::Game
