/*
 * Ties the buttons of the pick screen to the wheel segments of the same index.
 */
#include "poker/games/vornicwheel/VornicWheelPickScreen.h"

#include "poker/games/vornicwheel/VornicWheelDealingSystem.h"

namespace Poker::VornicWheel {

void VornicWheelPickScreen::Start() {
  UpdatedPickScreenInterfaceBehaviour::Start();
  for (size_t i = 0; i < WheelButtons.size(); ++i) {
    // An empty slot is skipped without shifting the segment numbers of the buttons after it.
    if (Engine::Button* button = WheelButtons[i].Get()) {
      const auto segment = static_cast<int32_t>(i);
      button->onClick.AddListener([segment] { VornicWheelDealingSystem::SetGaffWheelWin(segment); });
    }
  }
}

}  // namespace Poker::VornicWheel
