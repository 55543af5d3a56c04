#pragma once
// ReferralInterface: the pop-up (PlayersClubReferral) with the player's referral code (the user id) and link
// (the website root followed by "?u=" and the id), copy buttons for both and a share of the link. Without a
// valid login it shows no code and the designer's link text. Instance is the enabled pop-up.
//
// The link is filled from the pattern on every login, so a player who signs in as someone else never shares
// the previous account's link (the original kept a link once filled).
#include <string>

#include "backend/LoginWatch.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "foundation/theme/ThemeButton.h"

namespace Common::Core::AppUI {

class ReferralInterface : public Engine::Behaviour {
 public:
  // ---- set in the scene
  Engine::Ref<Engine::Button> copyIDButton;
  Engine::Ref<Engine::Button> copyURLButton;
  Engine::Ref<Common::Theme::ThemeButton> shareButton;
  Engine::Ref<Common::Theme::ThemeButton> closeButton;
  Engine::Ref<Engine::Text> codeText;
  Engine::Ref<Engine::Text> linkText;

  std::string referID;
  std::string referURL;

  static ReferralInterface* Instance();
  // Shows the open pop-up, when there is one.
  static void Show();
  // The referral link of a user id.
  static std::string LinkFor(int qvid);

  void OnLogin();
  void OnLogout();
  void OnCopyIDClicked();
  void OnCopyURLClicked();
  void OnShareClicked();
  void Close();

 protected:
  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void SetButtonsInteractable(bool interactable);
  Common::Core::API::LoginWatch loginWatch_;
};

}  // namespace Common::Core::AppUI
