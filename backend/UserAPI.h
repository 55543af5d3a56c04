#pragma once
// UserAPI: the account side of the backend client: e-mail login and registration, the login from the stored
// credentials, the device-key login, Facebook (through FacebookLoginSystem), the user record and its replay, the
// e-mail confirmation and change, the profile picture, the account deletion and logout.
//
// States: anonymous (no user record with a user id), signed in (a record with one, possibly kept from an earlier
// run), and session valid (an in-memory login with a token, Persistence::Login; never stored, so a restart signs
// in again from the stored credentials). A login reply makes the session valid and asks for the user record; the
// user record reply raises onLogin. Requests that need a session or a signed-in user are not sent without one.
//
// Secrets: the typed password goes to the backend in the login form and to the enciphered store as part of the
// stored credentials, nowhere else; no log line holds a password or a token. Sign in with Apple is not offered
// on this platform (AppleLoginSystem::Supported is false).
//
// Main thread only; replies arrive through the transport's callbacks. ActiveNewLoginRequest is one slot: a later
// attempt replaces an earlier one's credentials.
#include <optional>
#include <string>

#include "backend/FacebookUser.h"
#include "backend/LoginRequest.h"
#include "backend/LoginResponse.h"
#include "backend/UserDetailsResponse.h"
#include "engine/core/Event.h"
#include "engine/io/Texture2D.h"

namespace Common::Core::API {

class UserAPI {
 public:
  UserAPI() = delete;

  // Listeners are called in the order they were added; a statics reset drops them.
  // A user record reply was applied (every login, refresh or replay).
  static Engine::Event<> onLogin;
  // LogOut finished.
  static Engine::Event<> onLogout;
  // An e-mail or stored-credentials login failed: the reply's msg.
  static Engine::Event<std::string> onLoginFailed;
  static Engine::Event<> onRegistrationSuccess;
  // The entry already taken ("email", "nickname"); "password" when the form gave no password.
  static Engine::Event<std::string> onRegistrationFailed;
  static Engine::Event<Engine::Texture2D> onUserImageUpdated;
  static Engine::Event<bool> onUserImageUploaded;
  static Engine::Event<bool> onEmailChanged;

  static std::optional<LoginRequest> ActiveNewLoginRequest;
  static bool IsActivelyLoggedIn();
  // The user record the server answered with at the last login of this run (none before one, after a logout, and
  // never the stored copy that LoginInternally replays): what staff-only controls trust.
  static const std::optional<UserDetailsResponse>& ServerUserRecord();
  static const FacebookUser& ActiveFacebookUser();

  // ---- logins
  static void PostNewLogin(const std::string& u, const std::string& p);
  static void PostLoginFromStoredCredentials();
  // Replays the stored user record as if it had just arrived (once per run, at the first hub load).
  static void LoginInternally();
  static void OnLoginResponse(const std::string& response);
  static void LoginFailed(const LoginResponse& response);

  // An empty password is refused before any request (onRegistrationFailed with "password").
  static void PostRegistrationRequest(const std::string& firstName, const std::string& lastName,
                                      const std::string& email, const std::string& nickname,
                                      const std::string& password, bool isFacebookRegistration,
                                      bool isAppleRegistration, int referral);
  static void OnRegistrationResponse(const std::string& response);

  static void PostFacebookLogin(const FacebookUser& user);
  static void OnFacebookLoginResponse(const std::string& response);

  static void RequestVirtualLogin();
  static void VirtualLoginResponse(const std::string& response);

  // ---- the user record
  static void PostUserDetailsRequest();
  static void OnUserDetailsResponse(const std::string& response);
  static void EmailConfirmationRequired();
  static void EmailConfirmationResponse(const std::string& response);
  static void UpdateUserEmail(const std::string& newEmail);
  static void OnUpdateEmailResponse(const std::string& response);

  // ---- the picture
  static void PostUserImageUpdate(const std::optional<Engine::Texture2D>& img_120,
                                  const std::optional<Engine::Texture2D>& img_48);
  static void PostUserImageUpdate(const std::string& base64_120, const std::string& base64_48);
  // The answer to the pending picture's upload (Persistence::TempUserImage).
  static void OnUserImageUpdateResponse(const std::string& response);
  static void DownloadUserImage(const std::string& url);
  static void OnUserImageResponse(const std::optional<Engine::Texture2D>& tex);
  static std::optional<Engine::Texture2D> GetUserImage();

  // ---- the account
  static void InitiateAccountDeletion();
  static void LogOut();

  static LoginResponse GetLoginResponse();
  static std::string GetVkey();

 private:
  // An upload's answer, with the picture that upload sent (none: nothing to take over).
  static void TakeUploadAnswer(const std::string& response, const std::optional<Engine::Texture2D>& sent);
};

}  // namespace Common::Core::API
