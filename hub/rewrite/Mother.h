#pragma once
// Mother (rewrite): the hub root with menu tabs (games, players club) and the three account forms, which the
// alert panel, the in-game shells, deep links and the settings panel reach through Instance to open a form or a
// tab. The universal root beside it in the hub scene keeps the areas and the loader's wait.
//
// Virtual operations in slot order: OnStart (run when the component starts: blocker hidden, AddButtonListeners,
// forms closed, the games tab, a fresh user record, the poker game type back to none), AddButtonListeners,
// LoginChange (on every login and logout while enabled), ChangeMenuTab. The games tab is activated only after
// the game list has scrolled to its top (end of frame, then one more frame); other tabs at once.
#include <string_view>

#include "backend/FacebookUser.h"
#include "backend/LoginWatch.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"

namespace Common::Mother::Rewrite {

class Mother : public Engine::Behaviour {
 public:
  enum class MenuTab : int { Games = 0, Club = 1, None = 3 };
  enum class LoginInterfaceType : int { Login = 0, SignUp = 1, UpdateEmail = 2 };

  static constexpr std::string_view UserNetworkErrorString =
      "It appears your network connection could be causing a problem.";

  bool InitialisedGameItems = false;
  MenuTab activeMenuTab = MenuTab::None;

  // ---- set in the scene
  Engine::Ref<Engine::Button> gamesBtn;
  Engine::Ref<Engine::Button> playersClubBtn;        // optional
  Engine::Ref<Engine::GameObject> gamesPanel;
  Engine::Ref<Engine::GameObject> playersClubPanel;  // optional; shown through its canvas group
  Engine::Ref<Engine::GameObject> loginInterface;
  Engine::Ref<Engine::GameObject> signUpInterface;
  Engine::Ref<Engine::GameObject> updateEmailInterface;
  Engine::Ref<Engine::GameObject> raycastBlockPanel;

  // The enabled rewrite root (or subclass), or nullptr.
  static Mother* Instance();

  void OpenLoginInterface(LoginInterfaceType type);
  // Nothing while this root is being destroyed or when no Instance exists.
  void CloseLoginInterfaces();
  // The members area's sign-in choice, when the hub has a members area.
  void OpenSignInSelection();
  void LoginWithFacebook();
  void FacebookLoginComplete();
  void AppleLoginComplete();
  void RegisterFacebookAccount(const Common::Core::API::FacebookUser& user);
  void RegisterAppleAccount();
  void OpenGamesTab() { ChangeMenuTab(MenuTab::Games); }
  void ShowRedeemables();
  void EnableRaycastBlockPanel(bool enable);
  void GameItemsInitialised() { InitialisedGameItems = true; }

  virtual void OnStart();
  virtual void AddButtonListeners();
  virtual void LoginChange();
  virtual void ChangeMenuTab(MenuTab tab);

 protected:
  void Start() override { OnStart(); }
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override { destroying_ = true; }

  // Shows the tab's panel and sets the buttons; the games tab arrives here after the scroll reset.
  void ActivateTab(MenuTab tab);
  // The button pressed while its tab is active selects None, otherwise its tab.
  void ToggleTab(MenuTab tab) { ChangeMenuTab(activeMenuTab == tab ? MenuTab::None : tab); }
  static void SetButtonInteractable(const Engine::Ref<Engine::Button>& button, bool interactable);

 private:
  bool destroying_ = false;
  Engine::EventHandle facebookListener_, appleListener_;
  Common::Core::API::LoginWatch loginWatch_;
};

std::string_view NameOf(Mother::MenuTab tab);

}  // namespace Common::Mother::Rewrite
