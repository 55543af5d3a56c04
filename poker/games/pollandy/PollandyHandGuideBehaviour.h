#pragma once
// PollandyHandGuideBehaviour: one pay row of the six-card game's guides. A five-card row shows its pay for the bet
// placed; a six-card row (HandResultType 38..48) its pay at the 5 + 5 bet while the bonus is on, else "Bet Up".
// While its result flickers (the panel's StartFlicker), its glow box repeats the row's pay and shows on every
// other step.
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "poker/core/views/HandGuides.h"

namespace Poker::Pollandy {

class PollandyHandGuideBehaviour : public HandGuideBehaviour {
 public:
  static constexpr const char* kBetUp = "Bet Up";

  // ---- set in the scene
  Engine::Ref<Engine::GameObject> glowBox;

  // ---- overrides, in slot order
  void DoStart() override {}
  void UpdatePaytable(const std::vector<int>& bets, Paytable* paytable, const std::vector<int>& calculateBets,
                      bool useBonusPaytable) override;

  // ---- own operations
  void AnimateHandGuide(const std::vector<HandResultType>& flickingResults, bool on);
  void StopFlicker(int ignored);
};

}  // namespace Poker::Pollandy
