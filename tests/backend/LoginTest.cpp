// Logins and accounts against the fake backend: every login to its success and failure paths, the user-record
// chain in its order, registration, Facebook, the picture, deletion, logout and what it clears, and the facade's
// resume, replay and logout question.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "backend/APIInterface.h"
#include "backend/AppleLoginSystem.h"
#include "backend/BackendConfig.h"
#include "backend/BackendHooks.h"
#include "backend/FacebookLoginSystem.h"
#include "backend/NetworkRequest.h"
#include "backend/Persistence.h"
#include "backend/PlayerPointsAPI.h"
#include "backend/UserAPI.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/io/EncryptedPrefs.h"
#include "engine/io/Prefs.h"
#include "engine/platform/Application.h"
#include "engine/platform/FakeSocialLogin.h"
#include "engine/platform/UrlOpener.h"
#include "foundation/alerts/UserAlert.h"
#include "tests/support/AccountWorld.h"

using namespace Common::Core;
using namespace Common::Core::API;
using namespace Common::Core::API::Testing;
using Common::Core::AppUI::Universal::UserAlert;

namespace {

using Journal = std::vector<std::string>;

// Unlike a marker text, the empty string stands for "no alert" here, so the case tables can write
// "" where no alert is expected. An alert with an empty message would look the same.
std::string AlertMessage() { return UserAlert::Current() != nullptr ? UserAlert::Current()->message : ""; }

// isFacebook keeps its default, so what this builds stands for ordinary e-mail credentials.
LoginRequest Stored(const std::string& user, const std::string& password) {
  LoginRequest request;
  request.username = user;
  request.password = password;
  return request;
}

// Signs ann in by e-mail against the fake backend, with the given user record reply.
void SignIn(AccountWorld& world, const std::string& userReply = AccountWorld::UserReply(7)) {
  // A login takes three replies in turn: the login itself, the user record and the points post at
  // the end of the chain. All are scripted before the login is sent, and Settle() runs the chain
  // out, so callers start from a finished sign-in. A test that wants another reply for one of
  // these endpoints later must script it after this call.
  world.backend.Reply(Endpoint::Login, ScriptedReply::Json(AccountWorld::LoginReply(7)));
  world.backend.Reply(Endpoint::UserDetails, ScriptedReply::Json(userReply));
  world.backend.Reply(Endpoint::PlayerPointsUpdate, ScriptedReply::Json(R"({"success":true,"balance":250,"max":900})"));
  UserAPI::PostNewLogin("ann@example.com", "s3cret-Pass");
  world.Settle();
}

// ---- the three logins that answer with a login reply

enum class Way { Email, Stored, DeviceKey };

// One login tried one way with one scripted reply. `succeeds` is the expected outcome, from which
// nearly all the checks in the loop are derived.
struct LoginCase {
  const char* name;
  Way way;
  ScriptedReply reply;
  bool succeeds;
};

// Three ways to log in share one rule: a login counts only when the request went through, the
// reply says success and it carries a token. Each row breaks at most one of these conditions, and
// each runs in a world of its own so that keys, credentials and request counts do not leak between
// rows.
TEST(LoginTest, EachLoginReachesItsSuccessOrItsFailure) {
  const ScriptedReply ok = ScriptedReply::Json(AccountWorld::LoginReply(7));
  const ScriptedReply refused = ScriptedReply::Json(R"({"success":false,"msg":"Wrong password"})");
  const ScriptedReply noToken = ScriptedReply::Json(R"({"success":true,"token":"","qvid":7,"loginStamp":99})");
  // The body is that of a good login, so the 500 status is the single thing that can make this
  // case fail.
  const ScriptedReply broken = ScriptedReply::Status(500, AccountWorld::LoginReply(7));
  const LoginCase cases[] = {
      {"e-mail, accepted", Way::Email, ok, true},
      {"e-mail, refused", Way::Email, refused, false},
      {"e-mail, success without a token", Way::Email, noToken, false},
      {"e-mail, server error", Way::Email, broken, false},
      {"stored credentials, accepted", Way::Stored, ok, true},
      {"stored credentials, refused", Way::Stored, refused, false},
      {"stored credentials, success without a token", Way::Stored, noToken, false},
      {"device key, accepted", Way::DeviceKey, ok, true},
      {"device key, refused", Way::DeviceKey, refused, false},
      {"device key, success without a token", Way::DeviceKey, noToken, false},
      {"device key, server error", Way::DeviceKey, broken, false},
  };
  for (const LoginCase& c : cases) {
    SCOPED_TRACE(c.name);
    AccountWorld world;
    // Both login endpoints get the same reply; `way` decides which of them is asked.
    world.backend.Reply(Endpoint::Login, c.reply);
    world.backend.Reply(Endpoint::VirtualLogin, c.reply);
    world.backend.Reply(Endpoint::UserDetails, ScriptedReply::Json(AccountWorld::UserReply(7)));
    std::vector<std::string> failures;
    UserAPI::onLoginFailed.Add([&](const std::string& msg) { failures.push_back(msg); });
    // Read before the login, because a device login that succeeds replaces the key and the request
    // must have carried the old one.
    const std::string keyBefore = Persistence::VKey();
    if (c.way == Way::Stored) Persistence::SetLoginCredentials(Stored("ann@example.com", "old-Pass1"));

    if (c.way == Way::Email) UserAPI::PostNewLogin("ann@example.com", "s3cret-Pass");
    if (c.way == Way::Stored) UserAPI::PostLoginFromStoredCredentials();
    if (c.way == Way::DeviceKey) UserAPI::RequestVirtualLogin();
    world.Settle();

    EXPECT_EQ(UserAPI::IsActivelyLoggedIn(), c.succeeds);
    EXPECT_EQ(APIInterface::UserValid(), c.succeeds);
    // The user record is requested only after an accepted login, so the number of these requests
    // shows whether the chain went on: one after success, none after failure.
    EXPECT_EQ(world.backend.RequestsTo(Endpoint::UserDetails).size(), c.succeeds ? 1u : 0u);
    EXPECT_EQ(APIInterface::IsUserLoggedIn(), c.succeeds);
    switch (c.way) {
      case Way::Email: {
        const auto sent = world.backend.RequestsTo(Endpoint::Login);
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent[0].body, "username=ann%40example.com&password=s3cret-Pass");
        // The typed credentials are kept only for a login that can act for the user.
        EXPECT_EQ(Persistence::LoginCredentials().password, c.succeeds ? "s3cret-Pass" : "");
        EXPECT_EQ(failures.size(), c.succeeds ? 0u : 1u);
        break;
      }
      case Way::Stored:
        EXPECT_EQ(world.backend.RequestsTo(Endpoint::Login).at(0).body, "username=ann%40example.com&password=old-Pass1");
        // Stored credentials stay as they were even when the login is refused, unlike typed ones,
        // which are not kept after a failure.
        EXPECT_EQ(Persistence::LoginCredentials().password, "old-Pass1");
        EXPECT_EQ(failures.size(), c.succeeds ? 0u : 1u);
        break;
      case Way::DeviceKey:
        EXPECT_NE(world.backend.RequestsTo(Endpoint::VirtualLogin).at(0).target.find("&vkey=" + keyBefore),
                  std::string::npos);
        // Each device login uses a new key; a failed one keeps it.
        EXPECT_EQ(Persistence::VKey() != keyBefore, c.succeeds);
        // A device-key login that fails is silent. The failure event belongs to the e-mail and
        // stored logins, so listeners that show a message hear nothing of this one.
        EXPECT_TRUE(failures.empty());
        break;
    }
    // The refusal is the one e-mail case whose reply carries a text, so it is the one where the
    // listener's message can be compared with what the backend wrote.
    if (c.way == Way::Email && !c.succeeds && c.reply.body.find("Wrong") != std::string::npos) {
      EXPECT_EQ(failures, std::vector<std::string>{"Wrong password"});
    }
  }
}

