/*
 * Chooses between two sprite names by the paytable's standard game type, on enabling and again on
 * each OnPaytableSet.
 */
#include "shell/info/GameTypePicture.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "poker/core/round/BusWiring.h"
#include "poker/core/round/GameStateManagerBehaviour.h"

namespace Common::Core::UI {

using M = MessengerMessageType;

// GameTypeSpecificText uses this test too, so a type added here changes labels as well as
// pictures.
bool GameTypeSpecificImage::IsDeuces(const Poker::Paytable& paytable) {
  const Poker::GameType type = paytable.GetGameType(Poker::Paytable::PaytableType::Standard);
  return type == Poker::GameType::Deuces || type == Poker::GameType::DeucesWildBonus;
}

void GameTypeSpecificImage::OnEnable() {
  Poker::Wire<M::OnPaytableSet>(true, {this, &GameTypeSpecificImage::OnPaytableSet});
  // A paytable set before this listener existed would otherwise be missed; null is passed on
  // freely because the handler ignores it.
  OnPaytableSet(Poker::GameStateManagerBehaviour::GetActivePaytable());
}

void GameTypeSpecificImage::OnDisable() {
  Poker::Wire<M::OnPaytableSet>(false, {this, &GameTypeSpecificImage::OnPaytableSet});
}

void GameTypeSpecificImage::OnPaytableSet(Poker::Paytable* paytable) {
  if (paytable == nullptr) return;
  if (auto* image = gameObject()->GetComponent<Engine::Image>()) image->SetSprite(IsDeuces(*paytable) ? deucesContent : standardContent);
}

}  // namespace Common::Core::UI
