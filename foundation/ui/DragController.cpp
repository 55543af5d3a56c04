/*
 * Moves a window with the pointer: the press records where inside the window it was grabbed, each
 * drag event places the window so that this point stays under the pointer, and the release clears
 * the dragging mark after a delay.
 */
#include "foundation/ui/DragController.h"

#include <algorithm>

#include "engine/ui/RectTransformUtility.h"

namespace Common::UI {

void DragController::OnPointerDown(Engine::PointerEventData& data) {
  if (!windowRect) return;
  Engine::Vector2 local;
  if (Engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(*windowRect, data.position,
                                                                       data.pressEventCamera, local))
    pointerOffset = local;
}

void DragController::OnDrag(Engine::PointerEventData& data) {
  if (!dragAllowed || !windowRect || !screenRect) return;
  Engine::Vector2 local;
  if (Engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(*screenRect, data.position,
                                                                       data.pressEventCamera, local)) {
    const Engine::Vector2 area = screenRect->size();
    const Engine::Vector2 window = windowRect->size();
    // The furthest the window's centre may move from the middle on each side: an area 1000 wide
    // and a window 400 wide give 500 - 200 = 300, so x stays within -300 to 300.
    const float w = area.x * 0.5f - window.x * 0.5f;
    const float h = area.y * 0.5f - window.y * 0.5f;
    // The window hangs from the middle of the screen rect, so its anchored position is its local position.
    windowRect->SetAnchoredPosition({std::clamp(local.x - pointerOffset.x, -w, w),
                                     std::clamp(local.y - pointerOffset.y, -h, h)});
  }
  isDragging = true;
}

void DragController::OnPointerUp(Engine::PointerEventData&) {
  if (!isDragging) return;
  // Drops a clear still pending from an earlier release, so the delay counts from the latest one.
  CancelInvoke("EndDrag");
  Invoke("EndDrag", [this] { isDragging = false; }, 0.1f);
}

}  // namespace Common::UI
