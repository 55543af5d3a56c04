#pragma once
// BrondelWinIndicators: the side game shows its result through the hands' banners alone; when enabled it switches
// off the picture of the plain win indicator it is given.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"

namespace Poker::Brondel {

class BrondelWinIndicators : public Engine::Behaviour {
 public:
  Engine::Ref<Engine::GameObject> NormalWinIndicator;

 protected:
  void OnEnable() override {
    if (Engine::GameObject* object = NormalWinIndicator.Get()) {
      if (auto* image = object->GetComponent<Engine::Image>()) image->SetEnabled(false);
    }
  }
};

}  // namespace Poker::Brondel
