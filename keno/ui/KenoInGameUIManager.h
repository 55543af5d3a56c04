#pragma once
// KenoInGameUIManager: the older game frame adapted to keno (standard layout). It follows the keno round through
// the keno state machine's OnGameStateBegins instead of the poker messages: a step into Draw begins a round
// (counted as the poker frame counts a deal), the return to Pick ends it (the big-hit check, then the frame's idle
// hook: analytics, the anonymous hand limit, the review prompt); additional and bonus rounds of a variant belong
// to the round that started them and trigger nothing. Training mode is for developer accounts only: it plays on
// the keno offline credits with the forced-draw pick button usable, shows the training panel and sends
// TrainingModeSet; training rounds are never reported.
//
// Mend: going online switches back to the stored credits only in tracked play (the poker frame's rule); leaving
// training play's offline credits on reconnection would spend stored credits on unreported practice rounds.
//
// The overrides both keno frames make alike (game, size, play-mode rule, the wait for Pick) come from KenoFrame.
//
// Lifecycle: as InGameUIManager, plus the OnGameStateBegins and OnCreditsInsufficient subscriptions while enabled.
#include "engine/core/Event.h"
#include "keno/ui/KenoFrame.h"
#include "shell/frame/InGameUIManager.h"

namespace Common::Keno::Core::AppUI {

class KenoInGameUIManager : public KenoFrame<Common::Core::AppUI::InGameUIManager> {
 public:
  static constexpr const char* kExitTraining = "Exit Training";
  static constexpr const char* kTrainingMode = "Training Mode";

  // ---- set in the scene
  Engine::Ref<Engine::GameObject> trainingModePanel;
  Engine::Ref<Engine::Button> exitTrainingModeButton;

  // Training play is offered to developer accounts.
  static bool UseTrainingMode();

  void ResetUIElements() override;
  void GetSharedScriptReferences() override {}
  void SetupButtons() override;
  void SetOfflineGame() override;
  void SetOnlineGame() override;
  void SetAnonUI() override;
  void SetSignedInUI() override;
  void OnLogin() override;
  void OnTrainingModeButtonPressed() override;
  void ActivateTraining() override;
  void DeactivateTraining() override;
  void SetTrackingMode() override;
  void EnableUIButtons() override;
  void DisableUIButtons() override;
  void OnGameRoundBegin() override;
  void SetGlass() override;
  void OnRollupFinished(const float& ignored) override;
  // The keno machine's refusal as well as the in-game bus's (KenoFrameSteps::InsufficientCredits).
  void InsufficientCredits(const bool& insufficient) override;

  void SetupKenoTrainingModeAccess();
  void OnKenoGameStateChanges(int state);

 protected:
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  Engine::EventHandle kenoStateHandle_, kenoCreditsHandle_;
};

}  // namespace Common::Keno::Core::AppUI
