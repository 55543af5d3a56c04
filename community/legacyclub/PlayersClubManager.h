#pragma once
// PlayersClubManager (older hub layouts): one players-club record per signed-in user, cached in the plain
// settings under "QV_PlayersClubData_<user id>", fetched on hub loads and logins through the older client, and
// the credits for the first photo, the review, rewarded videos and redemptions. The older pages follow it
// through OnPlayersClubDataUpdated.
//
// Fetch: the user's stored copy is shown first; then, with a valid login, a reachable backend, no video being
// watched and no pause since the last login, one chained fetch goes out (a second trigger while it runs sends
// nothing) and its record, complete or not, becomes the current one and is stored. The stored copy carries the
// cached mark (not available); the live record keeps the fetch's own verdict.
//
// Answers that arrive after a logout, or for an earlier login, are dropped. Main thread only; Instance is the
// woken component.
#include <optional>
#include <string>

#include "backend/LoginWatch.h"
#include "community/legacyclub/LegacyClubRecords.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Routine.h"

namespace Common::Mother::Gamification {

class PlayersClubManager : public Engine::Behaviour {
 public:
  using ClubData = ClubRecords::ClubData;
  using ImageCache = ClubRecords::ImageCache;
  using PlayersClubDataUpdatedDelegate = Engine::Event<const ClubData&>;
  using PlayersClubCacheUpdatedDelegate = Engine::Event<const ImageCache&>;

  static constexpr const char* kStoredKeyPattern = "QV_PlayersClubData_{0}";

  std::optional<ClubData> clubData;
  bool playersClubDataRequested = false;
  bool watchingAd = false;
  bool appWasPaused = false;

  static PlayersClubDataUpdatedDelegate OnPlayersClubDataUpdated;
  static PlayersClubCacheUpdatedDelegate OnPlayersClubCacheUpdated;
  static Engine::Event<> onUserImageUploaded;
  static Engine::Event<int> onUserFeedbackSubmitted;
  static Engine::Event<> onRewardedVideoWatched;
  static Engine::Event<const std::string&> onProductRedeemed;

  static PlayersClubManager* Instance();
  static bool IsAvailable();
  static bool HasReviewed();
  static bool WatchingAd();
  static void RequestClubData();
  static void RequestRewardedVideo();
  static std::string StoredKey(int qvid);

  // No record, or the day's videos used up.
  bool MaxRewardedAdsWatched() const;

  // ---- the handlers (public so that the events and the dispatcher reach them)
  virtual void RequestClubData_Internal();
  virtual void LoadClubData(int qvid);
  virtual void SaveClubData(int qvid);
  virtual void OnUserLoggedIn();
  virtual void OnUserLoggedOut();
  virtual void OnUserImageUploaded(bool success);
  virtual void OnUserFeedbackSubmitted(int stars, const std::string& comment);
  virtual Engine::Routine WaitForEndOfFrame();
  virtual void OnRewardedVideoRequested();
  virtual void OnRewardedVideoWatched();
  virtual void OnRewardedVideoClosed();
  virtual void OnRewardedVideoFailed();
  virtual void OnRequestProductRedeem(int productId, const std::string& name, int cost);
  virtual void OnSceneLoadComplete();

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  virtual void OnApplicationPause(bool paused);
  void OnDestroy() override;

 private:
  // Reward texts go to the reward pop-up when it is open.
  static void ShowReward(const std::string& reward, const std::string& reason, const std::string& image);
  void Announce();
  void SendRewardedAdRecord();
  void Redeem(int productId, const std::string& name, int cost);

  // Bumped by every login and logout; answers carry the value they were asked under.
  int loginGeneration_ = 0;
  Engine::EventHandle pause_, loadingComplete_, imageUploaded_, feedback_, videoRequested_, redeemRequested_;
  Common::Core::API::LoginWatch loginWatch_;
};

// The reward picture of a redeemed product: ids 1, 2, 4 and 5 are the gold packs.
std::string RewardImageForProduct(const ClubRecords::EarnData& earn, int productId);

}  // namespace Common::Mother::Gamification
