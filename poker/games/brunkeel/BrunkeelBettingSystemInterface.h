#pragma once
// BrunkeelBettingSystemInterface: the split bet panel with the game's Bet 5 button (absent from the several-hand
// layout). During a bonus round every bet button stays off and the credits are not tested: a free game is dealt
// whatever the credits.
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "poker/core/bets/BetButtonPanels.h"

namespace Poker::Brunkeel {

class BrunkeelBettingSystemInterface : public SplitBettingSystemInterfaceBehaviour {
 public:
  // ---- set in the scene; may be absent
  Engine::Ref<Engine::Button> BetFiveButton;
  // Without Bet All Hands (one hand has nothing to spread), as the cabinet's panel lays them out.
  bool singleHandControls = false;

  void ConnectBetButtons() override;
  bool TestBetButtons() override;
  void StoreAllControls() override;
  void RestoreAllControls() override;
  void ActivateAllBetButtons(float ignored) override;
  void DeactivateAllBetButtons(float ignored) override;
  std::vector<BetControl> Controls() const override;

 private:
  bool _betFiveButtonState = false;
};

}  // namespace Poker::Brunkeel
