#pragma once
// NesbroGameStateController: holds the collect-winnings state of a three-grid round while its winning lines are
// shown (the pay-box controller releases it after the last one); a round whose every bet line lost goes on at once.
#include "engine/core/Ref.h"
#include "poker/core/round/GameStateController.h"

namespace Poker::Nesbro {

class NesbroPayBoxController;

class NesbroGameStateController : public GameStateController {
 public:
  Engine::Ref<NesbroPayBoxController> payBoxController;

  bool InterceptGameState(GameStateType next) override;
  void ContinueWithCollectWinnings() { Continue(); }
};

}  // namespace Poker::Nesbro
