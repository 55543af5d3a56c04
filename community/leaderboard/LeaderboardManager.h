#pragma once
// The in-game leaderboard strip: today's leaders of the game being played, up to ten rows, or eight and the
// server's one-line message. It asks for a fresh list every refreshRate seconds, but only while the player is
// playing: once the last deal lies more than pauseRefreshTimeLimit seconds back, the countdown runs on below zero
// and the refresh happens on the first frame after the next deal. Before the first deal of a scene it refreshes
// on the rate alone. The in-game frame places the strip, sets activeLeaderboardGame, calls Reset and hides it.
//
// More entries than rows are ignored; user names are shown as text, never as markup.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/catalogue/Game.h"

namespace Common::Core::AppUI::Leaderboard {

// One row: picture, name and score.
class LeaderboardSpace : public Engine::Behaviour {
 public:
  void SetUserDetails(const std::string& username, const std::string& points, const std::string& imageURL,
                      const std::string& dateString);
  void ClearUserDetails();
  void ShowLeader(bool doShow);
  void ShiftXPos(float shift);
  bool isLeaderSet() const { return leaderActive; }
  // The name the row shows (also after it was emptied, so the next list recognises a leader).
  const std::string& ShownName() const { return shownName_; }
  // The picture the row shows now (a sprite name).
  std::string ShownPicture() const;

  Engine::Ref<Engine::Text> usernameText;
  Engine::Ref<Engine::Text> pointsText;
  Engine::Ref<Engine::Image> userImage;
  Engine::Ref<Engine::GameObject> imageBorder;
  std::string noImageTexture;        // the starting picture; taken from userImage on the first frame when empty
  std::string lastUserImageTexture;  // the last picture shown
  float originalXPos = 0;
  bool leaderActive = false;

 protected:
  void Awake() override;
  void Start() override;

 private:
  void FetchPicture(const std::string& url);

  std::string shownName_;
  std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

class LeaderboardManager : public Engine::Behaviour {
 public:
  static constexpr const char* kNoLeaders = "NO LEADERS YET";
  static constexpr const char* kOffline = "YOU ARE PLAYING OFFLINE";
  static constexpr size_t kRowsWithoutMessage = 10;
  static constexpr size_t kRowsWithMessage = 8;

  static LeaderboardManager* Instance();
  static LeaderboardManager* GetInstance() { return Instance(); }

  void SetGame(Common::Core::Game game) { activeLeaderboardGame = game; }
  void Reset();
  void ShowLeaderboard();
  void HideLeaderboard();
  void ShowNoInternetAlert();
  void ClearLeaderboardSpaces();
  void RequestLeaderboard();
  void RefreshLeaderboard();
  void LeaderboardRetrieved(bool retrieved);
  void OnDeal(float value);
  void OnLogin();
  void StartRefreshTracker();
  void StopRefreshTracker();

  float TimeSinceLastDeal() const { return timeSinceLastDeal; }

  // ---- set in the scene
  std::vector<Engine::Ref<LeaderboardSpace>> leaderboardSpaces;
  std::vector<bool> leaderboardActiveSpaces;
  Engine::Ref<Engine::Text> veepText;
  Engine::Ref<Engine::Text> alertText;
  Engine::Ref<Engine::Image> backgroundImage;
  Engine::Ref<Engine::GameObject> leaderboardTitle;
  Common::Core::Game activeLeaderboardGame = Common::Core::Game::Null;
  bool disconnectLiveLeaders = false;
  float leaderboardSpacePadding = 117;
  float pauseRefreshTimeLimit = 60;
  float refreshRate = 20;
  float titleYPos = 0;

 protected:
  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void Update() override;
  // The deal signal this form listens to (the keno form counts the start of a draw instead).
  virtual void ListenForDeals(bool listen);

  float timeSinceLastDeal = 0;
  float noVeepXShift = 0;

 private:
  void PlaceTitle();
  void HideMessageBox();
  Engine::GameObject* MessageBox() const;

  bool dealTimerRunning_ = false;
  bool trackerRunning_ = false;
  float timeUntilRefresh_ = 0;
  Engine::EventHandle login_;
};

}  // namespace Common::Core::AppUI::Leaderboard
