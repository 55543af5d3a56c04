/*
 * Builds the shared ground of a pop-up from back to front, with backdrop, backing and panel as
 * siblings under the parent, and returns only the panel.
 */
#include "foundation/ui/PopupFrame.h"

#include "engine/ui/Image.h"
#include "engine/ui/UIBuild.h"

namespace Common::PopupFrame {

Engine::GameObject* NewPanel(Engine::GameObject& parent, float w, float h, float dim) {
  using namespace Engine::UI;
  NewImage(&parent, "Backdrop", "ui_white", Fill(), Engine::Color(0, 0, 0, dim));
  NewImage(&parent, "PanelBacking", "ui_panel", At(0, 0, w, h));
  return NewImage(&parent, "Panel", "ui_panel", At(0, 0, w, h))->gameObject();
}

}  // namespace Common::PopupFrame
