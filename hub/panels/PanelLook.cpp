#include "hub/panels/PanelLook.h"

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/loading/PopupClose.h"
#include "foundation/theme/ThemedSurface.h"

namespace Common::Mother::PanelLook {

using namespace Engine::UI;

namespace {
// The band behind the heading's line (26..78 from the panel's top), clear of the panel's rim and of a note under
// the heading (72 on, its letters lower still).
constexpr float kHeadingBandTop = 24, kHeadingBandHeight = 50, kHeadingBandInset = 22;
}  // namespace

void PopupRoot(Engine::GameObject& root) {
  Fill().ApplyTo(Engine::RectTransform::On(root));
  root.AddComponent<Engine::CanvasGroup>();
  root.AddComponent<Common::Core::Loading::New::PopupClose>();
}

Engine::GameObject* Panel(Engine::GameObject* parent, Engine::Vector2 size) {
  Engine::Image* shade = NewImage(parent, "Backdrop", "ui_white", Fill(), kShade);
  // An opaque backing under the frame: what lies behind must not show through the panel's text.
  Engine::GameObject* panel = NewImage(shade->gameObject(), "Panel", "ui_round", At(0, 0, size.x, size.y), kPanel)->gameObject();
  NewImage(panel, "Frame", "ui_panel", Fill())->raycastTarget = false;
  return panel;
}

Engine::Text* Heading(Engine::GameObject* panel, std::string text) {
  // The heading stands on a band of the player's theme, inside the panel's rim.
  const Place band{{0, 1}, {1, 1}, {0.5f, 1}, {0, -kHeadingBandTop}, {-2 * kHeadingBandInset, kHeadingBandHeight}};
  Common::Theme::NewThemedSurface(panel, "HeadingBar", "ui_round", band)->raycastTarget = false;
  return NewText(panel, "Heading", std::move(text), At(Anchor::Top, 0, -26, 560, 52),
                 {.size = 34, .color = kGold, .style = Engine::FontStyle::Bold, .bestFit = true});
}

Engine::Button* Entry(Engine::GameObject* parent, std::string name, std::string label, const Place& place,
                      std::string_view sprite) {
  return NewButton(parent, std::move(name), sprite, std::move(label), place, {},
                   {.size = 22, .style = Engine::FontStyle::Bold, .bestFit = true, .shadow = true});
}

}  // namespace Common::Mother::PanelLook
