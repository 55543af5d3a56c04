#pragma once
// GameState: one stay in one round state. The manager makes a new object for every transition and never enters
// one twice: Begin when it becomes current, Update every frame while it is, Finish when the next request is
// accepted.
//
// State objects are shared (the manager holds the current and the pending one; a state may hold itself while one
// of its handlers runs). A state's bus handlers go through Listen: each handler reaches the state only while the
// object lives, and whatever it still listens to is removed when the object goes, so no listener of a left
// state stays on a bus.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "foundation/Messenger.h"
#include "poker/core/round/GameStateBehaviour.h"

namespace Poker {

class GameState : public std::enable_shared_from_this<GameState> {
 public:
  GameState() = default;
  GameState(const GameState&) = delete;
  GameState& operator=(const GameState&) = delete;
  virtual ~GameState();

  virtual GameStateType GetState() const = 0;
  virtual void Begin() {}
  virtual void Update() {}
  virtual void Finish() {}

 protected:
  // Listens for message M with one of this state's methods until StopListening<M> or the state's end. The state
  // must be owned by a shared pointer when it listens (the manager's states are).
  template <Common::Core::MessengerMessageType M, class Self>
  void Listen(void (Self::*handler)(const typename Common::Core::MessengerMessage<M>::Argument&));
  template <Common::Core::MessengerMessageType M>
  void StopListening();

 private:
  friend class GameStateManagerBehaviour;
  struct Subscription {
    Common::Core::MessengerMessageType type;
    std::function<void()> remove;
  };
  void Unsubscribe(Common::Core::MessengerMessageType type);

  std::vector<Subscription> subscriptions_;
  bool begun_ = false;  // the manager has run Begin, which it never runs twice
  // Whether this object is a dealing or drawing state, as the manager last found by casting (-1 until it asks):
  // every evaluated hand asks, and an object's class does not change.
  int8_t roundKind_ = -1;
};

template <Common::Core::MessengerMessageType M, class Self>
void GameState::Listen(void (Self::*handler)(const typename Common::Core::MessengerMessage<M>::Argument&)) {
  using Message = Common::Core::MessengerMessage<M>;
  using Argument = typename Message::Argument;
  std::weak_ptr<GameState> self = weak_from_this();
  typename Message::Handler callback(this, [self, handler](const Argument& argument) {
    if (std::shared_ptr<GameState> alive = self.lock()) (static_cast<Self*>(alive.get())->*handler)(argument);
  });
  Message::AddListener(callback);
  subscriptions_.push_back({M, [callback] {
                              // A statics reset may have emptied the bus table under a state that outlived it.
                              if (Common::Core::MessengerInternal::eventTable().contains(M)) {
                                Message::RemoveListener(callback);
                              }
                            }});
}

template <Common::Core::MessengerMessageType M>
void GameState::StopListening() {
  Unsubscribe(M);
}

}  // namespace Poker

namespace Common::Core {
template <> struct MessageArgumentType<MessageArgument::GameState> { using type = ::Poker::GameState*; };
}  // namespace Common::Core
