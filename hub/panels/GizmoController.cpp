/*
 * Moves the crop frame with the finger and clamps it to the photo. SetPhotoRect must give the
 * extent before a drag has room to move; a press stores the grip point that the drag then
 * subtracts, and Update decides each frame whether dragging is allowed.
 */
#include "hub/panels/GizmoController.h"

#include <algorithm>

#include "engine/ui/Input.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransformUtility.h"

namespace Common::Mother::UserImage::CropManager {

void GizmoController::SetPhotoRect(float x, float y, float width, float height) {
  unRotatedPhotoRect = {x, y, width, height};
  rotatedPhotoRect = {0, 0, height, width};
  // A 300 x 400 photo becomes 400 x 300; a square one takes the swapped rectangle, which has the
  // same size.
  photoRect = width > height ? unRotatedPhotoRect : rotatedPhotoRect;
  ResetPosition();
}

void GizmoController::ResetPosition() { transform().localPosition = {0, 0, 0}; }

void GizmoController::Update() { canDrag = Engine::Input::touchCount() == 1; }

void GizmoController::OnPointerDown(Engine::PointerEventData& data) {
  Engine::Vector2 local;
  // If the conversion fails, the offset of the previous press stays.
  if (Engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(Engine::RectTransform::On(*gameObject()),
                                                                       data.position, nullptr, local))
    pointerOffset = local;
}

void GizmoController::OnPointerUp(Engine::PointerEventData&) { isDragging = false; }

void GizmoController::OnDrag(Engine::PointerEventData& data) {
  // Set even when the checks below refuse the move.
  isDragging = true;
  if (!canDrag || !rectBounds) return;
  Engine::Vector2 local;
  if (!Engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(*rectBounds, data.position, nullptr, local)) return;
  const Engine::Vector2 bounds = rectBounds->size();
  const Engine::Vector2 frame = Engine::RectTransform::On(*gameObject()).size();
  // A frame as large as the photo cannot move along that axis.
  const float halfX = std::max(0.0f, std::min(photoRect.width / 2, bounds.x / 2) - frame.x / 2);
  // With a photo 300 high, bounds 500 and a frame of 200, this is min(150, 250) - 100 = 50, so y
  // runs from -50 to 50.
  const float halfY = std::max(0.0f, std::min(photoRect.height / 2, bounds.y / 2) - frame.y / 2);
  transform().localPosition = {std::clamp(local.x - pointerOffset.x, -halfX, halfX),
                               std::clamp(local.y - pointerOffset.y, -halfY, halfY), 0};
}

}  // namespace Common::Mother::UserImage::CropManager
