#pragma once
// PlayersClubAPI: the older players-club client, a component reached through Instance (set when it wakes). It
// loads the whole club in one chained fetch, one GET at a time: user data, earn data, redeem list, achievement
// list, the user's unlocks. A step that fails (transport, HTTP status, a body that is not its record) ends the
// chain at once; the callback gets what was loaded so far with isAvailable false, and isAvailable is true only
// when the fifth answer came. A new fetch stops a running one, whose callback then never runs.
//
// Record and redeem requests (feedback, watched video, redeem) run one at a time; one asked for while another
// runs waits its turn and is sent after it, so every request gets its one answer (a confirmed redeem is never
// lost). Without an instance every operation answers at once with an empty, unsuccessful result.
//
// GETs go through the backend client's transport (NetworkRequest): its "FAIL" is a failed step. Nothing here logs
// an address (they carry the token). Main thread only.
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "community/legacyclub/LegacyClubRecords.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"
#include "engine/io/Bytes.h"

namespace Common::Mother::Gamification {

class PlayersClubAPI : public Engine::Behaviour {
 public:
  using ClubData = ClubRecords::ClubData;
  using UserData = ClubRecords::UserData;
  using EarnData = ClubRecords::EarnData;
  using RedeemData = ClubRecords::RedeemData;
  using AchievementData = ClubRecords::AchievementData;
  using UnlockData = ClubRecords::UnlockData;
  using RecordResponse = ClubRecords::RecordResponse;
  using RedeemResponse = ClubRecords::RedeemResponse;
  using ImageCache = ClubRecords::ImageCache;
  using RequestDelegate = std::function<void(bool ok, const Engine::Bytes& body)>;

  static constexpr const char* KEY_IMAGECACHE = "QV_API_ImageCache";

  static PlayersClubAPI* Instance();

  static void RequestClubData(int qvid, const std::string& token, bool forceUpdate,
                              std::function<void(ClubData)> callback);
  static void RequestImageCache(std::vector<std::string> urls, std::function<void(ImageCache)> callback);
  static void RecordFeedback(int qvid, const std::string& token, int stars, const std::string& comment,
                             std::function<void(RecordResponse)> callback);
  static void RecordAdReward(int qvid, const std::string& token, std::function<void(RecordResponse)> callback);
  static void RedeemProduct(int qvid, const std::string& token, int productId,
                            std::function<void(RedeemResponse)> callback);

  // The running fetch, or an empty handle.
  Engine::RoutineHandle requestClubDataRoutine;
  // A record or redeem request is running.
  bool taskRunning = false;

 protected:
  void Awake() override;
  void OnDestroy() override;
  virtual Engine::Routine GETRequest(std::string url, RequestDelegate callback);
  virtual Engine::Routine RequestClubData_Internal(int qvid, std::string token, bool forceUpdate,
                                                   std::function<void(ClubData)> callback);
  virtual void RequestImageCache_Internal(std::vector<std::string> urls, std::function<void(ImageCache)> callback);
  virtual Engine::Routine RecordFeedback_Internal(int qvid, std::string token, int stars, std::string comment,
                                                  std::function<void(RecordResponse)> callback);
  virtual Engine::Routine RecordAdReward_Internal(int qvid, std::string token,
                                                  std::function<void(RecordResponse)> callback);
  virtual Engine::Routine RedeemProduct_Internal(int qvid, std::string token, int productId,
                                                 std::function<void(RedeemResponse)> callback);

 private:
  // One GET of the chain read into its member; ok tells whether both went well.
  template <class Record>
  Engine::Routine FetchStep(std::string url, std::optional<Record>& member, bool& ok);
  // Runs a record or redeem request now, or after the ones before it.
  void RunTask(std::function<Engine::Routine()> task);
  // The request's GET and answer; then the next waiting request starts.
  template <class Response>
  Engine::Routine RunRecordRequest(std::string url, std::function<void(Response)> callback);
  void TaskEnded();

  std::deque<std::function<Engine::Routine()>> waitingTasks_;
};

}  // namespace Common::Mother::Gamification
