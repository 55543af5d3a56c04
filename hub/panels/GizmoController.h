#pragma once
// GizmoController: the square crop frame of the photo panel. One finger drags it (only while exactly one finger
// touches) within the photo's current extent and the bounds it lives in; the press point is kept in the frame's
// own coordinates so the frame does not jump under the finger.
//
// The photo's extent is given unturned (SetPhotoRect); the frame uses it as is when the photo is wider than
// high and turned a quarter (width and height swapped) otherwise, matching how the panel shows a photo in
// landscape. SetPhotoRect and every turn put the frame back in the centre.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/Rect.h"
#include "engine/ui/RectTransform.h"

namespace Common::Mother::UserImage::CropManager {

class GizmoController : public Engine::Behaviour,
                        public Engine::IPointerDownHandler,
                        public Engine::IPointerUpHandler,
                        public Engine::IDragHandler {
 public:
  // ---- set in the scene
  Engine::Ref<Engine::RectTransform> rectBounds;

  Engine::Rect photoRect;
  Engine::Rect unRotatedPhotoRect, rotatedPhotoRect;
  bool isDragging = false;
  Engine::Vector2 pointerOffset;
  bool canDrag = false;

  const Engine::Rect& ActiveRect() const { return photoRect; }
  void SetPhotoRect(float x, float y, float width, float height);
  void ResetPosition();

  // ---- virtual operations, in slot order
  void OnPointerDown(Engine::PointerEventData& data) override;
  void OnPointerUp(Engine::PointerEventData& data) override;
  void OnDrag(Engine::PointerEventData& data) override;
  void Update() override;
};

}  // namespace Common::Mother::UserImage::CropManager
