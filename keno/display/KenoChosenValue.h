#pragma once
// KenoChosenValue: one drawn ball flying from the draw machine to its slot. A ball that caught a marked spot
// shows hitSprite.
#include <optional>
#include <string>

#include "engine/core/Color.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector.h"

namespace Engine {
class Text;
}

namespace Keno {

class KenoChosenValue : public Engine::Behaviour {
 public:
  // ---- set in the scene
  Engine::Ref<Engine::Text> valueText;
  std::string hitSprite;
  // Our pictures are drawn in code and tinted, so a catching ball may also take a colour with its picture.
  std::optional<Engine::Color> hitTint;

  // Shows the number, flies to the target over the duration, and takes hitSprite when the number is marked.
  virtual void Init(int number, Engine::Vector2 target, float duration);
  // To (target x, target y, 0) with an ease-in circular curve, turning the rotation to zero over the same time.
  void MoveToFinalPosition(Engine::Vector2 target, float duration);
  int Number() const { return number_; }

 protected:
  // Writes the number and takes hitSprite when it is marked; Init's first half, for balls that travel otherwise.
  void ShowNumber(int number);

 private:
  int number_ = 0;
};

}  // namespace Keno
