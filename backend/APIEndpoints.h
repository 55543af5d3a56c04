#pragma once
// The addresses of the backend's API: the base address setting, "qv_api/", an endpoint path that already carries
// the app-type pair (and on some endpoints the platform pair), then the call's own query pairs.
//
//   NetworkRequest::SendGetRequest(
//       APIEndpoints::GetUrl(APIEndpoints::GameSession, {{"qvid", qvid}, {"token", token}, {"gameid", gameId}}), ...);
//
// Every query value goes through QueryPair, which percent-encodes texts: a nickname, an e-mail address or a
// token holding "&", "=" or "#" can't change which pairs the server reads. Callers hand raw texts, never ones they
// encoded themselves (that would encode them twice).
//
// The base address is process configuration, set once at start-up by BackendConfig (or by a test); it is empty
// when no backend is configured, and then the app runs offline (HasBackend is false and no request goes out).
#include <array>
#include <initializer_list>
#include <string>
#include <string_view>

#include "backend/QueryPair.h"

namespace Common::Core::API {

// Every endpoint of the API, in the order of the table below.
enum class Endpoint {
  ConnectionTest,
  Login,
  FacebookLogin,
  AppleLogin,
  Version,
  VirtualLogin,
  UserDetails,
  EmailConfirmation,
  ChangeEmail,
  GameSession,
  Registration,
  ScoreUpdate,
  TopScores,
  BigHit,
  Leaderboard,
  Contests,
  Heroes,
  GameInfo,
  Settings,
  PlayerPointsUpdate,
  PostScreenshot,
  UserImage,
  Stoplight,
  PrivacyUpdate,
  Support,
  DeleteAccount,
  PlayersClub_UserData,
  PlayersClub_EarnPoints,
  PlayersClub_RedeemList,
  PlayersClub_RedeemProduct,
  PlayersClub_AchievementsList,
  PlayersClub_AchievementUnlocks,
  PlayersClub_Feedback,
  PlayersClub_RewardedAd,
};

struct EndpointRoute {
  Endpoint endpoint;
  std::string_view name;
  std::string_view path;  // below "qv_api/", ending in "/"
  bool platform;          // the platform pair follows the app-type pair
};

class APIEndpoints {
 public:
  APIEndpoints() = delete;

  static constexpr std::string_view ApiPath = "qv_api/";
  static constexpr std::string_view AppType = "qv_app=qvmobile";
  static constexpr std::string_view PlatformSuffix = "platform=android";

  static constexpr std::array<EndpointRoute, 34> kRoutes = {{
      {Endpoint::ConnectionTest, "ConnectionTest", "site/connectiontest/", false},
      {Endpoint::Login, "Login", "users/login/", true},
      {Endpoint::FacebookLogin, "FacebookLogin", "facebook/", false},
      {Endpoint::AppleLogin, "AppleLogin", "apple_signin/", false},
      {Endpoint::Version, "Version", "version/", true},
      {Endpoint::VirtualLogin, "VirtualLogin", "users/vlogin/", false},
      {Endpoint::UserDetails, "UserDetails", "users/user_id/", true},
      {Endpoint::EmailConfirmation, "EmailConfirmation", "users/confirm/", false},
      {Endpoint::ChangeEmail, "ChangeEmail", "users/email/", false},
      {Endpoint::GameSession, "GameSession", "session/", false},
      {Endpoint::Registration, "Registration", "users/join/", true},
      {Endpoint::ScoreUpdate, "ScoreUpdate", "session/score/", false},
      {Endpoint::TopScores, "TopScores", "site/topscores/", false},
      {Endpoint::BigHit, "BigHit", "site/bighit/", false},
      {Endpoint::Leaderboard, "Leaderboard", "leaderboard/", false},
      {Endpoint::Contests, "Contests", "contests/", false},
      {Endpoint::Heroes, "Heroes", "site/heroes/", true},
      {Endpoint::GameInfo, "GameInfo", "games/", false},
      {Endpoint::Settings, "Settings", "settings/", true},
      {Endpoint::PlayerPointsUpdate, "PlayerPointsUpdate", "playerpoints/add/", false},
      {Endpoint::PostScreenshot, "PostScreenshot", "screen/", true},
      {Endpoint::UserImage, "UserImage", "users/pic/", false},
      {Endpoint::Stoplight, "Stoplight", "games/training/", false},
      {Endpoint::PrivacyUpdate, "PrivacyUpdate", "users/privacy_update/", false},
      {Endpoint::Support, "Support", "support/", true},
      {Endpoint::DeleteAccount, "DeleteAccount", "users/delete/", true},
      {Endpoint::PlayersClub_UserData, "PlayersClub_UserData", "playerpoints/request/", false},
      {Endpoint::PlayersClub_EarnPoints, "PlayersClub_EarnPoints", "playerpoints/types/", false},
      {Endpoint::PlayersClub_RedeemList, "PlayersClub_RedeemList", "playerpoints/redeem_list/", false},
      {Endpoint::PlayersClub_RedeemProduct, "PlayersClub_RedeemProduct", "playerpoints/redeem/", false},
      {Endpoint::PlayersClub_AchievementsList, "PlayersClub_AchievementsList", "achievements/list/", false},
      {Endpoint::PlayersClub_AchievementUnlocks, "PlayersClub_AchievementUnlocks", "achievements/user/", false},
      {Endpoint::PlayersClub_Feedback, "PlayersClub_Feedback", "playerpoints/feedback/", true},
      {Endpoint::PlayersClub_RewardedAd, "PlayersClub_RewardedAd", "playerpoints/video/", false},
  }};

