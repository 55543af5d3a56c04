#pragma once
// InGameUIManager: the older game frame around a game scene (the newer one is GameUIController; a scene carries
// one or the other). It keeps the header (sign-in and member buttons, training, paytables, logo, reset statistics,
// full screen, the finish-hand notice, the game's cabinet badge), switches between tracked play (reported to the
// server) and training play (practice on offline credits with the strategy light), opens the paytables panel,
// follows the connection (the switch waits for the round to wait for a deal), shows the anonymous or signed-in
// header, runs the sales-staff demonstration overlay, and turns the round's states into its two round hooks:
// OnGameRoundBegin (hand counts, players-club points, deal number, round bet) and OnIdleStateBegins (analytics,
// the anonymous hand limit, the review prompt), and looks for a big hit when the credit roll-up ends.
//
// One frame is active at a time (GetInstance). Subclasses (the phone frame, the keno frames) override the virtual
// operations, which keep the names and order below; overrides of Awake/Start/OnEnable/OnDisable call the base.
//
// Lifecycle: wakes -> instance, badge hidden, a round already waiting for a deal counts the next deal; enabled ->
// instance and the subscriptions (CreditsAreInsufficient, InternetAccessible, RollUpFinished, OnPaytableSet,
// GameStateBegins, InGameMenuClosed, login, logout); disabled -> the same removed, instance cleared; starts ->
// login refs, shared references, buttons (not in a standalone scene that sets itself up), labels, ResetUIElements.
// The scene watcher (UIManagerState) runs ResetUIElements again after every game load.
//
// Services above the shell (leaderboard, review pop-up, artwork, custom paytable chooser, house banner) are reached
// through InGameUIHooks; each step that needs one is skipped while its slot is empty.
//
// Mend, as in the newer frame: the cloud profile's deal total is given only the deals it was not given since the
// last successful points post (CloudDealTotal); a failed post would otherwise hand it the whole count again.
#include <functional>
#include <optional>
#include <string>

#include "backend/LoginWatch.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/bigwin/BigWinInterface.h"
#include "foundation/catalogue/Game.h"

namespace Poker {
class GameState;
class Paytable;
}  // namespace Poker

namespace Common::Core::UI {
class GameMenu;
}

namespace Common::Core::AppUI {

class InGameUIManager : public Engine::Behaviour {
 public:
  enum class MenuMode : int { GameInfo = 0, Paytables = 1, Closed = 5 };
  enum class GameMode : int { Training = 0, Tracking = 1 };
  enum class GameSize : int { Widescreen = 0, NonWidescreen = 1 };
  enum class ConnectionMode : int { Online = 0, Offline = 1 };

  static constexpr const char* kFinishHandNotice = "Please finish your hand to use this feature.";
  static constexpr float kFinishHandSeconds = 5.0f;
  static constexpr float kConnectionPollSeconds = 0.1f;
  static constexpr const char* kResetStatsQuestion = "Are you sure you want to reset your statistics?";
  static constexpr const char* kExitLabel = "Exit ";
  static constexpr const char* kTotalHandsKey = "totalHandsPlayed";
  static constexpr const char* kTotalHandsAnonKey = "totalHandsPlayedAnon";
  // The engine has no sorting layers: "Background" and "MiscScreens" are sorting orders of the background canvas.
  static constexpr int kBackgroundSortingOrder = 0;
  static constexpr int kMiscScreensSortingOrder = 100;
  // The access level the frame starts with and shows for every anonymous player.
  static constexpr const char* kAnonLevel = "a";

  static constexpr int MAX_ANON_HANDS = 100;
  static int playerPointsUpdateCount;

  // ---- set in the scene
  Engine::Ref<Engine::Button> trainingButton;
  Engine::Ref<Engine::Button> paytablesButton;
  Engine::Ref<Engine::Button> logInButton;
  Engine::Ref<Engine::Button> registerButton;
  Engine::Ref<Engine::GameObject> memberBtnGroup;
  Engine::Ref<Engine::GameObject> anonBtnGroup;
  Engine::Ref<Engine::Button> qvLogoButton;
  Engine::Ref<Engine::Button> resetStatsButton;
  Engine::Ref<Engine::Button> fullScreenModeButton;
  Engine::Ref<Engine::Button> fullScreenExitButton;
  Engine::Ref<Engine::Text> finishHandPrompt;
  Engine::Ref<Engine::Image> gameBadge;
  Engine::Ref<Engine::Image> screenshotDebugImage;
  Engine::Ref<Engine::GameObject> orvixUserOverlay;
  Engine::Ref<Engine::GameObject> topBarHudParent;
  Engine::Ref<Engine::Canvas> backgroundCanvas;
  bool stoplightAvailable = true;

  // ---- state
  bool gameBadgeSet = false;
  bool isFullScreen = false;
  bool useStoplight = true;
  bool wasInternetAccessible = false;
  bool lastStateWasWaitingForDeal = false;
  Engine::Ref<Engine::Text> trainingButtonText;
  Engine::Ref<Engine::Text> paytableButtonText;
  MenuMode currentMenuMode = MenuMode::Closed;
  GameMode CurrentGameMode = GameMode::Tracking;
  ConnectionMode currentConnectionMode = ConnectionMode::Offline;
  std::string currentLoginLevel = kAnonLevel;
  Engine::Ref<Common::Core::UI::GameMenu> gameSelectMenu;
  int handsPlayedThisSession = 0;