// The first call finds nothing stored and the second finds Facebook credentials. The count at the
// end covers both calls and all endpoints, so a fallback to another kind of login would show as
// well.
TEST(LoginTest, NoStoredOrOnlyFacebookCredentialsSendNoLogin) {
  AccountWorld world;
  UserAPI::PostLoginFromStoredCredentials();
  LoginRequest facebook;
  facebook.username = "fb@example.com";
  facebook.isFacebook = true;
  facebook.socialId = "1001";
  Persistence::SetLoginCredentials(facebook);
  UserAPI::PostLoginFromStoredCredentials();
  world.Settle();
  EXPECT_EQ(world.backend.RequestCount(), 0u);
}

// Hooks and events write into one journal, so their order relative to each other is checked and
// not just that each of them ran.
TEST(LoginTest, TheUserRecordChainRunsInItsOrder) {
  AccountWorld world;
  Journal journal;
  BackendHooks::community.OnUserUpdatedPrivacySetting = [&] { journal.push_back("ad consent"); };
  BackendHooks::hub.UpdateUserInfo = [&] { journal.push_back("points shown"); };
  UserAPI::onLogin.Add([&] { journal.push_back("onLogin"); });
  PlayerPointsAPI::OnStatsUpdate.Add([&](bool ok) { journal.push_back(ok ? "points posted" : "points failed"); });
  world.backend.Reply(Endpoint::EmailConfirmation, ScriptedReply::Json(R"({"success":true})"));

  // An unconfirmed address is passed so that the chain also takes the branch that asks for the
  // confirmation mail.
  SignIn(world, AccountWorld::UserReply(7, "b", /*emailConfirmed=*/0));

  const auto details = world.backend.RequestsTo(Endpoint::UserDetails);
  ASSERT_EQ(details.size(), 1u);
  // The token and the login stamp come from the login reply. Their presence here shows that the
  // login was stored before the user record was requested.
  EXPECT_EQ(details[0].target, "/qv_api/users/user_id/?qv_app=qvmobile&platform=android&qvid=7&token=tok-1"
                               "&loginStamp=99&version=2.7.1");
  // Consent, picture, onLogin, the server balance shown, then the points post (sent even with nothing to post),
  // whose reply refreshes the balance.
  EXPECT_EQ(journal, (Journal{"ad consent", "onLogin", "points shown", "points shown", "points posted"}));
  EXPECT_EQ(world.backend.RequestsTo(Endpoint::PlayerPointsUpdate).at(0).body, "qvid=7&token=tok-1&amount=0");
  bool pictureAsked = false;
  // The picture is fetched by its own address and has no Endpoint value, so it is looked for by
  // path among all the requests.
  for (const RecordedRequest& r : world.backend.Requests()) pictureAsked |= r.path == "/avatars/7.png";
  EXPECT_TRUE(pictureAsked);
  EXPECT_EQ(Persistence::UserDetails().formattedName, "Player 7");
  // 250 is the balance that SignIn() scripts for the points post, so it shows that the reply to
  // the last step was taken in.
  EXPECT_EQ(PlayerPointsAPI::GetServerPoints(), 250);
  // An unconfirmed address asks for the confirmation mail; its reply sends a player outside the hub to the hub.
  const auto confirm = world.backend.RequestsTo(Endpoint::EmailConfirmation);
  ASSERT_EQ(confirm.size(), 1u);
  EXPECT_EQ(confirm[0].target, "/qv_api/users/confirm/?qv_app=qvmobile&qvid=7&token=tok-1");
  // (This world has no loader, only a start-up scene: the way to the hub starts the app.)
  EXPECT_TRUE(world.engine.log().Contains("Loader: starting the app on the way to Mother_Universal"));
}

