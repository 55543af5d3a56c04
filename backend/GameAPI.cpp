#include "backend/GameAPI.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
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
#include "engine/io/Invariant.h"
#include "engine/io/Json.h"
#include "engine/io/Prefs.h"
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
// The post that ended the session for counting asked for a new one: its reply must let the held round go,
// session or not.
bool releaseRoundOnSessionReply = false;
// The session the round in play was dealt in (Persistence::SessionStamp), from the deal counted for it until its
// post; none for a round dealt without a valid session, and none once the round has been posted.
std::optional<uint64_t> roundSession;
// Posts are numbered; the table waits for the answer to awaitedPost. The answer to any other post is that of a
// table the player has left (its round went in its own session): it is logged, and changes nothing here.
uint64_t lastPost = 0;
std::optional<uint64_t> awaitedPost;
// Failed big-hit uploads since the last accepted one (or new big hit), and when the next retry may go.
int failedBigHitUploads = 0;
double nextBigHitRetryAt = 0;

// Whether the table's rounds reach the server. A post that was not counted (refused, unanswered, unreadable)
// leaves the rounds uncounted until one is, whatever sessions come between: a server that refuses every post
// would otherwise show as tracked play between each refusal and the session it asks for.
struct Tracking {
  bool postsNotCounted = false;
  bool reasonLogged = false;
  // Rounds were played that the server did not count, and (replacedDifferent) a server figure then replaced
  // different table credits: the player is told when a round is counted again.
  bool uncountedPlayed = false;
  bool replacedDifferent = false;
  double retryDelay = GameAPI::kFirstSessionRetrySeconds;
  // The session asked again after a request that brought none, at the table it was asked at (empty: none due).
  Engine::RoutineHandle retry;
};
Tracking tracking;
// Each scene load is a new table (ClearSession); what was asked at another is not asked again here.
uint64_t table = 0;
// The request in flight, and the table's last one (a new session is asked as it was).
struct SessionAsk {
  int gameId = -1;
  bool keno = false;
  uint64_t table = 0;
};
SessionAsk inFlight;
std::optional<SessionAsk> lastAsk;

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
  lastPost = 0;
  awaitedPost.reset();
  tracking = {};
  table = 0;
  inFlight = {};
  lastAsk.reset();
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

// Why a server's figure cannot be taken (empty: it can). The table takes the server's count as it is, however
// large; a count below nothing, or one that is no whole number an int holds, is no count at all.
std::string FigureProblem(const char* field, std::optional<int64_t> value, std::string_view as) {
  if (!value || *value > std::numeric_limits<int>::max())
    return Engine::Str(field, " \"", Engine::Log::Quote(as, 40), "\" is no whole number the table can hold");
  if (*value < 0) return Engine::Str(field, " ", *value, " is below nothing");
  return {};
}

std::string SessionProblem(const SessionResponse& session) {
  if (std::string problem = FigureProblem("credits", ParseInt64(session.credits), session.credits); !problem.empty())
    return problem;
  // A deal number the record could not take (2^31) is missing from it, yet was sent: it is no deal number 0.
  if (!session.HasKey("dealnum")) {
    const std::optional<Engine::JsonValue> sent = Engine::Json::Parse(session.rawJson);
    const Engine::JsonValue* dealnum = sent ? Engine::Json::Find(*sent, "dealnum") : nullptr;
    if (dealnum != nullptr && !dealnum->is_null())
      return FigureProblem("dealnum", std::nullopt, Engine::Json::Write(*dealnum));
  }
  // Every tracked round adds one, and the deals counted without a session are added first.
  const int64_t counted = int64_t{session.dealnum} + std::max(GameAPI::localDealNum, 0);
  if (session.dealnum < 0 || counted >= std::numeric_limits<int>::max())
    return Engine::Str("dealnum ", session.dealnum, " leaves no room to count rounds");
  return {};
}

