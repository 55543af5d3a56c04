#pragma once
// AccountServices: the backend client's account operations that the hub's account screens start, as one named
// seam: HubScene::InstallHooks fills every slot with the backend's own operation (named beside it), and tests
// put recorders in their place to see what a screen sent without a server. An empty slot does nothing and
// answers the value written beside it. The screens listen to the backend's events (UserAPI, PlayerPointsAPI,
// GameAPI) directly. The slots are cleared by a statics reset.
#include <functional>
#include <string>

#include "backend/PublicConstants.h"
#include "engine/core/HookList.h"


namespace Common::Mother {

class AccountServices {
 public:
  // UserAPI::PostRegistrationRequest (first name, last name, e-mail, nickname, password, Facebook flag, Apple flag,
  // referral). Empty: nothing.
  static std::function<void(const std::string&, const std::string&, const std::string&, const std::string&,
                                   const std::string&, bool, bool, int)>
      PostRegistrationRequest;
  // UserAPI::UpdateUserEmail. Empty: nothing.
  static std::function<void(const std::string&)> UpdateUserEmail;
  // Persistence::LoginCredentials: its user name is replaced and the credentials stored again. Empty: nothing.
  static std::function<void(const std::string&)> StoreLoginUserName;
  // UserAPI::InitiateAccountDeletion. Empty: nothing.
  static std::function<void()> InitiateAccountDeletion;
  // UserAPI::LogOut (at once) and APIInterface::AttemptLogout (posts unposted players-club points first). Empty:
  // nothing.
  static std::function<void()> LogOut;
  static std::function<void()> AttemptLogout;
  // PlayerPointsAPI::GetPlayerPoints. Empty: 0.
  static std::function<int()> GetPlayerPoints;
  // OpenURLHandler::AttemptOpenURL with PublicConstants::GetUrl of the page (pause, external, no-suffix false);
  // the players club's URL handler fills it when it exists. Empty: nothing.
  static std::function<void(Common::Core::API::PublicConstants::URLType page)> OpenWebsitePage;
  // OpenURLHandler::AttemptOpenSocialURL (Facebook 0, Twitter 1; pause false). Empty: nothing.
  static std::function<void(int socialType)> OpenSocialPage;
  // AppleLoginSystem::Supported: whether the platform has Sign in with Apple. Empty: false.
  static std::function<bool()> AppleSignInSupported;

  // Every slot by name, for the wiring check and the statics reset (engine/core/HookList.h).
  template <class Visitor>
  static void VisitHooks(Visitor&& visit) {
    Engine::HookList::VisitStatics(visit, "PostRegistrationRequest", PostRegistrationRequest,
                                   "UpdateUserEmail", UpdateUserEmail, "StoreLoginUserName", StoreLoginUserName,
                                   "InitiateAccountDeletion", InitiateAccountDeletion, "LogOut", LogOut,
                                   "AttemptLogout", AttemptLogout, "GetPlayerPoints", GetPlayerPoints,
                                   "OpenWebsitePage", OpenWebsitePage, "OpenSocialPage", OpenSocialPage,
                                   "AppleSignInSupported", AppleSignInSupported);
  }

  static int Points() { return GetPlayerPoints ? GetPlayerPoints() : 0; }
  static bool AppleSupported() { return AppleSignInSupported ? AppleSignInSupported() : false; }
};

}  // namespace Common::Mother
