#include "shell/menu/GameMenu.h"

#include "engine/core/InstanceSlot.h"
#include "foundation/catalogue/GameData.h"

namespace Common::Core::UI {

Engine::Event<bool> GameMenu::onGameMenuStateChanged;

namespace {
const bool registered = Engine::Statics::Register([] { GameMenu::onGameMenuStateChanged.Clear(); });
}  // namespace

GameMenu* GameMenu::GetInstance() { return Engine::InstanceSlot<GameMenu>::Get(); }

int GameMenu::GetGameIdentifier() {
  const GameMenu* menu = GetInstance();
  return menu != nullptr ? GameData::GetGameId(menu->gameType) : -1;
}

void GameMenu::Awake() {
  Engine::InstanceSlot<GameMenu>::Set(this);
  performingSetupTasks_ = true;
}

void GameMenu::Start() { Invoke([this] { OnGameMenuInitialised(); }, kSetupDelay); }

void GameMenu::OnDestroy() { Engine::InstanceSlot<GameMenu>::Release(this); }

void GameMenu::Open(float) {
  isOpen_ = true;
  onGameMenuStateChanged.Raise(true);
}

void GameMenu::Close(float) {
  isOpen_ = false;
  onGameMenuStateChanged.Raise(false);
}

}  // namespace Common::Core::UI
