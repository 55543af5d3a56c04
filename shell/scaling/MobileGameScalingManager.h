#pragma once
// MobileGameScalingManager: fits a game's picture into a phone screen for the older phone frame, which runs it
// after every reset of its elements. It zooms the main camera until the game fills the height, then shrinks it to
// fit beside the reserved space, centres it by moving the scene object "Scaler", and sizes the frame's three filler
// panels (left, right, top) around it, keeping at least 250 pixels on the right of a non-widescreen game.
//
// The game rectangle is the capture area's screen rectangle (negative coordinates allowed), read through
// MeasureGameRect; without a capture area it is empty.
//
// Mend: every loop is bounded (BoundedSteps: a step limit, a minimum orthographic size, and an end as soon as a
// change no longer moves the measured picture), so a scene without a capture area or a "Scaler" cannot hang the
// frame; without a "Scaler" the placing steps are skipped and only the zoom and the panels are set.
//
// Mend: the game's rectangle is in pixels and the panels are laid out in their canvas's units, which are pixels
// only on a canvas of scale 1; every width and edge is converted (a phone's canvas scales by about 1.5, and its
// panels grew over the game). The right panel fills the right margin that step 9 leaves, as the left one fills
// the left margin, so neither covers the game.
//
// Before the steps the table's canvas is laid out for the room beside the reserve (Canvas viewWidth and
// viewHeight), so that it fills the height there. After the ten steps the camera's full-screen zoom (CameraZoom) is
// set to frame the fitted game whole, and `overGame` goes onto the game's rectangle, laid out as the game's canvas, so
// the header covers on the fitted game what it covers on a full-screen one.
//
// Lifecycle: enabled -> _instance; disabled -> cleared. Subclasses override GetGameSize.
#include <functional>
#include <optional>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Rect.h"
#include "engine/ui/RectTransform.h"
#include "shell/frame/InGameUIManager.h"

namespace Common::Mobile::Core::AppUI {

class MobileGameScalingManager : public Engine::Behaviour {
 public:
  using GameSize = Common::Core::AppUI::InGameUIManager::GameSize;
  static constexpr float kMinRightMargin = 250;

  // The game's screen rectangle; the scene's CaptureScreenshot when this slot is empty.
  static std::function<Engine::Rect()> MeasureGameRect;

  static MobileGameScalingManager* _instance();

  // ---- set in the scene
  Engine::Ref<Engine::RectTransform> leftPanel;
  Engine::Ref<Engine::RectTransform> rightPanel;
  Engine::Ref<Engine::RectTransform> topPanel;
  // The frame's parts that stand over the game (its header): a rect filling the frame's canvas, which the fit
  // scales and moves with the game, so they keep their places on the game's picture as on a full-screen game.
  Engine::Ref<Engine::RectTransform> overGame;

  virtual GameSize GetGameSize() { return GameSize::NonWidescreen; }
  void Initialise();
  // The vertical reserve of a widescreen game on a screen this high.
  static float WidescreenTopReserve(int screenHeight, float topPanelHeight);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  // The right panel's width as the scene made it: each fit starts from it, so a fit leaves what the next finds.
  std::optional<float> builtRightWidth_;
  void SetPanels(GameSize size);
  void ResizeGame(GameSize size);
};

}  // namespace Common::Mobile::Core::AppUI
