/*
 * Loads the five club records into one static ClubData and tells the tabs through static events.
 * Scene, login and network changes lead to FetchPlayersClubData, which sends a request for each
 * missing record through FetchMember; a good answer is placed, then announced and stored by
 * MemberLoaded, and AnswerArrived counts it off. pendingAnswers_ decides when FetchingData drops,
 * and loginGeneration_ decides whether an answer still counts. A points change takes a shorter way
 * through GETUserData, outside that count.
 */
#include "community/club/PlayersClubManager.h"

#include <string>
#include <utility>

#include "backend/APIInterface.h"
#include "backend/Connection.h"
#include "backend/Persistence.h"
#include "backend/PlayerPointsAPI.h"
#include "community/club/PlayersClubAPI_New.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/Statics.h"

namespace Common::PlayersClub::Universal {

using Common::Core::API::APIInterface;
using Common::Core::API::Connection;
using Common::Core::API::Persistence;
using Common::Core::API::PlayerPointsAPI;
using Common::Core::Loading::New::Loader;

std::optional<PlayersClubData> PlayersClubManager::ClubData = PlayersClubData{};
Engine::Event<const PlayersClubData&> PlayersClubManager::onPlayersClubDataUpdated;
Engine::Event<const ImageCache&> PlayersClubManager::onAchievementsImageCacheUpdated;

namespace {
// Handlers left from an earlier run would otherwise stay subscribed, so the reset clears both
// events along with the data.
const bool registered = Engine::Statics::Register([] {
  PlayersClubManager::ClubData = PlayersClubData{};
  PlayersClubManager::onPlayersClubDataUpdated.Clear();
  PlayersClubManager::onAchievementsImageCacheUpdated.Clear();
});
}  // namespace

// ---- the data

bool PlayersClubManager::HasReviewed() { return ClubData && ClubData->UserData.LeftFeedback(); }

bool PlayersClubManager::IsDataValid() { return ClubData && ClubData->IsDataValid(); }

void PlayersClubManager::OnUpdatePlayersClubData() { onPlayersClubDataUpdated.Raise(Data()); }

PlayersClubData& PlayersClubManager::Data() {
  if (!ClubData) ClubData = PlayersClubData{};
  return *ClubData;
}

void PlayersClubManager::StoreClubData() {
  Persistence::SetClubData(Data().ToJson());
}

// ---- lifecycle

void PlayersClubManager::OnEnable() {
  sceneType_ = Loader::OnSceneTypeUpdated.Add([this](SceneType type) { OnSceneTypeUpdated(type); });
  loginWatch_.Start([this] { LoginStateChanged(); });
  network_ = Connection::onNetworkStateChange.Add([this](bool connected) { OnNetworkStateChange(connected); });
  points_ = PlayerPointsAPI::onPointsUpdated.Add([this](int points) { OnPlayerPointsUpdated(points); });
}

void PlayersClubManager::OnDisable() {
  Loader::OnSceneTypeUpdated.Remove(sceneType_);
  loginWatch_.Stop();
  Connection::onNetworkStateChange.Remove(network_);
  PlayerPointsAPI::onPointsUpdated.Remove(points_);
}

// ---- fetching

template <class Record, class Request, class Place>
void PlayersClubManager::FetchMember(Request request, Place place) {
  ++pendingAnswers_;
  // The answer may come after the manager is gone, so the callback holds a Ref and not this. An
  // answer from an older login also skips AnswerArrived: LoginStateChanged has already set the
  // count to zero, and counting it would end the new login's fetch too early.
  request([self = Engine::Ref<PlayersClubManager>(this), generation = loginGeneration_, place](Record answer) {
    PlayersClubManager* manager = self.Get();
    if (!manager || generation != manager->loginGeneration_) return;
    if (answer.success) {
      place(Data(), std::move(answer));
      manager->MemberLoaded();
    }
    // Comes after MemberLoaded, so a handler that asks for a fetch during the event is still
    // refused by FetchingData.
    manager->AnswerArrived();
  });
}

void PlayersClubManager::FetchPlayersClubData() {
  if (FetchingData || !APIInterface::UserValid() || !APIInterface::IsConnected() || !CanFetchData) return;
  if (!ClubData) {
    ClubData = PlayersClubData::FromJson(Persistence::ClubData()).value_or(PlayersClubData{});
  }
  const PlayersClubData& data = *ClubData;
  // Flagged before the requests go: none of them answers in this frame, but a refused one must not end a
  // fetch that has not begun.
  FetchingData = true;
  // One extra count, held until the AnswerArrived at the end of this method. With three records
  // missing the count goes from 1 to 4, then to 3, and the third answer brings it to 0; with none
  // missing it goes from 1 to 0 and the fetch ends at once.
  ++pendingAnswers_;
  if (!data.UserData.success)
    FetchMember<PlayersClubAPI_New::UserData>(PlayersClubAPI_New::GetUserDataRequest,
                                              [](PlayersClubData& d, auto answer) { d.UserData = std::move(answer); });
  if (!data.EarnData.success)
    FetchMember<PlayersClubAPI_New::EarnData>(PlayersClubAPI_New::GetEarnPointsRequest,
                                              [](PlayersClubData& d, auto answer) { d.EarnData = std::move(answer); });
  if (!data.UserAchievements.success)
    FetchMember<PlayersClubAPI_New::UserAchievements>(
        PlayersClubAPI_New::GetUserAchievementsRequest,
        [](PlayersClubData& d, auto answer) { d.UserAchievements = std::move(answer); });
  if (!data.RedeemablesList.success)
    FetchMember<PlayersClubAPI_New::RedeemablesList>(
        PlayersClubAPI_New::GetRedeemListRequest,
        [](PlayersClubData& d, auto answer) { d.RedeemablesList = std::move(answer); });
  if (!data.AchievementsList.success)
    FetchMember<PlayersClubAPI_New::AchievementsList>(
        PlayersClubAPI_New::GetAchievementsListRequest, [](PlayersClubData& d, auto answer) {
          d.AchievementsList = std::move(answer);
          // Reads the placed list, since answer has been moved from. The image request is not
          // counted in pendingAnswers_, so the fetch can end before the images arrive.
          if (!d.AchievementsList.items.empty())
            PlayersClubAPI_New::RequestImageCache(d.AchievementsList.GetURLs(), [](ImageCache cache) {
              onAchievementsImageCacheUpdated.Raise(cache);
            });
        });
  AnswerArrived();
}

void PlayersClubManager::MemberLoaded() {
  OnUpdatePlayersClubData();
  StoreClubData();
  if (Data().IsDataValid()) CanFetchData = false;
}

void PlayersClubManager::AnswerArrived() {
  if (pendingAnswers_ > 0 && --pendingAnswers_ == 0) FetchingData = false;
}

void PlayersClubManager::GETUserData() {
  PlayersClubAPI_New::GetUserDataRequest(
      [self = Engine::Ref<PlayersClubManager>(this), generation = loginGeneration_](PlayersClubAPI_New::UserData answer) {
        PlayersClubManager* manager = self.Get();
        // A failed answer keeps the user data already held, so a loaded record stays loaded.
        if (!manager || generation != manager->loginGeneration_ || !answer.success) return;
        Data().UserData = std::move(answer);
        OnUpdatePlayersClubData();
        StoreClubData();
      });
}

// ---- triggers

void PlayersClubManager::OnSceneTypeUpdated(SceneType type) {
  if (type != SceneType::Mother) return;
  CanFetchData = true;
  if (APIInterface::IsUserLoggedIn()) FetchPlayersClubData();
}

void PlayersClubManager::LoginStateChanged() {
  // Raised before anything is sent, so the new login's requests carry the new number and the older
  // ones no longer match.
  ++loginGeneration_;
  pendingAnswers_ = 0;
  FetchingData = false;
  CanFetchData = true;
  if (APIInterface::IsUserLoggedIn()) {
    FetchPlayersClubData();
    return;
  }
  Persistence::SetClubData(std::nullopt);
  ClubData = PlayersClubData{};
}

void PlayersClubManager::OnNetworkStateChange(bool connected) {
  // A reconnect with all five records present sends nothing; with some missing, CanFetchData can
  // still refuse the fetch.
  if (connected && APIInterface::IsUserLoggedIn() && !IsDataValid()) FetchPlayersClubData();
}

void PlayersClubManager::OnPlayerPointsUpdated(int) {
  Engine::Log::Info("Points updated. Update PlayersClubUserData");
  GETUserData();
}

}  // namespace Common::PlayersClub::Universal
