#pragma once
// QuoravelMultiplyBox: one streak box. Its value is 0 (off: no bonus bet), 1 (on, nothing collected yet), 2 to 6
// or 10; an increment shows as a running "+n" animation and lands in the value when that animation ends
// (SetStaticMultiplier), capped so that 7, 8 and 9 never occur (a sum of 7 or more reads 10). A box of 2 or more
// that lands in the bottom slot shows its all-hands badge and sounds its value.
//
// Lifecycle: wake -> the badge's place remembered, the badge hidden, the punch vectors computed.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Vector.h"

namespace Poker::Quoravel {

class QuoravelMultiplyBox : public Engine::Behaviour {
 public:
  // ---- set in the scene (the box template)
  Engine::Ref<Engine::GameObject> multiplierSpawn;  // where the value and the increment animation appear
  Engine::Ref<Engine::GameObject> allHands;         // the all-hands badge
  std::vector<Engine::Prefab> plusAnim;             // "+n" by n
  std::vector<Engine::Prefab> staticMultiplier;     // the value display by value (0 .. 6 and 10 used)

  // ---- state
  int32_t multiplierValue = 0;
  int pendingMultiplierAdd = 0;
  Engine::Ref<Engine::GameObject> plus;
  Engine::Ref<Engine::GameObject> staticSprite;
  Engine::Vector3 localAllHands{};
  Engine::Vector3 allHandsRotate{0, 0, 30};
  Engine::Vector3 allHandsScale{2, 2, 1};
  Engine::Vector3 multiplyRotate{0, 0, -30};
  Engine::Vector3 multiplyScale{2, 2, 1};

  int multiplier() const { return multiplierValue; }
  // Sets the value and redraws its display (0 also hides the badge).
  void multiplier(int value);
  // Starts the "+n" animation; n = 0 does nothing. The multiplier sound is asked for the uncapped sum.
  void AddMultiplier(int increment);
  // The end of the increment animation: the pending increment lands, capped.
  void SetStaticMultiplier();
  // The value a box of `value` holds once `increment` has landed.
  static int CappedSum(int value, int increment);
  void DoLandAnimation();

 protected:
  void Awake() override;

 private:
  Engine::Routine PlayLandAnimation();
  void DestroyDisplay();
};

}  // namespace Poker::Quoravel
