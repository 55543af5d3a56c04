#pragma once
// What the event system tells a handler about the pointer: where it is, where it went down, what it pressed and
// what it drags. Objects are held by Ref: a handler destroyed mid-gesture reads as empty.
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector.h"
#include "engine/ui/RaycastResult.h"

namespace Engine {

class Camera;

struct PointerEventData {
  int pointerId = 0;
  Vector2 position;
  Vector2 delta;
  Vector2 pressPosition;
  Vector2 scrollDelta;
  int clickCount = 0;
  float clickTime = 0;
  bool dragging = false;
  bool eligibleForClick = false;
  bool useDragThreshold = true;
  Ref<GameObject> pointerEnter;      // the object under the pointer
  Ref<GameObject> pointerPress;      // the object that took the press (its down or click handler)
  Ref<GameObject> rawPointerPress;   // the object hit at the press
  Ref<GameObject> pointerDrag;       // the object that takes the drag
  RaycastResult pointerCurrentRaycast;
  RaycastResult pointerPressRaycast;
  // The camera of the canvas under the pointer (nullptr for overlay canvases); screen-to-local conversions take it.
  Camera* pressEventCamera = nullptr;
  Camera* enterEventCamera = nullptr;

  bool used = false;
  void Use() { used = true; }
};

}  // namespace Engine
