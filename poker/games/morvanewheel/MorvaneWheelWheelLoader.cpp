/*
 * Remembers the active paytable if it is of the wheel's own kind and hands out its prize weights
 * on request. Awake reads the current paytable directly, because one set before this object
 * listens would otherwise be missed; after that OnPaytableSet keeps it up to date while the object
 * is enabled.
 */
#include "poker/games/morvanewheel/MorvaneWheelWheelLoader.h"

#include "engine/core/InstanceSlot.h"
#include "engine/core/Log.h"
#include "poker/core/round/BusWiring.h"
#include "poker/core/round/GameStateManagerBehaviour.h"

namespace Games::Poker::MorvaneWheel {

namespace {
using M = Common::Core::MessengerMessageType;
}

MorvaneWheelWheelLoader* MorvaneWheelWheelLoader::Instance() { return Engine::InstanceSlot<MorvaneWheelWheelLoader>::Get(); }

void MorvaneWheelWheelLoader::Awake() {
  Engine::InstanceSlot<MorvaneWheelWheelLoader>::Set(this);
  SetCurrentWheelWeights(::Poker::GameStateManagerBehaviour::GetActivePaytable());
}

void MorvaneWheelWheelLoader::OnDestroy() { Engine::InstanceSlot<MorvaneWheelWheelLoader>::Release(this); }

void MorvaneWheelWheelLoader::Listen(bool add) {
  ::Poker::Wire<M::OnPaytableSet>(add, {this, [this](::Poker::Paytable* const& p) { SetCurrentWheelWeights(p); }});
}

void MorvaneWheelWheelLoader::SetCurrentWheelWeights(::Poker::Paytable* paytable) {
  // The cast gives null for a null paytable as well as for another kind, and only the latter is
  // logged. Either way the previous paytable is forgotten, so its prizes are not served for the
  // new one.
  auto* own = dynamic_cast<MorvaneWheelPaytable*>(paytable);
  if (paytable != nullptr && own == nullptr) {
    Engine::Log::Warning("MorvaneWheelWheelLoader: the paytable ", ::Poker::ToString(paytable->family),
                         " has no prize asset; it plays without the wheel");
  }
  currentPaytable_ = own;
}

const MorvaneWheelWheelWeights* MorvaneWheelWheelLoader::GetCurrentWheelWeights() {
  const MorvaneWheelWheelLoader* loader = Instance();
  const MorvaneWheelPaytable* paytable = loader != nullptr ? loader->currentPaytable_.Get() : nullptr;
  return paytable != nullptr && paytable->wheelWeights ? &*paytable->wheelWeights : nullptr;
}

}  // namespace Games::Poker::MorvaneWheel
