#pragma once
// An orthographic camera: what part of the world the screen shows, and the colour behind everything. The main
// camera is the first enabled camera tagged "MainCamera". Its default size, 360, makes one world unit one pixel
// of a 720-pixel-high screen, so world-space canvases measure like screen-space ones.
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/ui/Affine2.h"
#include "engine/ui/Rect.h"

namespace Engine {

class Camera : public Component {
 public:
  enum class ClearFlags { SolidColor, Depth, Nothing };

  bool orthographic = true;
  float orthographicSize = 360;       // half the view height in world units
  Color backgroundColor = Color::FromBytes(15, 23, 31);
  ClearFlags clearFlags = ClearFlags::SolidColor;
  float depth = 0;
  Rect rect{0, 0, 1, 1};              // the viewport in fractions of the screen

  static Camera* main();
  static std::vector<Camera*> allCameras();

  float aspect() const;
  int pixelWidth() const;
  int pixelHeight() const;
  Rect pixelRect() const;
  // Screen points are pixels from the lower left; z carries through unchanged.
  Vector3 WorldToScreenPoint(Vector3 world) const;
  Vector3 ScreenToWorldPoint(Vector3 screen) const;
  Vector3 WorldToViewportPoint(Vector3 world) const;
  Affine2 WorldToScreen() const;

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace Engine
