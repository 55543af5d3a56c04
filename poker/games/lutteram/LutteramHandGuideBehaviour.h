#pragma once
// LutteramHandGuideBehaviour: one pay guide of the dice game: the pay of its category at the bet placed, times
// the dice multiplier while one is on the hands, and its own flames, which the guides' manager lights.
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "poker/core/views/HandGuides.h"

namespace Poker::Lutteram {

class LutteramHandGuideBehaviour : public NoSplitHandGuideBehaviour {
 public:
  // ---- set in the scene
  Engine::Ref<Engine::GameObject> flames;

  // ---- state
  Paytable* paytable = nullptr;  // the last one given

  void DoStart() override;
  // One bet: its pay; two with the lowest 0: the other's; two real bets keep the text.
  void UpdatePaytable(const std::vector<int>& bets, Paytable* p, const std::vector<int>& calculateBets,
                      bool useBonusPaytable) override;
  // m times the category's standard pay at hand 0's bet.
  void SetMultiplier(int m);
  void ToggleFlames(bool show);
};

}  // namespace Poker::Lutteram
