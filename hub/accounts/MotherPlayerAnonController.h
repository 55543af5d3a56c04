#pragma once
// MotherPlayerAnonController: the panel of a player without an account: how many games are free to play, and a
// sign-in choice (Facebook, e-mail, Sign in with Apple where the platform has it, register, continue as guest)
// that any login closes.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/ButtonBindings.h"
#include "engine/ui/Text.h"

namespace Common::Mother::Universal::App {

class MotherPlayerAnonController : public Engine::Behaviour {
 public:
  // ---- set in the scene
  Engine::Ref<Engine::Button> openSignInBtn, closeSignInBtn;
  Engine::Ref<Engine::GameObject> signInModal;
  Engine::Ref<Engine::Button> fbLoginBtn, qvLoginBtn, appleLoginBtn, registerQvBtn, continueAsGuestBtn;
  Engine::Ref<Engine::Text> numGamesLabel;

  // "Play 66 video poker games for free".
  static std::string NumGamesText(int count);

  void SetNumGamesLabel();
  void SetSignInModalOpen(bool open);
  void FacebookPressed();
  void SignInWithQVPressed();
  void RegisterPressed();
  void ContinueAsGuestPressed() {}
  void AppleSignInPressed();
  void OnLogin() { SetSignInModalOpen(false); }

 protected:
  void Start() override { SetNumGamesLabel(); }
  void OnEnable() override;
  void OnDisable() override;

 private:
  Engine::ButtonBindings bindings_;
  Engine::EventHandle onLogin_;
};

}  // namespace Common::Mother::Universal::App
