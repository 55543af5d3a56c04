#pragma once
// Mother (universal): the root of the hub scene "Mother_Universal". It switches the hub's three content areas
// (the visitor area for a player without a user record, the member area and the all-games view, which excludes
// the other two), opens and closes the account forms, and tells the loader when the game lists are ready: the
// loader keeps its loading screen up while this root exists and InitialisedGameItems is false.
//
// Lifecycle: wakes -> blocker hidden, forms closed, the all-games buttons bound; enabled -> Instance, the header
// for the screen's shape, LoginChange once, then LoginChange on every login and logout and a fresh user record
// one frame after every completed load; disabled -> all three undone; starts -> the active poker game type back
// to none. Every scene object below is set in the scene.
#include "backend/FacebookUser.h"
#include "backend/LoginWatch.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"

namespace Common::Mother::Universal::App {

class Mother : public Engine::Behaviour {
 public:
  enum class UserLoginInterfaceType : int { Login = 0, SignUp = 1 };

  bool InitialisedGameItems = false;

  // ---- set in the scene
  Engine::Ref<Engine::GameObject> anonContent;
  Engine::Ref<Engine::GameObject> memberContent;
  Engine::Ref<Engine::Button> allGamesBtn;
  Engine::Ref<Engine::Button> closeAllGamesBtn;
  Engine::Ref<Engine::GameObject> gamesContent;
  Engine::Ref<Engine::GameObject> loginInterface;
  Engine::Ref<Engine::GameObject> signUpInterface;
  Engine::Ref<Engine::GameObject> raycastBlockPanel;  // optional
  Engine::Ref<Engine::GameObject> tabletHeader;
  Engine::Ref<Engine::GameObject> mobileHeader;

  // The enabled universal root, or nullptr.
  static Mother* Instance();

  // From a game scene: without a hub root, loads the hub (without the memory-flush scene) and opens the form on
  // the new root once it is there; with a hub root already present, nothing.
  static void LoadLoginInterface(UserLoginInterfaceType type);

  bool GamesViewOpen() const;
  Engine::GameObject* ContentParent() const;

  void OpenLoginInterface(UserLoginInterfaceType type);
  void CloseLoginInterfaces();
  // After a sign-out, an account deletion or the clearing of the stored settings.
  void LogoutMenuReset();
  // Open: for a logged-in record the game list scrolls to its top, then the all-games view replaces the member
  // area. Anything else: the member area replaces the all-games view.
  void SetGamesOpen(bool open);
  void OpenGamesTab() { SetGamesOpen(true); }
  // The backend asks for a registration after a Facebook sign-in: the sign-up form, filled from the profile.
  void RegisterFacebookAccount(const Common::Core::API::FacebookUser& user);
  void RegisterAppleAccount();
  void LoginWithFacebook();
  void FacebookLoginComplete();
  // Without Sign in with Apple on the platform, a press says so (kAppleNotInThisBuild) in an Account alert.
  void LoginWithApple();
  static constexpr const char* kAppleNotInThisBuild = "Sign in with Apple is not available in this build.";
  void EnableRaycastBlockPanel(bool enable);
  void GameItemsInitialised() { InitialisedGameItems = true; }
  void LoginChange();

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;

 private:
  void OnLoadingComplete();
  void ShowGamesView(bool open);
  Engine::Routine RequestUserDetailsNextFrame();

  Engine::EventHandle onLoadingComplete_, facebookListener_;

  Common::Core::API::LoginWatch loginWatch_;
};

}  // namespace Common::Mother::Universal::App
