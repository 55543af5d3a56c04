#pragma once
// OrvixMotherHighlightButton: the enlarged tile of a game scroller. When it starts it gives the tile's first child
// a canvas of its own drawn above the neighbours (sorting order 2) and grows the tile to largeGameSize in 0.3 s;
// ScaleDown shrinks it back to normalGameSize in 0.2 s (or at once) and then removes that canvas and itself.
#include "engine/core/Behaviour.h"
#include "engine/core/Vector.h"

namespace Common::Orvix {

class OrvixMotherHighlightButton : public Engine::Behaviour {
 public:
  static constexpr int kSortingOrder = 2;
  static constexpr float kGrowDuration = 0.3f;
  static constexpr float kShrinkDuration = 0.2f;

  Engine::Vector2 normalGameSize{1, 1};
  Engine::Vector2 largeGameSize{1.3f, 1.3f};

  void AddCanvas();
  void ScaleUp();
  void ScaleDown(bool instant);
  void DestroyCanvas();

 protected:
  void Start() override;
};

}  // namespace Common::Orvix
