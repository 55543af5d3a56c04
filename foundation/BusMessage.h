#pragma once
// BusMessage<Bus, M>: one message of a bus with its argument type fixed at compile time (MessengerMessage<M>,
// PublicMessengerMessage<M>). It reads the member's argument kind from the vocabulary, so a send or a listener
// of the wrong type does not compile, where Bus<Bus, T> would raise its exceptions when it runs. An argument is
// taken as it is, never converted (a float signal is sent as 0.0f, not 0); a record may come as a derived one.
//
//   MessengerMessage<MessengerMessageType::SetCash>::Broadcast(credits);
//   PublicMessengerMessage<PublicMessengerMessageType::VolumeChanged>::AddListener({this, &Mixer::OnVolume});
//
// It goes through the same table as the generic calls, so the two forms mix freely.
#include <type_traits>

#include "foundation/Bus.h"
#include "foundation/MessageArgument.h"

namespace Common::Core {

template <class BusTraits, typename BusTraits::Key M>
class BusMessage {
  static constexpr MessageArgument kArgument = BusTraits::ArgumentOf(M);
  static_assert(kArgument != MessageArgument::NotInUse, "this message is not in use: nothing sends or hears it");
  static_assert(kArgument == MessageArgument::NotInUse || BoundMessageArgument<kArgument>,
                "the argument type of this message is bound next to its record: include that record's header");

 public:
  using Argument = typename MessageArgumentType<kArgument>::type;
  using Handler = BusCallback<Argument, BusTraits>;

  static void AddListener(const Handler& handler) { Bus<BusTraits, Argument>::AddListener(M, handler); }
  static void RemoveListener(const Handler& handler) { Bus<BusTraits, Argument>::RemoveListener(M, handler); }
  static void Broadcast(const Argument& argument) { Bus<BusTraits, Argument>::Broadcast(M, argument); }
  template <class Other>
    requires(!std::is_same_v<std::remove_cvref_t<Other>, Argument> &&
             !std::is_base_of_v<Argument, std::remove_cvref_t<Other>>)
  static void Broadcast(Other&&) = delete;
};

}  // namespace Common::Core
