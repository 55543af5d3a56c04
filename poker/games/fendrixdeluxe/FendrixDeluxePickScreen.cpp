#include "poker/games/fendrixdeluxe/FendrixDeluxePickScreen.h"

#include <string>

#include "foundation/startup/GaffChecker.h"

namespace Poker::FendrixDeluxe {

FendrixDeluxePickScreen* FendrixDeluxePickScreen::Instance() {
  return dynamic_cast<FendrixDeluxePickScreen*>(PickScreenInterfaceBehaviour::GetInstance());
}

void FendrixDeluxePickScreen::Start() {
  UpdatedPickScreenInterfaceBehaviour::Start();
  // The button is wired once its scene has set it (the builder adds it after the pick screen woke).
  if (Engine::Button* button = wheelIndexButton.Get()) button->onClick.AddListener([this] { WheelIndexButtonPressed(); });
}

void FendrixDeluxePickScreen::ShowPick() {
  // Segments read 1 to 11; "0" is none picked.
  if (Engine::Text* label = wheelIndexText.Get()) label->text = std::to_string(wheelIndex + 1);
}

void FendrixDeluxePickScreen::WheelIndexButtonPressed() {
  ++wheelIndex;
  if (wheelIndex >= kSegments) wheelIndex = 0;
  ShowPick();
}

void FendrixDeluxePickScreen::ResetWheelPick() {
  wheelIndex = -1;
  ShowPick();
}

int32_t FendrixDeluxePickScreen::GetPickedWheelIndex() const {
  // A forced segment is a test outcome: outside the builds that allow them the weighted draw always decides.
  return Common::Core::GaffChecker::CanGaff() ? wheelIndex : -1;
}

}  // namespace Poker::FendrixDeluxe
