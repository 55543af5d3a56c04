#pragma once
// VornicYorrelPlayScreenInterface: the reel play screen that takes the bets itself once a Deal is accepted (a
// refused Deal takes nothing, hides nothing and shows no Stop), restarts the bonus-active sign at the deal and
// after each count-up, and until the first Deal of the visit alternates "PLAY 9 LINES" with the full bet
// ("BET 90 CREDITS") instead of showing "GAME OVER".
#include "poker/games/yorrel/YorrelPlayScreenInterface.h"

namespace Poker::VornicYorrel {

class VornicYorrelPlayScreenInterface : public Yorrel::YorrelPlayScreenInterface {
 public:
  bool gamePlayed = false;

  void Deal() override;
  void SpinStop() override;
  void HandleGameOverText() override;
  void HideWinnings(int ignored) override;
  Engine::Routine RollUpWinnings(WinningsInfo info, bool flag) override;

  void PlayBonusFlamesAnimation();
  void OnUpdateBetPreview();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  // One handler for adding and removing, so the removal finds the one added.
  void ListenForBets(bool add);
};

}  // namespace Poker::VornicYorrel
