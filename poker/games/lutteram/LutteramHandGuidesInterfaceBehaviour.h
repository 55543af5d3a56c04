#pragma once
// LutteramHandGuidesInterfaceBehaviour: the dice game's guides manager. A multiplier message gives every guide of
// the game its multiplied pay; above 1 the guides' flames then light one by one, 0.1 s apart, while a round is
// under way (never while waiting for the deal), and the reset (1) puts them all out at once 0.1 s later.
#include "engine/core/Routine.h"
#include "poker/core/views/HandGuides.h"

namespace Poker::Lutteram {

class LutteramHandGuidesInterfaceBehaviour : public HandGuidesInterfaceBehaviour {
 public:
  static constexpr float kFlameStep = 0.1f;

  void OnSetMultiplier(int m);
  Engine::Routine StartFlames(bool start);
  static bool ShouldStartFlames();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void ListenMultiplier(bool add);
};

}  // namespace Poker::Lutteram
