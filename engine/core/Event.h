#pragma once
// Event<Args...>: an ordered multicast, the stand-in for the managed "static event". Listeners run in the order
// they were added. A raise walks the list as it stood when the raise began (like a delegate's invocation list):
// listeners added during a raise run from the next raise on, and a listener removed during a raise still runs
// in it. Adding and removing copy the list (copy-on-write), so a raise never allocates.
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace Engine {

struct EventHandle {
  uint64_t id = 0;
  explicit operator bool() const { return id != 0; }
  friend bool operator==(EventHandle, EventHandle) = default;
};

template <class... Args>
class Event {
 public:
  using Listener = std::function<void(Args...)>;

  EventHandle Add(Listener listener) {
    auto next = std::make_shared<List>(*list_);
    EventHandle handle{++lastId_};
    next->push_back({handle, std::make_shared<Listener>(std::move(listener))});
    list_ = std::move(next);
    return handle;
  }

  // Removing an unknown or already removed handle does nothing.
  void Remove(EventHandle handle) {
    for (size_t i = 0; i < list_->size(); ++i) {
      if ((*list_)[i].handle == handle) {
        auto next = std::make_shared<List>(*list_);
        next->erase(next->begin() + static_cast<std::ptrdiff_t>(i));
        list_ = std::move(next);
        return;
      }
    }
  }

  void Clear() { list_ = std::make_shared<List>(); }
  size_t Count() const { return list_->size(); }
  bool Empty() const { return list_->empty(); }

  void Raise(Args... args) const {
    std::shared_ptr<const List> snapshot = list_;
    for (const auto& entry : *snapshot) (*entry.listener)(args...);
  }
  void operator()(Args... args) const { Raise(std::forward<Args>(args)...); }

 private:
  struct Entry {
    EventHandle handle;
    std::shared_ptr<Listener> listener;
  };
  using List = std::vector<Entry>;
  std::shared_ptr<const List> list_ = std::make_shared<List>();
  uint64_t lastId_ = 0;
};

}  // namespace Engine
