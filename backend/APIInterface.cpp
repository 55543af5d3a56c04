/*
 * Gives callers one place to reach the backend. Static methods hand calls to GameAPI, UserAPI,
 * Persistence or PlayerPointsAPI, while a smaller set goes through the replaceable backend
 * pointer. The component instance listens for scene loads and pauses: a scene load clears the game
 * session, and loading the hub scene also runs the queued actions and a one-time login. A round
 * goes out through SendRoundDetails and stays pending until FinishDrawDetailsUpdate releases it.
 */
#include "backend/APIInterface.h"

#include <utility>

#include "backend/BackendHooks.h"
#include "foundation/AppHooks.h"
#include "backend/Connection.h"
#include "backend/FirebaseListener.h"
#include "backend/GameAPI.h"
#include "backend/MotherAPI.h"
#include "backend/NetworkRequest.h"
#include "backend/Persistence.h"
#include "backend/PlayerPointsAPI.h"
#include "backend/UserAPI.h"
#include "engine/core/GameObject.h"
#include "engine/core/InstanceSlot.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Statics.h"
#include "engine/core/Str.h"
#include "engine/io/Prefs.h"
#include "engine/platform/Application.h"
#include "engine/platform/UrlOpener.h"
#include "foundation/Messenger.h"
#include "foundation/alerts/UserAlert.h"
#include "foundation/loading/Loader.h"
#include "foundation/startup/App.h"

