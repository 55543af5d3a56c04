#pragma once
// CrandishPlayScreenInterfaceBehaviour: the table screen of the best-of-three-hands game. Over the engine's screen
// it adds the bet nag (while the bonus round is off: "NagIntro", then "NagLoop" after 1 s), the deal roll-up (the
// dealt wins of a bonus round counted on the win meter before the draw, never on the credits), a Draw button that
// waits until every deal display, swap, win sound and roll-up is over (then 0.1 s), and its own Jam rules.
//
// The final roll-up continues the win meter from the dealt sum and commits the credits once, at its end, to the
// start credits plus the round's total; after a dealt royal (paid when it was dealt) it only counts the meter.
// In the bonus round Jam acts only once canJam is set: 0.2 s into the final roll-up when the draw's displays and
// sounds are over, or still set from a deal roll-up that ran out. Credit digits are laid left to right.
#include <array>

#include "engine/anim/Animator.h"
#include "engine/core/Ref.h"
#include "poker/core/views/PlayScreenInterfaceBehaviour.h"

namespace Poker::Crandish {

class CrandishSplitHandInterfaceBehaviour;

class CrandishPlayScreenInterfaceBehaviour : public PlayScreenInterfaceBehaviour {
 public:
  static constexpr float kNagLoopAfter = 1.0f;
  static constexpr float kJamAfter = 0.2f;
  static constexpr float kDrawAfter = 0.1f;

  // ---- set in the scene
  Engine::Ref<Engine::Animator> betNagAnimator;
  Engine::Ref<Engine::GameObject> dealInactiveGraphics;

  // ---- state
  bool isBetMax = false;
  std::array<Engine::Ref<CrandishSplitHandInterfaceBehaviour>, 3> handInterfaces;
  bool dealRollingUp = false;
  bool rollupComplete = false;
  bool canJam = false;

  static CrandishPlayScreenInterfaceBehaviour* GetCrandishInstance();

  void LayerJamButton() override;
  void OnStart() override;
  void SetJamButtonEnabled(float ignored) override;
  void SetJamButtonDisabled(float ignored) override;
  void RestoreAllControls() override;
  void SetCash(int credits) override;
  void EnableDealButton(float ignored) override;
  void EnableDrawButton(float ignored) override;
  void Jam() override;
  void RollUpWinnings(const WinningsInfo& info) override;
  Engine::Routine RollUpWinnings(WinningsInfo info, bool ignored) override;
  void Draw() override;
  void ReallyDraw(float ignored) override;
  void Deal() override;

  void SetBetMax(bool betMax);
  void PlayBetNagIntro();
  void PlayBetNagLoop();
  void SwitchOffBetNag();
  void JamDraw();
  void JamRollup();
  void SetNoRollup();
  bool IsDealRollingUp() const { return dealRollingUp; }
  bool AreAllHandsNoWin() const;
  // Whether a swap, a sliding draw plate, a win sound or a deal roll-up still runs.
  bool DisplaysBusy() const;

 private:
  Engine::Routine NagLoopAfterIntro();
  Engine::Routine SetCanJam();
  Engine::Routine WaitToEnableDrawButton();
  void ShowDrawHideDeal();
  Engine::RoutineHandle rollup_;
};

}  // namespace Poker::Crandish
