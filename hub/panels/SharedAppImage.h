#pragma once
// SharedAppImage: an image that takes its sprite from the shared sprite manager when it starts. Its start writes
// an error line naming its object and scene: the component is kept only for old scenes, and the line shows
// where one is still in use. Without a sprite for its type it hides its own object.
#include "engine/core/Behaviour.h"
#include "hub/panels/SharedAppSpriteManager.h"

namespace Common::Core::AppUI {

class SharedAppImage : public Engine::Behaviour {
 public:
  // ---- set in the scene
  SharedAppSpriteManager::Types imageType = SharedAppSpriteManager::Types::LogoLarge;
  bool setNativeSize = true;
  bool setWhite = true;

 protected:
  void Start() override;
};

}  // namespace Common::Core::AppUI