namespace Common::Core::API {

Engine::Event<> APIInterface::onScoreUpdateFinished;
Engine::Event<ContestData> APIInterface::onContestImageDownloaded;
std::vector<std::function<void()>> APIInterface::queuedActionsOnMotherLoad;
bool APIInterface::PerformedInternalLogin = false;

namespace {

using Common::Core::AppUI::Universal::UserAlert;
using Loader = Common::Core::Loading::New::Loader;

APIInterface::Backend services;
// Never null: it starts at the real services, and SetBackend and the Backend destructor fall back
// to them, so callers use it unchecked.
APIInterface::Backend* backend = &services;
Engine::EventHandle logoutPointsHandle;
constexpr int kHubSceneIndex = static_cast<int>(App::Scenes::Mother);

// The reset returns this file's mutable statics to their start values. A new static needs its own
// line here, or its old value outlives the reset.
const bool registered = Engine::Statics::Register([] {
  backend = &services;
  logoutPointsHandle = {};
  APIInterface::onScoreUpdateFinished.Clear();
  APIInterface::onContestImageDownloaded.Clear();
  APIInterface::queuedActionsOnMotherLoad.clear();
  APIInterface::PerformedInternalLogin = false;
});

}  // namespace

// ---- the services behind the facade

UserDetailsResponse APIInterface::Backend::GetUser() { return Persistence::UserDetails(); }
bool APIInterface::Backend::IsSessionValid() { return GameAPI::IsSessionValid(); }
bool APIInterface::Backend::IsConnected() { return Connection::IsConnected(); }
void APIInterface::Backend::PostDrawDetails() {
  GameAPI::PostDrawDetails(AppHooks::Call(BackendHooks::round.GetGameWinnings, 0));
}
bool APIInterface::Backend::IsActivelyLoggedIn() { return UserAPI::IsActivelyLoggedIn(); }
void APIInterface::Backend::PostLoginFromStoredCredentials() { UserAPI::PostLoginFromStoredCredentials(); }
void APIInterface::Backend::RequestVersionDetails() { MotherAPI::RequestVersionDetails(); }
void APIInterface::Backend::RetryStoredBigHitUpload() { GameAPI::AttemptReuploadOfStoredBigHit(); }

// A backend that is destroyed while installed uninstalls itself, so the pointer can't dangle.
// Destroying one that was already replaced leaves the current one in place.
APIInterface::Backend::~Backend() {
  if (backend == this) backend = &services;
}

// The pointer is borrowed, not owned: the caller keeps the object alive while it is installed.
// Null brings the real services back.
void APIInterface::SetBackend(Backend* installed) { backend = installed != nullptr ? installed : &services; }

// ---- the component

APIInterface* APIInterface::Instance() { return Engine::InstanceSlot<APIInterface>::Get(); }

// Returns null, after logging an error, when no instance is registered, so callers must check the
// result.
Engine::GameObject* APIInterface::FacadeObject() {
  if (APIInterface* facade = Instance()) return facade->gameObject();
  Engine::Log::Error("API Interface not found.");
  return nullptr;
}

void APIInterface::Awake() {
  Engine::InstanceSlot<APIInterface>::Set(this);
  // The object has to outlive scene changes, because its own scene-load listener does the work on
  // arrival in the hub.
  Engine::DontDestroyOnLoad(gameObject());
}

void APIInterface::OnEnable() {
  // The lambda holds this, so the handle is kept for OnDisable to remove; a listener left behind
  // would call into a destroyed component.
  sceneLoaded_ = Engine::SceneManager::sceneLoaded().Add(
      [this](Engine::Scene* scene, Engine::LoadSceneMode mode) { OnSceneLoaded(scene, mode); });
  pauseChanged_ = Engine::Application::pauseChanged().Add(&APIInterface::OnPause);
}

void APIInterface::OnDisable() {
  Engine::SceneManager::sceneLoaded().Remove(sceneLoaded_);
  Engine::Application::pauseChanged().Remove(pauseChanged_);
}

void APIInterface::OnDestroy() { Engine::InstanceSlot<APIInterface>::Release(this); }

void APIInterface::Initialise() {
  NetworkRequest::Build();
  Connection::Initialise();
}

void APIInterface::OnSceneLoaded(Engine::Scene* scene, Engine::LoadSceneMode) {
  // Comes before the hub test, so the session ends on any scene load, even one that reports a null
  // scene, and before queued actions run.
  GameAPI::ClearSession();
  if (scene == nullptr || scene->buildIndex() != kHubSceneIndex) return;
  // Taken out first: an action may queue another for the next hub load.
  const std::vector<std::function<void()>> actions = std::exchange(queuedActionsOnMotherLoad, {});
  // Queued actions run ahead of the internal login, so on the first hub load they can't count on
  // its result.
  for (const auto& action : actions) action();
  if (!PerformedInternalLogin) {
    // Set before the call, so later hub loads skip the login whatever its outcome.
    PerformedInternalLogin = true;
    UserAPI::LoginInternally();
  }
}

// Acts on resume only: a known user gets fresh details, and without one a virtual login is
// requested.
void APIInterface::OnPause(bool paused) {
  if (paused) return;
  if (IsUserLoggedIn())
    UserAPI::PostUserDetailsRequest();
  else
    UserAPI::RequestVirtualLogin();
}

// ---- the user

UserDetailsResponse APIInterface::GetUser() { return backend->GetUser(); }

// A qvid of 0 means no user. This asks the installed backend, whereas UserValid reads the stored
// login reply and also wants a token, so the two can differ.
bool APIInterface::IsUserLoggedIn() { return GetUser().qvid != 0; }

bool APIInterface::UserValid() {
  const LoginResponse& login = Persistence::Login();
  return !login.token.empty() && login.qvid != 0;
}

LoginRequest APIInterface::GetLoginCredentials() { return Persistence::LoginCredentials(); }

std::optional<Engine::Texture2D> APIInterface::GetUserImage() { return Persistence::UserImage(); }

int APIInterface::GetPlayerPoints() { return PlayerPointsAPI::GetPlayerPoints(); }

void APIInterface::OpenFacebookRegistration(const FacebookUser& user) {
  AppHooks::Call(BackendHooks::hub.OpenFacebookRegistration, user);
}

std::string APIInterface::LogoutPointsQuestion(int points) {
  // With 1 the text says "1 Player's Club Point" and "lose the point"; with 2 it says "2 Player's
  // Club Points" and "lose the points".
  const bool plural = points >= 2;
  return Engine::Str("Something went wrong and we couldn't post your ", points, " Player's Club Point",
                     plural ? "s" : "", ". If you continue to log off, you will lose the ", plural ? "points" : "point",
                     ". Continue?");
}

// Logs out at once when no points are waiting. Otherwise the points are posted first and the
// logout hangs on the result: success logs out, failure asks the user. Without a user it does
// nothing.
void APIInterface::AttemptLogout() {
  if (GetUser().qvid == 0) return;
  if (PlayerPointsAPI::GetPointsSinceLastPost() < 1) {
    UserAPI::LogOut();
    return;
  }
  // One waiting logout at a time: a second press while the post runs must not log out twice.
  PlayerPointsAPI::OnStatsUpdate.Remove(logoutPointsHandle);
  // Added before the post starts, so a result raised during the call itself is still heard.
  logoutPointsHandle = PlayerPointsAPI::OnStatsUpdate.Add([](bool success) {
    // The listener works once: left in place, a later, unrelated points update would log the user
    // out.
    PlayerPointsAPI::OnStatsUpdate.Remove(logoutPointsHandle);
    logoutPointsHandle = {};
    if (success) {
      UserAPI::LogOut();
      return;
    }
    // The count is read again here because it may have changed while the post ran. Only confirming
    // logs out; the cancel callback is empty, so the user stays logged in.
    UserAlert::Show(UserAlert::LabelType::Default, LogoutPointsQuestion(PlayerPointsAPI::GetPointsSinceLastPost()),
                    true, true, [] { UserAPI::LogOut(); }, {});
  });
  PlayerPointsAPI::PostPlayerPointsUpdate();
}

// ---- the game session and the round

bool APIInterface::IsSessionValid() { return backend->IsSessionValid(); }

bool APIInterface::IsConnected() { return backend->IsConnected(); }

// Reads GameAPI's flag directly, even when another backend is installed. Such a backend must still
// lead to FinishDrawDetailsUpdate, or SendRoundDetails refuses the rounds that follow.
bool APIInterface::AwaitingScoreResponse() { return GameAPI::PostingDrawDetails(); }

void APIInterface::SendRoundDetails() {
  if (!IsSessionValid()) return;
  // One round at a time: the waiting reply's handling releases the round, and a second post of it would count
  // it twice.
  if (AwaitingScoreResponse()) {
    Engine::Log::Warning("APIInterface: a round is posted while the last one waits for its answer; not sent");
    return;
  }
  // Raised before the post, so a backend that finishes within the call leaves the flag cleared;
  // setting it afterwards would block the next round.
  GameAPI::SetPostingDrawDetails(true);
  // The real services make the post now and send it once the round's stored state has landed.
  backend->PostDrawDetails();
}

int APIInterface::GetScreenTotal() { return Persistence::Session().screenTotal; }

int APIInterface::GetScreenHand() { return Persistence::Session().screenHand; }

void APIInterface::PostBigHitScreenshot(const std::string& base64Jpeg, int gameId, bool widescreen, int win,
                                        bool debug) {
  // The order differs from this method's own: gameId moves behind win. Both are int, so the
  // compiler won't notice a swap.
  GameAPI::PostBigHitScreenshot(base64Jpeg, widescreen, win, gameId, debug);
}

void APIInterface::FinishDrawDetailsUpdate() {
  // Cleared first, so a listener of the messages or the event below can send the next round
  // without being turned away.
  GameAPI::SetPostingDrawDetails(false);
  MessengerMessage<MessengerMessageType::EnableDealButton>::Broadcast(0.0f);
  MessengerMessage<MessengerMessageType::ActivateAllBetButtons>::Broadcast(0.0f);
  onScoreUpdateFinished.Raise();
}

// ---- stored backend values

int APIInterface::GetActiveGameId() { return AppHooks::Call(BackendHooks::shell.GetActiveGameId, -1); }

// The key joins user name, "DailyScore" and game id: user "player" in game 7 gives
// "playerDailyScore7". Reading and writing share it, so changing the format loses sight of scores
// already stored.
std::string APIInterface::DailyScoreKey() {
  return Engine::Str(Persistence::UserName(), "DailyScore", GetActiveGameId());
}

int APIInterface::GetDailyScore() { return Persistence::RetrieveDailyScore(DailyScoreKey()); }

void APIInterface::SetDailyScore(int score) {
  Engine::Prefs::SetInt(DailyScoreKey(), score);
  AppHooks::Call(BackendHooks::shell.UpdateDailyScore, score);
}

// The stored status has three cases: -1 means no override, 1 means an override that turns the
// stoplight on, and another value such as 0 means an override that leaves it off. UseStoplight
// alone can't tell -1 from 0.
bool APIInterface::HasStoplightOverride(int gameId) { return Persistence::GetStoplightStatusForGame(gameId) != -1; }

bool APIInterface::UseStoplight(int gameId) { return Persistence::GetStoplightStatusForGame(gameId) == 1; }

void APIInterface::OnStoplightOverrideSaved() {
  // False is also the fallback of the hook call, so having nobody to tell is only logged.
  if (!AppHooks::Call(BackendHooks::shell.SetStoplightOverride, false))
    Engine::Log::Info("No GameUIController to tell about stoplight override!");
}

ContestResponse APIInterface::GetContestResponse() { return Persistence::Contests(); }

LeaderboardResponse APIInterface::GetLeaderboard() { return Persistence::Leaderboard(); }

std::vector<TopScoreEntry> APIInterface::RetrieveTopScores() { return Persistence::TopScores().topscores; }

void APIInterface::InvokeContestImageDownloaded(const ContestData& contest) { onContestImageDownloaded.Raise(contest); }

void APIInterface::DownloadTexture(std::string url, std::function<void(std::optional<Engine::Texture2D>)> callback) {
  NetworkRequest::SendGetTextureRequest(std::move(url), std::move(callback));
}

void APIInterface::DownloadTextureWithIndex(std::string url, int index,
                                            std::function<void(std::optional<Engine::Texture2D>, int)> callback) {
  NetworkRequest::SendGetTextureRequestWithCallbackIndex(std::move(url), index, std::move(callback));
}

// ---- alerts

bool APIInterface::ShowUserAlert(const std::string& message, bool allowCancel) {
  // An empty message shows nothing, and false tells the caller so.
  if (message.empty()) return false;
  UserAlert::Show(UserAlert::LabelType::Default, message, true, allowCancel, {}, {});
  return true;
}

void APIInterface::ShowUserAlert_KickoutToMenu(const std::string& message) {
  // Cancel is not offered, so confirming, which loads the hub scene, is the choice the user gets.
  UserAlert::Show(UserAlert::LabelType::Default, message, true, false,
                  [] { Loader::LoadMotherScene(App::Scenes::Mother, false); }, {});
}

void APIInterface::ShowUserAlert_UpdateAppVersion(const std::string& message, const std::string& url,
                                                  bool forceLock) {
  if (forceLock)
    UserAlert::Show(UserAlert::LabelType::Warning, message, true, false, [url] { Engine::UrlOpener::Open(url); }, {},
                    "Go to Google Play Store");
  else
    UserAlert::Show(UserAlert::LabelType::Warning, message, true, false, {}, {});
}

// ---- come-back notifications

void APIInterface::ClaimNotificationPayload(Common::Core::Notifications::RewardType type, int value) {
  using Common::Core::Notifications::RewardType;
  // Points need a positive value to be credited and shown. Other types, or a value of 0, skip to
  // the listener call and the log line below.
  if (type == RewardType::Points && value > 0) {
    // Adds to the count not yet posted, the same one AttemptLogout checks, so a reward claimed
    // just before logging out is posted first.
    PlayerPointsAPI::AddToPointsSinceLastPost(value);
    Loader::LoadAdditiveScene(Loader::AdditiveSceneType::PlayersClubReward, false, [value] {
      AppHooks::Call(BackendHooks::community.ShowReward, Engine::Str(value, " points"),
                     std::string("for coming back to play."), std::string());
    });
  }
  Common::Firebase::FirebaseListener::OnNotificationPayloadClaimed(type, value);
  Engine::Log::Info("On Payload Claimed ", Common::Core::Notifications::NameOf(type), " Val ", value);
}

// ---- the connection check's calls

void APIInterface::OnInitialConnectionSuccess() {
  // Captures nothing and reads the backend pointer when it runs, so a queued request uses
  // whichever backend is installed by then.
  const auto requestVersionDetails = [] { backend->RequestVersionDetails(); };
  const Engine::Scene* active = Engine::SceneManager::GetActiveScene();
  // From the hub's build index upwards the request goes out now. In an earlier scene, or with no
  // active scene, it waits for OnSceneLoaded, which empties the queue only when the hub itself
  // loads.
  if (active != nullptr && active->buildIndex() >= kHubSceneIndex)
    requestVersionDetails();
  else
    queuedActionsOnMotherLoad.push_back(requestVersionDetails);
}

void APIInterface::CheckCriticalVersion() { MotherAPI::CheckIfCurrentVersionCritical(); }

bool APIInterface::IsActivelyLoggedIn() { return backend->IsActivelyLoggedIn(); }

void APIInterface::PostLoginFromStoredCredentials() { backend->PostLoginFromStoredCredentials(); }

void APIInterface::RetryStoredBigHitUpload() { backend->RetryStoredBigHitUpload(); }

}  // namespace Common::Core::API
