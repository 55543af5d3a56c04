#pragma once
// KenoGameState: one state of the keno round. The manager makes a new state object for every change of state and
// drops it when the state ends; the begin and end steps drive the other keno components through their singletons
// and virtual slots, so a variant's subclass of any of them takes effect.
#include <memory>
#include <string_view>

namespace Keno {

// KenoGameStateManager::GameState.
enum class GameState : int { None = 0, Pick = 1, Draw = 2, CollectWinnings = 3, Bonus = 4, ServerConnection = 5 };

std::string_view NameOf(GameState state);

// Shared by the manager, so that a step deferred past the current frame can tell whether its state still runs.
class KenoGameState : public std::enable_shared_from_this<KenoGameState> {
 public:
  virtual ~KenoGameState() = default;
  virtual GameState GetState() const = 0;
  virtual void OnStateBegins() = 0;
  virtual void OnStateEnds() = 0;
};

}  // namespace Keno
