/*
 * Sets opacity, interaction and raycast blocking together, so that a hidden group cannot go on
 * catching input; an object without a canvas group is left alone.
 */
#include "foundation/ui/CanvasGroupHelper.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"

namespace Common::Core::UI {

namespace {
void Set(Engine::CanvasGroup* group, bool shown) {
  if (!group) return;
  group->alpha = shown ? 1.0f : 0.0f;
  group->interactable = shown;
  group->blocksRaycasts = shown;
}
}  // namespace

void CanvasGroupHelper::Show() { Set(GetComponent<Engine::CanvasGroup>(), true); }
void CanvasGroupHelper::Hide() { Set(GetComponent<Engine::CanvasGroup>(), false); }

}  // namespace Common::Core::UI
