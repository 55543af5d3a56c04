#pragma once
// GameAPI: the game session of a game played online, the posting of every finished round with its integrity
// digest, big-hit uploads (retried from the stored settings after the next successful connection check) and the
// per-game lookups (leaderboard, description, hold-advice status).
//
// The round's wait: a post sets PostingDrawDetails (APIInterface::AwaitingScoreResponse), its reply clears it before
// anything else and ends in one of: the update finished (buttons on, the held waiting-for-deal state begins), a
// new session asked for, or the hub-return alert. The digest is SHA-1 over the session id, the first fixed text,
// the deal number, the second fixed text and the win, all in decimal; the two texts are a secret shared with the
// backend (BackendConfig), and without them no round is posted.
//
// Differences from the old client, each a fault mended:
//   - a refused score reply whose new session request is not sent, or whose session reply brings no session,
//     releases the held round (the old client left the game locked);
//   - a second score post while one waits is refused, so a round reaches the backend once;
//   - which keys a reply holds is read from the parsed reply, not by searching its text;
//   - a round is posted only in the session its deal was counted in: a round dealt before the session's answer
//     came (or in a session since lost) once went with "totalbet" 0 (or an earlier round's bet) and its win;
//   - session requests and score posts go in the transport's play lane, ahead of the hub's queued requests;
//   - a reply whose figures cannot be taken (credits or a bankroll outside 0 to the table's credit limit, credits
//     that are no whole number, a deal number with no room to count rounds) is a reply that cannot be read: it is
//     logged with the field and value, changes neither the credits nor the stored state, and the round goes as for
//     a failed reply;
//   - a post answered by something other than the API (401 or 403, a web page, a loop of redirects) asks for a new
//     session as a refused one does, where it was once lost as a failure with the table still showing tracked play;
//   - a session request that brings no session is asked again while the player stays at the table, after
//     kFirstSessionRetrySeconds, doubled each time up to kLongestSessionRetrySeconds (unscaled engine time);
//   - whether the rounds are counted (RoundsCounted) is kept, so the frame can say when they are not;
//     the log says why once per stretch, and the first server figure that then replaces different local credits
//     is explained to the player once.
// Main thread only.
#include <string>

#include "backend/LeaderboardResponse.h"
#include "backend/NetworkRequest.h"
#include "backend/ScoreUpdateRequest.h"
#include "engine/core/Event.h"

namespace Common::Core::API {

class GameAPI {
 public:
  GameAPI() = delete;

  static constexpr const char* kOfflineCreditsMessage = "Updating daily score failed. Activating offline credits.";
  static constexpr char kBigHitSeparator = '|';
  // The message when the server's count replaces the table's credits after rounds that were not saved; the figure
  // stands between the two parts.
  static constexpr const char* kCreditsReplacedStart = "Your credits now show the server's count of ";
  static constexpr const char* kCreditsReplacedEnd = ". Rounds played while they were not being saved do not count.";
  static constexpr double kFirstSessionRetrySeconds = 5;
  static constexpr double kLongestSessionRetrySeconds = 60;

  static int totalBetOnRound;
  static int localDealNum;
  static bool sessionRequestActive;
  static bool AttemptingBigHitUpload;
  static int currentGameId;
  static bool PostingDrawDetails();
  static void SetPostingDrawDetails(bool posting);

  static Engine::Event<LeaderboardResponse> leaderboardRetrieved;
  static Engine::Event<int> dailyScoreUpdated;

  // ---- the session
  // Asks for a session (nothing for game -1, without a login that can act, or while one is asked for); true when
  // the request went out.
  static bool PostSessionRequest(int gameId);
  static void OnSessionResponse(const std::string& response, bool refused = false);
  // Drops the session (a scene load): the retry for the old table ends and the count of what reached the server
  // starts again.
  static void ClearSession();
  // A session retry is waiting.
  static bool SessionRetryPending();
  // The table's rounds reach the server: a session is held and no post since the last accepted one went unaccepted.
  static bool RoundsCounted();
  static bool IsSessionValid();
  // Counts one deal at the start of a tracked round (the shells call it with a valid session). The round is then
  // the current session's: only such a round is posted, and only while that same session is held.
  static void UpdateDealNumber();
  // The round in play was dealt (its deal counted) in the session held now, and has not been posted yet.
  static bool IsRoundInSession();
  static void AddToTotalBet(int bet);
  static void SetLocalDailyScore(int score);

  // ---- the round
  // The digest text of a round; empty when the fixed texts are not configured.
  static std::string ScoreDigest(int sessionId, int dealNum, int totalWin);
  static ScoreUpdateRequest BuildScoreUpdate(int totalWin);
  // Posts the round when it is the session's (IsRoundInSession); otherwise posts nothing and clears the wait that
  // SendRoundDetails raised, so the round ends at once as an untracked one.
  static void PostDrawDetails(int totalWin);
  static void OnScoreUpdateResponse(const std::string& response);
  static void OnScoreUpdateReply(const NetworkRequest::Reply& reply);

  // ---- big hits
  // The picture is stored first and stays stored until an upload is accepted. Every connection check asks for a
  // retry (AttemptReuploadOfStoredBigHit); after a failed upload a retry waits kFirstRetrySeconds, doubled after
  // each further failure up to kLongestRetrySeconds, and after kRetriesPerRun failed retries none is sent until
  // the next run of the app or a new big hit, which starts the count again. Waits are on the unscaled engine clock.
  static constexpr double kFirstRetrySeconds = 30;
  static constexpr double kLongestRetrySeconds = 960;
  static constexpr int kRetriesPerRun = 6;
  static void PostBigHitScreenshot(const std::string& base64Jpeg, bool widescreen, int win, int gameId, bool debug);
  static void OnBigHitUploadResponse(const std::string& response);
  static void AttemptReuploadOfStoredBigHit();

  // ---- per-game lookups
  static void RequestLeaderboard(int gameId);
  static void RequestGameInfo(int gameId);
  static void RequestStoplightStatus(int gameId);

 private:
  static void UploadBigHit(const std::string& base64Jpeg, bool widescreen, int win, int gameId, bool debug);
  static void UndoDeal();
  static void FinishUpdate();
  static void OnSessionReply(const NetworkRequest::Reply& reply);
  static void ScheduleSessionRetry(int gameId);
  static void AskForNewSessionAndRelease();
  static void ApplyServerCredits(int credits);
  static void NotCounted(const std::string& why);
  // A post that was not accepted: the rounds stay uncounted until one is, whatever sessions come between.
  static void PostNotCounted(const std::string& why);
  static void NoteRoundsCounted();
};

}  // namespace Common::Core::API