// The score reply as read, with a bankroll the table cannot take set aside (the reply still answers its round).
struct ScoreReading {
  ScoreUpdateResponse reply;
  std::string bankrollProblem;
};
ScoreReading ReadScoreReply(std::string_view text) {
  ScoreReading reading;
  std::optional<Engine::JsonValue> value = text.empty() ? std::nullopt : Engine::Json::Parse(text);
  if (value && value->is_object()) {
    const Engine::JsonValue* bankroll = Engine::Json::Find(*value, "bankroll");
    if (bankroll != nullptr && !bankroll->is_null()) {
      const std::string written = bankroll->is_string() ? bankroll->get<std::string>() : Engine::Json::Write(*bankroll);
      const std::optional<int64_t> number = Engine::Json::Number<int64_t>(*bankroll);
      reading.bankrollProblem = FigureProblem("bankroll", number, written);
      if (!reading.bankrollProblem.empty()) value->erase("bankroll");
    }
  }
  reading.reply = APIResponse::BuildFrom<ScoreUpdateResponse>(std::move(value));
  reading.reply.rawJson = std::string(text);
  return reading;
}

void CancelSessionRetry() {
  if (tracking.retry)
    if (APIInterface* facade = APIInterface::Instance()) facade->StopRoutine(tracking.retry);
  tracking.retry = {};
}

Engine::Routine RetrySessionAfter(double seconds, uint64_t atTable) {
  co_await Engine::RealSeconds(static_cast<float>(seconds));
  tracking.retry = {};
  // Only while the player is still at that table and it still has no session.
  if (atTable != table || !lastAsk || GameAPI::RoundsCounted()) co_return;
  if (lastAsk->keno)
    GameAPI::PostKenoSessionRequest(lastAsk->gameId);
  else
    GameAPI::PostSessionRequest(lastAsk->gameId);
}

bool ReadTrueFalse(std::string text) {
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text == "true";
}

}  // namespace

bool GameAPI::PostingDrawDetails() { return postingDrawDetails; }
void GameAPI::SetPostingDrawDetails(bool posting) { postingDrawDetails = posting; }

// ---- the session

bool GameAPI::PostSessionRequest(int gameId) { return gameId != -1 && SendSessionRequest(gameId, false); }

bool GameAPI::PostKenoSessionRequest(int gameId) { return SendSessionRequest(gameId, true); }

bool GameAPI::SendSessionRequest(int gameId, bool keno) {
  const LoginResponse& login = Persistence::Login();
  if (!LoginCanAct(login) || sessionRequestActive) return false;
  sessionRequestActive = true;
  inFlight = {gameId, keno, table};
  lastAsk = inFlight;
  CancelSessionRetry();
  NetworkRequest::SendGetRequest(
      NetworkRequest::PlayRequest(APIEndpoints::GetUrl(
          APIEndpoints::GameSession, {{"qvid", login.qvid}, {"token", login.token}, {"gameid", gameId}})),
      NetworkRequest::ReplyCallback(&OnSessionReply));
  return true;
}

void GameAPI::OnSessionReply(const NetworkRequest::Reply& reply) {
  OnSessionResponse(reply.text, reply.refusal != NetworkRequest::Refusal::None);
}

