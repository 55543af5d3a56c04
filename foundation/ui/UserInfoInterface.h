#pragma once
// UserInfoInterface: the in-game player panel: the greeting, the players-club points and the daily score, and the
// players-club button. Shells of the poker and keno games subclass it.
//
// Texts: "Hello <color=yellow>name</color>", "Players Club: <color=yellow>1,234</color>", "Your Score:
// <color=yellow>12,345</color>", offline "Your Score: <color=grey>Offline</color>". At start it fills them for a
// signed-in player and hides them otherwise. While enabled it listens to SollarinLoginClose (the login screen
// closed) and gives the in-game interface its buttons back then.
//
// The backend facade, the in-game interface manager and the link opener are reached through AppHooks.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace Common::Core::UI {

class UserInfoInterface : public Engine::Behaviour {
 public:
  // ---- set in the scene
  Engine::Ref<Engine::Text> usernameText;
  Engine::Ref<Engine::Text> playerPointsText;
  Engine::Ref<Engine::Text> dailyScoreText;
  Engine::Ref<Engine::Button> playersClubButton;

  static UserInfoInterface* Instance();
  static UserInfoInterface* GetInstance() { return Instance(); }

  void InitialiseUserDetails();
  void UpdatePlayerPoints();
  void UpdateDailyScore(int score);
  void SetOfflineGame();
  void SetOnlineGame();
  void LoginClicked();
  void LogoutClicked();
  void LoginScreenClosed(const float& ignored);
  void AttemptReconnect();

  // ---- virtual operations, in slot order (after the enable and disable steps)
  virtual void SetUserDetails();
  virtual void ClearUserDetails();
  virtual void ShowUserDetails(bool reveal);
  virtual void PlayersClubClicked();

 protected:
  void Awake() override;
  void OnEnable() override;
  void Start() override;
  void OnDisable() override;
  void OnDestroy() override;
};

}  // namespace Common::Core::UI
