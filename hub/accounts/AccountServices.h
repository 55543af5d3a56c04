#pragma once
// AccountServices: the backend client's account operations and events that the hub's account screens use, as
// slots and relays until the backend client's UserAPI, PlayerPointsAPI and Persistence are wired to them in
// app/. Each slot names the operation that fills it; an empty slot does nothing and answers the value written
// beside it. Each relay event is raised by the wiring when the backend's own event is raised (the screens
// subscribe here, so they need not include the backend client).
// Slots and relays are cleared by a statics reset.
#include <functional>
#include <string>

#include "engine/core/Event.h"

namespace Common::Mother {

class AccountServices {
 public:
  // UserAPI::PostRegistrationRequest (first name, last name, e-mail, nickname, password, Facebook flag, Apple flag,
  // referral). Empty: nothing.
  static inline std::function<void(const std::string&, const std::string&, const std::string&, const std::string&,
                                   const std::string&, bool, bool, int)>
      PostRegistrationRequest;
  // UserAPI::UpdateUserEmail. Empty: nothing.
  static inline std::function<void(const std::string&)> UpdateUserEmail;
  // Persistence::LoginCredentials: its user name is replaced and the credentials stored again. Empty: nothing.
  static inline std::function<void(const std::string&)> StoreLoginUserName;
  // UserAPI::InitiateAccountDeletion. Empty: nothing.
  static inline std::function<void()> InitiateAccountDeletion;
  // UserAPI::LogOut (at once) and APIInterface::AttemptLogout (posts unposted players-club points first). Empty:
  // nothing.
  static inline std::function<void()> LogOut;
  static inline std::function<void()> AttemptLogout;
  // PlayerPointsAPI::GetPlayerPoints. Empty: 0.
  static inline std::function<int()> GetPlayerPoints;
  // UserDetailsResponse fields the screens show that the record does not carry yet: formattedName,
  // numberOfAchievements, numberOfStars. Empty: "", 0, 0.
  static inline std::function<std::string()> FormattedName;
  static inline std::function<int()> NumberOfAchievements;
  static inline std::function<int()> NumberOfStars;
  // OpenURLHandler::AttemptOpenURL with PublicConstants::GetUrl of the page (pause, external, no-suffix false).
  // Empty: nothing.
  static inline std::function<void(const std::string& page)> OpenWebsitePage;
  // AppleLoginSystem: whether the platform supports Sign in with Apple. Empty: false.
  static inline std::function<bool()> AppleSignInSupported;

  // Relays of UserAPI's events.
  static inline Engine::Event<std::string> onLoginFailed;
  static inline Engine::Event<> onRegistrationSuccess;
  static inline Engine::Event<std::string> onRegistrationFailed;
  static inline Engine::Event<bool> onEmailChanged;
  // PlayerPointsAPI::onPointsUpdated and GameAPI::dailyScoreUpdated.
  static inline Engine::Event<int> onPointsUpdated;
  static inline Engine::Event<int> dailyScoreUpdated;

  static int Points() { return GetPlayerPoints ? GetPlayerPoints() : 0; }
  static std::string Name() { return FormattedName ? FormattedName() : std::string(); }
  static int Achievements() { return NumberOfAchievements ? NumberOfAchievements() : 0; }
  static int Stars() { return NumberOfStars ? NumberOfStars() : 0; }
  static bool AppleSupported() { return AppleSignInSupported ? AppleSignInSupported() : false; }
};

}  // namespace Common::Mother