void GameAPI::OnSessionResponse(const std::string& response, bool refused) {
  sessionRequestActive = false;
  const bool askedHere = inFlight.table == table;
  const bool releaseRound = std::exchange(releaseRoundOnSessionReply, false);
  SessionResponse session = APIResponse::Build<SessionResponse>(response);
  session.rawJson = response;
  const std::string problem = session.sessionid == 0 ? std::string() : SessionProblem(session);
  if (!problem.empty()) Engine::Log::Warning("GameAPI: the session reply cannot be read: ", problem);
  if (session.sessionid == 0 || !problem.empty()) {
    session.sessionValid = false;
    MessengerMessage<MessengerMessageType::GetSessionSuccess>::Broadcast(0);
    NotCounted(!problem.empty()          ? "the session reply could not be read"
               : refused                 ? "the session request was refused"
               : session.requestFailed   ? "the session request went unanswered"
                                         : "the server gave no session");
    if (askedHere) ScheduleSessionRetry();
    // The round held by the post that ended the last session would otherwise wait for a session that is not coming.
    if (releaseRound) FinishUpdate();
    return;
  }
  session.sessionValid = true;
  if (localDealNum > 0) {
    session.dealnum += localDealNum;
    localDealNum = 0;
  }
  tracking.retryDelay = kFirstSessionRetrySeconds;
  ApplyServerCredits(ParseIntOr(session.credits));
  if (session.HasDayScore()) ApplyDayScore(session.dayscore);
  Persistence::SetSession(session);
  NoteRoundsCounted();
  MessengerMessage<MessengerMessageType::GetSessionSuccess>::Broadcast(0);
  if (AppHooks::Call(BackendHooks::round.IsWaitingForDealPending, false)) BroadcastButtonsOn();
  AppHooks::Call(BackendHooks::round.FinishCustomState);
  // A keno round waiting in its server-connection state ends with the score update alone, which its session's
  // coming stands for here.
  if (releaseRound && lastAsk && lastAsk->keno) FinishUpdate();
}

void GameAPI::ScheduleSessionRetry() {
  APIInterface* facade = APIInterface::Instance();
  if (facade == nullptr || !lastAsk) return;
  CancelSessionRetry();
  tracking.retry = facade->StartRoutine(RetrySessionAfter(tracking.retryDelay, table));
  tracking.retryDelay = std::min(tracking.retryDelay * 2, kLongestSessionRetrySeconds);
}

bool GameAPI::SessionRetryPending() { return static_cast<bool>(tracking.retry); }

void GameAPI::ClearSession() {
  Persistence::SetSession(std::nullopt);
  // A new table: its own session, its own count of what reached the server.
  CancelSessionRetry();
  tracking = {};
  ++table;
  lastAsk.reset();
  roundSession.reset();
  // A post under way is the table's that was left: it still goes (or has gone) in its own session, but this
  // table waits for nothing.
  if (awaitedPost) {
    Engine::Log::Info("GameAPI: the table was left while its round's post was under way; its answer is only logged");
    awaitedPost.reset();
    releaseRoundOnSessionReply = false;
    postingDrawDetails = false;
  }
}

void GameAPI::EndSessionForCounting(const std::string& why, bool release, bool roundLost) {
  if (roundLost)
    PostNotCounted(why);
  else
    NotCounted(why);
  Persistence::SetSession(std::nullopt);
  roundSession.reset();
  // For the active game; a keno table asks as it asked before (under -1, which the active game's id is too). A
  // request already under way brings the session as well.
  const bool asked = sessionRequestActive || (lastAsk && lastAsk->keno ? PostKenoSessionRequest(lastAsk->gameId)
                                                                       : PostSessionRequest(APIInterface::GetActiveGameId()));
  if (!release) return;
  releaseRoundOnSessionReply = asked;
  if (!asked) FinishUpdate();
}

// ---- whether the rounds are counted

bool GameAPI::RoundsCounted() { return IsSessionValid() && !tracking.postsNotCounted; }

void GameAPI::NoteRoundsCounted() {
  if (!RoundsCounted()) return;
  if (tracking.reasonLogged) Engine::Log::Info("GameAPI: rounds are being saved again");
  tracking.reasonLogged = false;
}

void GameAPI::NotCounted(const std::string& why) {
  if (!tracking.reasonLogged) {
    Engine::Log::Warning("GameAPI: rounds are not being saved: ", why);
    tracking.reasonLogged = true;
  }
  NoteRoundsCounted();
}

