#pragma once
// RoundEnd: the end of every round, for a component whose state the device stores.
//
// Such a component saves where its game's rules say (a paytable change, leaving the game, the start of training)
// and also at the end of every round, so that a crash or a kill never takes back a finished round. A round ends
// when WaitingForDeal begins after a deal began. The WaitingForDeal a scene opens with is no round end: a
// component then never writes its starting values over a stored copy it has not read yet.
//
//   WirePublic<P::GameStateBegins>(add, {this, [this](GameState* const& s) { if (roundEnd_.Ends(s)) Save(false); }});
#include "poker/core/round/GameState.h"

namespace Poker {

class RoundEnd {
 public:
  // Give it every state that begins; true exactly once per finished round.
  bool Ends(const GameState* state) {
    if (state == nullptr) return false;
    if (state->GetState() == GameStateType::Dealing) dealt_ = true;
    if (state->GetState() != GameStateType::WaitingForDeal || !dealt_) return false;
    dealt_ = false;
    return true;
  }

 private:
  bool dealt_ = false;
};

}  // namespace Poker
