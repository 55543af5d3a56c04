#include "poker/core/round/RoundEnd.h"

#include "engine/core/Statics.h"
#include "poker/core/round/BusWiring.h"

namespace Poker {

Engine::Event<> RoundEnd::onResultKnown;

namespace {

const bool registered = Engine::Statics::Register([] { RoundEnd::onResultKnown.Clear(); });

}  // namespace

void RoundEnd::Wire(bool add, std::function<void()> save) {
  using P = Common::Core::PublicMessengerMessageType;
  WirePublic<P::GameStateBegins>(add, {this, [this](GameState* const& state) {
                                   if (Ends(state) && save_) save_();
                                 }});
  onResultKnown.Remove(resultKnown_);
  resultKnown_ = {};
  if (!add) return;
  save_ = std::move(save);
  // A round dealt before this component listened is not one whose state it holds.
  resultKnown_ = onResultKnown.Add([this] {
    if (dealt_ && save_) save_();
  });
}

}  // namespace Poker