void GameAPI::PostNotCounted(const std::string& why) {
  tracking.postsNotCounted = true;
  tracking.uncountedPlayed = true;
  NotCounted(why);
}

void GameAPI::ApplyServerCredits(int credits) {
  if (tracking.uncountedPlayed && credits != AppHooks::Call(BackendHooks::round.GetCash, credits))
    tracking.replacedDifferent = true;
  AppHooks::Call(BackendHooks::round.SetTrackedCash, credits);
}

std::string GameAPI::EndUncountedStretch(std::optional<int> bankroll) {
  // The stretch of uncounted play ends with the server's count in place of the table's: said once, with the figure.
  const int tableCash = AppHooks::Call(BackendHooks::round.GetCash, 0);
  const bool differs = tracking.uncountedPlayed && (tracking.replacedDifferent || (bankroll && *bankroll != tableCash));
  tracking.uncountedPlayed = false;
  tracking.replacedDifferent = false;
  if (!differs) return {};
  return Engine::Str(kCreditsReplacedStart, Engine::Invariant::N0(bankroll.value_or(tableCash)), kCreditsReplacedEnd);
}

bool GameAPI::IsSessionValid() { return Persistence::Session().sessionValid; }

void GameAPI::UpdateDealNumber() {
  SessionResponse& session = Persistence::Session();
  Engine::Log::Info("UpdateDealNumber. SessionValid: ", session.sessionValid ? "True" : "False");
  if (session.sessionValid && session.dealnum < std::numeric_limits<int>::max()) {
    ++session.dealnum;
    roundSession = Persistence::SessionStamp();
    return;
  }
  if (localDealNum < std::numeric_limits<int>::max()) ++localDealNum;
  roundSession.reset();
  // A session counted to the end of the range cannot number another round: this one is not posted.
  if (session.sessionValid) EndSessionForCounting("the session's deal numbers have run out", false, true);
}

void GameAPI::CountTrackedRound() {
  if (IsSessionValid()) {
    UpdateDealNumber();
    return;
  }
  if (LoginCanAct(Persistence::Login())) tracking.uncountedPlayed = true;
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
  const uint64_t post = ++lastPost;
  awaitedPost = post;
  postingDrawDetails = true;
  if (request.encryptedString.empty()) {
    // Without the shared texts the backend would refuse the round, so none is sent and the session stays; the
    // round ends on a later frame, as an answer's would: the round engine is still inside the step that posted.
    Engine::Log::Error("GameAPI: the score digest is not configured; the round is not posted");
    Engine::Dispatcher::Post([post] {
      if (awaitedPost != post) return;
      awaitedPost.reset();
      postingDrawDetails = false;
      PostNotCounted("the score digest is not configured");
      FinishUpdate();
    });
    return;
  }
  // The made post is what goes: a scene load while the save lands drops the session, not the round dealt in it.
  Engine::Prefs::WhenSaved([request, post] { SendScoreUpdate(request, post); });
}

void GameAPI::SendScoreUpdate(const ScoreUpdateRequest& request, uint64_t post) {
  NetworkRequest::SendPostRequest(NetworkRequest::PlayRequest(APIEndpoints::GetUrl(APIEndpoints::ScoreUpdate)),
                                  request, NetworkRequest::ReplyCallback([post](const NetworkRequest::Reply& reply) {
                                    OnScoreUpdateReply(reply, post);
                                  }));
}

void GameAPI::OnScoreUpdateReply(const NetworkRequest::Reply& reply, uint64_t post) {
  if (awaitedPost == post) {
    HandleScoreUpdate(reply.text, reply.refusal);
    return;
  }
  const ScoreUpdateResponse answer = APIResponse::Build<ScoreUpdateResponse>(reply.text);
  Engine::Log::Info("GameAPI: the answer to the round of a table since left: ",
                    reply.refusal != NetworkRequest::Refusal::None ? "refused"
                    : answer.requestFailed                         ? "none"
                    : answer.HasPermittedField() && answer.permitted == 1 ? "counted"
                                                                         : "not counted");
}

