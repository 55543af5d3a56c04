/*
 * One object outlives the scene changes and switches its button from three signals: a finished
 * scene load, and the messages that open and close the in-game menu. Awake finds the button and
 * builds the callbacks, OnEnable and OnDisable add and remove them, and all of them end in Show.
 */
#include "hub/sales/OrvixGameMenuButton.h"

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "hub/panels/PanelServices.h"

namespace Common::Core::InGame::Menu {

namespace {
using Common::Mother::PanelServices;
}

void OrvixGameMenuButton::Awake() {
  Engine::DontDestroyOnLoad(gameObject());
  menuButton = gameObject()->GetComponentInChildren<Engine::Button>(true);
  if (menuButton) menuButton->onClick.AddListener([this] { LoadMenu(); });
  Show(false);
  // Built once and kept as members, so OnDisable removes the same callbacks that OnEnable added;
  // the float they carry is ignored.
  menuOpened_ = Common::Core::Callback<float>(this, [this](float) { Show(true); });
  menuClosed_ = Common::Core::Callback<float>(this, [this](float) { Show(false); });
}

void OrvixGameMenuButton::OnEnable() {
  sceneLoaded_ = Engine::SceneManager::sceneLoaded().Add([this](Engine::Scene*, Engine::LoadSceneMode) {
    // The answer is asked for anew at each load, since this object stays while the scenes change.
    const bool hasMenu = PanelServices::GameMenuGame && PanelServices::GameMenuGame().has_value();
    Show(hasMenu && !PanelServices::Has(PanelServices::HasDealingSystem));
  });
  Messenger<float>::AddListener(MessengerMessageType::OpenInGameMenu, menuOpened_);
  Messenger<float>::AddListener(MessengerMessageType::CloseInGameMenu, menuClosed_);
}

void OrvixGameMenuButton::OnDisable() {
  Engine::SceneManager::sceneLoaded().Remove(sceneLoaded_);
  Messenger<float>::RemoveListener(MessengerMessageType::OpenInGameMenu, menuOpened_);
  Messenger<float>::RemoveListener(MessengerMessageType::CloseInGameMenu, menuClosed_);
}

void OrvixGameMenuButton::Show(bool active) {
  if (menuButton) menuButton->gameObject()->SetActive(active);
}

}  // namespace Common::Core::InGame::Menu
