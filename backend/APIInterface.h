#pragma once
// APIInterface: the front of the backend client, reached through static operations so that no other area needs to
// know which service class (UserAPI, GameAPI, MotherAPI, PlayerPointsAPI, Persistence) does the work. It is also a
// component of the start-up scene that stays for the whole run and carries the request transport and the
// connection check on its object, and it follows the app's life:
//   - every completed scene load drops the game session; a hub load (build index 1) then runs the actions queued
//     for it, in order, and the first hub load of a run replays the stored user record (UserAPI::LoginInternally);
//   - on resume (not on pause) a signed-in user's record is asked for again, else the device-key login is tried;
//   - the first successful connection check asks for the version details, or queues that for the hub.
//
// The wait for a score answer: SendRoundDetails posts the round (made at once, sent once the settings saves handed
// before it have landed: the server counts a round on arrival) and AwaitingScoreResponse holds from the call until
// its answer has been handled (or the player leaves the table); the handling ends with FinishDrawDetailsUpdate, which enables the deal and bet buttons and
// raises onScoreUpdateFinished, on which the round engine lets its held waiting-for-deal state begin.
//
// The round's win reaches the post through BackendHooks::round.GetGameWinnings (the round engine sits above the
// backend and fills it when the app is wired). Main thread only.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "backend/ContestResponse.h"
#include "backend/FacebookUser.h"
#include "backend/LeaderboardResponse.h"
#include "backend/LoginRequest.h"
#include "backend/NotificationRecords.h"
#include "backend/TopScoresResponse.h"
#include "backend/UserDetailsResponse.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/SceneManager.h"
#include "engine/io/Texture2D.h"

namespace Common::Core::API {

class APIInterface : public Engine::Behaviour {
 public:
  // The services behind the facade. Each operation's own body is the real service; a test of an area above the
  // backend may install a subclass that answers for some of them.
  class Backend {
   public:
    // An installed backend that dies puts the real services back, so nothing calls through a dead object.
    virtual ~Backend();
    // Persistence::UserDetails: the held record, else the stored one, else an empty record.
    virtual UserDetailsResponse GetUser();
    // GameAPI::IsSessionValid.
    virtual bool IsSessionValid();
    // Connection::IsConnected: false without network reachability, else the result of the last ping.
    virtual bool IsConnected();
    // GameAPI::PostDrawDetails with the round's win. Called only with a valid session.
    virtual void PostDrawDetails();
    // UserAPI::IsActivelyLoggedIn.
    virtual bool IsActivelyLoggedIn();
    // UserAPI::PostLoginFromStoredCredentials.
    virtual void PostLoginFromStoredCredentials();
    // MotherAPI::RequestVersionDetails.
    virtual void RequestVersionDetails();
    // GameAPI::AttemptReuploadOfStoredBigHit.
    virtual void RetryStoredBigHitUpload();
  };

  // The caller keeps ownership; nullptr puts the real services back. A statics reset does too.
  static void SetBackend(Backend* backend);

  // The live component, set when it wakes.
  static APIInterface* Instance();
  // The live component's object; nullptr (with the error "API Interface not found.") when there is no facade.
  static Engine::GameObject* FacadeObject();
  // Builds the transport, then starts the connection check (whose first success may log in). Called once by the
  // start-up sequence after the facade has woken.
  static void Initialise();

  // ---- the user
  // The current user record; never absent (an empty, anonymous record when nobody is stored).
  static UserDetailsResponse GetUser();
  // The user record has a non-zero user id (an anonymous device account has one too).
  static bool IsUserLoggedIn();
  // The in-memory login has a token and a non-zero user id.
  static bool UserValid();
  static LoginRequest GetLoginCredentials();
  static std::optional<Engine::Texture2D> GetUserImage();
  static int GetPlayerPoints();
  // The hub's sign-up form for the Facebook user, when a hub exists.
  static void OpenFacebookRegistration(const FacebookUser& user);
  // Logs the user out, posting unposted players-club points first; when that post fails the player is asked
  // whether to log out anyway (the points are then lost). Nothing while nobody is logged in.
  static void AttemptLogout();

