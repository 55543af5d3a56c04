/*
 * Sends the older client's requests and hands each outcome to a callback. The static operations
 * find the instance and start routines on it; GETRequest turns the transport's callback into
 * something a routine can wait for. The club fetch runs its steps in order through FetchStep,
 * while record and redeem requests share one queue, driven by RunTask and TaskEnded. The fetch
 * does not use that queue, so it can overlap with a record or redeem request.
 */
#include "community/legacyclub/PlayersClubAPI.h"

#include <memory>
#include <optional>
#include <utility>

#include "backend/APIEndpoints.h"
#include "backend/NetworkRequest.h"
#include "community/club/PlayersClubAPI_New.h"
#include "engine/core/InstanceSlot.h"
#include "engine/core/Log.h"
#include "engine/io/Json.h"
#include "engine/io/Prefs.h"

namespace Common::Mother::Gamification {

using Common::Core::API::APIEndpoints;
using Common::Core::API::Endpoint;
using Common::Core::API::NetworkRequest;

namespace {

std::string PersonalUrl(Endpoint endpoint, int qvid, const std::string& token) {
  return APIEndpoints::GetUrl(endpoint, {{"qvid", qvid}, {"token", token}});
}

// The body read as its record; nullopt when it is none.
template <class Record>
std::optional<Record> Parse(const Engine::Bytes& body) {
  return Engine::Json::FromText<Record>(Engine::TextOf(body));
}

// One GET's outcome, filled by the transport's callback while the routine waits.
struct Answer {
  // Kept apart from ok, so that a failed reply ends the wait just as a good one does.
  bool arrived = false;
  bool ok = false;
  Engine::Bytes body;
};

// Without an instance the caller gets its empty answer at once.
template <class Response>
bool Absent(const PlayersClubAPI* api, const std::function<void(Response)>& callback) {
  // True means the callback, if there is one, has already run inside this call, so the caller must
  // return without starting anything.
  if (api) return false;
  if (callback) callback(Response{});
  return true;
}

}  // namespace

// ---- instance

PlayersClubAPI* PlayersClubAPI::Instance() { return Engine::InstanceSlot<PlayersClubAPI>::Get(); }

// Before this, and again after OnDestroy, the static operations take the Absent path.
void PlayersClubAPI::Awake() { Engine::InstanceSlot<PlayersClubAPI>::Set(this); }

void PlayersClubAPI::OnDestroy() { Engine::InstanceSlot<PlayersClubAPI>::Release(this); }

// ---- the static front

void PlayersClubAPI::RequestClubData(int qvid, const std::string& token, bool forceUpdate,
                                     std::function<void(ClubData)> callback) {
  PlayersClubAPI* api = Instance();
  if (Absent(api, callback)) return;
  // The old routine is stopped before its handle is overwritten; afterwards nothing could reach
  // it, and two fetches would run side by side.
  if (api->requestClubDataRoutine) api->StopRoutine(api->requestClubDataRoutine);
  api->requestClubDataRoutine = api->StartRoutine(api->RequestClubData_Internal(qvid, token, forceUpdate, std::move(callback)));
}

void PlayersClubAPI::RequestImageCache(std::vector<std::string> urls, std::function<void(ImageCache)> callback) {
  PlayersClubAPI* api = Instance();
  if (Absent(api, callback)) return;
  api->RequestImageCache_Internal(std::move(urls), std::move(callback));
}

void PlayersClubAPI::RecordFeedback(int qvid, const std::string& token, int stars, const std::string& comment,
                                    std::function<void(RecordResponse)> callback) {
  PlayersClubAPI* api = Instance();
  if (Absent(api, callback)) return;
  // Everything is captured by value because the task may wait behind others, long after the
  // caller's references have ended. The queue is a member of api, so a waiting task doesn't
  // outlast it there.
  api->RunTask([api, qvid, token, stars, comment, callback] {
    return api->RecordFeedback_Internal(qvid, token, stars, comment, callback);
  });
}

void PlayersClubAPI::RecordAdReward(int qvid, const std::string& token, std::function<void(RecordResponse)> callback) {
  PlayersClubAPI* api = Instance();
  if (Absent(api, callback)) return;
  api->RunTask([api, qvid, token, callback] { return api->RecordAdReward_Internal(qvid, token, callback); });
}

void PlayersClubAPI::RedeemProduct(int qvid, const std::string& token, int productId,
                                   std::function<void(RedeemResponse)> callback) {
  PlayersClubAPI* api = Instance();
  if (Absent(api, callback)) return;
  api->RunTask([api, qvid, token, productId, callback] {
    return api->RedeemProduct_Internal(qvid, token, productId, callback);
  });
}

// ---- the GET

Engine::Routine PlayersClubAPI::GETRequest(std::string url, RequestDelegate callback) {
  // Without a transport nothing would ever answer: the step fails at once.
  if (!NetworkRequest::Instance()) {
    if (callback) callback(false, {});
    co_return;
  }
  // Shared with the transport's callback: if this routine is stopped while waiting, a late reply
  // still writes to a living object.
  auto answer = std::make_shared<Answer>();
  NetworkRequest::SendGetRequest(std::move(url), [answer](const std::string& reply) {
    answer->arrived = true;
    answer->ok = reply != NetworkRequest::kFail;
    if (answer->ok) answer->body = Engine::ToBytes(reply);
  });
  // A plain pointer is enough, since answer stays in this routine for the whole wait and keeps the
  // object alive.
  const Answer* waiting = answer.get();
  co_await Engine::Until([waiting] { return waiting->arrived; });
  if (callback) callback(answer->ok, answer->body);
}

// ---- the chained fetch

template <class Record>
Engine::Routine PlayersClubAPI::FetchStep(std::string url, std::optional<Record>& member, bool& ok) {
  // Failure is the starting point, so a refused request and an unreadable body both end the chain
  // without further handling. member and ok refer to the caller's variables, so the caller must
  // stay waiting until this step ends.
  ok = false;
  // Named before the wait: a callback made inside a co_await expression would be destroyed twice (Routine.h).
  RequestDelegate read = [&member, &ok](bool answered, const Engine::Bytes& body) {
    if (!answered) return;
    member = Parse<Record>(body);
    ok = member.has_value();
  };
  Engine::Routine get = GETRequest(std::move(url), std::move(read));
  co_await get;
}

// The token is taken by value because the routine goes on after the call that started it has
// returned. A step counts as ok once its body reads as the record; a success of false inside it
// doesn't stop the chain, and is left to ClubData::DataValid.
Engine::Routine PlayersClubAPI::RequestClubData_Internal(int qvid, std::string token, bool forceUpdate,
                                                         std::function<void(ClubData)> callback) {
  Engine::Log::Info("Request Club Data Internal ", qvid);
  ClubData data;
  // The stored pictures are dropped before the first request, so they are gone even if the fetch
  // then fails.
  if (forceUpdate && Engine::Prefs::HasKey(KEY_IMAGECACHE)) {
    Engine::Prefs::DeleteKey(KEY_IMAGECACHE);
    Engine::Prefs::Save();
  }
  bool ok = true;
  // Each step runs only when the one before it was ok; its routine is named before the wait (Routine.h).
  const std::string personal[] = {PersonalUrl(Endpoint::PlayersClub_UserData, qvid, token),
                                  PersonalUrl(Endpoint::PlayersClub_AchievementUnlocks, qvid, token)};
  // If the redeem list fails, for example, ok turns false and the last two steps are skipped: the
  // callback gets user and earn data, with isAvailable false.
  if (ok) {
    Engine::Routine step = FetchStep(personal[0], data.userData, ok);
    co_await step;
  }
  if (ok) {
    Engine::Routine step = FetchStep(APIEndpoints::GetUrl(Endpoint::PlayersClub_EarnPoints), data.earnData, ok);
    co_await step;
  }
  if (ok) {
    Engine::Routine step = FetchStep(APIEndpoints::GetUrl(Endpoint::PlayersClub_RedeemList), data.redeemData, ok);
    co_await step;
  }
  if (ok) {
    Engine::Routine step =
        FetchStep(APIEndpoints::GetUrl(Endpoint::PlayersClub_AchievementsList), data.achievementData, ok);
    co_await step;
  }
  if (ok) {
    Engine::Routine step = FetchStep(personal[1], data.unlockData, ok);
    co_await step;
  }
  data.isAvailable = ok;
  // Cleared before the callback, which may ask for a new fetch: RequestClubData would otherwise
  // stop the routine it is being called from, and clearing later would wipe the new handle.
  requestClubDataRoutine = {};
  if (callback) callback(std::move(data));
}

// ---- pictures

void PlayersClubAPI::RequestImageCache_Internal(std::vector<std::string> urls,
                                                std::function<void(ImageCache)> callback) {
  Common::PlayersClub::Universal::PlayersClubAPI_New::RequestImageCache(std::move(urls), std::move(callback));
}

// ---- record and redeem requests, one at a time

void PlayersClubAPI::RunTask(std::function<Engine::Routine()> task) {
  // Takes a function that makes the routine rather than the routine itself, so a waiting request
  // isn't built until its turn. If A runs while B and C are asked for, they follow in that order.
  if (taskRunning) {
    waitingTasks_.push_back(std::move(task));
    return;
  }
  taskRunning = true;
  StartRoutine(task());
}

// The flag has to fall first: with it still set, RunTask would put the next task back at the end
// of the queue and nothing would start.
void PlayersClubAPI::TaskEnded() {
  taskRunning = false;
  if (waitingTasks_.empty()) return;
  std::function<Engine::Routine()> next = std::move(waitingTasks_.front());
  waitingTasks_.pop_front();
  RunTask(std::move(next));
}

template <class Response>
Engine::Routine PlayersClubAPI::RunRecordRequest(std::string url, std::function<void(Response)> callback) {
  // Stays as it is when the GET fails or the body can't be read, so the callback still gets one
  // answer, a default one.
  Response response;
  RequestDelegate read = [&response](bool ok, const Engine::Bytes& body) {
    if (!ok) return;
    if (std::optional<Response> parsed = Parse<Response>(body)) response = std::move(*parsed);
  };
  Engine::Routine get = GETRequest(std::move(url), std::move(read));
  co_await get;
  // The callback runs while taskRunning is still set, so a request made inside it joins the end of
  // the queue. TaskEnded must follow on every path, or the waiting requests would never start.
  if (callback) callback(std::move(response));
  TaskEnded();
}

Engine::Routine PlayersClubAPI::RecordFeedback_Internal(int qvid, std::string token, int stars, std::string comment,
                                                        std::function<void(RecordResponse)> callback) {
  // Not a coroutine itself: the address is built at once and the routine of RunRecordRequest is
  // handed back for RunTask to start.
  return RunRecordRequest<RecordResponse>(
      APIEndpoints::GetUrl(Endpoint::PlayersClub_Feedback,
                           {{"qvid", qvid}, {"token", token}, {"stars", stars}, {"comment", comment}}),
      std::move(callback));
}

Engine::Routine PlayersClubAPI::RecordAdReward_Internal(int qvid, std::string token,
                                                        std::function<void(RecordResponse)> callback) {
  return RunRecordRequest<RecordResponse>(PersonalUrl(Endpoint::PlayersClub_RewardedAd, qvid, token),
                                          std::move(callback));
}

Engine::Routine PlayersClubAPI::RedeemProduct_Internal(int qvid, std::string token, int productId,
                                                       std::function<void(RedeemResponse)> callback) {
  // Names its own response type, so a failed redeem reaches the callback as a default
  // RedeemResponse and the queue moves on as for the other requests.
  return RunRecordRequest<RedeemResponse>(
      APIEndpoints::GetUrl(Endpoint::PlayersClub_RedeemProduct,
                           {{"qvid", qvid}, {"token", token}, {"productID", productId}}),
      std::move(callback));
}

}  // namespace Common::Mother::Gamification
