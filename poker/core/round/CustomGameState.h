#pragma once
// CustomGameState: the intercept between two round states. Its Begin listens for CustomGameStateEnds and asks the
// game's controller about the pending state (CustomGameStateBegins); the controller releases it with
// CustomGameStateEnds, at once or after its feature has run.
//
// The end of a round is the intercept from CollectWinnings to WaitingForDeal: its release first finishes this
// state, which raises RoundEnd::onResultKnown and saves the stored settings (so a kill while the score answer is
// due keeps the round's stored state), posts the round when the posting conditions hold and, unless a score answer
// is now awaited, enables the bet buttons and Deal. A held round end that a new request replaces is finished the same way; any
// other replaced intercept only stops listening, since its round is still being played. A round end is finished
// once, so a round is posted once, even when a request replaces it while its score answer is awaited.
#include "poker/core/round/GameState.h"

namespace Poker {

class CustomGameState : public GameState {
 public:
  explicit CustomGameState(GameStateType prior) : priorState(prior) {}

  // The type requested before the request that made this intercept: the type of the state being left.
  GameStateType priorState;

  GameStateType GetState() const override { return GameStateType::Custom; }
  void Begin() override;
  void Finish() override;

 protected:
  // The intercept from CollectWinnings to a pending WaitingForDeal.
  bool IsRoundEnd() const;
  // Listener of CustomGameStateEnds.
  virtual void BreakOut(const float& ignored);
  // Posts the finished round through APIInterface::SendRoundDetails when all of these hold, tested in this order:
  // the hub game frame GameUIController exists, its play mode is Tracking, it is online, the connection is up, the
  // user is registered (not anonymous), and the game session is valid.
  void SendDrawDetailsIfSessionValid();

 private:
  bool roundEndFinished_ = false;  // the round has been posted (when it could be) and the buttons handled
};

}  // namespace Poker
