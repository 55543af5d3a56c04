#pragma once
// OrvixGameMenuButton: the sales edition's game-menu button, kept for the run. After every scene load it shows
// only in a scene with an in-game menu and no poker dealing system (the keno games); opening the in-game menu
// shows it and closing it hides it. Its press (LoadMenu) does nothing yet.
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "foundation/Messenger.h"

namespace Common::Core::InGame::Menu {

class OrvixGameMenuButton : public Engine::Behaviour {
 public:
  Engine::Ref<Engine::Button> menuButton;

  void Show(bool active);
  void LoadMenu() {}

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  Engine::EventHandle sceneLoaded_;
  Common::Core::Callback<float> menuOpened_, menuClosed_;
};

}  // namespace Common::Core::InGame::Menu
