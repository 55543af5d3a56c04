#pragma once
// KenoMobileInGameUIManager: the phone frame adapted to keno. It follows the keno state machine (OnGameStateBegins,
// OnUpdatePaytable) and the play bar's roll-up end (KenoPlayBar::OnRollupComplete) instead of the poker messages:
// the step into Draw right after Pick begins a round; the roll-up end of a round applies the anonymous hand limit,
// or, for other players in tracked play with a screen total above 0, the big-hit check and the review prompt's
// count. Additional and bonus rounds of a variant trigger nothing.
//
// Mend: training play switches to the keno offline credits (and makes the forced-draw button usable) as the
// standard keno frame does; the phone form otherwise kept the stored credits, so practice rounds spent the
// player's tracked credits without being reported.
//
// The overrides both keno frames make alike (game, size, play-mode rule, the wait for Pick) come from KenoFrame.
//
// Lifecycle: enabled -> the instance and its own subscriptions (login, CreditsAreInsufficient and the keno
// machine's OnCreditsInsufficient, InternetAccessible, the roll-up end, OnGameStateBegins, OnUpdatePaytable,
// InGameMenuClosed); disabled -> all removed.
#include "engine/core/Event.h"
#include "keno/ui/KenoFrame.h"
#include "shell/mobile/MobileInGameUIManager.h"

namespace Keno {
class KenoPaytable;
}

namespace Common::Mobile::Core::AppUI {

class KenoMobileInGameUIManager : public Common::Keno::Core::AppUI::KenoFrame<MobileInGameUIManager> {
 public:
  void SetOfflineGame() override;
  void SetOnlineGame() override;
  void OnGameRoundBegin() override;
  void InsufficientCredits(const bool& insufficient) override;
  void SetGlass() override {}
  void SetGameScalerPositionAndScale() override;
  void ActivateTraining() override;
  void DeactivateTraining() override;
  void OnRollupFinished(const float& ignored) override;

  virtual void OnGameStateChanges(int state);
  virtual void OnUpdatePaytable(const ::Keno::KenoPaytable* paytable);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  Engine::EventHandle loginHandle_, creditsHandle_, rollupHandle_, stateHandle_, paytableHandle_;
};

}  // namespace Common::Mobile::Core::AppUI
