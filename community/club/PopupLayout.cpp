/*
 * Builds the shared pieces of the pop-ups from the UI builders and hands back what it created, so
 * that callers can hang their own rows on it or wire it up. The functions hold no state of their
 * own and work on the parent and values passed in.
 */
#include "community/club/PopupLayout.h"

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "foundation/ui/PopupFrame.h"

namespace Common::Community::PopupLayout {

using namespace Engine;
using UI::Anchor;

GameObject* Panel(GameObject& root, float w, float h, const std::string& heading) {
  UI::Fill().ApplyTo(RectTransform::On(root));
  // Added only when absent, so a root that already carries a canvas group keeps that one with its
  // settings.
  if (!root.GetComponent<CanvasGroup>()) root.AddComponent<CanvasGroup>();
  GameObject* panel = Common::PopupFrame::NewPanel(root, w, h);
  UI::NewText(panel, "Heading", "<b>" + heading + "</b>", UI::At(Anchor::StretchTop, 0, -20, 0, 48),
              {.size = 32, .color = kGold, .shadow = true});
  return panel;
}

Common::Theme::ThemeButton* ThemedButton(GameObject* parent, const std::string& name, std::string_view sprite,
                                         const std::string& label, const UI::Place& place, int labelSize) {
  Button* button = UI::NewButton(parent, name, sprite, label, place, {},
                                 {.size = labelSize, .style = FontStyle::Bold, .shadow = true});
  // The caller gets the ThemeButton, which sits on the same object as the plain Button, and not
  // the Button itself.
  return button->gameObject()->AddComponent<Common::Theme::ThemeButton>();
}

Text* Line(GameObject* parent, const std::string& name, const std::string& text, const UI::Place& place, int size,
           Color color, bool plain, TextAnchor align) {
  Text* line = UI::NewText(parent, name, text, place, {.size = size, .color = color, .align = align});
  // Switching rich text off keeps angle brackets in a player's name from being taken for
  // formatting.
  if (plain) line->supportRichText = false;
  return line;
}

void PreviewBackdrop(Scene& scene, GameObject*& canvas) {
  UI::NewCamera(scene);
  // canvas is an out parameter: whatever it held is overwritten, and the image below is parented
  // to the new canvas.
  canvas = UI::NewCanvas(scene, "Canvas");
  UI::NewImage(canvas, "Hub", "ui_felt", UI::Fill());
}

}  // namespace Common::Community::PopupLayout
