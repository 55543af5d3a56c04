/*
 * Passes the beginning of each keno draw to the base strip's OnDeal. The listening_ flag keeps
 * repeated calls from subscribing twice, and it stays false while the hook is unset, so a later
 * call can still subscribe.
 */
#include "community/leaderboard/KenoLeaderboardManager.h"

#include "engine/core/Ref.h"
#include "foundation/AppHooks.h"

namespace Common::Keno::Core::Leaderboard {

void KenoLeaderboardManager::ListenForDeals(bool listen) {
  using Common::Core::AppHooks;
  if (listen && !listening_ && AppHooks::keno.AddGameStateListener) {
    drawBegins_ = AppHooks::keno.AddGameStateListener(
        [self = Engine::Ref<KenoLeaderboardManager>(this)](const AppHooks::Keno::StateBegins& state) {
          if (self && state.isDraw) self->OnDeal(0);
        });
    listening_ = true;
  } else if (!listen && listening_) {
    if (AppHooks::keno.RemoveGameStateListener) AppHooks::keno.RemoveGameStateListener(drawBegins_);
    listening_ = false;
  }
}

}  // namespace Common::Keno::Core::Leaderboard
