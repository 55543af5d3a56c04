/*
 * Fills the shared hooks with functions that look up the keno singletons at each call, so they can
 * be installed before a keno scene exists. The existence of a KenoGameStateManager decides who
 * answers: keno itself, or the hook that was there before. Install therefore has to run after the
 * hooks it wraps have been filled.
 */
#include "keno/core/KenoAppHooks.h"

#include "backend/BackendHooks.h"
#include "foundation/AppHooks.h"
#include "foundation/catalogue/GameData.h"
#include "keno/core/KenoGame.h"
#include "keno/core/KenoGameStateManager.h"

namespace Keno {

void KenoAppHooks::Install() {
  using Common::Core::AppHooks;
  AppHooks::keno.AddGameStateListener = [](std::function<void(const AppHooks::Keno::StateBegins&)> listener) {
    return KenoGameStateManager::OnGameStateBegins.Add([listener = std::move(listener)](GameState state) {
      // The manager is looked up again for each event. Without one, the listener is still called,
      // with both playing flags false.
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

  using Common::Core::API::BackendHooks;
  // The capture copies the earlier hook before the assignment replaces it; reading the hook inside
  // the body instead would make the function call itself without end.
  BackendHooks::round.GetGameWinnings = [other = BackendHooks::round.GetGameWinnings] {
    // The manager decides, not the game: with a manager but no KenoGame the answer is 0, and the
    // earlier hook is not asked.
    if (KenoGameStateManager::Instance() == nullptr) return AppHooks::Call(other, 0);
    const KenoGame* game = KenoGame::Instance();
    return game != nullptr ? game->Winnings() : 0;
  };
  BackendHooks::round.SetTrackedCash = [other = BackendHooks::round.SetTrackedCash](int credits) {
    if (KenoGameStateManager* manager = KenoGameStateManager::Instance()) {
      manager->SetTrackedCredits(credits);
    } else {
      AppHooks::Call(other, credits);
    }
  };
  // A refused post asks for a new session of the game at the table, which for keno is the keno machine's game.
  BackendHooks::shell.GetActiveGameId = [other = BackendHooks::shell.GetActiveGameId] {
    if (const KenoGameStateManager* manager = KenoGameStateManager::Instance())
      return Common::Core::GameData::GetGameId(manager->game);
    return AppHooks::Call(other, -1);
  };
  BackendHooks::round.GetCash = [other = BackendHooks::round.GetCash] {
    if (const KenoGameStateManager* manager = KenoGameStateManager::Instance()) return manager->Credits();
    return AppHooks::Call(other, 0);
  };
  BackendHooks::round.ActivateOfflineCredits = [other = BackendHooks::round.ActivateOfflineCredits] {
    if (KenoGameStateManager* manager = KenoGameStateManager::Instance()) {
      manager->ActivateOfflineCredits();
    } else {
      AppHooks::Call(other);
    }
  };
}

}  // namespace Keno
