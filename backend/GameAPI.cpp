#include "backend/GameAPI.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <vector>

#include "backend/APIEndpoints.h"
#include "backend/APIInterface.h"
#include "backend/BackendConfig.h"
#include "backend/BackendHooks.h"
#include "backend/BigHitValidationResponse.h"
#include "backend/Encryption.h"
#include "backend/HubRecords.h"
#include "backend/NetworkRequest.h"
#include "backend/NumberText.h"
#include "backend/Persistence.h"
#include "backend/ScoreUpdateResponse.h"
#include "backend/UploadBigHitRequest.h"
#include "engine/core/Dispatcher.h"
#include "engine/core/Log.h"
#include "engine/core/Statics.h"
#include "engine/core/Str.h"
#include "engine/core/Time.h"
#include "foundation/AppHooks.h"
#include "foundation/Messenger.h"
#include "foundation/catalogue/GameData.h"

namespace Common::Core::API {

int GameAPI::totalBetOnRound = 0;
int GameAPI::localDealNum = 0;
bool GameAPI::sessionRequestActive = false;
bool GameAPI::AttemptingBigHitUpload = false;
int GameAPI::currentGameId = 0;
Engine::Event<LeaderboardResponse> GameAPI::leaderboardRetrieved;
Engine::Event<int> GameAPI::dailyScoreUpdated;

namespace {

bool postingDrawDetails = false;
// A refused score post asked for a new session: its reply must let the held round go, session or not.
bool releaseRoundOnSessionReply = false;
// The session the round in play was dealt in (Persistence::SessionStamp), from the deal counted for it until its
// post; none for a round dealt without a valid session, and none once the round has been posted.
std::optional<uint64_t> roundSession;
// Failed big-hit uploads since the last accepted one (or new big hit), and when the next retry may go.
int failedBigHitUploads = 0;
double nextBigHitRetryAt = 0;

const bool registered = Engine::Statics::Register([] {
  GameAPI::totalBetOnRound = 0;
  GameAPI::localDealNum = 0;
  GameAPI::sessionRequestActive = false;
  GameAPI::AttemptingBigHitUpload = false;
  GameAPI::currentGameId = 0;
  GameAPI::leaderboardRetrieved.Clear();
  GameAPI::dailyScoreUpdated.Clear();
  postingDrawDetails = false;
  failedBigHitUploads = 0;
  nextBigHitRetryAt = 0;
  releaseRoundOnSessionReply = false;
  roundSession.reset();
});

bool LoginCanAct(const LoginResponse& login) { return login.qvid != 0 && !login.token.empty(); }

void BroadcastButtonsOn() {
  MessengerMessage<MessengerMessageType::EnableDealButton>::Broadcast(0.0f);
  MessengerMessage<MessengerMessageType::ActivateAllBetButtons>::Broadcast(0.0f);
}

void ApplyDayScore(int dayscore) {
  APIInterface::SetDailyScore(dayscore);
  GameAPI::dailyScoreUpdated.Raise(dayscore);
}


bool ReadTrueFalse(std::string text) {
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text == "true";
}

}  // namespace

bool GameAPI::PostingDrawDetails() { return postingDrawDetails; }
void GameAPI::SetPostingDrawDetails(bool posting) { postingDrawDetails = posting; }

// ---- the session

bool GameAPI::PostSessionRequest(int gameId) {
  const LoginResponse& login = Persistence::Login();
  if (gameId == -1 || !LoginCanAct(login) || sessionRequestActive) return false;
  sessionRequestActive = true;
  NetworkRequest::SendGetRequest(
      APIEndpoints::GetUrl(APIEndpoints::GameSession, {{"qvid", login.qvid}, {"token", login.token}, {"gameid", gameId}}),
      &OnSessionResponse, NetworkRequest::kMaxTextReplyBytes, NetworkRequest::Lane::Play);
  return true;
}

void GameAPI::OnSessionResponse(const std::string& response) {
  sessionRequestActive = false;
  const bool releaseRound = std::exchange(releaseRoundOnSessionReply, false);
  SessionResponse session = APIResponse::Build<SessionResponse>(response);
  session.rawJson = response;
  if (session.sessionid == 0) {
    session.sessionValid = false;
    MessengerMessage<MessengerMessageType::GetSessionSuccess>::Broadcast(0);
    // The round held by a refused post would otherwise wait for a session that is not coming.
    if (releaseRound) FinishUpdate();
    return;
  }
  session.sessionValid = true;
  if (localDealNum > 0) {
    session.dealnum += localDealNum;
    localDealNum = 0;
  }
  AppHooks::Call(BackendHooks::round.SetTrackedCash, ParseIntOr(session.credits));
  if (session.HasDayScore()) ApplyDayScore(session.dayscore);
  Persistence::SetSession(session);
  MessengerMessage<MessengerMessageType::GetSessionSuccess>::Broadcast(0);
  if (AppHooks::Call(BackendHooks::round.IsWaitingForDealPending, false)) BroadcastButtonsOn();
  AppHooks::Call(BackendHooks::round.FinishCustomState);
}

void GameAPI::ClearSession() { Persistence::SetSession(std::nullopt); }

bool GameAPI::IsSessionValid() { return Persistence::Session().sessionValid; }

void GameAPI::UpdateDealNumber() {
  SessionResponse& session = Persistence::Session();
  Engine::Log::Info("UpdateDealNumber. SessionValid: ", session.sessionValid ? "True" : "False");
  if (session.sessionValid) {
    ++session.dealnum;
    roundSession = Persistence::SessionStamp();
  } else {
    ++localDealNum;
    roundSession.reset();
  }
}

bool GameAPI::IsRoundInSession() {
  return roundSession.has_value() && *roundSession == Persistence::SessionStamp() && IsSessionValid();
}

void GameAPI::AddToTotalBet(int bet) { totalBetOnRound += bet; }

void GameAPI::SetLocalDailyScore(int score) { dailyScoreUpdated.Raise(score); }

// ---- the round

std::string GameAPI::ScoreDigest(int sessionId, int dealNum, int totalWin) {
  if (!BackendConfig::HasScoreDigestTexts()) return {};
  return Encryption::GetEncryptedSHA1HashString(Engine::Str(sessionId, BackendConfig::ScoreDigestFirstText(), dealNum,
                                                            BackendConfig::ScoreDigestSecondText(), totalWin));
}

ScoreUpdateRequest GameAPI::BuildScoreUpdate(int totalWin) {
  SessionResponse& session = Persistence::Session();
  const LoginResponse& login = Persistence::Login();
  if (session.dealnum == 0) session.dealnum = 1;
  ScoreUpdateRequest request;
  request.qvid = login.qvid;
  request.token = login.token;
  request.sessionId = session.sessionid;
  request.day = session.day;
  request.dealNum = session.dealnum;
  request.totalBet = totalBetOnRound;
  request.totalWin = totalWin;
  request.encryptedString = ScoreDigest(session.sessionid, session.dealnum, totalWin);
  return request;
}

void GameAPI::PostDrawDetails(int totalWin) {
  if (!IsRoundInSession()) {
    // Dealt before this session came, or in one since lost: the session never counted its deal nor its stake (the
    // total bet held is 0 or an earlier round's), and the post would pay its win on a bet the server never took.
    // It is no post: nothing is awaited, and the round ends as an untracked one does.
    Engine::Log::Info("GameAPI: the round was not dealt in this session; it is not posted");
    postingDrawDetails = false;
    return;
  }
  roundSession.reset();  // one post for one deal
  const ScoreUpdateRequest request = BuildScoreUpdate(totalWin);
  postingDrawDetails = true;
  if (request.encryptedString.empty()) {
    // Without the shared texts the backend would refuse the round; it is handled as a post without a reply, on a
    // later frame as a reply would be: the round engine is still inside the step that posted.
    Engine::Log::Error("GameAPI: the score digest is not configured; the round is not posted");
    Engine::Dispatcher::Post([] { OnScoreUpdateResponse(std::string(NetworkRequest::kFail)); });
    return;
  }
  NetworkRequest::SendPostRequest(APIEndpoints::GetUrl(APIEndpoints::ScoreUpdate), request, &OnScoreUpdateResponse,
                                  NetworkRequest::Lane::Play);
}

void GameAPI::OnScoreUpdateResponse(const std::string& response) {
  postingDrawDetails = false;
  ScoreUpdateResponse reply = APIResponse::Build<ScoreUpdateResponse>(response);
  reply.rawJson = response;
  if (reply.requestFailed) {
    UndoDeal();
    FinishUpdate();
    return;
  }
  if (reply.HasSuccessField() && !reply.success) {
    APIInterface::ShowUserAlert(reply.Message(), false);
    releaseRoundOnSessionReply = true;
    if (!PostSessionRequest(APIInterface::GetActiveGameId())) {
      releaseRoundOnSessionReply = false;
      FinishUpdate();
    }
    return;
  }
  if (!reply.HasPermittedField()) {
    APIInterface::ShowUserAlert(kOfflineCreditsMessage, false);
    AppHooks::Call(BackendHooks::round.ActivateOfflineCredits);
    FinishUpdate();
    return;
  }
  if (reply.permitted != 1) {
    // The player leaves the game through the alert; the round is not released.
    APIInterface::ShowUserAlert_KickoutToMenu(reply.Message());
    return;
  }
  APIInterface::ShowUserAlert(reply.Message(), false);
  FinishUpdate();
  if (reply.HasBankRoll()) AppHooks::Call(BackendHooks::round.SetTrackedCash, reply.bankroll);
  if (reply.HasDayScore()) ApplyDayScore(reply.dayscore);
}

void GameAPI::UndoDeal() {
  SessionResponse& session = Persistence::Session();
  if (session.sessionValid)
    --session.dealnum;
  else
    --localDealNum;
}

void GameAPI::FinishUpdate() { APIInterface::FinishDrawDetailsUpdate(); }

// ---- big hits

void GameAPI::PostBigHitScreenshot(const std::string& base64Jpeg, bool widescreen, int win, int gameId, bool debug) {
  failedBigHitUploads = 0;
  nextBigHitRetryAt = 0;
  UploadBigHit(base64Jpeg, widescreen, win, gameId, debug);
}

void GameAPI::UploadBigHit(const std::string& base64Jpeg, bool widescreen, int win, int gameId, bool debug) {
  const LoginResponse& login = Persistence::Login();
  if (!LoginCanAct(login)) return;
  Persistence::SetUserBigHit(Engine::Str(gameId, kBigHitSeparator, widescreen ? "w" : "n", kBigHitSeparator, win,
                                         kBigHitSeparator, base64Jpeg, kBigHitSeparator, debug ? "True" : "False"));
  const SessionResponse& session = Persistence::Session();
  UploadBigHitRequest request;
  request.qvid = login.qvid;
  request.sessionToken = login.token;
  request.gameId = gameId;
  request.base64Image = base64Jpeg;
  request.dealNum = std::to_string(session.sessionValid ? session.dealnum : 0);
  request.totalWin = std::to_string(win);
  request.isWidescreen = widescreen;
  request.debug = debug;
  AttemptingBigHitUpload = true;
  NetworkRequest::SendPostRequest(APIEndpoints::GetUrl(APIEndpoints::PostScreenshot), request,
                                  &OnBigHitUploadResponse);
}

void GameAPI::OnBigHitUploadResponse(const std::string& response) {
  AttemptingBigHitUpload = false;
  const auto reply = APIResponse::Build<BigHitValidationResponse>(response);
  Engine::Log::Info("SEt Big Hit uploaded ", Engine::Log::Quote(reply.shareUrl));
  if (!reply.success) {
    Engine::Log::Info("Screenshot post failed. Will try again later");
    ++failedBigHitUploads;
    const double doubled = kFirstRetrySeconds * std::ldexp(1.0, std::min(failedBigHitUploads - 1, 30));
    const double wait = std::min(kLongestRetrySeconds, doubled);
    nextBigHitRetryAt = Engine::Time::unscaledTimeAsDouble() + wait;
    return;
  }
  failedBigHitUploads = 0;
  nextBigHitRetryAt = 0;
  Persistence::SetBigHitValidation(reply);
  Persistence::SetUserBigHit("");
}

void GameAPI::AttemptReuploadOfStoredBigHit() {
  if (AttemptingBigHitUpload) return;
  if (failedBigHitUploads > kRetriesPerRun || Engine::Time::unscaledTimeAsDouble() < nextBigHitRetryAt) return;
  const std::string stored = Persistence::UserBigHit();
  if (stored.empty()) return;
  if (!LoginCanAct(Persistence::Login())) return;
  const std::vector<std::string> parts = SplitAt(stored, kBigHitSeparator);
  if (parts.size() != 5) {
    Engine::Log::Info("Split Screenshot string wrong length ", parts.size());
    Persistence::SetUserBigHit("");
    return;
  }
  const int gameId = ParseIntOr(parts[0]);
  if (gameId == -1) {
    Engine::Log::Info("Game ID not found. ", Engine::Log::Quote(parts[0]));
    Persistence::SetUserBigHit("");
    return;
  }
  UploadBigHit(parts[3], parts[1] == "w", ParseIntOr(parts[2]), gameId, ReadTrueFalse(parts[4]));
}

// ---- per-game lookups

void GameAPI::RequestLeaderboard(int gameId) {
  if (gameId == -1) return;
  NetworkRequest::SendGetRequest(APIEndpoints::GetUrl(APIEndpoints::Leaderboard, {{"gameid", gameId}}),
                                 [](const std::string& response) {
                                   LeaderboardResponse reply = APIResponse::Build<LeaderboardResponse>(response);
                                   if (reply.success) {
                                     reply.game = GameData::GetGameFromId(APIInterface::GetActiveGameId());
                                     Persistence::SetLeaderboard(reply);
                                   }
                                   leaderboardRetrieved.Raise(reply);
                                   MessengerMessage<MessengerMessageType::LeaderboardsRetrieved>::Broadcast(true);
                                 });
}

void GameAPI::RequestGameInfo(int gameId) {
  NetworkRequest::SendGetRequest(
      APIEndpoints::GetUrl(APIEndpoints::GameInfo, {{"gameid", gameId}}), [gameId](const std::string& response) {
        const auto reply = APIResponse::Build<GameInfoResponse>(response);
        if (!reply.success) {
          Engine::Log::Info("Game Info response failed");
          return;
        }
        AppHooks::Call(BackendHooks::shell.OnGameDescription, reply.desc);
        AppHooks::Call(BackendHooks::hub.OnGameInfoReceived, gameId, reply.desc);
      },
      NetworkRequest::kMaxSmallReplyBytes);
}

void GameAPI::RequestStoplightStatus(int gameId) {
  currentGameId = gameId;
  NetworkRequest::SendGetRequest(APIEndpoints::GetUrl(APIEndpoints::Stoplight, {{"gameid", gameId}}),
                                 [](const std::string& response) {
                                   const auto reply = APIResponse::Build<StoplightResponse>(response);
                                   // The verdict as read, never the reply's text.
                                   Engine::Log::Info("Stoplight response for game ", currentGameId, " is ",
                                                     reply.requestFailed ? std::string("FAIL")
                                                                         : Engine::Str("success ", reply.success,
                                                                                       ", training ", reply.training));
                                   if (!reply.success) return;
                                   Persistence::SetStoplightStatusForGame(currentGameId, reply.training);
                                   APIInterface::OnStoplightOverrideSaved();
                                 },
                                 NetworkRequest::kMaxSmallReplyBytes);
}

}  // namespace Common::Core::API
