#pragma once
// RoundEnd: the end of every round, for a component whose state the device stores.
//
// Such a component saves where its game's rules say (a paytable change, leaving the game, the start of training)
// and also at the end of every round, so that a crash or a kill never takes back a finished round. A round's end
// comes twice, and the component saves at both:
//   - when its result is known (onResultKnown): the round-end intercept from CollectWinnings to WaitingForDeal is
//     released, so every feature of the round has run, and the round is about to be posted. The round engine saves
//     the whole store right after, before the post: the score answer may take seconds, and a kill while it is due
//     must keep the state of a round the server is counting;
//   - when WaitingForDeal begins after a deal began (the answer handled, or a round that ended some other way).
// The WaitingForDeal a scene opens with is no round end: a component then never writes its starting values over a
// stored copy it has not read yet.
//
//   void Listen(bool add) { roundEnd_.Wire(add, [this] { Save(false); }); ... }
#include <functional>

#include "engine/core/Event.h"
#include "poker/core/round/GameState.h"

namespace Poker {

class RoundEnd {
 public:
  // Raised by the round engine once per finished round, at the moment above. A statics reset drops its listeners.
  static Engine::Event<> onResultKnown;

  // With add, calls save at both moments of every round's end from now on; without, stops. Call it from the
  // component's Listen(bool add), so that it follows the component's enable and disable.
  void Wire(bool add, std::function<void()> save);

  // Give it every state that begins; true exactly once per finished round, at its WaitingForDeal.
  bool Ends(const GameState* state) {
    if (state == nullptr) return false;
    if (state->GetState() == GameStateType::Dealing) dealt_ = true;
    if (state->GetState() != GameStateType::WaitingForDeal || !dealt_) return false;
    dealt_ = false;
    return true;
  }

 private:
  bool dealt_ = false;
  std::function<void()> save_;
  Engine::EventHandle resultKnown_;
};

}  // namespace Poker
