/*
 * Hooks the keno draw into two state changes of the round by asking for balls over the public bus.
 * A true result from InterceptGameState holds the coming state until KenoManager calls
 * ContinueWithCollectWinnings, so each held state relies on the manager finishing its draw.
 */
#include "poker/games/glendorkeno/KenoGameStateController.h"

#include "engine/core/Log.h"
#include "foundation/PublicMessenger.h"
#include "poker/core/dealing/DealingSystem.h"
#include "poker/games/glendorkeno/KenoManager.h"

namespace Poker::GlendorKeno {

namespace {
using Common::Core::PublicMessengerMessage;
using P = Common::Core::PublicMessengerMessageType;
}  // namespace

void KenoGameStateController::Awake() {
  GameStateController::Awake();
  if (!kenoManager) kenoManager = KenoManager::instance();
  // Registers itself with the manager, which uses this reference to release the held state.
  if (KenoManager* manager = kenoManager.Get()) manager->gameStateController = this;
}

bool KenoGameStateController::InterceptGameState(GameStateType NextState) {
  KenoManager* manager = kenoManager.Get();
  const int bet = manager != nullptr ? manager->iKenoBet : 0;
  switch (NextState) {
    case GameStateType::WaitingForDraw:
      if (bet > 0) PublicMessengerMessage<P::KenoDrawBalls>::Broadcast(10);
      return false;
    case GameStateType::CollectWinnings: {
      if (bet < 1) return false;
      DealingSystem* dealer = DealingSystem::GetInstance();
      const bool royal = dealer != nullptr && dealer->GetRoyalFlushesDealt();
      Engine::Log::Info("RF Dealt ", royal);
      // After a dealt royal the copying routine asks for the last balls itself; a request here
      // would queue ten more.
      if (!royal) PublicMessengerMessage<P::KenoDrawBalls>::Broadcast(10);
      return true;
    }
    default: return false;
  }
}

void KenoGameStateController::ContinueWithCollectWinnings() {
  Engine::Log::Info("Continue with Collect Winnings Game State");
  Continue();
}

}  // namespace Poker::GlendorKeno
