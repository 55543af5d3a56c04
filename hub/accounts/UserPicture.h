#pragma once
// UserPicture: the player's picture on an image of the hub's panels (heading, player panel, user block). The
// picture is a sprite of one name that every panel draws, so the player's picture is uploaded once however many
// panels show it; a picture equal to the one already drawn keeps its registration (and the renderer's upload).
//
// Without a picture the image is hidden and gets back the sprite it had in the scene (its placeholder), so a
// logout leaves no trace of the last player's face.
#include <optional>

#include "engine/io/Texture2D.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"

namespace Common::Mother {

class UserPicture {
 public:
  static constexpr const char* kSpriteName = "hub_user:picture";

  // The sprite that draws this picture (registered under kSpriteName when it is not the one drawn already).
  static Engine::Sprite SpriteOf(const Engine::Texture2D& picture);

  // Shows the picture on the image, or (no picture, or an empty one) hides the image with its scene sprite back.
  void Show(Engine::Image* image, const std::optional<Engine::Texture2D>& picture);

 private:
  std::optional<Engine::Sprite> sceneSprite_;  // what the image had before it first showed a picture
};

}  // namespace Common::Mother
