/*
 * Draws a user's picture on a panel's image through one shared catalogue sprite, and puts the
 * image's own sprite back when there is no picture to show.
 */
#include "hub/accounts/UserPicture.h"

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/ui/SpriteCatalog.h"

namespace Common::Mother {

Engine::Sprite UserPicture::SpriteOf(const Engine::Texture2D& picture) {
  const std::shared_ptr<const Engine::Texture2D> drawn = Engine::SpriteCatalog::PictureOf(kSpriteName);
  if (!drawn || !(*drawn == picture))
    Engine::SpriteCatalog::RegisterPicture(kSpriteName, std::make_shared<const Engine::Texture2D>(picture));
  return Engine::Sprite::Named(kSpriteName);
}

void UserPicture::Show(Engine::Image* image, const std::optional<Engine::Texture2D>& picture) {
  if (!image) return;
  // The placeholder is kept from the first call that finds another sprite on the image. The shared
  // sprite must not be stored here, or hiding the image would put the picture back.
  if (!sceneSprite_ && image->sprite.name != kSpriteName) sceneSprite_ = image->sprite;
  if (picture && !picture->empty()) {
    image->sprite = SpriteOf(*picture);
    image->gameObject()->SetActive(true);
    return;
  }
  if (sceneSprite_) image->sprite = *sceneSprite_;
  image->gameObject()->SetActive(false);
}

}  // namespace Common::Mother
