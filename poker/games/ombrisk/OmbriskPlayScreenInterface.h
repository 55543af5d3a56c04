#pragma once
// OmbriskPlayScreenInterface: the colour game's table screen. It shows whether the bonus is on (the inactive
// overlay and the Bet Max nag while off, the active sign while on), keeps the reminder "Play <full bet> CREDITS"
// animated every 4 s while the bonus is off and shown whenever the total bet is not the full bet, labels the bet
// "BET n BONUS" with the bonus on, keeps the persistent win ("WIN" from the deal, "WIN n" after the roll-up) and
// starts the guides flashing when the roll-up ends. Jam and the enabling of Deal are ignored while the sound
// manager's win source plays, so a category clip is never cut short and the round can't restart under it.
//
// maxBet = (maximum bet per hand + bonus per hand) x hands, read at each paytable announcement.
// Hears, besides the engine's: SollarinDeal (logo), AnnouncePayTable, NewTotalBet, RollUpFinished.
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "poker/core/views/PlayScreenInterfaceBehaviour.h"

namespace Poker::Ombrisk {

class OmbriskPlayScreenInterface : public PlayScreenInterfaceBehaviour {
 public:
  static constexpr float kBetNagSeconds = 4;
  static constexpr const char* kBetNagState = "BetNag";
  static constexpr const char* kLogoState = "HUDLogo";
  static constexpr const char* kBetNagCall = "AnimateBetNag";

  // ---- set in the scene
  Engine::Ref<Engine::GameObject> inactiveOverlay;
  Engine::Ref<Engine::GameObject> betNag;
  Engine::Ref<Engine::Text> betNagMessage;
  Engine::Ref<Engine::GameObject> betMaxNag;
  Engine::Ref<Engine::GameObject> betMaxActive;
  Engine::Ref<Engine::Animator> logoAnimator;
  Engine::Ref<Engine::Animator> betNagAnimator;
  Engine::Ref<Engine::Text> persistentWinText;

  // ---- state
  int maxBet = 0;
  bool betNagAnimating = false;

  static OmbriskPlayScreenInterface* GetInstance();

  // ---- overrides
  void OnStart() override;
  void OnPaytableSet(Paytable* paytable) override;
  void SetTotalBet(const std::string& text) override;
  void EnableDealButton(float ignored) override;
  void RollUpWinnings(const WinningsInfo& info) override;
  using PlayScreenInterfaceBehaviour::RollUpWinnings;
  void Jam() override;
  void Deal() override;
  void ShowFinalWin(int win) override;

  // ---- own operations
  void SetBonusActive(bool on);
  void StopAnimatingBetNag();
  void AnimateBetNag();
  void AnnouncePayTable(float ignored);
  void OnDeal(float ignored);
  void SetTotalBet(int total);
  void CheckOnBetMaxNag();
  void RollUpFinished(float ignored);
  void ResetPersistentWin();

 protected:
  void Listen(bool add) override;

 private:
  static bool WinSourcePlaying();
  static void Show(const Engine::Ref<Engine::GameObject>& object, bool shown);
};

}  // namespace Poker::Ombrisk
