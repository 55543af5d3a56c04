/*
 * Fills the image on its own object once, at start, with the sprite that SharedAppSpriteManager
 * holds for its type.
 */
#include "hub/panels/SharedAppImage.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Image.h"

namespace Common::Core::AppUI {

void SharedAppImage::Start() {
  const Engine::Scene* scene = Engine::SceneManager::GetActiveScene();
  Engine::Log::Error("SharedAppImage: still in use on ", gameObject()->name(), " in scene ",
                     scene ? scene->name() : std::string("(none)"));
  // Without a manager the object stays visible with whatever sprite it already had; only a manager
  // that lacks the sprite leads to hiding.
  if (!SharedAppSpriteManager::Instance()) return;
  const Engine::Sprite sprite = SharedAppSpriteManager::GetSpriteForApp(imageType);
  if (!sprite) {
    gameObject()->SetActive(false);
    return;
  }
  auto* image = GetComponent<Engine::Image>();
  if (!image) return;
  image->sprite = sprite;
  // Must follow the sprite assignment, because the native size comes from the sprite.
  if (setNativeSize) image->SetNativeSize();
  if (setWhite) image->color = Engine::Color::white();
}

}  // namespace Common::Core::AppUI
