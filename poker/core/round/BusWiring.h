#pragma once
// Adding and removing a component's bus listeners from one place: a component lists its handlers once in a
// Listen(bool add) function, so the handler removed on disable is the very one added on enable (a lambda kept for
// an owner is equal to itself only where it is written).
//
//   void PlayScreen::Listen(bool add) {
//     Wire<M::Deal>(add, {this, [this](const float&) { Deal(); }});
//   }
#include "foundation/Messenger.h"
#include "foundation/PublicMessenger.h"

namespace Poker {

template <Common::Core::MessengerMessageType M>
void Wire(bool add, const typename Common::Core::MessengerMessage<M>::Handler& handler) {
  if (add) {
    Common::Core::MessengerMessage<M>::AddListener(handler);
  } else if (Common::Core::MessengerInternal::eventTable().contains(M)) {
    // A statics reset may have emptied the table under a component that outlived it.
    Common::Core::MessengerMessage<M>::RemoveListener(handler);
  }
}

template <Common::Core::PublicMessengerMessageType M>
void WirePublic(bool add, const typename Common::Core::PublicMessengerMessage<M>::Handler& handler) {
  if (add) {
    Common::Core::PublicMessengerMessage<M>::AddListener(handler);
  } else if (Common::Core::PublicMessengerInternal::eventTable().contains(M)) {
    Common::Core::PublicMessengerMessage<M>::RemoveListener(handler);
  }
}

}  // namespace Poker
