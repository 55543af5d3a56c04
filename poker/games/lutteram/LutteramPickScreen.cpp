/*
 * Turns clicks on three cycling buttons into forced dice. Each click steps the button's own state,
 * redraws its caption and passes the choice to static setters of the controller, so the button
 * state is the only record kept on this side. Button states count from 0 while dice values count
 * from 1.
 */
#include "poker/games/lutteram/LutteramPickScreen.h"

#include "engine/ui/UIBuild.h"
#include "poker/core/round/RoundServices.h"
#include "poker/games/lutteram/LutteramGameStateController.h"

namespace Poker::Lutteram {

namespace {
using Controller = LutteramGameStateController;
}  // namespace

std::string LutteramPickScreen::RollTypeCaption(int state) {
  switch (state) {
    case Controller::RollOnDeal: return "DICE ON DEAL";
    case Controller::RollOnDraw: return "DICE ON DRAW";
    default: return "NO DICE";
  }
}

// State 0 is face 1, so DieCaption(2, 4) gives "DIE 2: 5".
std::string LutteramPickScreen::DieCaption(int die, int state) { return "DIE " + std::to_string(die) + ": " + std::to_string(state + 1); }

void LutteramPickScreen::Show(CoreButtonState* button, int state, const std::string& caption) {
  if (button == nullptr) return;
  button->SetState(state);
  if (Engine::Button* b = button->GetButton()) {
    if (Engine::Text* label = Engine::UI::LabelOf(*b)) label->text = caption;
  }
}

int LutteramPickScreen::Step(CoreButtonState* button, int states) {
  if (button == nullptr) return -1;
  // Wraps at the end: with 6 faces, state 5 gives (5 + 1) % 6 = 0, which is face 1 again.
  return (button->GetState() + 1) % states;
}

void LutteramPickScreen::ConfigureButtons() {
  UpdatedPickScreenInterfaceBehaviour::ConfigureButtons();
  // A button that is not set is skipped, and the others are still wired.
  const auto wire = [](const Engine::Ref<CoreButtonState>& state, auto handler) {
    if (Engine::Button* b = state ? state->GetButton() : nullptr) b->onClick.AddListener(handler);
  };
  wire(diceRollTypeButton, [this] { SelectDiceRollType(); });
  wire(dice1Button, [this] { SelectDice1(); });
  wire(dice2Button, [this] { SelectDice2(); });
}

// Buttons and controller are reset together; resetting only one would leave a caption that
// disagrees with what is forced.
void LutteramPickScreen::ResetButtons() {
  Show(diceRollTypeButton.Get(), 0, RollTypeCaption(0));
  Show(dice1Button.Get(), 0, DieCaption(1, 0));
  Show(dice2Button.Get(), 0, DieCaption(2, 0));
  Controller::SetCheatRollType(Controller::None);
  Controller::SetDice1(1);
  Controller::SetDice2(1);
}

void LutteramPickScreen::Open(float ignored) {
  UpdatedPickScreenInterfaceBehaviour::Open(ignored);
  ResetButtons();
}

void LutteramPickScreen::Reset(float ignored) {
  UpdatedPickScreenInterfaceBehaviour::Reset(ignored);
  ResetButtons();
}

void LutteramPickScreen::SelectDiceRollType() {
  RoundServices::Get().PlayButtonClick();
  const int state = Step(diceRollTypeButton.Get(), kRollTypes);
  if (state < 0) return;
  Show(diceRollTypeButton.Get(), state, RollTypeCaption(state));
  // The state is cast straight to the enum, so the enum's values must run from None at 0 in the
  // order the clicks step through.
  Controller::SetCheatRollType(static_cast<Controller::DiceRollType>(state));
}

void LutteramPickScreen::SelectDice1() {
  RoundServices::Get().PlayButtonClick();
  const int state = Step(dice1Button.Get(), kFaces);
  if (state < 0) return;
  Show(dice1Button.Get(), state, DieCaption(1, state));
  Controller::SetDice1(state + 1);
}

void LutteramPickScreen::SelectDice2() {
  RoundServices::Get().PlayButtonClick();
  const int state = Step(dice2Button.Get(), kFaces);
  if (state < 0) return;
  Show(dice2Button.Get(), state, DieCaption(2, state));
  Controller::SetDice2(state + 1);
}

}  // namespace Poker::Lutteram
