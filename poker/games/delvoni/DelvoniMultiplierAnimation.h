#pragma once
// DelvoniMultiplierAnimation: the fall of the vertical multiplier's badge from where the play screen makes it onto
// its resting place, within the 1 s the round waits after the multiplier: the whole badge and its number and
// word parts move linearly for 1 s, and the parts tilt just before it lands (the number and the win word by -15
// degrees, the vertical word by +15).
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector.h"

namespace Poker::Delvoni {

class DelvoniMultiplierAnimation : public Engine::Behaviour {
 public:
  // ---- set in the scene
  Engine::Ref<Engine::GameObject> multiplier, verticalWord, winWord;
  Engine::Vector2 dropPosition{};  // the play screen gives its display position before Animate

  void Animate();
  void OnCloned(const Engine::CloneMap& map) override {
    map.Remap(multiplier);
    map.Remap(verticalWord);
    map.Remap(winWord);
  }
};

}  // namespace Poker::Delvoni
