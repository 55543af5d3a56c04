#include "community/club/PlayersClubAPI_New.h"

#include <memory>
#include <optional>
#include <utility>

#include "backend/APIEndpoints.h"
#include "backend/APIInterface.h"
#include "backend/Persistence.h"
#include "backend/APIResponse.h"
#include "foundation/utils/WebImageCache.h"
#include "backend/NetworkRequest.h"
#include "backend/SuccessValidationResponse.h"
#include "community/CommunityHooks.h"
#include "engine/core/Dispatcher.h"
#include "engine/core/Log.h"

namespace Common::PlayersClub::Universal {

using Common::Community::CommunityHooks;
using Common::Core::API::APIEndpoints;
using Common::Core::API::APIInterface;
using Common::Core::API::Persistence;
using Common::Core::API::APIResponse;
using Common::Core::API::Endpoint;
using Common::Core::API::NetworkRequest;
using Common::Core::API::QueryPair;
using Common::Core::API::SuccessValidationResponse;

// ---- sending

namespace {

template <class Record>
void Send(std::string url, std::function<void(Record)> callback) {
  NetworkRequest::SendGetRequest(std::move(url), [callback = std::move(callback)](const std::string& reply) {
    Record record = APIResponse::Build<Record>(reply);
    if (callback) callback(std::move(record));
  });
}

void SendForSuccess(std::string url, PlayersClubAPI_New::SuccessCallback callback) {
  Send<SuccessValidationResponse>(std::move(url), [callback = std::move(callback)](SuccessValidationResponse reply) {
    if (callback) callback(reply.success);
  });
}

// The personal address: the endpoint, the login's pairs, then the request's own; none without a login.
std::optional<std::string> PersonalUrl(Endpoint endpoint, std::initializer_list<QueryPair> extra = {}) {
  if (!APIInterface::UserValid()) return std::nullopt;
  const Common::Core::API::LoginResponse& login = Persistence::Login();
  std::string url = APIEndpoints::GetUrl(endpoint, {{"qvid", login.qvid}, {"token", login.token}});
  for (const QueryPair& pair : extra) url += pair.text();
  return url;
}

template <class Record>
void SendPersonal(Endpoint endpoint, std::function<void(Record)> callback, std::initializer_list<QueryPair> extra = {}) {
  if (std::optional<std::string> url = PersonalUrl(endpoint, extra)) Send<Record>(std::move(*url), std::move(callback));
}

}  // namespace

// ---- requests

void PlayersClubAPI_New::GetUserDataRequest(Callback<UserData> callback) {
  SendPersonal<UserData>(Endpoint::PlayersClub_UserData, std::move(callback));
}

void PlayersClubAPI_New::GetEarnPointsRequest(Callback<EarnData> callback) {
  Send<EarnData>(APIEndpoints::GetUrl(Endpoint::PlayersClub_EarnPoints), std::move(callback));
}

void PlayersClubAPI_New::GetRedeemListRequest(Callback<RedeemablesList> callback) {
  Send<RedeemablesList>(APIEndpoints::GetUrl(Endpoint::PlayersClub_RedeemList), std::move(callback));
}

void PlayersClubAPI_New::GetAchievementsListRequest(Callback<AchievementsList> callback) {
  Send<AchievementsList>(APIEndpoints::GetUrl(Endpoint::PlayersClub_AchievementsList), std::move(callback));
}

void PlayersClubAPI_New::GetUserAchievementsRequest(Callback<UserAchievements> callback) {
  SendPersonal<UserAchievements>(Endpoint::PlayersClub_AchievementUnlocks, std::move(callback));
}

void PlayersClubAPI_New::RecordFeedback(int stars, const std::string& comment, SuccessCallback callback) {
  if (auto url = PersonalUrl(Endpoint::PlayersClub_Feedback, {{"stars", stars}, {"comment", comment}}))
    SendForSuccess(std::move(*url), std::move(callback));
}

void PlayersClubAPI_New::RecordRewardedAdWatch(SuccessCallback callback) {
  if (auto url = PersonalUrl(Endpoint::PlayersClub_RewardedAd)) SendForSuccess(std::move(*url), std::move(callback));
}

void PlayersClubAPI_New::RedeemProductRequest(int productId, Callback<RedeemProductResponse> callback) {
  SendPersonal<RedeemProductResponse>(Endpoint::PlayersClub_RedeemProduct, std::move(callback),
                                      {{"productID", productId}});
}

// ---- pictures

void PlayersClubAPI_New::RequestImageCache(std::vector<std::string> imageUrls,
                                           std::function<void(ImageCache)> callback) {
  if (!CommunityHooks::foundation.RequestManyImages) {
    Engine::Log::Warning("PlayersClubAPI_New: no web image cache; the achievement pictures are not downloaded");
    return;
  }
  CommunityHooks::foundation.RequestManyImages(
      std::move(imageUrls), [callback = std::move(callback)](std::vector<CommunityHooks::ImageResult> results) {
        std::vector<ImageData> datas;
        datas.reserve(results.size());
        // Whatever the result says: a failed one has no bytes and keeps its place.
        for (CommunityHooks::ImageResult& result : results) datas.emplace_back(std::move(result.bytes));
        auto cache = std::make_shared<ImageCache>(std::move(datas));
        Engine::Dispatcher::Post([callback, cache] {
          if (callback) callback(std::move(*cache));
        });
      });
}

void PlayersClubAPI_New::UseWebImageCache() {
  CommunityHooks::foundation.RequestManyImages = [](std::vector<std::string> addresses,
                                                    CommunityHooks::ImagesCallback done) {
    Common::Utils::WebImageCache::RequestMany(
        addresses, [done = std::move(done)](const std::vector<Common::Utils::ImageRequestData>& results) {
          std::vector<CommunityHooks::ImageResult> pictures;
          pictures.reserve(results.size());
          for (const auto& result : results) pictures.push_back({result.Success, result.ImageData});
          if (done) done(std::move(pictures));
        });
  };
}

}  // namespace Common::PlayersClub::Universal
