#pragma once
// MorvaneWheelBettingSystemInterface: the hundred-hand wheel game's bet panel: Bet Max, Bet Per Hand and the two
// hands buttons (one more hand, ten more hands) with the hands and bet counters. The hands buttons are usable with
// any credits, Bet Max only when the credits cover every hand at the top bet.
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "poker/core/bets/BasicBetHandBettingSystemInterfaceBehaviour.h"

namespace Games::Poker::MorvaneWheel {

class MorvaneWheelBettingSystemInterface : public ::Poker::BasicBetHandBettingSystemInterfaceBehaviour {
 public:
  // ---- set in the scene
  Engine::Ref<Engine::Button> selectOneHandButton;
  Engine::Ref<Engine::Button> selectTenHandButton;

  void ConnectBetButtons() override;
  bool TestBetButtons() override;
  void DisableAllControls() override;
  void StoreAllControls() override;
  void RestoreAllControls() override;
  void ActivateAllBetButtons(float ignored) override;

 private:
  bool oneHandState_ = false, tenHandState_ = false;
};

}  // namespace Games::Poker::MorvaneWheel
