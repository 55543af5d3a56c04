#pragma once
// BusInternal<Bus>: the one table of a bus and the steps that all its argument types share (MessengerInternal
// and PublicMessengerInternal). Bus<Bus, T> (Messenger<T>, PublicMessenger<T>) is the front end per argument type.
//
// The table maps a message type to its listener list and the list's listener type. Every argument type of a bus
// shares it, so a message type has at most one listener type, hence one argument type, at any moment. An entry
// comes into being with its first listener and goes when its last one is removed; the type is then free for
// another argument type. Lists are immutable and shared: adding or removing makes a new list, so a broadcast can
// walk the list it looked up while its listeners change the table.
//
// The table lives for the whole process and is never cleared by the app; Engine::Statics empties it so that each
// test starts without listeners. Main thread only.
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/core/Statics.h"
#include "engine/core/Str.h"
#include "foundation/BusCallback.h"

namespace Common::Core {

template <class Bus>
class BusInternal {
 public:
  using Key = typename Bus::Key;
  using Mode = typename Bus::Mode;

  // The only exceptions the bus raises; they mark programming errors and nothing catches them.
  class ListenerException : public std::logic_error {
   public:
    using std::logic_error::logic_error;
  };
  class BroadcastException : public std::logic_error {
   public:
    using std::logic_error::logic_error;
  };

  // Every broadcast of the app runs in this mode. Neither mode changes what a broadcast does: a message without
  // listeners is dropped in both.
  static constexpr Mode DEFAULT_MODE = Mode::REQUIRE_LISTENER;

  struct Entry {
    const BusListenerType* listenerType = nullptr;  // null while the entry holds no list
    std::shared_ptr<const void> listeners;           // the immutable std::vector of that listener type
  };
  using EventTable = std::unordered_map<Key, Entry>;

  static EventTable& eventTable() {
    static EventTable table;
    static const bool registered = Engine::Statics::Register([] { table.clear(); });
    (void)registered;
    return table;
  }

  // Finds or makes the entry that a listener of the given type joins; the table is unchanged on a mismatch.
  static Entry& OnListenerAdding(Key eventType, const BusListenerType& listenerBeingAdded) {
    Entry& entry = eventTable().try_emplace(eventType).first->second;
    if (entry.listenerType != nullptr && entry.listenerType != &listenerBeingAdded) {
      throw ListenerException(Engine::Str("Attempting to add listener with inconsistent signature for event type ",
                                          Bus::NameOf(eventType), ". Current listeners have type ",
                                          entry.listenerType->name, " and listener being added has type ",
                                          listenerBeingAdded.name));
    }
    return entry;
  }

  static Entry& OnListenerRemoving(Key eventType, const BusListenerType& listenerBeingRemoved) {
    auto at = eventTable().find(eventType);
    if (at == eventTable().end()) {
      throw ListenerException(Engine::Str("Attempting to remove listener for type ", Bus::NameOf(eventType),
                                          " but Messenger doesn't know about this event type."));
    }
    Entry& entry = at->second;
    if (entry.listenerType == nullptr) {
      throw ListenerException(Engine::Str("Attempting to remove listener with for event type ",
                                          Bus::NameOf(eventType), " but current listener is null."));
    }
    if (entry.listenerType != &listenerBeingRemoved) {
      throw ListenerException(Engine::Str("Attempting to remove listener with inconsistent signature for event type ",
                                          Bus::NameOf(eventType), ". Current listeners have type ",
                                          entry.listenerType->name, " and listener being removed has type ",
                                          listenerBeingRemoved.name));
    }
    return entry;
  }

  // Drops the entry once its last listener is gone.
  static void OnListenerRemoved(Key eventType) {
    auto at = eventTable().find(eventType);
    if (at != eventTable().end() && at->second.listenerType == nullptr) eventTable().erase(at);
  }

  static void OnBroadcasting(Key, Mode) {}

  static BroadcastException CreateBroadcastSignatureException(Key eventType) {
    return BroadcastException(Engine::Str("Broadcasting message ", Bus::NameOf(eventType),
                                          " but listeners have a different signature than the broadcaster."));
  }
};

}  // namespace Common::Core
