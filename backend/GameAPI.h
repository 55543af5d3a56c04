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
//   - a hand id the server may have counted is never sent again: a reply that came keeps its round counted (a
//     figure in it the table cannot take is logged and left), while a post answered in no time, or by no reply
//     that can be read, refused, or lost in a loop of redirects ends the session for counting: a new one is asked
//     for and the next round waits for it (the old client undid the deal and sent the next round under the same
//     hand id, which the server counted twice or dropped);
//   - the server's figures are taken as they come (a large bankroll is the server's), only a negative one, one
//     that is no whole number or one an int cannot hold being unreadable (logged with the field and value); a
//     session reply with such credits or with a deal number that cannot be read is no session; a session whose
//     deal numbers run out ends for counting and a new one is asked for;
//   - a post answered by something other than the API (401 or 403, a web page, a loop of redirects) is a refusal;
//   - a session request that brings no session is asked again while the player stays at the table, after
//     kFirstSessionRetrySeconds, doubled each time up to kLongestSessionRetrySeconds (unscaled engine time);
//   - whether the rounds are counted (RoundsCounted) is kept, so the frame can say when they are not; the log
//     says why once per stretch, and when a round is counted again after rounds were played uncounted and the
//     server's figure differs from the table's, the player is told once;
//   - a round's post leaves once its stored state has landed, and goes even when the player leaves the table
//     meanwhile: it was dealt in its session, and its answer (for a table gone) is only logged;
//   - keno games, which the catalogue does not hold, ask their sessions under game id -1 (PostKenoSessionRequest).
// Main thread only.
#include <cstdint>
#include <optional>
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
  // A keno table's session: keno games have no catalogue id, so the request goes for -1 as well.
  static bool PostKenoSessionRequest(int gameId);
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
  // A round begins at a table in tracking play: with a valid session its deal is counted (UpdateDealNumber);
  // without one it is played where the server cannot count it.
  static void CountTrackedRound();
  // The round in play was dealt (its deal counted) in the session held now, and has not been posted yet.
  static bool IsRoundInSession();
  static void AddToTotalBet(int bet);
  static void SetLocalDailyScore(int score);

  // ---- the round
  // The digest text of a round; empty when the fixed texts are not configured.
  static std::string ScoreDigest(int sessionId, int dealNum, int totalWin);
  static ScoreUpdateRequest BuildScoreUpdate(int totalWin);
  // Posts the round when it is the session's (IsRoundInSession); otherwise posts nothing and clears the wait that
  // SendRoundDetails raised, so the round ends at once as an untracked one. The post is made now and leaves once
  // the settings saves handed so far have landed (the server counts a round on arrival).
  static void PostDrawDetails(int totalWin);
  // The answer to the post the table waits for.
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
  static void FinishUpdate();
  static bool SendSessionRequest(int gameId, bool keno);
  static void OnSessionReply(const NetworkRequest::Reply& reply);
  static void ScheduleSessionRetry();
  static void SendScoreUpdate(const ScoreUpdateRequest& request, uint64_t post);
  static void OnScoreUpdateReply(const NetworkRequest::Reply& reply, uint64_t post);
  // The answer the table waits for; `refusal` is the transport's verdict.
  static void HandleScoreUpdate(const std::string& response, NetworkRequest::Refusal refusal);
  // The session can count no more of the table's rounds (a post unanswered or refused, its deal numbers spent):
  // it is dropped and a new one asked for; with release, that answer lets the held round go. roundLost: the
  // round in question was not counted.
  static void EndSessionForCounting(const std::string& why, bool release, bool roundLost);
  // The server's figure replaces the table's credits.
  static void ApplyServerCredits(int credits);
  // A round was counted: the stretch of uncounted play, if any, ends. The note for the player when rounds were
  // played uncounted meanwhile and the server's figure differs from the table's; else empty.
  static std::string EndUncountedStretch(std::optional<int> bankroll);
  static void NotCounted(const std::string& why);
  // A post that was not accepted: the rounds stay uncounted until one is, whatever sessions come between.
  static void PostNotCounted(const std::string& why);
  static void NoteRoundsCounted();
};

}  // namespace Common::Core::API
