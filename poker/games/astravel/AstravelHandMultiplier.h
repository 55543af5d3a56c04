#pragma once
// AstravelHandMultiplier: one travelling multiplier token. It shows its lit picture while the bonus bet is on and
// its dark one while it is off; Move carries it to the next hand's anchor in 0.5 s with a scale pulse, then tells
// the target hand to glow and the feature that the move is over.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector.h"
#include "engine/ui/Text.h"

namespace Poker::Astravel {

class AstravelHandMultiplier : public Engine::Behaviour {
 public:
  static constexpr float kMoveSeconds = 0.5f;
  static constexpr float kPulseScale = 1.5f;

  // ---- set in the scene
  int multiplier = 1;
  Engine::Ref<Engine::GameObject> multiplierSprite;          // the look while the bonus bet is on
  Engine::Ref<Engine::GameObject> disabledMultiplierSprite;  // the look while it is off
  std::vector<Engine::Ref<Engine::Text>> valueLabels;         // the value as both looks print it

  // Both looks print the value (a token that changes value in flight shows the new one at once).
  void ShowValue(int value);

  // ---- virtual operations, in slot order
  virtual void Enable();
  virtual void Disable();
  // To `target` (the feature's local position) for hand `targetHand`; glow(targetHand) then done() at the end,
  // each when given.
  virtual void Move(Engine::Vector2 target, int targetHand, std::function<void(int)> glow, std::function<void()> done);
};

}  // namespace Poker::Astravel
