/*
 * Keeps the last choice in memory and in the preferences under keys made from the game's name.
 * Awake works out the name and loads the record, and SetReturnToGame, called from the bus while
 * enabled, writes both places.
 */
#include "shell/menu/GameMenuReturnToGameBehaviour.h"

#include "engine/core/InstanceSlot.h"
#include "engine/io/Prefs.h"
#include "poker/core/round/BusWiring.h"
#include "shell/menu/GameMenu.h"

namespace Common::Core::UI {

std::optional<ReturnToGameInfo> GameMenuReturnToGameBehaviour::ReturnGameInfo;

namespace {
const bool registered = Engine::Statics::Register([] { GameMenuReturnToGameBehaviour::ReturnGameInfo.reset(); });

// Enabling and disabling both build the handler here from the same object and method, so the one
// removed matches the one added.
MessengerMessage<MessengerMessageType::SetReturnToGame>::Handler Handler(GameMenuReturnToGameBehaviour* self) {
  return {self, &GameMenuReturnToGameBehaviour::SetReturnToGame};
}
}  // namespace

GameMenuReturnToGameBehaviour* GameMenuReturnToGameBehaviour::Instance() {
  return Engine::InstanceSlot<GameMenuReturnToGameBehaviour>::Get();
}

void GameMenuReturnToGameBehaviour::Awake() {
  Engine::InstanceSlot<GameMenuReturnToGameBehaviour>::Set(this);
  const GameMenu* menu = gameObject()->GetComponent<GameMenu>();
  if (menu == nullptr) menu = GameMenu::GetInstance();
  gameType = NameOf(menu != nullptr ? menu->gameType : Game::Null);
  // With nothing stored this gives tab 0, button 0, so CanReturnToGame is true after waking until
  // the record is cleared. To tell a real choice from the default, test the stored keys.
  ReturnGameInfo = ReturnToGameInfo(Engine::Prefs::GetInt(TabKey(gameType), 0), Engine::Prefs::GetInt(ButtonKey(gameType), 0));
}

void GameMenuReturnToGameBehaviour::OnEnable() { Poker::Wire<MessengerMessageType::SetReturnToGame>(true, Handler(this)); }
void GameMenuReturnToGameBehaviour::OnDisable() { Poker::Wire<MessengerMessageType::SetReturnToGame>(false, Handler(this)); }
void GameMenuReturnToGameBehaviour::OnDestroy() { Engine::InstanceSlot<GameMenuReturnToGameBehaviour>::Release(this); }

void GameMenuReturnToGameBehaviour::SetReturnToGame(const ReturnToGameInfo& info) {
  ReturnGameInfo = info;
  Engine::Prefs::SetInt(TabKey(gameType), info.GetTab());
  Engine::Prefs::SetInt(ButtonKey(gameType), info.GetButton());
  (void)Engine::Prefs::Save();
}

}  // namespace Common::Core::UI
