#pragma once
// ViltaroPlayScreen: the split-card game's table controller. It keeps the engine's buttons and round control and
// adds:
// - the bet nag "PLAY <n> CREDITS" (n: the full bet with the bonus on every hand), shown while waiting for the deal
//   without the bonus bet, following every round state and every bonus-bet change;
// - a Deal enable asked for during the draw waits (checked every 0.1 s) until the round is back at waiting for the
//   deal;
// - a credit meter of digit pictures laid left to right from the credits image (at most seven digits);
// - the roll-up, which starts the count-up sound itself and commits the credits when it ends or is jammed.
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "poker/core/round/GameState.h"
#include "poker/core/views/PlayScreenInterfaceBehaviour.h"

namespace Poker::Viltaro {

class ViltaroPlayScreen : public PlayScreenInterfaceBehaviour {
 public:
  static constexpr float kDealRecheckSeconds = 0.1f;

  // ---- set in the scene
  Engine::Ref<Engine::GameObject> winLabelObject;
  Engine::Ref<Engine::Text> betNagText;
  Engine::Ref<Engine::GameObject> betNag;

  // ---- state
  bool isBonusBet = false;

  // ---- overrides, in slot order
  void OnStart() override;
  void HideWinMoneyLabel() override;
  void Enable() override;
  void Disable() override;
  void SetCash(int credits) override;
  void EnableDealButton(float ignored) override;
  void RollUpWinnings(const WinningsInfo& info) override;
  void Jam() override;
  Engine::Routine RollUpWinnings(WinningsInfo info, bool ignored) override;
  void ShowFinalWin(int win) override;
  void ShowWinnings(int win) override;
  void HideWinnings(int ignored) override;
  void MoreGames() override;
  void ReallyDraw(float ignored) override;
  void Deal() override;
  void SeePays() override;
  void PickButtonClicked() override;

  // ---- own operations
  void OnGameStateBegins(GameStateType state);
  void OnBonusBetChanges(bool on);
  // "PLAY <credits> CREDITS".
  static std::string BetNagText(int credits);

 private:
  Engine::Routine WaitToEnableDealButton();
  void ListenRound(bool add);
  void ShowBetNag(bool shown);
};

}  // namespace Poker::Viltaro
