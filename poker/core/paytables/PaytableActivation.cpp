// Paytable: making a paytable the game's active one.
#include "engine/core/Log.h"
#include "foundation/Messenger.h"
#include "poker/core/round/GameStateManagerBehaviour.h"
#include "poker/core/paytables/Paytable.h"

namespace Poker {

bool Paytable::IsThisActivePaytable() const { return GameStateManagerBehaviour::GetActivePaytable() == this; }

void Paytable::SetAsActivePaytable() {
  // Choosing the paytable that is already active ends here, so OnPaytableSet does not run again
  // for it.
  if (IsThisActivePaytable()) return;
  Engine::Log::Info("Set Active Paytable: ", heading);
  GameStateManagerBehaviour::SetActivePaytable(this);
  OnPaytableSet();
}

void Paytable::ForceSetDefault() {
  isDefaultPaytable = true;
  StartRoutine(YieldAndSetPaytable());
}

// ForceSetDefault sets its flag at once, while the activation waits two frames; the broadcast
// follows even when SetAsActivePaytable returned early.
Engine::Routine Paytable::YieldAndSetPaytable() {
  co_await Engine::NextFrame();
  co_await Engine::NextFrame();
  SetAsActivePaytable();
  Common::Core::MessengerMessage<Common::Core::MessengerMessageType::DefaultPaytableSet>::Broadcast(true);
}

}  // namespace Poker
