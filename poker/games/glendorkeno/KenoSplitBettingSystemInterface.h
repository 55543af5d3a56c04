#pragma once
// KenoSplitBettingSystemInterface: the bet panel of the keno side game: the engine's Bet One, Bet All Hands and Bet
// Max, and the two keno bet toggles (5 and 10) with their labels, shown only beside the maximum poker bet or while
// the keno screen is open, and the label that says the keno bet is off. Bet Max is usable only with credits for the
// keno maximum too; Deal follows the poker bet here, and the keno screen's own checks while it is open.
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "poker/core/bets/BetButtonPanels.h"

namespace Poker {
class CoreButtonState;
}

namespace Poker::GlendorKeno {

class KenoSplitBettingSystemInterface : public SplitBettingSystemInterfaceBehaviour {
 public:
  // ---- set in the scene
  Engine::Ref<CoreButtonState> buttonKenoBet5, buttonKenoBet10;
  Engine::Ref<Engine::Text> textKeno, textOr, textBetZero;

  // ---- state
  int kenoBet = 0;
  bool kenoScreenOpen = false;

  void ConnectBetButtons() override;
  bool TestBetButtons() override;
  void DeactivateAllBetButtons(float ignored) override;
  void ShowKenoBetButtons(bool show);
  void ShowBetZeroLabel(bool show);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Listen(bool add);
};

}  // namespace Poker::GlendorKeno
