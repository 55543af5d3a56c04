#pragma once
// QuibbenHandMultiplier: the shuffling skin's token. While it travels only its trail shows (the "doPlay" clip);
// at rest it shows its look for the bonus bet and a resting glow. A new token first flies from the award panel
// to hand 0 in 1 s.
#include <functional>

#include "engine/core/Routine.h"
#include "poker/games/astravel/AstravelHandMultiplier.h"

namespace Poker::Quibben {

class QuibbenHandMultiplier : public Astravel::AstravelHandMultiplier {
 public:
  static constexpr float kInitialMoveSeconds = 1.0f;
  static constexpr const char* kPlayParameter = "doPlay";

  // ---- set in the scene
  Engine::Ref<Engine::GameObject> moveAnimator;  // the trail (an Animator with the "doPlay" flag)
  Engine::Ref<Engine::GameObject> staticBurst;   // the resting glow

  bool multiEnabled = false;

  void Enable() override;
  void Disable() override;
  void Move(Engine::Vector2 target, int targetHand, std::function<void(int)> glow, std::function<void()> done) override;
  void InitialMove(Engine::Vector2 target, std::function<void()> done);
  void ActivateMovingAnimator(bool on);

 protected:
  void Awake() override;

 private:
  Engine::Routine MovingAnimator(bool on);
};

}  // namespace Poker::Quibben
