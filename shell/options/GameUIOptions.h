#pragma once
// GameUIOptions: the game frame's options panel: tracking or training play, the paytables window and, for
// anonymous players, sign-in and sign-up. MobileGameUIOptions folds the buttons behind an options button and adds
// the leaderboard, chat and full-screen buttons; TabletGameUIOptions adds a full-screen button that does nothing.
// Nothing here is stored on the device.
//
// Lifecycle: enabled -> buttons wired, game-mode label from the frame, login and logout heard, backdrop hidden;
// starts -> options for the user's access level, the game-mode button from the stored strategy-light setting;
// disabled -> all of it undone. Subclasses that override OnEnable/OnDisable call the base.
//
// A window button toggles its window: it closes every window and, when its own was closed, opens it with the
// backdrop, so pressing the open window's button closes them all.
#include <functional>

#include "backend/LoginWatch.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/ButtonBindings.h"
#include "engine/ui/Text.h"
#include "shell/frame/GameUIController.h"

namespace Common::Mother::Universal::Game {

class GameUIOptions : public Engine::Behaviour {
 public:
  enum class UserAccessLevel : int { Anon = 0, Registered = 1 };
  static constexpr const char* kEnterTraining = "Enter Training Mode";
  static constexpr const char* kExitTraining = "Exit Training Mode";

  // The hub's sign-in (false) or sign-up (true) form, loading the hub first when needed. Filled when the app is
  // wired (the hub sits above the shell); empty: the buttons do nothing. Cleared by a statics reset.
  static std::function<void(bool signUp)> LoadLoginInterface;

  // ---- set in the scene
  Engine::Ref<Engine::Button> gameModeBtn;
  Engine::Ref<Engine::Text> gameModeBtnLabel;
  Engine::Ref<Engine::Button> paytablesBtn;
  Engine::Ref<Engine::GameObject> paytableInterface;
  Engine::Ref<Engine::Button> signInBtn;
  Engine::Ref<Engine::Button> signUpBtn;
  Engine::Ref<Engine::GameObject> windowBackground;

  static UserAccessLevel CurrentAccessLevel();
  // The game offers the strategy light: the play screen uses it and the active paytable has a strategy table.
  static bool StoplightAvailable();
  static const char* GameModeLabel(GameUIController::PlayMode mode);

  virtual void SetGameModeToggleEnabled(bool enabled);
  virtual void ToggleGameMode();
  virtual void UpdateAvailableOptions(UserAccessLevel level);
  virtual void CloseAllWindows();
  virtual void SetTrackingMode() {}

 protected:
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

  // Opens the window (and the backdrop) unless it was the open one; every window is closed first.
  void ToggleWindow(Engine::GameObject* window);
  static void Show(const Engine::Ref<Engine::Button>& button, bool show);
  void SetLabel(GameUIController::PlayMode mode);

  // The click listeners added while enabled, this class's and its subclasses'; the base's OnDisable removes them.
  Engine::ButtonBindings clicks_;

 private:
  Common::Core::API::LoginWatch loginWatch_;
};

}  // namespace Common::Mother::Universal::Game