TEST(LoginTest, AForcedLogoutRecordLogsOutWithoutKeepingTheRecord) {
  AccountWorld world;
  int logins = 0;
  int logouts = 0;
  UserAPI::onLogin.Add([&] { ++logins; });
  UserAPI::onLogout.Add([&] { ++logouts; });
  // The login succeeds and so does the record, but forceLogout turns it into a logout: onLogin is
  // not raised, onLogout is raised once, and the credentials saved by the login a moment earlier
  // are gone again.
  SignIn(world, R"({"success":true,"qvid":7,"accountLevel":"b","forceLogout":1})");
  EXPECT_EQ(logins, 0);
  EXPECT_EQ(logouts, 1);
  EXPECT_FALSE(Engine::EncryptedPrefs::HasKey(Persistence::kUserDetailsKey));
  EXPECT_FALSE(Engine::EncryptedPrefs::HasKey(Persistence::kLoginCredentialsKey));
  EXPECT_FALSE(APIInterface::IsUserLoggedIn());
}

// Everything a logout has to clear is filled in first: the session and record by SignIn(), then
// unposted points, a picture and a Facebook login. Without that, the checks below could pass on
// values that were empty all along.
TEST(LoginTest, LogoutClearsTheSessionTheCredentialsTheRecordAndTheUsersPoints) {
  AccountWorld world;
  SignIn(world);
  ASSERT_TRUE(APIInterface::IsUserLoggedIn());
  PlayerPointsAPI::AddToPointsSinceLastPost(4);
  Persistence::SetUserImage(Engine::Texture2D(8, 8));
  auto& facebook = Engine::FakeSocialLogin::Use();
  facebook.initSucceeds = true;
  facebook.Init({});
  world.engine.Step(2);
  facebook.SetLoggedIn(true);
  int logouts = 0;
  UserAPI::onLogout.Add([&] { ++logouts; });

  UserAPI::LogOut();

  // The default of -1 makes a missing key fail, so the 0 must really have been written. The keys
  // begin with the user's name, so the logout has to reach ann's entries although the stored
  // username is empty once it is done.
  EXPECT_EQ(Engine::Prefs::GetInt("ann@example.comserverPlayersClubPoints", -1), 0);
  EXPECT_EQ(Engine::Prefs::GetInt("ann@example.comPlayerPointsSinceLastPost", -1), 0);
  EXPECT_FALSE(APIInterface::IsUserLoggedIn());
  EXPECT_FALSE(APIInterface::UserValid());
  EXPECT_FALSE(UserAPI::IsActivelyLoggedIn());
  EXPECT_EQ(Persistence::LoginCredentials().username, "");
  EXPECT_FALSE(Engine::EncryptedPrefs::HasKey(Persistence::kUserDetailsKey));
  // The backend login came by e-mail, yet the Facebook login that is also open is ended with it,
  // once.
  EXPECT_EQ(facebook.logouts, 1);
  EXPECT_EQ(logouts, 1);
  EXPECT_TRUE(world.engine.log().Contains("Logged out"));
  // The picture stays stored under ann's name; nobody's is held.
  EXPECT_FALSE(Persistence::UserImage().has_value());
  EXPECT_FALSE(Engine::Prefs::GetString("ann@example.com_userimage").empty());
}

TEST(LoginTest, NoPasswordOrTokenReachesTheLogOrThePlainStore) {
  AccountWorld world;
  // Lines from setting up the world are dropped, so that the search below covers the two logins
  // alone.
  world.engine.log().Clear();
  SignIn(world);
  // The second login takes the password from the store instead of the form, so both routes are run
  // before the log is searched.
  UserAPI::PostLoginFromStoredCredentials();
  world.Settle();
  Engine::Prefs::Save();
  for (const auto& entry : world.engine.log().Entries()) {
    EXPECT_EQ(entry.message.find("s3cret"), std::string::npos) << entry.message;
    EXPECT_EQ(entry.message.find("tok-1"), std::string::npos) << entry.message;
  }
  // The login's own text form leaves the token out, so a log line that prints the whole object
  // does not show it.
  EXPECT_EQ(Persistence::Login().ToString().find("tok-1"), std::string::npos);
  for (std::string_view key : {"logincredentials", "userdetails"}) EXPECT_FALSE(Engine::Prefs::HasKey(key));
}

