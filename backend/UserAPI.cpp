/*
 * Sends the account requests, applies their replies to Persistence and tells the program through
 * events, broadcasts and hooks. A login runs as a chain: the posting method fills
 * ActiveNewLoginRequest, OnLoginResponse stores the login and asks for the user record, and
 * OnUserDetailsResponse stores that record and raises onLogin. Registration joins the chain at
 * OnLoginResponse, the device-key login at the record request, and LoginInternally at the record
 * itself. LogOut clears what the chain stored and raises onLogout last.
 */
#include "backend/UserAPI.h"

#include "backend/APIEndpoints.h"
#include "backend/APIInterface.h"
#include "backend/BackendHooks.h"
#include "foundation/AppHooks.h"
#include "backend/DeleteAccountRequest.h"
#include "backend/FacebookLoginRequest.h"
#include "backend/FacebookLoginSystem.h"
#include "backend/MotherAPI.h"
#include "backend/NetworkRequest.h"
#include "backend/Persistence.h"
#include "backend/PlayerPointsAPI.h"
#include "backend/RegistrationRequest.h"
#include "backend/RegistrationResponse.h"
#include "backend/SocialLoginResponse.h"
#include "backend/UploadUserImageRequest.h"
#include "backend/UserDetailsResponse.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Scene.h"
#include "engine/core/Statics.h"
#include "engine/platform/Application.h"
#include "foundation/PublicMessenger.h"
#include "foundation/alerts/UserAlert.h"
#include "foundation/catalogue/GameData.h"
#include "foundation/loading/Loader.h"
#include "foundation/startup/App.h"
#include "foundation/startup/AppConstants.h"

