/*
 * Supplies the state objects for this family's rounds and takes the summed card bets as the stake;
 * the rest of the machine is inherited.
 */
#include "keno/games/yendrick/YendrickKenoGameStateManager.h"

#include "keno/core/DrawKenoGameState.h"
#include "keno/core/KenoBettingSystem.h"
#include "keno/core/ServerConnectionKenoGameState.h"
#include "keno/games/yendrick/CollectWinsYendrickKenoGameState.h"
#include "keno/games/yendrick/PickYendrickKenoGameState.h"

namespace Keno::Yendrick {

YendrickKenoGameStateManager::YendrickKenoGameStateManager() { suppressStateLogging = true; }

YendrickKenoGameStateManager* YendrickKenoGameStateManager::GetInstance() {
  // Gives nullptr when there is no manager or the current one is of another kind, so callers must
  // test the result.
  return dynamic_cast<YendrickKenoGameStateManager*>(Instance());
}

std::shared_ptr<KenoGameState> YendrickKenoGameStateManager::MakeState(GameState state) {
  switch (state) {
    case GameState::Pick: return std::make_shared<PickYendrickKenoGameState>();
    case GameState::Draw: return std::make_shared<DrawKenoGameState>();
    case GameState::CollectWinnings: return std::make_shared<CollectWinsYendrickKenoGameState>();
    case GameState::ServerConnection: return std::make_shared<ServerConnectionKenoGameState>();
    // These two leave the switch and reach the nullptr below, so a caller gets no state object for
    // them.
    case GameState::Bonus:
    case GameState::None: break;
  }
  return nullptr;
}

void YendrickKenoGameStateManager::CollectBet() {
  // Without a betting system no stake is collected.
  if (const KenoBettingSystem* betting = KenoBettingSystem::instance()) CollectStake(betting->GetTotalBet());
}

}  // namespace Keno::Yendrick
