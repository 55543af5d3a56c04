/*
 * Keeps each user's point and deal counts as integers in the plain store and settles them with the
 * backend. Added points land in the stored counter; PostStats checks whether a post may go out,
 * PostPlayerPointsUpdate sends the sum, and OnPlayerPointsUpdateResponse takes over balance and
 * maximum and clears the counters. The flag updatingServer spans the time from send to reply and
 * decides whether added points are also noted for carrying over. Changes of the unposted points
 * through AddToPointsSinceLastPost and of the balance through SetServerPoints end in
 * OnPlayersPointsUpdated, which informs the listeners.
 */
#include "backend/PlayerPointsAPI.h"

#include "backend/APIEndpoints.h"
#include "backend/APIInterface.h"
#include "backend/BackendHooks.h"
#include "foundation/AppHooks.h"
#include "backend/Connection.h"
#include "backend/NetworkRequest.h"
#include "backend/Persistence.h"
#include "backend/PlayerPointsUpdateRequest.h"
#include "backend/PlayerPointsUpdateResponse.h"
#include "engine/core/Log.h"
#include "engine/core/Statics.h"
#include "engine/io/Prefs.h"

namespace Common::Core::API {

int PlayerPointsAPI::playerPointsUpdateCount = PlayerPointsAPI::kDefaultUpdateCount;
int PlayerPointsAPI::pointsAddedSinceServerUpdate = 0;
PlayerPointsAPI::StatsUpdate PlayerPointsAPI::OnStatsUpdate;
Engine::Event<int> PlayerPointsAPI::onPointsUpdated;

namespace {

// Held in memory only, unlike the counters, so a new run starts with no post under way.
bool updatingServer = false;

const bool registered = Engine::Statics::Register([] {
  PlayerPointsAPI::playerPointsUpdateCount = PlayerPointsAPI::kDefaultUpdateCount;
  PlayerPointsAPI::pointsAddedSinceServerUpdate = 0;
  PlayerPointsAPI::OnStatsUpdate.Clear();
  PlayerPointsAPI::onPointsUpdated.Clear();
  updatingServer = false;
});

int ReadUserInt(std::string_view suffix, int fallback = 0) {
  return Engine::Prefs::GetInt(Persistence::UserKey(suffix), fallback);
}
void WriteUserInt(std::string_view suffix, int value) { Engine::Prefs::SetInt(Persistence::UserKey(suffix), value); }

}  // namespace

bool PlayerPointsAPI::IsUpdatingServer() { return updatingServer; }

// With 30 unposted points and a server balance of 200 this gives 230 when signed in and 30 when
// not.
int PlayerPointsAPI::GetPlayerPoints() {
  return GetPointsSinceLastPost() + (IsLoggedIn() ? GetServerPoints() : 0);
}

// During a post the points go into both counters: the stored one keeps them if the post fails, the
// other lets a successful reply put them back after its reset.
void PlayerPointsAPI::AddToPointsSinceLastPost(int points) {
  WriteUserInt(kPointsSinceLastPostSuffix, GetPointsSinceLastPost() + points);
  if (updatingServer) pointsAddedSinceServerUpdate += points;
  OnPlayersPointsUpdated();
}

// The limit is tested before adding, so the sum can end above it: at 990 of 1000, adding 50 gives
// 1040, and only the next call adds nothing.
void PlayerPointsAPI::AddToPlayerPointsIfAllowed(int points) {
  if (GetPlayerPoints() < GetMaxPlayerPoints()) AddToPointsSinceLastPost(points);
}

int PlayerPointsAPI::GetPointsSinceLastPost() { return ReadUserInt(kPointsSinceLastPostSuffix); }
void PlayerPointsAPI::ResetPointsSinceLastPost() { WriteUserInt(kPointsSinceLastPostSuffix, 0); }

int PlayerPointsAPI::GetDealsSinceLastPost() { return ReadUserInt(kDealsSinceLastPostSuffix); }
void PlayerPointsAPI::AddToDealsSinceLastPost(int amount) {
  WriteUserInt(kDealsSinceLastPostSuffix, GetDealsSinceLastPost() + amount);
}
void PlayerPointsAPI::ResetDealsSinceLastPost() { WriteUserInt(kDealsSinceLastPostSuffix, 0); }

// HasKey tells a stored maximum of 0 from none stored; a plain read with fallback 0 could not.
int PlayerPointsAPI::GetMaxPlayerPoints() {
  const std::string key = Persistence::UserKey(kMaxPointsSuffix);
  return Engine::Prefs::HasKey(key) ? Engine::Prefs::GetInt(key) : GetPlayerPoints();
}
void PlayerPointsAPI::SetMaxPlayerPoints(int points) { WriteUserInt(kMaxPointsSuffix, points); }

int PlayerPointsAPI::GetServerPoints() { return ReadUserInt(kServerPointsSuffix); }
void PlayerPointsAPI::SetServerPoints(int points) {
  WriteUserInt(kServerPointsSuffix, points);
  OnPlayersPointsUpdated();
}

int PlayerPointsAPI::GetSavedPlayersClubTotal() { return ReadUserInt(kSavedTotalSuffix); }

bool PlayerPointsAPI::IsLoggedIn() { return APIInterface::IsUserLoggedIn(); }

bool PlayerPointsAPI::ShouldPostStats() {
  const int deals = GetDealsSinceLastPost();
  if (deals > 0 && deals == playerPointsUpdateCount) {
    Engine::Log::Info("Already posted these stats, posting ignored");
    return false;
  }
  if (GetPointsSinceLastPost() != 0) return true;
  Engine::Log::Info("No points to post");
  return false;
}

bool PlayerPointsAPI::PostStats() {
  if (!Connection::IsConnected()) return false;
  if (!IsLoggedIn()) return false;
  if (!ShouldPostStats()) return false;
  if (GetPointsSinceLastPost() == 0) return false;
  if (Persistence::Login().qvid == 0) return false;
  PostPlayerPointsUpdate();
  return true;
}

void PlayerPointsAPI::PostPlayerPointsUpdate() {
  const int amount = GetPointsSinceLastPost();
  Engine::Log::Info("Try posting ", amount, " additional points to server");
  const LoginResponse& login = Persistence::Login();
  if (login.qvid == 0) return;
  if (updatingServer) {
    // The running post's reply resets the counters; a second post of the same points would count them twice.
    Engine::Log::Info("PlayerPointsAPI: a points post is already running; this one is not sent");
    return;
  }
  PlayerPointsUpdateRequest request;
  request.qvid = login.qvid;
  request.token = login.token;
  request.amount = amount;
  // Set ahead of the send, so that a reply handled before SendPostRequest returns would still
  // clear it last.
  updatingServer = true;
  NetworkRequest::SendPostRequest(APIEndpoints::GetUrl(APIEndpoints::PlayerPointsUpdate), request,
                                  &OnPlayerPointsUpdateResponse);
}

// Example: 40 points are posted and 10 more earned meanwhile, so the store holds 50. Success
// resets it to 0 and adds the 10 again; failure leaves the 50 for the next post.
void PlayerPointsAPI::OnPlayerPointsUpdateResponse(const std::string& response) {
  const auto reply = APIResponse::Build<PlayerPointsUpdateResponse>(response);
  if (reply.success) {
    Engine::Log::Info("Server balance: ", reply.balance);
    SetMaxPlayerPoints(reply.max);
    SetServerPoints(reply.balance);
    ResetPointsSinceLastPost();
    ResetDealsSinceLastPost();
    // Points earned while the post ran were not in it; they are the first of the next one.
    if (pointsAddedSinceServerUpdate > 0) {
      const int carried = pointsAddedSinceServerUpdate;
      pointsAddedSinceServerUpdate = 0;
      // Cleared before the call below, which would otherwise note the carried points in
      // pointsAddedSinceServerUpdate once more.
      updatingServer = false;
      AddToPointsSinceLastPost(carried);
    }
  }
  // After a failure this drops no points, as the stored counter already includes them.
  pointsAddedSinceServerUpdate = 0;
  updatingServer = false;
  // Raised last, so listeners find the counters settled and IsUpdatingServer false.
  OnStatsUpdate.Raise(reply.success);
}

void PlayerPointsAPI::InvokeStatsUpdate(bool success) { OnStatsUpdate.Raise(success); }

void PlayerPointsAPI::OnPlayersPointsUpdated() {
  const int points = GetPlayerPoints();
  Engine::Log::Info("Player Points updated: ", points);
  AppHooks::Call(BackendHooks::hub.UpdateUserInfo);
  onPointsUpdated.Raise(points);
}

}  // namespace Common::Core::API