  // ---- the game session and the round
  static bool IsSessionValid();
  // The installed Backend's answer, else the connection check's (Connection::IsConnected).
  static bool IsConnected();
  // True from the posting of a round until its answer, success or failure, has been handled.
  static bool AwaitingScoreResponse();
  // With a valid session: posts the finished round with its win. Without one, or while the last round's answer
  // is awaited: nothing. The real services post only a round dealt in the session held now (GameAPI::PostDrawDetails);
  // for any other the wait ends before this returns.
  static void SendRoundDetails();
  // The session's big-hit thresholds (0 or less: never).
  static int GetScreenTotal();
  static int GetScreenHand();
  static void PostBigHitScreenshot(const std::string& base64Jpeg, int gameId, bool widescreen, int win, bool debug);
  // The score answer has been handled: the wait ends, EnableDealButton and ActivateAllBetButtons are broadcast on
  // the in-game bus, then onScoreUpdateFinished is raised.
  static void FinishDrawDetailsUpdate();

  // ---- stored backend values
  // "{user}DailyScore{game id}" with the stored user name and the active game.
  static std::string DailyScoreKey();
  static int GetDailyScore();
  // Stores the day score and shows it in the user-info panel when one exists.
  static void SetDailyScore(int score);
  // The catalogue id of the game menu's game; -1 without a game menu.
  static int GetActiveGameId();
  static bool HasStoplightOverride(int gameId);
  static bool UseStoplight(int gameId);
  // Tells the game frame to apply the stored hold-advice status.
  static void OnStoplightOverrideSaved();
  static ContestResponse GetContestResponse();
  static LeaderboardResponse GetLeaderboard();
  static std::vector<TopScoreEntry> RetrieveTopScores();
  static void InvokeContestImageDownloaded(const ContestData& contest);
  static void DownloadTexture(std::string url, std::function<void(std::optional<Engine::Texture2D>)> callback);
  static void DownloadTextureWithIndex(std::string url, int index,
                                       std::function<void(std::optional<Engine::Texture2D>, int)> callback);

  // ---- alerts
  // A free-text alert with "Confirm" (and "Cancel" when allowed) that only close it; false for an empty message.
  static bool ShowUserAlert(const std::string& message, bool allowCancel);
  // "Confirm" returns to the hub; shown even for an empty message.
  static void ShowUserAlert_KickoutToMenu(const std::string& message);
  // With forceLock the one button reads "Go to Google Play Store" and opens url; else "Confirm" only closes.
  static void ShowUserAlert_UpdateAppVersion(const std::string& message, const std::string& url, bool forceLock);

  // ---- come-back notifications
  // The reward of the notification that opened the app: Points above 0 are added to the unposted players-club
  // points and shown in the reward pop-up; every claim is reported to analytics and logged.
  static void ClaimNotificationPayload(Common::Core::Notifications::RewardType type, int value);

  // ---- the connection check's calls
  // The first successful connection check of the run: the version details are asked for now when a scene past
  // the start-up scene is active, else queued for the hub's load.
  static void OnInitialConnectionSuccess();
  // Re-checks the stored version details (MotherAPI::CheckIfCurrentVersionCritical).
  static void CheckCriticalVersion();
  static bool IsActivelyLoggedIn();
  static void PostLoginFromStoredCredentials();
  static void RetryStoredBigHitUpload();

  // Raised at the end of FinishDrawDetailsUpdate; a statics reset drops its listeners.
  static Engine::Event<> onScoreUpdateFinished;
  static Engine::Event<ContestData> onContestImageDownloaded;
  // Actions for the next load of the hub (build index 1), run in the order queued and then dropped.
  static std::vector<std::function<void()>> queuedActionsOnMotherLoad;
  // The stored login has been replayed in this run.
  static bool PerformedInternalLogin;

  // The players-club points question of a failed post before logout, with n the unposted points.
  static std::string LogoutPointsQuestion(int points);

 protected:
  // Keeps its object across scene loads.
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void OnSceneLoaded(Engine::Scene* scene, Engine::LoadSceneMode mode);
  static void OnPause(bool paused);

  Engine::EventHandle sceneLoaded_;
  Engine::EventHandle pauseChanged_;
};

}  // namespace Common::Core::API
