#pragma once
// OrvixSpriteSwapper: in the sales edition only, the image on its object shows the edition's own artwork at the
// sprite's size and colour (scale one unless resetScale is off) when it wakes; elsewhere it changes nothing.
#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"
#include "engine/ui/Sprite.h"
#include "foundation/startup/App.h"

namespace Common::Orvix {

class OrvixSpriteSwapper : public Engine::Behaviour {
 public:
  // ---- set in the scene
  Engine::Sprite orvixSprite;
  bool resetScale = true;
  Engine::Color orvixColor = Engine::Color::white();
  Common::Core::App::AppType appType = Common::Core::App::CurrentAppType;

 protected:
  void Awake() override;
};

}  // namespace Common::Orvix
