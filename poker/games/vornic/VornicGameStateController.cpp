/*
 * Answers true, which holds the change, only after the listener has been told of it; without a
 * listener it answers false, so no deal waits for a release.
 */
#include "poker/games/vornic/VornicGameStateController.h"

#include "engine/platform/Application.h"
#include "engine/core/Log.h"
#include "poker/games/vornic/VornicEventListener.h"

namespace Poker::Vornic {

bool VornicGameStateController::InterceptGameState(GameStateType NextState) {
  VornicEventListener* listener = Listener.Get();
  if (NextState != GameStateType::Dealing || listener == nullptr) return false;
  if (Engine::Application::isDebugBuild()) Engine::Log::Info("Intercepting Game State");
  listener->onDealIntercepted();
  return true;
}

}  // namespace Poker::Vornic
