#pragma once
// PlayersClubManager: holds the signed-in player's players-club data for the whole app and keeps it loaded.
//
// Fetch: each member that is not loaded is asked for at once (user data, earn data, the user's achievements,
// redeem list, achievement list), only with a valid login, a reachable backend, fetching allowed and no fetch
// running. Each successful answer replaces its member, raises onPlayersClubDataUpdated and stores the whole
// record; a failed one leaves its member unloaded. The fetch ends once every answer is in, failed ones
// included, so the next trigger asks again for what is still missing; once all five are loaded fetching is also
// disallowed until the next hub entry or login change.
//
// Triggers (subscribed while enabled): the hub's scene type (allows fetching, fetches when logged in); a login
// or logout (ends the fetch, allows fetching, fetches when logged in, else empties the data and deletes the
// stored copy without an event); the backend becoming reachable (fetches what is missing); the player's points
// changing (asks for the user data alone, whatever the fetch state).
//
// Answers of requests sent before the latest login change are dropped: one player's data never lands in the
// next player's record. Main thread only.
#include <optional>

#include "backend/LoginWatch.h"
#include "community/club/ImageCache.h"
#include "community/club/PlayersClubData.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "foundation/loading/Loader.h"

namespace Common::PlayersClub::Universal {

class PlayersClubManager : public Engine::Behaviour {
 public:
  // The current data; a new empty record in every run (and after every statics reset).
  static std::optional<PlayersClubData> ClubData;
  static Engine::Event<const PlayersClubData&> onPlayersClubDataUpdated;
  static Engine::Event<const ImageCache&> onAchievementsImageCacheUpdated;

  // A fetch has been started and not all its answers are in.
  bool FetchingData = false;
  // Fetching is allowed: set on entering the hub and on login changes, cleared once all five are loaded.
  bool CanFetchData = false;

  // The player's own record says a review was left.
  static bool HasReviewed();
  // ClubData exists and all five members are loaded.
  static bool IsDataValid();
  // Raises onPlayersClubDataUpdated with ClubData (after the action handlers changed it locally).
  static void OnUpdatePlayersClubData();

  void FetchPlayersClubData();
  // Asks for the user data alone (nothing is sent without a login).
  void GETUserData();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  using SceneType = Common::Core::Loading::New::Loader::SceneType;

  void OnSceneTypeUpdated(SceneType type);
  void LoginStateChanged();
  void OnNetworkStateChange(bool connected);
  void OnPlayerPointsUpdated(int points);

  // Sends one member's request; its answer goes to the member through `place` when it is still of this login.
  template <class Record, class Request, class Place>
  void FetchMember(Request request, Place place);
  // A successful answer has been placed: images, event, stored copy.
  void MemberLoaded();
  void AnswerArrived();
  static void StoreClubData();
  static PlayersClubData& Data();

  int pendingAnswers_ = 0;
  // Bumped on every login change; answers carry the value they were sent under.
  int loginGeneration_ = 0;
  Engine::EventHandle sceneType_, network_, points_;
  Common::Core::API::LoginWatch loginWatch_;
};

}  // namespace Common::PlayersClub::Universal
