#pragma once
// The event system: turns the pointer into UI events through one raycast over the UI tree, in the frame's input
// step. A press goes to the frontmost hit graphic's nearest down (or click) handler; a release over the same
// handler clicks it unless the pointer dragged past pixelDragThreshold into a drag handler (a scroll view)
// first. A covered control is never hit (the cover is in front); a non-interactable one is hit but ignores the
// click; a canvas group that does not block raycasts lets the pointer through to what lies behind.
//
// Handlers run on the main thread within the input step; an exception from one is logged and the step goes on.
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RaycastResult.h"

namespace Engine {

class EventSystem {
 public:
  // Every hit at the screen point, front first.
  static std::vector<RaycastResult> RaycastAll(Vector2 screenPoint);
  static void RaycastAll(const PointerEventData& data, std::vector<RaycastResult>& results);
  // The frontmost hit; an invalid result when nothing is hit.
  static RaycastResult Raycast(Vector2 screenPoint);

  // Whether the pointer is over a raycast target of the UI (as of this frame's input step).
  static bool IsPointerOverGameObject();
  static GameObject* currentSelectedGameObject();
  static void SetSelectedGameObject(GameObject* object);
  static const PointerEventData& pointerData();

  static int pixelDragThreshold();
  static void SetPixelDragThreshold(int pixels);
  static bool enabled();
  // While disabled the pointer does nothing to the UI (a gesture under way is cancelled).
  static void SetEnabled(bool enabled);

  // The input step (UISystem calls it once per frame).
  static void Process();
};

}  // namespace Engine
