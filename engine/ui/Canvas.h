#pragma once
// Canvas: the root of a drawn UI tree.
// - A root canvas in ScreenSpaceOverlay covers the screen: its rect is the screen size divided by the scale
//   factor, so designers lay out against a reference resolution (CanvasScaler).
// - ScreenSpaceCamera does the same through a camera (camera zoom then zooms the canvas); WorldSpace canvases
//   keep their own rect and draw through the main camera (or worldCamera).
// - A WorldSpace root canvas with a cameraViewSize measures like a screen-space one seen by a camera of that
//   orthographic size standing at the canvas's parent: its rect is the screen over the scale factor and its scale
//   fills that view, so at the camera's start the picture is the screen-space one. The camera's zoom and moves of
//   the canvas's parents then move the picture (a game under its "Scaler", seen through the game camera). With a
//   viewWidth or a viewHeight it measures as the screen cut to that width or height.
// - Root canvases draw in ascending sortingOrder, ties in hierarchy order; a nested canvas draws in place unless
//   overrideSorting makes it sort among the roots. Higher sorting draws on top and is hit first.
// - Disabling the Canvas component hides its tree and takes it out of raycasts.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Affine2.h"
#include "engine/ui/Camera.h"

namespace Engine {

class GameObject;
class RectTransform;

enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };

class Canvas : public Component {
 public:
  RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
  int sortingOrder = 0;
  bool overrideSorting = false;
  Ref<Camera> worldCamera;
  // WorldSpace roots only: the orthographic size of the camera view the canvas fills at its parent's origin;
  // 0 leaves the rect and placement to the builder.
  float cameraViewSize = 0;
  // WorldSpace roots with a cameraViewSize only: the height (screen pixels) of the part of the screen the picture
  // is laid out for; 0 is the whole screen. A frame that keeps a band of the screen for itself sets it, so the
  // layout takes the shape of what is left (its scale factor and rect are those of a screen that high) and the
  // frame's fit then draws it at that factor, not squeezed from the whole screen's shape into the smaller area.
  float viewHeight = 0;
  // The same for the width: a frame that keeps a column of the screen beside the picture sets it.
  float viewWidth = 0;
  // Scale of a canvas without a CanvasScaler (constant pixel size).
  float scaleFactor = 1;

  // The first enabled Canvas component of the object; nullptr when it has none.
  static Canvas* EnabledOn(const GameObject& object);
  // The nearest enabled Canvas on the object or above it; nullptr outside any canvas (or for no object).
  static Canvas* NearestTo(const GameObject* object);

  // No enabled canvas above it.
  bool isRootCanvas() const;
  Canvas* rootCanvas() const;
  // The factor in force: the CanvasScaler's (for the screen, or for the part viewWidth and viewHeight name), else
  // scaleFactor.
  float EffectiveScaleFactor() const;
  // The camera this canvas draws through (nullptr for overlay canvases).
  Camera* DrawingCamera() const;
  // World space to screen pixels for this canvas's tree (identity for overlay canvases).
  Affine2 WorldToScreen() const;
  // Whether the canvas drives its own rect from the screen (a root that is not world-space, or one fitted to a
  // camera view).
  bool DrivesRect() const;
  RectTransform* rectTransform() const;

 protected:
  void Awake() override;

 private:
  friend class RectTransform;
  void DriveRect(RectTransform& rt) const;
  // The screen's width and height in pixels, or the part of them viewWidth and viewHeight name.
  float LaidOutWidth() const;
  float LaidOutHeight() const;
};

}  // namespace Engine
