#pragma once
// Bus<Bus, T>: the front end of one bus for argument type T (Messenger<T>, PublicMessenger<T>). All operations are
// static and run on the main thread.
//
// - AddListener appends the handler to the message type's list; the same handler added twice is called twice.
//   A handler of another argument type than the type's current listeners raises ListenerException.
// - RemoveListener removes the most recently added handler equal to the given one (nothing happens when none
//   is); it raises ListenerException when the type has no entry, holds no list, or has listeners of another
//   argument type, so every removal must match an earlier addition.
// - Broadcast calls the listeners synchronously, in the order they were added, with the list as it stood when
//   the broadcast began: listeners added or removed by a listener take part from the next broadcast on. A
//   message type without listeners is dropped. Listeners of another argument type raise BroadcastException
//   before any is called. An exception from a listener reaches the sender; the later listeners are skipped for
//   that broadcast only. A broadcast is one table lookup and the calls: it never allocates.
#include <memory>
#include <vector>

#include "foundation/BusCallback.h"
#include "foundation/BusInternal.h"

namespace Common::Core {

template <class BusTraits, class T>
class Bus {
 public:
  using Key = typename BusTraits::Key;
  using Mode = typename BusTraits::Mode;
  using Handler = BusCallback<T, BusTraits>;
  using Internal = BusInternal<BusTraits>;

  static void AddListener(Key eventType, const Handler& handler) {
    typename Internal::Entry& entry = Internal::OnListenerAdding(eventType, Handler::ListenerType());
    if (!handler) return;  // an empty handler joins nothing (an entry made for it holds no list)
    const List* current = Listeners(entry);
    auto next = current != nullptr ? std::make_shared<List>(*current) : std::make_shared<List>();
    next->push_back(handler);
    Store(entry, std::move(next));
  }

  static void RemoveListener(Key eventType, const Handler& handler) {
    typename Internal::Entry& entry = Internal::OnListenerRemoving(eventType, Handler::ListenerType());
    const List& current = *Listeners(entry);
    for (size_t i = current.size(); i-- > 0;) {
      if (current[i] == handler) {
        auto next = std::make_shared<List>(current);
        next->erase(next->begin() + static_cast<std::ptrdiff_t>(i));
        Store(entry, std::move(next));
        break;
      }
    }
    Internal::OnListenerRemoved(eventType);
  }

  static void Broadcast(Key eventType, const T& argument) { Broadcast(eventType, argument, Internal::DEFAULT_MODE); }

  static void Broadcast(Key eventType, const T& argument, Mode mode) {
    Internal::OnBroadcasting(eventType, mode);
    auto& table = Internal::eventTable();
    auto at = table.find(eventType);
    if (at == table.end()) return;
    if (at->second.listenerType != &Handler::ListenerType()) {
      throw Internal::CreateBroadcastSignatureException(eventType);
    }
    // Holding the list keeps it alive while listeners replace or erase the entry.
    const std::shared_ptr<const List> listeners = std::static_pointer_cast<const List>(at->second.listeners);
    for (const Handler& handler : *listeners) handler(argument);
  }

 private:
  using List = std::vector<Handler>;

  static const List* Listeners(const typename Internal::Entry& entry) {
    return static_cast<const List*>(entry.listeners.get());
  }

  // An emptied list leaves the entry holding no list, which OnListenerRemoved then drops.
  static void Store(typename Internal::Entry& entry, std::shared_ptr<List> next) {
    if (next->empty()) {
      entry.listenerType = nullptr;
      entry.listeners.reset();
    } else {
      entry.listenerType = &Handler::ListenerType();
      entry.listeners = std::move(next);
    }
  }
};

}  // namespace Common::Core