  static InGameUIManager* GetInstance();
  static void SetInstanceReference(InGameUIManager* frame);
  static void RemoveInstanceReference(InGameUIManager* frame);

  GameMode GetCurrentGameMode() const { return CurrentGameMode; }
  GameMode GetGameMode() const { return CurrentGameMode; }
  MenuMode GetCurrentMenuMode() const { return currentMenuMode; }
  Common::Core::Game CurrentGame() { return GetGame(); }
  bool ShouldEnableFullScreenMode();
  bool IsSignedInLevel() const { return currentLoginLevel != kAnonLevel; }

  // ---- virtual operations, in slot order (after the wake-up and start steps)
  virtual void SetButtonTexts();
  virtual void ResetUIElements();
  virtual void GetSharedScriptReferences();
  virtual void SetupButtons();
  // Runs the callback once the round waits for a deal, polling every 0.1 s (the first poll at once with a game
  // chooser in the scene, else after 0.1 s).
  virtual void WaitUntilWaitingForDealAndCallback(std::function<void()> callback);
  virtual void SetOfflineGame();
  virtual void SetOnlineGame();
  virtual void SetStoplightOverride();
  virtual void SetAnonUI();
  virtual void SetSignedInUI();
  virtual void OnLogin();
  virtual void OnTrainingModeButtonPressed();
  virtual void OnPaytableButtonPressed();
  virtual void SetMenuMode(MenuMode mode);
  virtual void ActivateTraining();
  virtual void DeactivateTraining();
  virtual void SetTrackingMode();
  virtual void SetPaytablesMode();
  virtual GameSize GetGameSize();
  virtual Common::Core::Game GetGame();
  virtual void EnableUIButtons();
  virtual void DisableUIButtons();
  virtual bool CanChangeGameMode();
  virtual void OnGameRoundBegin();
  virtual void InsufficientCredits(const bool& insufficient);
  virtual void SetGlass();
  virtual void FullScreenModeButtonClicked();
  virtual void FullScreenExitClicked();
  virtual void ShowFinishHandPrompt();
  // The big-hit check at the end of the roll-up; the keno frames judge their own game's winnings.
  virtual void OnRollupFinished(const float& ignored);

  // ---- operations
  void UpdateLoginSystemRefs();
  void UpdateLoginLevel(bool forceUpdate);
  void DetermineLogInButtonState();
  void SetTrainingMode();
  void AttemptShowLeaderboard();
  void CloseCurrentGameMode();
  void ClosePaytablesMode();
  void SetMenuModeClosed() { SetMenuMode(MenuMode::Closed); }
  void HideFinishHandPromptIfActive();
  void RequestStoplightOverrideStatus();
  void AddBonusBet(int bet);
  void PaytablesLinkButtonClicked();
  void LogInButtonClicked();
  void RegisterButtonClicked();
  void ResetStatsClicked();
  void OnLogoButtonPressed();
  void InternetAccessible(const bool& accessible);
  void OnInGameMenuClosed(const float& ignored);
  void OnLogout();
  void OnIdleStateBegins();

  // ---- hand counts and big hits
  static int GetTotalHandsDealt();
  static int GetTotalHandsDealtAsAnon();
  static bool MaxAnonHandsPlayed();
  static void MaxAnonHandsReached();
  static void ResetTotalHandsPlayedAnon();
  void UpdateTotalHandsPlayed();
  void PostBigHit(const Common::UI::BigWinInfo& winData);
  // Hands a big hit of the given round total to the big-win pop-up (posted at once without one).
  void AwardBigHit(int winnings);

 protected:
  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  void ResetVariables();
  void ForceCloseGameModes();
  void SetupFullScreenMode();
  void SetupUIFromNetworkState();
  void SetOrvixUser();
  void ResetOrvixUser();
  // Shows or hides an optional scene object; a label's text; all skipped when the reference is empty.
  static void SetShown(const Engine::Component* component, bool shown);
  static void SetShown(const Engine::Ref<Engine::GameObject>& object, bool shown);
  static void SetLabel(const Engine::Ref<Engine::Text>& label, const std::string& text);
  static void SetInteractable(const Engine::Ref<Engine::Button>& button, bool interactable);
  static bool IsStandaloneScene();
  // The poker round waits for a deal (the keno frames wait for Pick instead).
  static bool RoundWaitsForDeal();
  static bool UserIsDeveloper();
  // The reviewed / prompted / show steps of the review prompt, shared by the frames.
  void CountTowardsReviewPrompt();

 private:
  void OnGameStateChanges(Poker::GameState* const& state);
  void OnPaytableSet(Poker::Paytable* const& paytable);
  void StartFullScreen(bool withClick);
  Engine::Routine PollUntilWaitingForDeal(std::function<void()> callback, bool firstWait);
  Engine::Routine HideFinishHandPromptAfterDelay();
  Engine::Routine FadeOutExitButton();
  Engine::Routine FlashExitButton();
  void SetExitButtonAlpha(float alpha);
  float ExitButtonAlpha() const;
  void MoveUnder(const Engine::Ref<Engine::GameObject>& parent);

  Engine::RoutineHandle finishHandPromptCoroutine_;
  Engine::RoutineHandle fadeRoutine_;
  Engine::RoutineHandle flashRoutine_;
  Common::Core::API::LoginWatch loginWatch_;
  bool reminderScheduled_ = false;
};

}  // namespace Common::Core::AppUI
