#pragma once
// SuperGlendorSplitBetHandGuideBehaviour: one row of the bonus-coin game's hand guide. The row shows its category's
// standard pay at the hands' bet (the smallest, or the largest when the smallest is 0), and takes its bonus
// background while the hands are bet in full (6) and its category is a bonus four of a kind of the game type.
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "poker/core/views/HandGuides.h"

namespace Poker::SuperGlendor {

class SuperGlendorSplitBetHandGuideBehaviour : public HandGuideBehaviour {
 public:
  // ---- set in the scene (both optional)
  Engine::Ref<Engine::Text> EqualLabelBonus;
  Engine::Ref<Engine::GameObject> EqualBGBonus;

  void DoStart() override {}
  void UpdatePaytable(const std::vector<int>& bets, Paytable* paytable, const std::vector<int>& calculateBets,
                      bool useBonusPaytable) override;
  void HideSinglePanel() override;
  using HandGuideBehaviour::ShowSinglePanel;
  void ShowSinglePanel(const std::vector<int>& bets);
};

}  // namespace Poker::SuperGlendor
