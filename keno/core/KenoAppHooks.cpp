#include "keno/core/KenoAppHooks.h"

#include "foundation/AppHooks.h"
#include "keno/core/KenoGameStateManager.h"

namespace Keno {

void KenoAppHooks::Install() {
  using Common::Core::AppHooks;
  AppHooks::keno.AddGameStateListener = [](std::function<void(const AppHooks::Keno::StateBegins&)> listener) {
    return KenoGameStateManager::OnGameStateBegins.Add([listener = std::move(listener)](GameState state) {
      const KenoGameStateManager* manager = KenoGameStateManager::Instance();
      listener({.machineExists = manager != nullptr,
                .isPick = state == GameState::Pick,
                .playingAdditionalRounds = manager != nullptr && manager->IsPlayingAdditionalRounds(),
                .playingBonusRound = manager != nullptr && manager->IsPlayingBonusRound()});
    });
  };
  AppHooks::keno.RemoveGameStateListener = [](Engine::EventHandle handle) {
    KenoGameStateManager::OnGameStateBegins.Remove(handle);
  };
}

}  // namespace Keno
