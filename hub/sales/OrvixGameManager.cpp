/*
 * Keeps the scene's manager reachable through Instance from waking to destruction, and answers
 * which game is being played from the panel services alone.
 */
#include "hub/sales/OrvixGameManager.h"

#include "engine/core/InstanceSlot.h"
#include "hub/panels/PanelServices.h"

namespace Common::Orvix {

namespace {
using Instances = Engine::InstanceSlot<OrvixGameManager>;
using Common::Mother::PanelServices;
}  // namespace

OrvixGameManager* OrvixGameManager::Instance() { return Instances::Get(); }
void OrvixGameManager::Awake() { Instances::Set(this); }
void OrvixGameManager::OnDestroy() { Instances::Release(this); }

// Needs no instance. Each service is tested before it is called; one that is unset or reports no
// game lets the next be asked.
Common::Core::Game OrvixGameManager::CurrentGame() {
  if (PanelServices::GameMenuGame)
    if (const std::optional<Common::Core::Game> game = PanelServices::GameMenuGame()) return *game;
  if (PanelServices::KenoGame)
    if (const std::optional<Common::Core::Game> game = PanelServices::KenoGame()) return *game;
  return Common::Core::Game::Null;
}

}  // namespace Common::Orvix
