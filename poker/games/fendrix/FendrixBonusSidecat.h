#pragma once
// FendrixBonusSidecat: one hand-guide panel of a pay category in the wheel-bonus game. It shows the category's pay
// for the relevant bet (as the plain guide picks it) and, at the full bet (the maximum plus the bonus bet, where a
// four of a kind spins the wheel), its bonus background with white type in place of the plain one with black.
#include "engine/core/Ref.h"
#include "poker/core/views/HandGuides.h"

namespace Poker::Fendrix {

class FendrixBonusSidecat : public NoSplitHandGuideBehaviour {
 public:
  Engine::Ref<Engine::GameObject> bonusBg;  // set in the scene, optional

  void UpdatePaytable(const std::vector<int>& bets, Paytable* paytable, const std::vector<int>& calculateBets,
                      bool useBonusPaytable) override;
};

}  // namespace Poker::Fendrix
