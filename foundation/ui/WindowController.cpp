/*
 * Flips a window between open and minimised, keeping the heading backgrounds, the body's input and
 * position, the drag permission and the raised event in step with isMinimized.
 */
#include "foundation/ui/WindowController.h"

#include "engine/anim/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "foundation/ui/DragController.h"

namespace Common::UI {

void WindowController::ToggleVisibility() {
  DragController* drag = gameObject()->GetComponentInChildren<DragController>(true);
  if (!drag || drag->IsDragging()) return;
  isMinimized = !isMinimized;
  if (headingMinBackground) headingMinBackground->SetActive(isMinimized);
  if (headingMaxBackground) headingMaxBackground->SetActive(!isMinimized);
  if (lowerSection) {
    if (auto* group = lowerSection->GetComponent<Engine::CanvasGroup>()) {
      group->blocksRaycasts = !isMinimized;
      group->interactable = !isMinimized;
    }
    if (auto* rect = lowerSection->GetComponent<Engine::RectTransform>()) {
      const float height = rect->size().y;
      // For a body 400 high, minimising moves it to 400 - 14 = 386, and opening returns it to 0,
      // each over 0.25 s.
      Engine::Tweens::AnchorPosY(rect, isMinimized ? height - height * 0.035f : 0.0f, 0.25f);
    }
  }
  drag->AllowDrag(!isMinimized);
  // The event carries the open state, the reverse of isMinimized.
  OnWindowStateChange.Raise(!isMinimized);
}

}  // namespace Common::UI
