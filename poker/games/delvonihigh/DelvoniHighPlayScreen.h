#pragma once
// DelvoniHighPlayScreen: the play screen of the sticky trigger-card game. While the bonus is available, the first
// Draw press of a round with a hold the bonus refuses only warns; the next press draws without the bonus. It shows
// one of two bonus boxes by the bonus bet, and the dealer makes its Draw button rest while the stack is built.
#include "engine/core/Ref.h"
#include "poker/core/views/PlayScreenInterfaceBehaviour.h"

namespace Poker::DelvoniHigh {

class DelvoniHighPlayScreen : public PlayScreenInterfaceBehaviour {
 public:
  // ---- set in the scene
  Engine::Ref<Engine::GameObject> bonusBox_BetUp, bonusBox_Active;

  // ---- state
  bool checkBonusValidityOnFirstDraw = true;

  void Deal() override;
  void Draw() override;
  void BonusBetChanged(bool bonus);
  void EnableDraw();
  void DisableDraw();

 protected:
  void Listen(bool add) override;
};

}  // namespace Poker::DelvoniHigh
