#pragma once
// Leaderboard and its three forms: a game's leaderboard of the day as a list of Leader rows, with the player's
// own row highlighted in the list or shown underneath. The hub form (MotherLeaderboard) shows the last game
// played, titled "<game> - Top Scores Today", with a button that starts it; the phone (MobileLeaderboard) and
// tablet (TabletLeaderboard) forms show the game being played. Each loads its list when it is enabled or the
// connection returns, and again 20 seconds after each answer; losing the connection cancels that refresh and
// hides the rows.
//
// The player's row in a list is the first whose name equals the player's (so a second entry of the same name
// stays an ordinary row). Entries beyond the rows are ignored.
#include <string>
#include <vector>

#include "backend/LeaderboardResponse.h"
#include "backend/LoginWatch.h"
#include "community/leaderboard/Leader.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/catalogue/Game.h"

class Leaderboard : public Engine::Behaviour {
 public:
  static constexpr const char* kLoading = "Loading leaderboard...";
  static constexpr const char* kNoInternet =
      "You are not connected to the Internet.\n\nThis feature requires\nan Internet connection.";
  static constexpr const char* kNoLeaders = "No Leaders Yet.";
  static constexpr float kRefreshSeconds = 20;

  // The view last woken.
  static Leaderboard* instance();

  // ---- set in the scene
  Engine::Ref<Leader> player;
  std::vector<Engine::Ref<Leader>> leaders;
  Engine::Ref<Engine::Text> label;

  void RefreshLeaderboard() { RequestLeaderboard(); }
  virtual void RequestLeaderboard();
  virtual void LeaderboardRetrieved(const Common::Core::API::LeaderboardResponse& response) = 0;
  virtual void PlayerPointsUpdated(int points) = 0;
  virtual void OnNetworkStateChange(bool connected) = 0;
  virtual void OnUserLoginStateChanged() = 0;

 protected:
  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  // The shared steps of the forms.
  void ApplyConnection(bool connected);
  // Fills the rows; the player's row is highlighted (or only marked) and the separate one shown when asked.
  void FillRows(const Common::Core::API::LeaderboardResponse& response, bool highlightPlayer, bool separatePlayerRow);
  void ShowStatus(const std::string& text);
  void RequestFor(Common::Core::Game game);

 private:
  Engine::EventHandle retrieved_, points_, network_;
  Common::Core::API::LoginWatch loginWatch_;
};

class MobileLeaderboard : public Leaderboard {
 public:
  // ---- set in the scene
  Engine::Ref<Engine::Text> gameNameLabel;
  Engine::Ref<Engine::Image> glass;

  void LeaderboardRetrieved(const Common::Core::API::LeaderboardResponse& response) override;
  void PlayerPointsUpdated(int points) override;
  void OnNetworkStateChange(bool connected) override;
  void OnUserLoginStateChanged() override;

 protected:
  void Start() override;
};

class MotherLeaderboard : public Leaderboard {
 public:
  static constexpr const char* kTitleSuffix = " - Top Scores Today";

  // ---- set in the scene
  Engine::Ref<Engine::Text> gameNameLabel;
  Engine::Ref<Engine::Button> playLeaderGameBtn;

  Common::Core::Game ActiveGame = Common::Core::Game::Null;

  void RequestLeaderboard() override;
  void LeaderboardRetrieved(const Common::Core::API::LeaderboardResponse& response) override;
  void PlayerPointsUpdated(int points) override { (void)points; }
  void OnNetworkStateChange(bool connected) override;
  void OnUserLoginStateChanged() override {}

 protected:
  void Start() override;
  void OnEnable() override;
};

class TabletLeaderboard : public Leaderboard {
 public:
  // ---- set in the scene
  Engine::Color leaderboardColor = Engine::Color::white(), noInternetColor = Engine::Color::white();

  void LeaderboardRetrieved(const Common::Core::API::LeaderboardResponse& response) override;
  void PlayerPointsUpdated(int points) override;
  void OnNetworkStateChange(bool connected) override;
  void OnUserLoginStateChanged() override;

 protected:
  void Awake() override;

 private:
  Engine::Ref<Engine::Image> background_;
};
