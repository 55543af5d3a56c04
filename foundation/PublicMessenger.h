#pragma once
// The app-wide bus: PublicMessenger<T> keyed by PublicMessengerMessageType, its listener type PublicCallback<T>,
// its shared table PublicMessengerInternal and the typed front end PublicMessengerMessage<M>. The rules are those
// of the in-game bus (Bus.h), over a table of its own: a value of one vocabulary never meets the same number of
// the other.
//
//   PublicMessenger<GameState>::AddListener(PublicMessengerMessageType::GameStateBegins, {this, &Idle::OnState});
//   PublicMessenger<int>::Broadcast(PublicMessengerMessageType::SollarinHideAds, 0);
#include <string>
#include <string_view>

#include "foundation/Bus.h"
#include "foundation/BusCallback.h"
#include "foundation/BusInternal.h"
#include "foundation/BusMessage.h"
#include "foundation/PublicMessengerMessageType.h"

namespace Common::Core {

enum class PublicMessengerMode { DONT_REQUIRE_LISTENER = 0, REQUIRE_LISTENER = 1 };

struct PublicMessengerBus {
  using Key = PublicMessengerMessageType;
  using Mode = PublicMessengerMode;
  static constexpr std::string_view callbackName = "PublicCallback";
  static std::string NameOf(Key type) { return Common::Core::NameOf(type); }
  static constexpr MessageArgument ArgumentOf(Key type) { return Common::Core::ArgumentOf(type); }
};

using PublicMessengerInternal = BusInternal<PublicMessengerBus>;
template <class T>
using PublicCallback = BusCallback<T, PublicMessengerBus>;
template <class T>
using PublicMessenger = Bus<PublicMessengerBus, T>;
template <PublicMessengerMessageType M>
using PublicMessengerMessage = BusMessage<PublicMessengerBus, M>;

}  // namespace Common::Core