namespace Common::Core::API {

Engine::Event<> UserAPI::onLogin;
Engine::Event<> UserAPI::onLogout;
Engine::Event<std::string> UserAPI::onLoginFailed;
Engine::Event<> UserAPI::onRegistrationSuccess;
Engine::Event<std::string> UserAPI::onRegistrationFailed;
Engine::Event<Engine::Texture2D> UserAPI::onUserImageUpdated;
Engine::Event<bool> UserAPI::onUserImageUploaded;
Engine::Event<bool> UserAPI::onEmailChanged;
std::optional<LoginRequest> UserAPI::ActiveNewLoginRequest;

namespace {

using Common::Core::AppUI::Universal::UserAlert;
using Loader = Common::Core::Loading::New::Loader;

// Login facts kept in memory for one run; a statics reset puts them back to these defaults.
struct State {
  // Set by an accepted login reply, cleared by LoginFailed and LogOut. Replaying the stored record
  // doesn't set it, so onLogin can be raised while this is still false.
  bool activelyLoggedIn = false;
  // Copied in PostFacebookLogin because the reply carries only success and msg: a "prompt" answer
  // needs the profile to open the registration.
  FacebookUser activeFacebookUser;
  // The user record the server answered with last in this run; a replay of the stored one is not it.
  std::optional<UserDetailsResponse> serverRecord;
  // True only while LoginInternally feeds the stored record through OnUserDetailsResponse, which
  // then leaves serverRecord alone.
  bool replaying = false;
};
State state;

// The constant exists for its initialiser, which registers the reset. The events are cleared
// together with the state, so listeners from before a reset are not called after it.
const bool registered = Engine::Statics::Register([] {
  state = State{};
  UserAPI::ActiveNewLoginRequest.reset();
  UserAPI::onLogin.Clear();
  UserAPI::onLogout.Clear();
  UserAPI::onLoginFailed.Clear();
  UserAPI::onRegistrationSuccess.Clear();
  UserAPI::onRegistrationFailed.Clear();
  UserAPI::onUserImageUpdated.Clear();
  UserAPI::onUserImageUploaded.Clear();
  UserAPI::onEmailChanged.Clear();
});

void DebugLog(std::string_view line) {
  if (Engine::Application::isDebugBuild()) Engine::Log::Info(line);
}

void LoadHub() { Loader::LoadMotherScene(App::Scenes::Mother, false); }

// Having no active scene counts as being outside the hub, so EmailConfirmationResponse loads it in
// that case too.
bool InHub() {
  const Engine::Scene* active = Engine::SceneManager::GetActiveScene();
  return active != nullptr && active->buildIndex() == App::GetSceneIndex(App::Scenes::Mother);
}

// The in-memory login can act for the user: a user id and a token.
bool LoginCanAct(const LoginResponse& login) { return login.qvid != 0 && !login.token.empty(); }

constexpr const char* kFacebookLoginFailed = "Logging in with Facebook failed.";
constexpr const char* kPhotoUploadFailed = "A problem occured when uploading your new photo. Please try again later.";

}  // namespace

// The reference points into the live state: a later login, logout or reset changes what the caller
// sees through it. Copy the value to keep it.
const std::optional<UserDetailsResponse>& UserAPI::ServerUserRecord() { return state.serverRecord; }

bool UserAPI::IsActivelyLoggedIn() { return state.activelyLoggedIn; }
const FacebookUser& UserAPI::ActiveFacebookUser() { return state.activeFacebookUser; }

// ---- logins

void UserAPI::PostNewLogin(const std::string& u, const std::string& p) {
  LoginRequest request;
  request.username = u;
  request.password = p;
  // Nothing is stored yet. The typed credentials wait in this slot, and OnLoginResponse writes
  // them to Persistence only after the server has accepted them.
  ActiveNewLoginRequest = request;
  NetworkRequest::SendPostRequest(NetworkRequest::PlayRequest(APIEndpoints::GetUrl(APIEndpoints::Login)), request,
                                  &OnLoginResponse);
}

void UserAPI::PostLoginFromStoredCredentials() {
  const LoginRequest stored = Persistence::LoginCredentials();
  if (!stored.IsValid()) {
    DebugLog("No stored credentials. Cannot log in.");
    return;
  }
  // The Facebook component renews a Facebook login itself, through the SDK.
  if (stored.isFacebook) return;
  // The slot is not filled here: these credentials are already stored, and with an empty slot
  // OnLoginResponse leaves them as they are.
  NetworkRequest::SendPostRequest(NetworkRequest::PlayRequest(APIEndpoints::GetUrl(APIEndpoints::Login)), stored,
                                  &OnLoginResponse);
}

void UserAPI::LoginInternally() {
  const UserDetailsResponse stored = Persistence::UserDetails();
  // Without a usable stored record nothing is replayed and no event is raised.
  if (!stored.success) return;
  state.replaying = true;
  // The record is turned back into text so that a replay takes the same path as a server reply,
  // with the same events and requests. The flag around it works because the call runs to its end
  // before the flag is cleared.
  OnUserDetailsResponse(APIResponse::SerializeToJson(stored));
  state.replaying = false;
}

void UserAPI::OnLoginResponse(const std::string& response) {
  const auto reply = APIResponse::Build<LoginResponse>(response);
  if (!reply.success) {
    // Refused credentials are dropped at once, so that a later accepted login can't store them.
    ActiveNewLoginRequest.reset();
    LoginFailed(reply);
    return;
  }
  // A login without a token can't act for anyone: it is a failure, and the typed credentials are not stored.
  if (reply.token.empty()) {
    LoginFailed(reply);
    return;
  }
  // Must come before PostUserDetailsRequest, which reads the user id, token and stamp from
  // Persistence and sends nothing without them.
  Persistence::SetLogin(reply);
  if (ActiveNewLoginRequest) {
    Persistence::SetLoginCredentials(ActiveNewLoginRequest);
    ActiveNewLoginRequest.reset();
  }
  state.activelyLoggedIn = true;
  PostUserDetailsRequest();
}

void UserAPI::LoginFailed(const LoginResponse& response) {
  // Cleared before the event, so a listener that asks IsActivelyLoggedIn gets false.
  state.activelyLoggedIn = false;
  onLoginFailed.Raise(response.msg);
}

void UserAPI::PostRegistrationRequest(const std::string& firstName, const std::string& lastName,
                                      const std::string& email, const std::string& nickname,
                                      const std::string& password, bool isFacebookRegistration,
                                      bool isAppleRegistration, int referral) {
  // An account without a password could never sign in again by e-mail, and its credentials could not be kept.
  if (password.empty()) {
    Engine::Log::Warning("UserAPI: a registration without a password is not sent");
    onRegistrationFailed.Raise("password");
    return;
  }
  RegistrationRequest request;
  request.firstName = firstName;
  request.lastName = lastName;
  request.email = email;
  request.nickname = nickname;
  request.password = password;
  request.referral = referral;
  request.isFacebookRegistration = isFacebookRegistration;
  request.isAppleRegistration = isAppleRegistration;
  // For Facebook, OnFacebookLoginResponse has stored credentials with the social id before it
  // opens the registration, so the id is read from there and is not an argument.
  if (isFacebookRegistration || isAppleRegistration) request.socialId = Persistence::LoginCredentials().socialId;

  LoginRequest credentials;
  // A successful registration reply also logs the user in, so the slot is filled as in
  // PostNewLogin. The login name is the e-mail address, not the nickname.
  credentials.username = email;
  credentials.password = password;
  ActiveNewLoginRequest = credentials;
  NetworkRequest::SendPostRequest(APIEndpoints::GetUrl(APIEndpoints::Registration), request,
                                  &OnRegistrationResponse);
}

void UserAPI::OnRegistrationResponse(const std::string& response) {
  const auto reply = APIResponse::Build<RegistrationResponse>(response);
  if (!reply.success) {
    onRegistrationFailed.Raise(reply.dup);
    return;
  }
  // Listeners hear of the new account before its login is stored. The same text is then read again
  // as a login, so a success without a token raises onRegistrationSuccess first and onLoginFailed
  // after it.
  onRegistrationSuccess.Raise();
  OnLoginResponse(response);
}

void UserAPI::PostFacebookLogin(const FacebookUser& user) {
  state.activeFacebookUser = user;
  LoginRequest credentials;
  credentials.username = user.email;
  credentials.isFacebook = true;
  credentials.socialId = user.id;
  ActiveNewLoginRequest = credentials;

  FacebookLoginRequest request;
  request.id = user.id;
  request.email = user.email;
  request.name = user.name;
  request.token = user.token;
  // RequestVirtualLogin sends the device key again to fetch the login, so it must stay the same
  // between the two requests. VirtualLoginResponse clears it only after an accepted login.
  request.vkey = Persistence::VKey();
  NetworkRequest::SendPostRequest(NetworkRequest::PlayRequest(APIEndpoints::GetUrl(APIEndpoints::FacebookLogin)),
                                  request, &OnFacebookLoginResponse);
}

void UserAPI::OnFacebookLoginResponse(const std::string& response) {
  const auto reply = APIResponse::Build<SocialLoginResponse>(response);
  // Called before the outcome is looked at, so that success and failure both reach it.
  FacebookLoginSystem::LoginWithFacebookComplete();
  if (reply.success) {
    // An empty e-mail makes the request invalid, and storing it then deletes the stored credentials and record.
    Persistence::SetLoginCredentials(ActiveNewLoginRequest);
    ActiveNewLoginRequest.reset();
    // This reply has no token to act with; the second request, by device key, brings the actual
    // login.
    if (reply.msg == "login") {
      RequestVirtualLogin();
      return;
    }
    if (reply.msg == "prompt") {
      APIInterface::OpenFacebookRegistration(state.activeFacebookUser);
      return;
    }
  } else {
    ActiveNewLoginRequest.reset();
  }
  // Reached on a failed reply, and on a success whose msg is neither "login" nor "prompt", for
  // example an empty one. The slot has been emptied on both ways.
  APIInterface::ShowUserAlert(kFacebookLoginFailed, false);
}

void UserAPI::RequestVirtualLogin() {
  NetworkRequest::SendGetRequest(
      NetworkRequest::PlayRequest(APIEndpoints::GetUrl(APIEndpoints::VirtualLogin, {{"vkey", Persistence::VKey()}})),
      &VirtualLoginResponse);
}

void UserAPI::VirtualLoginResponse(const std::string& response) {
  const auto reply = APIResponse::Build<LoginResponse>(response);
  // A failed device login ends quietly: no event is raised, the device key is kept and
  // activelyLoggedIn stays as it was.
  if (reply.requestFailed || !reply.success || reply.token.empty()) return;
  // Each device login uses a new key.
  Persistence::ClearVKey();
  Persistence::SetLogin(reply);
  ActiveNewLoginRequest.reset();
  state.activelyLoggedIn = true;
  PostUserDetailsRequest();
  // The hub is loaded without waiting for the user record just asked for, so its code can't count
  // on onLogin having been raised.
  LoadHub();
}

// ---- the user record

void UserAPI::PostUserDetailsRequest() {
  const LoginResponse& login = Persistence::Login();
  // Stricter than LoginCanAct, as the stamp is needed too: user id 7 with a token and stamp 0 may
  // upload a picture, but no record is requested for it.
  if (login.qvid == 0 || login.token.empty() || login.loginStamp == 0) {
    DebugLog("Cannot post user details request. LoginResponse invalid.");
    return;
  }
  NetworkRequest::SendGetRequest(APIEndpoints::GetUrl(APIEndpoints::UserDetails, {{"qvid", login.qvid},
                                                                                   {"token", login.token},
                                                                                   {"loginStamp", login.loginStamp},
                                                                                   {"version", AppConstants::Version}}),
                                 &OnUserDetailsResponse);
}

void UserAPI::OnUserDetailsResponse(const std::string& response) {
  const auto record = APIResponse::Build<UserDetailsResponse>(response);
  // An unsuccessful reply changes nothing: the record already held stays in use and onLogin is not
  // raised.
  if (!record.success) return;
  // Checked before anything is stored, so a record that orders a logout never becomes the current
  // one. This holds for a replayed record as well.
  if (record.ForceLogout()) {
    LogOut();
    return;
  }
  Persistence::SetUserDetails(record);
  if (!state.replaying) state.serverRecord = record;
  AppHooks::Call(BackendHooks::community.OnUserUpdatedPrivacySetting);
  // A record without a picture, or a start without a server (offline, the stored record replayed), has no picture
  // to fetch: asking for the empty address only logged a transport error at every such start.
  if (!record.avatarURL.empty() && !APIEndpoints::BaseServerUrl().empty()) {
    DownloadUserImage(record.AvatarURL());
  } else {
    DebugLog("No user picture to download");
  }
  // Listeners can read the new record from Persistence here, but must not count on the new
  // picture: onUserImageUpdated reports that one.
  onLogin.Raise();
  PlayerPointsAPI::SetServerPoints(record.playersClubTotal);
  PlayerPointsAPI::PostPlayerPointsUpdate();
  MotherAPI::RequestSettings();
  PublicMessenger<float>::Broadcast(PublicMessengerMessageType::SollarinCheckLogin, 0.0f);
  // Only the value 1 counts as confirmed; a record with 0 sends the confirmation request, after
  // onLogin has been raised.
  if (record.emailConfirmed != 1) EmailConfirmationRequired();
}

void UserAPI::EmailConfirmationRequired() {
  if (!APIInterface::UserValid()) return;
  const LoginResponse& login = Persistence::Login();
  NetworkRequest::SendGetRequest(
      APIEndpoints::GetUrl(APIEndpoints::EmailConfirmation, {{"qvid", login.qvid}, {"token", login.token}}),
      &EmailConfirmationResponse);
}

void UserAPI::EmailConfirmationResponse(const std::string&) {
  // Whatever the reply says: the hub decides about an unconfirmed address from the user record.
  if (!InHub()) LoadHub();
}

void UserAPI::UpdateUserEmail(const std::string& newEmail) {
  if (!APIInterface::IsUserLoggedIn()) return;
  const LoginResponse& login = Persistence::Login();
  // QueryPair percent-encodes the address.
  NetworkRequest::SendGetRequest(
      APIEndpoints::GetUrl(APIEndpoints::ChangeEmail, {{"qvid", login.qvid}, {"token", login.token}, {"email", newEmail}}),
      &OnUpdateEmailResponse);
}

void UserAPI::OnUpdateEmailResponse(const std::string& response) {
  // A failed request reads as success false, so listeners get an answer in that case too.
  onEmailChanged.Raise(APIResponse::Build<SuccessValidationResponse>(response).success);
}

// ---- the picture

void UserAPI::PostUserImageUpdate(const std::optional<Engine::Texture2D>& img_120,
                                  const std::optional<Engine::Texture2D>& img_48) {
  // Both sizes are needed. With one missing nothing is sent, and a picture already pending is left
  // as it is.
  if (!img_120 || !img_48) return;
  // Must be set before the call below, which copies the pending picture into its answer handler.
  // The larger size is the one that becomes the user's picture on success.
  Persistence::TempUserImage = img_120;
  PostUserImageUpdate(Persistence::EncodeTextureAsBase64(img_120), Persistence::EncodeTextureAsBase64(img_48));
}

void UserAPI::PostUserImageUpdate(const std::string& base64_120, const std::string& base64_48) {
  const LoginResponse& login = Persistence::Login();
  if (!LoginCanAct(login)) return;
  UploadUserImageRequest request;
  request.qvid = login.qvid;
  request.token = login.token;
  request.img = base64_120;
  request.img_small = base64_48;
  // The answer belongs to the player who sent the picture (their user id), whichever of their logins is current
  // when it comes: one who signed out and in again meanwhile keeps their picture and the club's first-photo reward.
  // Another player signed in by then (or none) gets neither. The picture sent goes with the request, so the answer
  // takes over exactly that picture.
  NetworkRequest::SendPostRequest(APIEndpoints::GetUrl(APIEndpoints::UserImage), request,
                                  [sender = login.qvid, sent = Persistence::TempUserImage](const std::string& response) {
                                    // With sender 7, an answer that finds user 9 logged in stops
                                    // here, whether it reports success or failure.
                                    if (Persistence::Login().qvid != sender) {
                                      // The pending picture is left alone: it may be the new player's own upload.
                                      Engine::Log::Info("UserAPI: the picture upload was answered after a change of "
                                                        "player; the answer is dropped");
                                      return;
                                    }
                                    // Passes the copy taken at sending, as a second upload by the
                                    // same player may have replaced the pending picture since.
                                    TakeUploadAnswer(response, sent);
                                  });
}

void UserAPI::OnUserImageUpdateResponse(const std::string& response) {
  // Takes whatever picture is pending now, unlike the upload's own handler, which holds the one it
  // sent.
  TakeUploadAnswer(response, Persistence::TempUserImage);
}

void UserAPI::TakeUploadAnswer(const std::string& response, const std::optional<Engine::Texture2D>& sent) {
  const bool success = APIResponse::Build<SuccessValidationResponse>(response).success;
  if (success) {
    if (sent) {
      // The copy is needed because sent may refer to Persistence::TempUserImage itself (see
      // OnUserImageUpdateResponse). The reset below would then empty it before the event is
      // raised.
      const Engine::Texture2D picture = *sent;
      Persistence::SetUserImage(picture);
      Persistence::TempUserImage.reset();
      PublicMessenger<bool>::Broadcast(PublicMessengerMessageType::UserImageDownloaded, true);
      onUserImageUpdated.Raise(picture);
    } else {
      DebugLog("No user image found in Persistence!");
      return;
    }
  } else {
    // Only the pending picture is dropped; the stored user picture is not touched and stays in
    // use.
    Persistence::TempUserImage.reset();
    APIInterface::ShowUserAlert(kPhotoUploadFailed, false);
  }
  // Runs with true after the picture was taken over and with false after a refused upload, the
  // hook before the event.
  AppHooks::Call(BackendHooks::community.OnUserImageUploaded, success);
  onUserImageUploaded.Raise(success);
}

void UserAPI::DownloadUserImage(const std::string& url) {
  NetworkRequest::SendGetTextureRequest(url, [](std::optional<Engine::Texture2D> tex) { OnUserImageResponse(tex); });
}

void UserAPI::OnUserImageResponse(const std::optional<Engine::Texture2D>& tex) {
  // A failed download keeps the picture stored before, and no one is notified.
  if (!tex) {
    DebugLog("No texture returned");
    return;
  }
  Persistence::SetUserImage(tex);
  PublicMessenger<bool>::Broadcast(PublicMessengerMessageType::UserImageDownloaded, true);
  onUserImageUpdated.Raise(*tex);
}

std::optional<Engine::Texture2D> UserAPI::GetUserImage() { return Persistence::UserImage(); }

// ---- the account

void UserAPI::InitiateAccountDeletion() {
  if (!APIInterface::IsUserLoggedIn()) return;
  DeleteAccountRequest request;
  request.qvid = Persistence::UserDetails().qvid;
  request.token = Persistence::Login().token;
  NetworkRequest::SendPostRequest(APIEndpoints::GetUrl(APIEndpoints::DeleteAccount), request,
                                  [](const std::string& response) {
                                    if (APIResponse::Build<SuccessValidationResponse>(response).success) {
                                      UserAlert::Show(std::string("Success"),
                                                      "Account deletion request sent. You will receive an email "
                                                      "within 30 days to confirm your deletion.",
                                                      true, false, {}, {}, "OK");
                                      // The server has only accepted the request, but the local
                                      // sign-out happens at once. The menu reset follows it, so
                                      // the hub is reset with the user already signed out.
                                      LogOut();
                                      AppHooks::Call(BackendHooks::hub.LogoutMenuReset);
                                    } else {
                                      // On failure the user stays signed in and can ask again.
                                      UserAlert::Show(std::string("Failure"), "Account deletion request failed", true,
                                                      false, {}, {}, "OK");
                                    }
                                  });
}

void UserAPI::LogOut() {
  PlayerPointsAPI::SetServerPoints(0);
  PlayerPointsAPI::ResetPointsSinceLastPost();
  FacebookLoginSystem::LogOut();
  // The record, login, credentials and picture all have to go. A stored record left behind would
  // be replayed by LoginInternally, and stored credentials would sign the same user in again.
  Persistence::SetUserDetails(std::nullopt);
  state.serverRecord.reset();
  Persistence::SetLogin(std::nullopt);
  Persistence::SetLoginCredentials(std::nullopt);  // deletes the stored user record too
  Persistence::ForgetUserImage();
  state.activelyLoggedIn = false;
  GameData::RevertAvailabilityInAppSetup();
  // Raised after everything above is cleared, so listeners that read Persistence or
  // ServerUserRecord find the signed-out state.
  onLogout.Raise();
  Engine::Log::Info("Logged out");
}

// Returns a copy, which a later login or logout doesn't change.
LoginResponse UserAPI::GetLoginResponse() { return Persistence::Login(); }

std::string UserAPI::GetVkey() { return Persistence::VKey(); }

}  // namespace Common::Core::API
