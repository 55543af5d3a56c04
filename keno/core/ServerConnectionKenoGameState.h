#pragma once
// ServerConnectionKenoGameState: the ServerConnection state; at the end of the frame runs the manager's round report.
#include "keno/core/KenoGameState.h"

namespace Keno {

class ServerConnectionKenoGameState : public KenoGameState {
 public:
  GameState GetState() const override { return GameState::ServerConnection; }
  void OnStateBegins() override;
  void OnStateEnds() override;
};

}  // namespace Keno
