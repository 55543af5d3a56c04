#pragma once
// SuperGlendorJackpotHandGuideBehaviour: one row of the jackpot game's hand guide. At the full bet with the bonus
// on every hand it shows the bonus table's 5-coin pay, and a wheel-winning row its bonus background; otherwise the
// standard pay at the hands' bet (the larger when they differ).
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "poker/core/views/HandGuides.h"

namespace Poker::SuperGlendorJackpots {

class SuperGlendorJackpotHandGuideBehaviour : public HandGuideBehaviour {
 public:
  // ---- set in the scene (both optional)
  Engine::Ref<Engine::Text> equalLabelBonus;
  Engine::Ref<Engine::GameObject> equalBGBonus;

  void DoStart() override { HandGuideBehaviour::ShowSinglePanel(); }
  void UpdatePaytable(const std::vector<int>& bets, Paytable* paytable, const std::vector<int>& calculateBets,
                      bool useBonusPaytable) override;
  void HideSinglePanel() override;
  using HandGuideBehaviour::ShowSinglePanel;
  void ShowSinglePanel(const std::vector<int>& bets);

 protected:
  void Awake() override { HideSinglePanel(); }
};

}  // namespace Poker::SuperGlendorJackpots