// ---- registration

TEST(LoginTest, RegistrationSendsItsFormAndSignsTheNewAccountIn) {
  // `body` is the exact form expected. The optional fields come last and only when they apply: ref
  // for a referral other than 0, fbuid when the account follows a Facebook prompt.
  struct Case {
    const char* name;
    int referral;
    bool facebook;
    const char* body;
  };
  const Case cases[] = {
      {"no referral", 0, false, "firstname=Ann&lastname=Lee&email=ann%40example.com&nickname=annie&pass=pw1"},
      {"referral 12", 12, false, "firstname=Ann&lastname=Lee&email=ann%40example.com&nickname=annie&pass=pw1&ref=12"},
      {"after a Facebook prompt", 0, true,
       "firstname=Ann&lastname=Lee&email=ann%40example.com&nickname=annie&pass=pw1&fbuid=1001"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    AccountWorld world;
    LoginRequest prompt;  // what a Facebook "prompt" leaves stored
    prompt.username = "fb@example.com";
    prompt.isFacebook = true;
    prompt.socialId = "1001";
    // The form has no argument for the Facebook id. The expected fbuid=1001 can come only from the
    // socialId stored here.
    if (c.facebook) Persistence::SetLoginCredentials(prompt);
    // A registration is answered with a login reply, so the new account is signed in from it and
    // the user record chain follows without a separate login.
    world.backend.Reply(Endpoint::Registration, ScriptedReply::Json(AccountWorld::LoginReply(8)));
    world.backend.Reply(Endpoint::UserDetails, ScriptedReply::Json(AccountWorld::UserReply(8)));
    Journal journal;
    UserAPI::onRegistrationSuccess.Add([&] { journal.push_back("registered"); });
    UserAPI::onLogin.Add([&] { journal.push_back("onLogin"); });
    UserAPI::PostRegistrationRequest("Ann", "Lee", "ann@example.com", "annie", "pw1", c.facebook, false, c.referral);
    world.Settle();
    EXPECT_EQ(world.backend.RequestsTo(Endpoint::Registration).at(0).body, c.body);
    // The registration is announced before the login, so a listener that closes the sign-up form
    // runs ahead of those that react to the signed-in user.
    EXPECT_EQ(journal, (Journal{"registered", "onLogin"}));
    EXPECT_EQ(Persistence::LoginCredentials().username, "ann@example.com");
    EXPECT_EQ(Persistence::LoginCredentials().password, "pw1");
  }
}

TEST(LoginTest, ARegistrationWithoutPasswordIsRefusedBeforeAnyRequestAndAFailureNamesTheDuplicate) {
  AccountWorld world;
  std::vector<std::string> failures;
  UserAPI::onRegistrationFailed.Add([&](const std::string& dup) { failures.push_back(dup); });
  // The empty password is reported through the same failure event, with "password" in the place
  // where the backend would name a duplicate field. Nothing is sent, so the single request counted
  // below belongs to the second call.
  UserAPI::PostRegistrationRequest("Ann", "Lee", "ann@example.com", "annie", "", false, false, 0);
  world.backend.Reply(Endpoint::Registration, ScriptedReply::Json(R"({"success":false,"dup":"nickname"})"));
  UserAPI::PostRegistrationRequest("Ann", "Lee", "ann@example.com", "annie", "pw1", false, false, 0);
  world.Settle();
  EXPECT_EQ(world.backend.RequestsTo(Endpoint::Registration).size(), 1u);
  EXPECT_EQ(failures, (std::vector<std::string>{"password", "nickname"}));
  EXPECT_FALSE(UserAPI::IsActivelyLoggedIn());
}

// ---- Facebook

TEST(LoginTest, AFacebookLoginEndsAsTheBackendSays) {
  // The flags are the possible endings of a Facebook login. They are separate because they
  // combine: an unexpected msg raises the alert although the credentials are already stored, and a
  // missing e-mail opens the form although nothing is stored.
  struct Case {
    const char* name;
    const char* reply;
    const char* email;
    bool deviceLogin;     // msg "login": the device-key login follows
    bool registration;    // msg "prompt": the hub's sign-up form opens
    bool alert;           // "Logging in with Facebook failed."
    bool storedFacebook;  // the Facebook credentials are stored
  };
  const Case cases[] = {
      {"known account", R"({"success":true,"msg":"login"})", "fb@example.com", true, false, false, true},
      {"new account", R"({"success":true,"msg":"prompt"})", "fb@example.com", false, true, false, true},
      {"success with another msg", R"({"success":true,"msg":"odd"})", "fb@example.com", false, false, true, true},
      {"refused", R"({"success":false,"msg":"login"})", "fb@example.com", false, false, true, false},
      {"no e-mail shared: invalid credentials", R"({"success":true,"msg":"prompt"})", "", false, true, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    AccountWorld world;
    auto& facebook = Engine::FakeSocialLogin::Use();
    facebook.initSucceeds = true;
    facebook.profile = {{"id", "1001"}, {"email", c.email}, {"name", "Fay B"}, {"first_name", "Fay"}};
    world.backend.Reply(Endpoint::FacebookLogin, ScriptedReply::Json(c.reply));
    // The device login that follows "login" must fail here. A successful one would change the key,
    // and the expected body below, built from VKey() after the fact, would no longer match what
    // was sent.
    world.backend.Reply(Endpoint::VirtualLogin, ScriptedReply::Json(R"({"success":false})"));
    // A user record from an earlier run, which an invalid credential write deletes.
    Persistence::SetLoginCredentials(Stored("old@example.com", "pw"));
    // The record belongs to another user id, 3, and is not touched by the replies, so its absence
    // at the end of the last case can only come from the invalid credential write.
    UserDetailsResponse old;
    old.success = true;
    old.qvid = 3;
    Persistence::SetUserDetails(old);
    // Empty until the hook runs, so it tells both whether the sign-up form was opened and for
    // which Facebook user.
    std::optional<FacebookUser> formFor;
    BackendHooks::hub.OpenFacebookRegistration = [&](const FacebookUser& user) { formFor = user; };
    Engine::GameObject* holder = world.engine.Find("APIInterface");
    auto* system = holder->AddComponent<FacebookLoginSystem>();
    int completes = 0;
    system->loginComplete.Add([&] { ++completes; });
    // The component gets two frames to start and initialise Facebook before the login is asked
    // for.
    world.engine.Step(2);
    system->LogInWithReadPermissions();
    // The login passes through the fake Facebook before the backend hears of it, so the test first
    // waits for that request to go out and only then settles the replies.
    world.StepUntilReal([&] { return world.backend.RequestsTo(Endpoint::FacebookLogin).size() == 1; });
    world.Settle();

    const auto sent = world.backend.RequestsTo(Endpoint::FacebookLogin);
    ASSERT_EQ(sent.size(), 1u);
    // A missing e-mail is still sent, as an empty e= field. The device key goes along in the same
    // request, and the device login that follows "login" signs in with it.
    EXPECT_EQ(sent[0].body, std::string("u=1001&e=") + (c.email[0] ? "fb%40example.com" : "") +
                                "&n=Fay%20B&t=fake-access-token&vkey=" + Persistence::VKey());
    // The completion event comes once in all the cases, refused ones included, so a waiting screen
    // can rely on it to close.
    EXPECT_EQ(completes, 1);
    EXPECT_EQ(world.backend.RequestsTo(Endpoint::VirtualLogin).size(), c.deviceLogin ? 1u : 0u);
    EXPECT_EQ(formFor.has_value(), c.registration);
    if (formFor) {
      EXPECT_EQ(formFor->firstName, "Fay");
    }
    EXPECT_EQ(AlertMessage(), c.alert ? "Logging in with Facebook failed." : "");
    // False says only that no Facebook credentials are stored. After a refusal the old e-mail
    // credentials may still be there.
    EXPECT_EQ(Persistence::LoginCredentials().isFacebook, c.storedFacebook);
    if (std::string(c.email).empty()) {
      EXPECT_FALSE(Engine::EncryptedPrefs::HasKey(Persistence::kUserDetailsKey));
    }
  }
}

// Initialising the component must be harmless where the login is not supported: it reports as much
// and asks the backend for nothing.
TEST(LoginTest, SignInWithAppleIsReportedUnsupported) {
  AccountWorld world;
  auto* apple = world.engine.Find("APIInterface")->AddComponent<Apple::AppleLoginSystem>();
  apple->Initialise();
  EXPECT_FALSE(Apple::AppleLoginSystem::Supported());
  EXPECT_EQ(world.backend.RequestCount(), 0u);
}

// ---- picture, e-mail, deletion

TEST(LoginTest, APictureUploadTakesThePictureOverOnlyWhenTheBackendAcceptsIt) {
  for (const bool accepted : {true, false}) {
    SCOPED_TRACE(accepted ? "accepted" : "refused");
    AccountWorld world;
    SignIn(world);
    std::vector<bool> uploads;
    UserAPI::onUserImageUploaded.Add([&](bool ok) { uploads.push_back(ok); });
    std::vector<bool> listener;
    BackendHooks::community.OnUserImageUploaded = [&](bool ok) { listener.push_back(ok); };
    world.backend.Reply(Endpoint::UserImage, ScriptedReply::Json(accepted ? R"({"success":true})" : R"({"success":false})"));
    // The two pictures differ in size, 120 and 48 pixels, so the check at the end can tell by the
    // width which one was taken over.
    const Engine::Texture2D picture(120, 120, Engine::Color::FromBytes(10, 200, 10));
    UserAPI::PostUserImageUpdate(picture, std::nullopt);  // one picture missing: nothing
    world.Settle();
    EXPECT_TRUE(world.backend.RequestsTo(Endpoint::UserImage).empty());
    UserAPI::PostUserImageUpdate(picture, Engine::Texture2D(48, 48));
    world.Settle();
    const auto sent = world.backend.RequestsTo(Endpoint::UserImage);
    ASSERT_EQ(sent.size(), 1u);
    // rfind() with position 0 tests whether the body starts with this text. The picture follows as
    // an encoded JPEG data address, whose base64 part is not compared.
    EXPECT_EQ(sent[0].body.rfind("qvid=7&token=tok-1&img=data%3aimage%2fjpeg%3bbase64%2c", 0), 0u);
    EXPECT_EQ(uploads, std::vector<bool>{accepted});
    EXPECT_EQ(listener, std::vector<bool>{accepted});
    // The picture waiting for the verdict is dropped after either answer, so a refused one cannot
    // be taken over by a later upload.
    EXPECT_FALSE(Persistence::TempUserImage.has_value());
    EXPECT_EQ(AlertMessage(), accepted ? "" : "A problem occured when uploading your new photo. Please try again later.");
    const auto held = Persistence::UserImage();
    EXPECT_EQ(held.has_value() && held->width() == 120, accepted);
  }
}

// The upload's answer belongs to the player who sent the picture (their user id), not to the login that sent it.
// One that comes after another player signed in is dropped: the new player neither takes the picture over nor hears
// of an upload, so the club gives no one the first-photo reward for it. One that comes after the same player signed
// out and in again is theirs: the picture and the reward were lost to them when the answer had to match the login.
TEST(LoginTest, APictureUploadAnsweredAfterASignOutGoesToItsPlayerOnly) {
  for (const bool samePlayer : {false, true}) {
    SCOPED_TRACE(samePlayer ? "the same player again" : "another player");
    AccountWorld world;
    SignIn(world);
    std::vector<bool> uploads, listener;
    UserAPI::onUserImageUploaded.Add([&](bool ok) { uploads.push_back(ok); });
    BackendHooks::community.OnUserImageUploaded = [&](bool ok) { listener.push_back(ok); };
    ScriptedReply late = ScriptedReply::Json(R"({"success":true})");
    late.delaySeconds = 60;  // held until released below
    world.backend.Reply(Endpoint::UserImage, late);
    const size_t sent = world.backend.RequestCount();
    UserAPI::PostUserImageUpdate(Engine::Texture2D(120, 120, Engine::Color::FromBytes(10, 200, 10)),
                                 Engine::Texture2D(48, 48));
    // The upload must have reached the backend before the logout, or the test would not show an
    // answer that arrives late.
    ASSERT_TRUE(world.backend.WaitForRequests(sent + 1));

    UserAPI::LogOut();
    const int qvid = samePlayer ? 7 : 8;
    // The second login gets another token and stamp even for the same player, so the user id is
    // the one thing that can link the late answer to ann.
    world.backend.Reply(Endpoint::Login, ScriptedReply::Json(AccountWorld::LoginReply(qvid, "tok-2", 100)));
    world.backend.Reply(Endpoint::UserDetails, ScriptedReply::Json(AccountWorld::UserReply(qvid)));
    UserAPI::PostNewLogin(samePlayer ? "ann@example.com" : "bea@example.com", "an0ther-Pass");
    // The held upload stays pending, so this waits until exactly one request is left instead of
    // none. By then the new login is stored and its own chain has finished, and the late answer
    // meets a settled second player.
    ASSERT_TRUE(world.StepUntilReal([&] {
      return Persistence::Login().qvid == qvid && Persistence::Login().token == "tok-2" &&
             NetworkRequest::PendingRequests() == 1;
    }, 10));
    world.backend.ReleaseHeld();
    world.Settle();

    EXPECT_EQ(uploads, samePlayer ? std::vector<bool>{true} : std::vector<bool>{});
    EXPECT_EQ(listener, samePlayer ? std::vector<bool>{true} : std::vector<bool>{});
    const auto held = Persistence::UserImage();
    EXPECT_EQ(held.has_value() && held->width() == 120, samePlayer) << "the picture went to the wrong player";
    if (samePlayer) {
      Persistence::ForgetUserImage();  // as the next start finds it: stored under the player's own name
      const auto stored = Persistence::UserImage();
      ASSERT_TRUE(stored.has_value());
      // The stored green is 200 of 255, about 0.784, and the tolerance accepts 0.734 to 0.834,
      // which leaves room for small losses in storing the picture.
      EXPECT_NEAR(stored->GetPixel(60, 60).g, 200 / 255.0f, 0.05f);
    }
  }
}

// An offline start replays the stored record: with no server, or with a record that has no picture, there is no
// picture to ask for. Asking for the empty address logged a transport error at every such start.
TEST(LoginTest, AStartWithNoPictureToFetchAsksForNoneAndLogsNoError) {
  // Each round removes one of the two things a picture request needs: the first keeps the avatar
  // address but has no server, the second has a server but no avatar address.
  for (const bool offline : {true, false}) {
    SCOPED_TRACE(offline ? "no server" : "no picture");
    AccountWorld world;
    UserDetailsResponse stored;
    stored.success = true;
    stored.qvid = 7;
    stored.accountLevel = "b";
    stored.emailConfirmed = 1;
    stored.avatarURL = offline ? "avatars/7.png" : "";
    Persistence::SetUserDetails(stored);
    if (offline) BackendConfig::SetBaseServerUrl("");
    // This signs in from the stored record without a login request, which is how a start without a
    // connection gets its user.
    UserAPI::LoginInternally();
    world.Settle();
    EXPECT_FALSE(world.engine.log().Contains(Engine::LogLevel::Error, "UWR ERROR"));
    EXPECT_FALSE(world.engine.log().Contains("Malformed address"));
  }
}

// The plus sign has to travel as %2b, since a bare + in a query may be read as a space and the
// address would change. The second request meets a 500, which is reported as false just like a
// refusal.
TEST(LoginTest, TheEmailChangeGoesEncodedAndReportsTheVerdict) {
  AccountWorld world;
  SignIn(world);
  std::vector<bool> changes;
  UserAPI::onEmailChanged.Add([&](bool ok) { changes.push_back(ok); });
  world.backend.Reply(Endpoint::ChangeEmail, ScriptedReply::Json(R"({"success":true})"));
  UserAPI::UpdateUserEmail("a+b@example.com");
  world.Settle();
  world.backend.Reply(Endpoint::ChangeEmail, ScriptedReply::Status(500));
  UserAPI::UpdateUserEmail("c@example.com");
  world.Settle();
  EXPECT_EQ(world.backend.RequestsTo(Endpoint::ChangeEmail).at(0).target,
            "/qv_api/users/email/?qv_app=qvmobile&qvid=7&token=tok-1&email=a%2bb%40example.com");
  EXPECT_EQ(changes, (std::vector<bool>{true, false}));
}

TEST(LoginTest, AConfirmedDeletionRequestLogsOutAndResetsTheHubMenu) {
  for (const bool accepted : {true, false}) {
    SCOPED_TRACE(accepted ? "accepted" : "refused");
    AccountWorld world;
    SignIn(world);
    int resets = 0;
    BackendHooks::hub.LogoutMenuReset = [&] { ++resets; };
    // The refusal is an empty object. A reply that does not say success is not taken as consent to
    // the deletion, and the player stays signed in.
    world.backend.Reply(Endpoint::DeleteAccount, ScriptedReply::Json(accepted ? R"({"success":true})" : "{}"));
    UserAPI::InitiateAccountDeletion();
    world.Settle();
    EXPECT_EQ(world.backend.RequestsTo(Endpoint::DeleteAccount).at(0).body, "qvid=7&token=tok-1");
    ASSERT_NE(UserAlert::Current(), nullptr);
    EXPECT_EQ(UserAlert::Current()->heading, accepted ? "Success" : "Failure");
    EXPECT_EQ(UserAlert::Current()->confirmLabel, "OK");
    EXPECT_FALSE(UserAlert::Current()->showCancel);
    // Only an accepted request ends the session and resets the menu. Both outcomes show an alert
    // with a single OK button.
    EXPECT_EQ(APIInterface::IsUserLoggedIn(), !accepted);
    EXPECT_EQ(resets, accepted ? 1 : 0);
  }
}

// ---- the facade

TEST(LoginTest, OnResumeASignedInUserIsRefreshedAndAnyoneElseTriesTheDeviceKey) {
  for (const bool signedIn : {true, false}) {
    SCOPED_TRACE(signedIn ? "signed in" : "anonymous");
    AccountWorld world;
    if (signedIn) SignIn(world);
    // The sign-in has already fetched the record once, so the resume is measured against this
    // count and not against zero.
    const size_t detailsBefore = world.backend.RequestsTo(Endpoint::UserDetails).size();
    Engine::Application::NotifyPause(true);
    world.Settle();
    EXPECT_EQ(world.backend.RequestsTo(Endpoint::UserDetails).size(), detailsBefore);  // nothing on pause
    Engine::Application::NotifyPause(false);
    world.Settle();
    EXPECT_EQ(world.backend.RequestsTo(Endpoint::UserDetails).size(), detailsBefore + (signedIn ? 1 : 0));
    // An anonymous player gets one attempt with the device key. A signed-in one gets none, as a
    // device login would replace the session that is being refreshed.
    EXPECT_EQ(world.backend.RequestsTo(Endpoint::VirtualLogin).size(), signedIn ? 0u : 1u);
  }
}

TEST(LoginTest, TheFirstHubLoadReplaysTheStoredRecordOnceAndEverySceneLoadDropsTheSession) {
  AccountWorld world;
  UserDetailsResponse stored;
  stored.success = true;
  stored.qvid = 7;
  stored.accountLevel = "b";
  stored.emailConfirmed = 1;
  Persistence::SetUserDetails(stored);
  int logins = 0;
  UserAPI::onLogin.Add([&] { ++logins; });
  int queued = 0;
  // An action waiting for the hub. It runs at the first hub load and is not run again at the next
  // one, so the counter stays at 1.
  APIInterface::queuedActionsOnMotherLoad.push_back([&] { ++queued; });
  SessionResponse session;
  session.sessionid = 12;
  session.sessionValid = true;

  // The session is stored anew before each of the first two loads, because the load itself drops
  // it. Without a valid session beforehand the checks would prove nothing.
  Persistence::SetSession(session);
  world.LoadScene("Mother_Universal", BackendWorld::kHubScene);
  EXPECT_EQ(logins, 1);
  EXPECT_EQ(queued, 1);
  EXPECT_FALSE(APIInterface::IsSessionValid());

  Persistence::SetSession(session);
  // A game scene drops the session too, but it neither replays the record nor runs queued actions.
  // The return to the hub after it shows that the replay belongs to the first hub load alone.
  world.LoadScene("SomeGame_ROOT", 12);
  EXPECT_FALSE(APIInterface::IsSessionValid());
  world.LoadScene("Mother_Universal", BackendWorld::kHubScene);
  EXPECT_EQ(logins, 1);
  EXPECT_EQ(queued, 1);
}

TEST(LoginTest, LogoutWaitsForTheUnpostedPointsAndAsksWhenTheirPostFails) {
  struct Case {
    int points;
    const char* reply;
    bool loggedOutAtOnce;  // without a question
    const char* question;
  };
  // With 0 points nothing is posted and the reply is never used. With 3 the post succeeds, 250 and
  // 3 making 253, and the logout follows without a question. The failing rows use 1 and 5 to cover
  // the singular and the plural wording.
  const Case cases[] = {
      {0, R"({"success":true})", true, ""},
      {3, R"({"success":true,"balance":253,"max":900})", true, ""},
      {1, R"({"success":false})", false,
       "Something went wrong and we couldn't post your 1 Player's Club Point. If you continue to log off, you will "
       "lose the point. Continue?"},
      {5, R"({"success":false})", false,
       "Something went wrong and we couldn't post your 5 Player's Club Points. If you continue to log off, you will "
       "lose the points. Continue?"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.points);
    AccountWorld world;
    SignIn(world);
    PlayerPointsAPI::AddToPointsSinceLastPost(c.points);
    // Scripted after SignIn(), which sets a points reply of its own for the same endpoint.
    world.backend.Reply(Endpoint::PlayerPointsUpdate, ScriptedReply::Json(c.reply));
    // The sign-in chain has already sent a points post with amount 0, so just the posts after this
    // one are counted.
    const size_t postsBefore = world.backend.RequestsTo(Endpoint::PlayerPointsUpdate).size();
    UserAlert::ForceClose();
    world.engine.Step();  // the closed alert goes at the end of the frame; a Show before then would refill it
    APIInterface::AttemptLogout();
    world.Settle();
    EXPECT_EQ(world.backend.RequestsTo(Endpoint::PlayerPointsUpdate).size(), postsBefore + (c.points > 0 ? 1 : 0));
    EXPECT_EQ(APIInterface::IsUserLoggedIn(), !c.loggedOutAtOnce);
    EXPECT_EQ(AlertMessage(), c.question);
    if (!c.loggedOutAtOnce) {
      ASSERT_TRUE(UserAlert::Current()->showCancel);
      // Calling the handler stands for pressing the button. The player was still logged in up to
      // here, so the logout really waits for the answer.
      UserAlert::Current()->onConfirm();  // "Confirm": the points are lost
      EXPECT_FALSE(APIInterface::IsUserLoggedIn());
    }
  }
  AccountWorld nobody;  // nothing at all while nobody is logged in
  APIInterface::AttemptLogout();
  nobody.Settle();
  EXPECT_EQ(nobody.backend.RequestCount(), 0u);
}

TEST(LoginTest, FacadeAlerts) {
  AccountWorld world;
  // An empty message shows nothing and returns false, so a caller can pass on a server text
  // without checking it first.
  EXPECT_FALSE(APIInterface::ShowUserAlert("", true));
  EXPECT_EQ(UserAlert::Current(), nullptr);
  EXPECT_TRUE(APIInterface::ShowUserAlert("Server says hi", true));
  EXPECT_TRUE(UserAlert::Current()->showCancel);
  APIInterface::ShowUserAlert_KickoutToMenu("");
  // The kick-out alert comes up even for an empty message. It replaces the one before it and takes
  // away the cancel button, which leaves the player no way around the confirm action.
  EXPECT_FALSE(UserAlert::Current()->showCancel);
  EXPECT_TRUE(static_cast<bool>(UserAlert::Current()->onConfirm));
  // With true the alert is a warning whose confirm button names the store; with false, further
  // down, the button just says "Confirm".
  APIInterface::ShowUserAlert_UpdateAppVersion("Update", "https://store.example/app", true);
  EXPECT_EQ(UserAlert::Current()->heading, UserAlert::Heading(UserAlert::LabelType::Warning));
  EXPECT_EQ(UserAlert::Current()->confirmLabel, "Go to Google Play Store");
  // Running the handler is what opens the address, so it must be the latest request that the
  // opener recorded.
  UserAlert::Current()->onConfirm();
  EXPECT_EQ(Engine::UrlOpener::Requests().back(), "https://store.example/app");
  APIInterface::ShowUserAlert_UpdateAppVersion("Update", "https://store.example/app", false);
  EXPECT_EQ(UserAlert::Current()->confirmLabel, "Confirm");
}

}  // namespace
