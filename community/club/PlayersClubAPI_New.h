#pragma once
// PlayersClubAPI_New: the stateless client of the players club's eight requests, each a GET on the backend
// client's transport whose answer reaches the callback as its record, in a later frame, on the main thread.
//
// - Personal requests (user data, the user's achievements, feedback, rewarded video, redeem) carry the in-memory
//   login's "&qvid=..&token=..". Without a login (user id 0 or no token) nothing is sent and the callback never
//   runs: the caller waits for nothing. Public requests (earn types, redeem list, achievement list) always go.
// - Every failure (transport, HTTP status, time-out, an empty body, a body that is not the record) reaches the
//   callback as a fresh record with requestFailed set and success false. Nothing is logged (addresses carry the
//   token) and nothing is retried.
// - Every query value is percent-encoded, so a comment holding "&", "=" or "#" arrives as one value.
// - RequestImageCache hands over one ImageData per address, in order, through the main-thread dispatcher; it
//   needs the web image cache (CommunityHooks::foundation.RequestManyImages) and does nothing without one.
//   UseWebImageCache fills that hook with the foundation's WebImageCache (the app does so when it is wired).
#include <functional>
#include <string>
#include <vector>

#include "backend/PlayersClubRecords.h"
#include "community/club/ImageCache.h"

namespace Common::PlayersClub::Universal {

class PlayersClubAPI_New {
 public:
  PlayersClubAPI_New() = delete;

  using UserData = Common::Core::API::Response::PlayersClub::PlayersClubUserData;
  using EarnData = Common::Core::API::Response::PlayersClub::PlayersClubEarnData;
  using RedeemablesList = Common::Core::API::Response::PlayersClub::PlayersClubRedeemablesList;
  using AchievementsList = Common::Core::API::Response::PlayersClub::PlayersClubAchievementsList;
  using UserAchievements = Common::Core::API::Response::PlayersClub::PlayersClubUserAchievements;
  using RedeemProductResponse = Common::Core::API::Response::PlayersClub::PlayersClubRedeemProductResponse;

  template <class Record>
  using Callback = std::function<void(Record)>;
  using SuccessCallback = std::function<void(bool success)>;

  static void GetUserDataRequest(Callback<UserData> callback);
  static void GetEarnPointsRequest(Callback<EarnData> callback);
  static void GetRedeemListRequest(Callback<RedeemablesList> callback);
  static void GetAchievementsListRequest(Callback<AchievementsList> callback);
  static void GetUserAchievementsRequest(Callback<UserAchievements> callback);
  static void RecordFeedback(int stars, const std::string& comment, SuccessCallback callback);
  static void RecordRewardedAdWatch(SuccessCallback callback);
  static void RedeemProductRequest(int productId, Callback<RedeemProductResponse> callback);
  static void RequestImageCache(std::vector<std::string> imageUrls, std::function<void(ImageCache)> callback);
  static void UseWebImageCache();
};

}  // namespace Common::PlayersClub::Universal
