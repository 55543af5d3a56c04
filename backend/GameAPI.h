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
//   - session requests and score posts go in the transport's play lane, ahead of the hub's queued requests.
// Main thread only.
#include <string>

#include "backend/LeaderboardResponse.h"
#include "backend/ScoreUpdateRequest.h"
#include "engine/core/Event.h"

namespace Common::Core::API {

class GameAPI {
 public:
  GameAPI() = delete;

  static constexpr const char* kOfflineCreditsMessage = "Updating daily score failed. Activating offline credits.";
  static constexpr char kBigHitSeparator = '|';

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
  static void OnSessionResponse(const std::string& response);
  static void ClearSession();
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
};

}  // namespace Common::Core::API
