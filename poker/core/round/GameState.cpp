/*
 * Drops a state's bus listeners, one by type on request or the remaining ones on destruction.
 */
#include "poker/core/round/GameState.h"

namespace Poker {

GameState::~GameState() {
  for (const Subscription& subscription : subscriptions_) subscription.remove();
}

void GameState::Unsubscribe(Common::Core::MessengerMessageType type) {
  for (size_t i = 0; i < subscriptions_.size(); ++i) {
    if (subscriptions_[i].type == type) {
      // Moved out and erased first, so the list is already settled when the removal runs.
      std::function<void()> remove = std::move(subscriptions_[i].remove);
      subscriptions_.erase(subscriptions_.begin() + static_cast<std::ptrdiff_t>(i));
      remove();
      return;
    }
  }
}

}  // namespace Poker
