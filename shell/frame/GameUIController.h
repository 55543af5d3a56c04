#pragma once
// GameUIController: the newer game frame around a hub-launched game, once per game scene (it arrives with the
// additive shell scene "GameUI_Poker" and outlives that scene's unload). It keeps the process-wide facts of the
// running game, hides itself until the game's dealing system exists (and while the game menu is open), sizes the
// game into its content area and follows the round: it counts hands, earns and posts players-club points, reports
// tracked bets, finds big hits, sends an anonymous player to the hub past 100 hands, opens the review prompt every
// 100 tracked hands, follows the connection with online and offline credits, and switches between tracking play
// (reported to the server) and training play (practice on offline credits).
//
// Lifecycle: wakes -> Instance, ActiveGame and GameID from the game menu; enabled -> canvas group and the four
// handlers (connection, round state, menu, load complete); starts -> hidden, Initialised; disabled -> handlers
// removed, Tracking, ActiveGame Null, size cache emptied, Instance cleared (GameID and IsOnlineMode stay).
// Subclasses that override OnEnable/OnDisable call the base.
//
// Mends: in the hand-begin step, the cloud profile's deal total is given only the deals it has not been given
// since the last successful points post (a failed post leaves the count standing, and the next deal would add it
// all again); and the developer's card-pick offer is made in training play only, so forced cards never reach a
// tracked round, which is posted. And showing the game again while online with a valid session (the chooser
// closed, the load finished) keeps that session instead of asking for another: only a load (which drops the
// session) or a way back online opens a new one, so no round is posted on a session it was not dealt in.
#include <optional>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Vector.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "foundation/bigwin/BigWinInterface.h"
#include "foundation/catalogue/Game.h"
#include "foundation/catalogue/GameInformation.h"
#include "poker/core/round/GameStateBehaviour.h"

namespace Common::Mother::Universal::Game {

class GameUIOptions;

class GameUIController : public Engine::Behaviour {
 public:
  enum class UIMode : int { Mobile = 0, Tablet = 1 };
  enum class PlayMode : int { Training = 0, Tracking = 1 };
  using GameSize = Common::Core::GameSize;

  static constexpr int MaxAnonHands = 100;
  static constexpr int PlayerPointsUpdateInterval = 5;
  static constexpr int kReviewPromptHands = 100;
  static constexpr const char* kTotalHandsKey = "totalHandsPlayed";
  static constexpr const char* kTotalHandsAnonKey = "totalHandsPlayedAnon";
  static constexpr const char* kReviewPromptedKey = "review_prompted";

  // Raised every time a play mode is set / the visibility is set. Cleared by a statics reset.
  static Engine::Event<PlayMode> OnPlayModeChanged;
  static Engine::Event<bool> OnBecameVisible;

  // The process-wide facts; they outlive the frame (a statics reset puts them back).
  static Common::Core::Game ActiveGame;
  static int GameID;
  static PlayMode CurrentPlayMode;
  static bool IsOnlineMode;

  static GameUIController* Instance();
  static bool Exists() { return Instance() != nullptr; }
  static GameSize Size();
  // The frame rectangle's scale (canvas units to screen pixels); zero without a frame.
  static Engine::Vector2 Scale();
  // The round waits for a deal and the variant's controller (when there is one) agrees.
  static bool CanChangeGameMode();
  static void ShowFinishHandPrompt();

  // ---- set in the scene
  Engine::Ref<Engine::RectTransform> header;
  Engine::Ref<Engine::RectTransform> content;
  Engine::Ref<Engine::RectTransform> footer;
  Engine::Ref<GameUIOptions> optionsController;

  bool Initialised = false;
  int handsPlayedThisSession = 0;

  bool Enabled() const;
  PlayMode ToggleTrainingMode();
  void SetStoplightOverride();
  void AddBonusBet(int bet);
  void PostBigHit(const Common::UI::BigWinInfo& info);

  virtual UIMode GetUIMode() = 0;
  virtual void SizeGame() = 0;
  virtual float GetFooterHeight() = 0;
  virtual float GetContentAreaHeight() = 0;
  virtual void SetTrainingMode();
  virtual void SetTrackingMode();

 protected:
  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  Engine::RectTransform* FrameRect();
  Engine::CanvasGroup* canvas() const { return canvas_.Get(); }

 private:
  void SetVisible(bool visible);
  Engine::Routine ShowGameWhenReady(void (*completion)(GameUIController&));
  void OnNetworkStateChanged(bool connected);
  void OnStateChanged(Poker::GameStateType state);
  void OnGameMenuStateChanged(bool open);
  void OnLoadingComplete();
  void OnHandBegin();
  void OnHandComplete();
  void CheckDeveloperPicks();
  void AwardBigHit(int total);

  Engine::Ref<Engine::CanvasGroup> canvas_;
  Engine::Ref<Engine::RectTransform> rectTransform_;
  Engine::RoutineHandle showRoutine_;
  Engine::EventHandle networkHandle_, stateHandle_, menuHandle_, loadHandle_;
};

}  // namespace Common::Mother::Universal::Game
