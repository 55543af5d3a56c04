#pragma once
// SignUpPrompt: the pop-up an anonymous player gets on picking a game that needs an account. Initialise fills
// its heading (capital letters) and message for the running edition; sign in and sign up take the player to the
// hub's form (loading the hub first when another scene shows) and close the prompt; close only closes it.
//
// Lifecycle: enabled -> the base finds the canvas group, then Instance; disabled -> Instance cleared; starts ->
// its three buttons wired once. The look is the prefab at kPrefabAddress, which the pop-up loader instantiates.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "foundation/loading/AdditiveBase.h"
#include "foundation/startup/App.h"

class SignUpPrompt : public Common::Core::AdditiveBase {
 public:
  static constexpr const char* kPrefabAddress = "Popups/SignUpPrompt";

  // ---- set in the scene
  Engine::Ref<Engine::Text> headingLabel;
  Engine::Ref<Engine::Text> messageLabel;
  Engine::Ref<Engine::Button> signInBtn;
  Engine::Ref<Engine::Button> signUpBtn;
  Engine::Ref<Engine::Button> closeBtn;

  static SignUpPrompt* Instance();
  // The heading and message for an edition and a count of listed games.
  static std::string Heading(bool maxAnonHandsReached);
  static std::string Message(bool maxAnonHandsReached, Common::Core::App::AppType appType, int gameCount);
  static Engine::Prefab Prefab();

  AdditiveSceneType GetSceneType() const override { return AdditiveSceneType::SignUpPrompt; }
  void Initialise(bool maxAnonHandsReached);
  void SignInPressed();
  void SignUpPressed();
  void Close();

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;
};
