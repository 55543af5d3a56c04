#pragma once
// LutteramPickScreen: the dice game's test pick screen, with three buttons that force the next round's dice:
// the roll type (none, before the deal, before the draw, then none again) and each die (1 .. 6, then 1). Opening
// the screen and the reset after each round put all three back to none and 1 and 1. What they force reaches a
// round only where the games may be forced, and only with the bonus bet on (the controller decides).
#include <string>

#include "engine/core/Ref.h"
#include "poker/core/dealing/PickScreenInterfaceBehaviour.h"
#include "poker/core/views/CoreButtonState.h"

namespace Poker::Lutteram {

class LutteramPickScreen : public UpdatedPickScreenInterfaceBehaviour {
 public:
  static constexpr int kRollTypes = 3;
  static constexpr int kFaces = 6;

  // ---- set in the scene
  Engine::Ref<CoreButtonState> diceRollTypeButton, dice1Button, dice2Button;

  void ConfigureButtons() override;
  void Open(float ignored) override;
  void Reset(float ignored) override;

  void SelectDiceRollType();
  void SelectDice1();
  void SelectDice2();

  // The caption of a button's state.
  static std::string RollTypeCaption(int state);
  static std::string DieCaption(int die, int state);

 private:
  void ResetButtons();
  static void Show(CoreButtonState* button, int state, const std::string& caption);
  // The button's next state, wrapping to 0 after `states`; -1 without the button.
  static int Step(CoreButtonState* button, int states);
};

}  // namespace Poker::Lutteram
