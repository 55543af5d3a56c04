/*
 * Arrow presses step a candidate number, and the ball button copies it into a slot array that
 * fills round-robin; no pick leaves the screen while the user is choosing. Close is where the
 * picks go out: a reset broadcast, then one KenoGaffBall message per filled slot. Both picking and
 * handing over first ask GaffChecker::CanGaff. Clear and Reset run the base class step and then
 * empty the slots, and Reset also broadcasts the keno reset.
 */
#include "poker/games/glendorkeno/KenoPickHandScreen.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "foundation/PublicMessenger.h"
#include "foundation/startup/GaffChecker.h"
#include "poker/core/round/RoundServices.h"

namespace Poker::GlendorKeno {

namespace {
using Common::Core::PublicMessengerMessage;
using P = Common::Core::PublicMessengerMessageType;
constexpr int kBalls = 80;
void ClickSound() { RoundServices::Get().PlayButtonClick(); }
}  // namespace

void KenoPickHandScreen::ConfigureButtons() {
  UpdatedPickScreenInterfaceBehaviour::ConfigureButtons();
  if (Engine::Button* left = buttonLeftArrow.Get()) left->onClick.AddListener([this] { KenoLeftArrow(); });
  if (Engine::Button* right = buttonRightArrow.Get()) right->onClick.AddListener([this] { KenoRightArrow(); });
  if (Engine::Button* ball = buttonKenoBall.Get()) ball->onClick.AddListener([this] { SelectBall(); });
}

void KenoPickHandScreen::Start() {
  UpdatedPickScreenInterfaceBehaviour::Start();
  ShowCurrent();
  if (Engine::Text* text = textPickedBalls.Get()) text->text = "Balls Picked: None";
}

void KenoPickHandScreen::ShowCurrent() {
  if (Engine::Text* text = textKenoBall.Get()) text->text = std::to_string(currentNumber);
}

void KenoPickHandScreen::KenoLeftArrow() {
  ClickSound();
  // From 1 the step goes to 80, from 80 to 79, so currentNumber stays within 1 to 80 and can't be
  // the 0 that marks an empty slot.
  currentNumber = currentNumber <= 1 ? kBalls : currentNumber - 1;
  ShowCurrent();
}

void KenoPickHandScreen::KenoRightArrow() {
  ClickSound();
  currentNumber = currentNumber >= kBalls ? 1 : currentNumber + 1;
  ShowCurrent();
}

std::string KenoPickHandScreen::PickedText() const {
  std::string text = "Balls Picked: ";
  bool any = false;
  for (int number : pickedNumbers) {
    // Picks are listed in slot order, not sorted: slots {7, 3, 0, ...} give "Balls Picked: 7 3 ".
    if (number == 0) continue;
    text += std::to_string(number) + " ";
    any = true;
  }
  return any ? text : "Balls Picked: None";
}

void KenoPickHandScreen::SelectBall() {
  if (!Common::Core::GaffChecker::CanGaff()) {
    Engine::Log::Warning("KenoPickHandScreen: no forced balls here");
    return;
  }
  // Checked before the click sound, so a repeated number is refused silently and uses up no slot.
  if (std::ranges::find(pickedNumbers, currentNumber) != pickedNumbers.end()) return;
  ClickSound();
  pickedNumbers[static_cast<size_t>(numPicked)] = currentNumber;
  if (Engine::Text* text = textPickedBalls.Get()) text->text = PickedText();
  // Keeps the index within the array: after slot 9, (9 + 1) % 10 gives 0.
  numPicked = (numPicked + 1) % kSlots;
}

void KenoPickHandScreen::EmptySlots() {
  pickedNumbers.fill(0);
  currentNumber = 1;
  ShowCurrent();
  if (Engine::Text* text = textPickedBalls.Get()) text->text = "Balls Picked: None";
}

void KenoPickHandScreen::ClearButtonClicked(bool playSound) {
  UpdatedPickScreenInterfaceBehaviour::ClearButtonClicked(playSound);
  EmptySlots();
}

void KenoPickHandScreen::Reset(float ignored) {
  UpdatedPickScreenInterfaceBehaviour::Reset(ignored);
  EmptySlots();
  PublicMessengerMessage<P::KenoGaffReset>::Broadcast(0.0f);
}

void KenoPickHandScreen::Close(float f) {
  if (Common::Core::GaffChecker::CanGaff()) {
    // Goes out ahead of the balls, since a reset sent after them would follow the picks just
    // handed over. It is sent even when no slot is filled.
    PublicMessengerMessage<P::KenoGaffReset>::Broadcast(0.0f);
    for (int number : pickedNumbers) {
      if (number != 0) PublicMessengerMessage<P::KenoGaffBall>::Broadcast(number);
    }
  }
  UpdatedPickScreenInterfaceBehaviour::Close(f);
}

}  // namespace Poker::GlendorKeno
