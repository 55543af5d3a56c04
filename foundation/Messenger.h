#pragma once
// The in-game bus: Messenger<T> keyed by MessengerMessageType, its listener type Callback<T>, its shared table
// MessengerInternal and the typed front end MessengerMessage<M>. See Bus.h for the rules of delivery.
//
//   Messenger<float>::AddListener(MessengerMessageType::Deal, {this, &PlayScreen::OnDeal});   // when enabled
//   Messenger<float>::RemoveListener(MessengerMessageType::Deal, {this, &PlayScreen::OnDeal}); // when disabled
//   Messenger<float>::Broadcast(MessengerMessageType::Deal, 0);
#include <string>
#include <string_view>

#include "foundation/Bus.h"
#include "foundation/BusCallback.h"
#include "foundation/BusInternal.h"
#include "foundation/BusMessage.h"
#include "foundation/MessengerMessageType.h"

namespace Common::Core {

enum class MessengerMode { DONT_REQUIRE_LISTENER = 0, REQUIRE_LISTENER = 1 };

struct MessengerBus {
  using Key = MessengerMessageType;
  using Mode = MessengerMode;
  static constexpr std::string_view callbackName = "Callback";
  static std::string NameOf(Key type) { return Common::Core::NameOf(type); }
  static constexpr MessageArgument ArgumentOf(Key type) { return Common::Core::ArgumentOf(type); }
};

using MessengerInternal = BusInternal<MessengerBus>;
template <class T>
using Callback = BusCallback<T, MessengerBus>;
template <class T>
using Messenger = Bus<MessengerBus, T>;
template <MessengerMessageType M>
using MessengerMessage = BusMessage<MessengerBus, M>;

}  // namespace Common::Core
