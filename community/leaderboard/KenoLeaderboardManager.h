#pragma once
// KenoLeaderboardManager: the leaderboard strip of the keno games. Keno has no deal message: the beginning of
// every draw counts as the deal that keeps the strip refreshing. It hears the keno machine through the app's
// keno hook (AppHooks::keno), filled when the app is wired; without it the strip refreshes on the rate alone
// until the first minute without a deal has passed, as before any deal.
#include "community/leaderboard/LeaderboardManager.h"
#include "engine/core/Event.h"

namespace Common::Keno::Core::Leaderboard {

class KenoLeaderboardManager : public Common::Core::AppUI::Leaderboard::LeaderboardManager {
 protected:
  void ListenForDeals(bool listen) override;

 private:
  Engine::EventHandle drawBegins_;
  bool listening_ = false;
};

}  // namespace Common::Keno::Core::Leaderboard
