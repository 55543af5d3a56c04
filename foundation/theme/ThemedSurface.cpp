/*
 * Turns an image into a themed one by tagging it for ThemeManager's later repaints and giving it
 * the current colour at once. NewThemedSurface builds the image first and then passes it through
 * MakeThemed.
 */
#include "foundation/theme/ThemedSurface.h"

#include "foundation/theme/Theme.h"
#include "foundation/theme/ThemeManager.h"

namespace Common::Theme {

void MakeThemed(Engine::Image& image, float shade) {
  Engine::GameObject* object = image.gameObject();
  object->SetTag(ThemeManager::kThemedTag);
  image.color = ThemeManager::PaintedColour();
  // With no shade wanted, as for kAccentShade, the image is already tagged and coloured and gets
  // no extra child.
  if (shade <= 0) return;
  Engine::Image* over = Engine::UI::NewImage(object, "Shade", image.sprite.name, Engine::UI::Fill(),
                                             Engine::Color(0, 0, 0, shade));
  // The shade covers the whole image, so it must not catch the touches meant for what it covers.
  over->raycastTarget = false;
  over->gameObject()->SetAsFirstSibling();
}

Engine::Image* NewThemedSurface(Engine::GameObject* parent, std::string name, std::string_view sprite,
                                const Engine::UI::Place& place, float shade) {
  Engine::Image* image = Engine::UI::NewImage(parent, std::move(name), sprite, place);
  MakeThemed(*image, shade);
  return image;
}

}  // namespace Common::Theme