void GameAPI::OnScoreUpdateResponse(const std::string& response) {
  HandleScoreUpdate(response, NetworkRequest::Refusal::None);
}

void GameAPI::HandleScoreUpdate(const std::string& response, NetworkRequest::Refusal refusal) {
  postingDrawDetails = false;
  awaitedPost.reset();
  if (refusal != NetworkRequest::Refusal::None) {
    // Something other than the API answered the post (a sign-in or error page, a refusal of the login, a loop of
    // redirects): the session is no longer taken.
    const char* kind = refusal == NetworkRequest::Refusal::Unauthorised ? "refused as unauthorised"
                       : refusal == NetworkRequest::Refusal::NotTheApi  ? "answered by a web page"
                                                                        : "sent round in a loop of redirects";
    EndSessionForCounting(Engine::Str("the score post was ", kind), true, true);
    return;
  }
  const ScoreReading reading = ReadScoreReply(response);
  const ScoreUpdateResponse& reply = reading.reply;
  if (reply.requestFailed) {
    // The server may have counted the round (an answer late past the time-out, or one that cannot be read): its
    // hand id is spent, and only a new session says where the count stands.
    EndSessionForCounting(response == NetworkRequest::kFail ? "the score post went unanswered"
                                                            : "the score reply could not be read",
                          true, true);
    return;
  }
  if (reply.HasSuccessField() && !reply.success) {
    APIInterface::ShowUserAlert(reply.Message(), false);
    EndSessionForCounting("the server refused the score post", true, true);
    return;
  }
  if (!reply.HasPermittedField()) {
    PostNotCounted("the server did not update the daily score");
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
  // The round is counted whatever its figure says; a figure the table cannot take is logged and left.
  const std::optional<int> bankroll = reply.HasBankRoll() ? std::optional<int>(reply.bankroll) : std::nullopt;
  // One alert at a time: the note on the credits follows the server's own message in it.
  const std::string message = reply.Message();
  const std::string note = EndUncountedStretch(bankroll);
  APIInterface::ShowUserAlert(note.empty() ? message : message.empty() ? note : Engine::Str(message, "\n\n", note),
                              false);
  // The last deal number the session has was spent: the next round waits for a session that can count it.
  const bool numbersSpent = IsSessionValid() && Persistence::Session().dealnum == std::numeric_limits<int>::max();
  if (!numbersSpent) FinishUpdate();
  if (!reading.bankrollProblem.empty())
    Engine::Log::Warning("GameAPI: the score reply's figure is not taken: ", reading.bankrollProblem);
  if (bankroll) ApplyServerCredits(*bankroll);
  tracking.postsNotCounted = false;
  NoteRoundsCounted();
  if (reply.HasDayScore()) ApplyDayScore(reply.dayscore);
  if (numbersSpent) EndSessionForCounting("the session's deal numbers have run out", true, false);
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
      NetworkRequest::TextRequest(APIEndpoints::GetUrl(APIEndpoints::GameInfo, {{"gameid", gameId}})).SmallReply(),
      [gameId](const std::string& response) {
        const auto reply = APIResponse::Build<GameInfoResponse>(response);
        if (!reply.success) {
          Engine::Log::Info("Game Info response failed");
          return;
        }
        AppHooks::Call(BackendHooks::shell.OnGameDescription, reply.desc);
        AppHooks::Call(BackendHooks::hub.OnGameInfoReceived, gameId, reply.desc);
      });
}

void GameAPI::RequestStoplightStatus(int gameId) {
  currentGameId = gameId;
  NetworkRequest::SendGetRequest(NetworkRequest::TextRequest(APIEndpoints::GetUrl(APIEndpoints::Stoplight, {{"gameid", gameId}})).SmallReply(),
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
                                 });
}

}  // namespace Common::Core::API