  static constexpr const EndpointRoute& RouteOf(Endpoint endpoint) { return kRoutes[static_cast<size_t>(endpoint)]; }
  // The endpoint's text: its path, "?", the app-type pair and, where the table says so, "&" and the platform pair.
  static std::string Suffix(Endpoint endpoint);

  // One text per endpoint, as the callers name them.
  static inline const std::string ConnectionTest = Suffix(Endpoint::ConnectionTest);
  static inline const std::string Login = Suffix(Endpoint::Login);
  static inline const std::string FacebookLogin = Suffix(Endpoint::FacebookLogin);
  static inline const std::string AppleLogin = Suffix(Endpoint::AppleLogin);
  static inline const std::string Version = Suffix(Endpoint::Version);
  static inline const std::string VirtualLogin = Suffix(Endpoint::VirtualLogin);
  static inline const std::string UserDetails = Suffix(Endpoint::UserDetails);
  static inline const std::string EmailConfirmation = Suffix(Endpoint::EmailConfirmation);
  static inline const std::string ChangeEmail = Suffix(Endpoint::ChangeEmail);
  static inline const std::string GameSession = Suffix(Endpoint::GameSession);
  static inline const std::string Registration = Suffix(Endpoint::Registration);
  static inline const std::string ScoreUpdate = Suffix(Endpoint::ScoreUpdate);
  static inline const std::string TopScores = Suffix(Endpoint::TopScores);
  static inline const std::string BigHit = Suffix(Endpoint::BigHit);
  static inline const std::string Leaderboard = Suffix(Endpoint::Leaderboard);
  static inline const std::string Contests = Suffix(Endpoint::Contests);
  static inline const std::string Heroes = Suffix(Endpoint::Heroes);
  static inline const std::string GameInfo = Suffix(Endpoint::GameInfo);
  static inline const std::string Settings = Suffix(Endpoint::Settings);
  static inline const std::string PlayerPointsUpdate = Suffix(Endpoint::PlayerPointsUpdate);
  static inline const std::string PostScreenshot = Suffix(Endpoint::PostScreenshot);
  static inline const std::string UserImage = Suffix(Endpoint::UserImage);
  static inline const std::string Stoplight = Suffix(Endpoint::Stoplight);
  static inline const std::string PrivacyUpdate = Suffix(Endpoint::PrivacyUpdate);
  static inline const std::string Support = Suffix(Endpoint::Support);
  static inline const std::string DeleteAccount = Suffix(Endpoint::DeleteAccount);
  static inline const std::string PlayersClub_UserData = Suffix(Endpoint::PlayersClub_UserData);
  static inline const std::string PlayersClub_EarnPoints = Suffix(Endpoint::PlayersClub_EarnPoints);
  static inline const std::string PlayersClub_RedeemList = Suffix(Endpoint::PlayersClub_RedeemList);
  static inline const std::string PlayersClub_RedeemProduct = Suffix(Endpoint::PlayersClub_RedeemProduct);
  static inline const std::string PlayersClub_AchievementsList = Suffix(Endpoint::PlayersClub_AchievementsList);
  static inline const std::string PlayersClub_AchievementUnlocks = Suffix(Endpoint::PlayersClub_AchievementUnlocks);
  static inline const std::string PlayersClub_Feedback = Suffix(Endpoint::PlayersClub_Feedback);
  static inline const std::string PlayersClub_RewardedAd = Suffix(Endpoint::PlayersClub_RewardedAd);

  // BaseServerUrl + "qv_api/" + suffix.
  static std::string GetUrl(std::string_view suffix);
  // The same with the call's pairs appended in the order given, each as "&key=value".
  static std::string GetUrl(std::string_view suffix, std::initializer_list<QueryPair> pairs);
  static std::string GetUrl(Endpoint endpoint, std::initializer_list<QueryPair> pairs = {});

  // The website root, ending in "/" (BackendConfig holds it); empty when no backend is configured.
  static const std::string& BaseServerUrl();
  static bool HasBackend() { return !BaseServerUrl().empty(); }
};

namespace detail {
constexpr bool RoutesInEnumOrder() {
  for (size_t i = 0; i < APIEndpoints::kRoutes.size(); ++i)
    if (static_cast<size_t>(APIEndpoints::kRoutes[i].endpoint) != i) return false;
  return true;
}
}  // namespace detail
static_assert(detail::RoutesInEnumOrder(), "kRoutes must list the endpoints in the order of the Endpoint enumeration");

}  // namespace Common::Core::API
