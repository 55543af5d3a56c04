#pragma once
// PlayerPointsAPI: the players-club points earned on the device, counted per user in the plain store and posted
// to the backend from time to time; the reply gives the balance and the most points the user may hold, and the
// local counters start again.
//
// Per-user keys (the stored credentials' user name, then the suffix): "PlayerPointsSinceLastPost",
// "DealsSinceLastPlayerPointsPost", "playerPointsMax" (absent: the current points), "serverPlayersClubPoints",
// "playersClubTotal" (read, never written).
//
// One post at a time: a post asked for while one runs is refused (logged), so the same points never go out twice;
// points earned meanwhile are kept in pointsAddedSinceServerUpdate and carried into the next post, whatever the
// running post's outcome. A failed post leaves the counters as they were. Main thread only.
#include <string_view>

#include "engine/core/Event.h"

namespace Common::Core::API {

class PlayerPointsAPI {
 public:
  PlayerPointsAPI() = delete;

  using StatsUpdate = Engine::Event<bool /*success*/>;

  static constexpr std::string_view kPointsSinceLastPostSuffix = "PlayerPointsSinceLastPost";
  static constexpr std::string_view kDealsSinceLastPostSuffix = "DealsSinceLastPlayerPointsPost";
  static constexpr std::string_view kMaxPointsSuffix = "playerPointsMax";
  static constexpr std::string_view kServerPointsSuffix = "serverPlayersClubPoints";
  static constexpr std::string_view kSavedTotalSuffix = "playersClubTotal";
  static constexpr int kDefaultUpdateCount = 5;

  // The post interval in deals; replaced by every valid settings reply.
  static int playerPointsUpdateCount;
  // Points earned while a post runs.
  static int pointsAddedSinceServerUpdate;
  static bool IsUpdatingServer();

  // Raised when a post reply arrives (and with false when a post could not go out because nobody is logged in).
  static StatsUpdate OnStatsUpdate;
  // Raised with the current points whenever they change.
  static Engine::Event<int> onPointsUpdated;

  // The points since the last post, plus the server balance when a user is signed in.
  static int GetPlayerPoints();
  static void AddToPointsSinceLastPost(int points);
  // Adds only while the points are below the maximum.
  static void AddToPlayerPointsIfAllowed(int points);
  static int GetPointsSinceLastPost();
  static void ResetPointsSinceLastPost();
  static int GetDealsSinceLastPost();
  static void AddToDealsSinceLastPost(int amount);
  static void ResetDealsSinceLastPost();
  static int GetMaxPlayerPoints();
  static void SetMaxPlayerPoints(int points);
  static int GetServerPoints();
  static void SetServerPoints(int points);
  static int GetSavedPlayersClubTotal();
  static bool IsLoggedIn();

  static bool ShouldPostStats();
  // Connected, signed in, ShouldPostStats, points to post and a login user id: then posts and answers true.
  static bool PostStats();
  // Posts the points since the last post (also 0: the reply refreshes the balance and maximum). Nothing without a
  // login user id; refused while a post runs.
  static void PostPlayerPointsUpdate();
  static void OnPlayerPointsUpdateResponse(const std::string& response);
  static void InvokeStatsUpdate(bool success);
  static void OnPlayersPointsUpdated();
};

}  // namespace Common::Core::API
