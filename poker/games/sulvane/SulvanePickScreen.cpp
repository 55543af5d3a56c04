/*
 * Lets a tester step through the wheel's codes with one button. Start fetches the codes and the
 * dealer, and each press moves the index, redraws the label and, where allowed, writes the code to
 * the dealer.
 */
#include "poker/games/sulvane/SulvanePickScreen.h"

#include "engine/core/GameObject.h"
#include "foundation/startup/GaffChecker.h"
#include "poker/games/sulvane/SulvaneDealingSystem.h"

namespace Poker::Sulvane {

std::string SulvanePickScreen::GetNameForWheelWin(int32_t code) {
  if (code == SulvaneDealingSystem::kMinor) return "MINOR";
  if (code == SulvaneDealingSystem::kMajor) return "MAJOR";
  return std::to_string(code);
}

void SulvanePickScreen::Start() {
  UpdatedPickScreenInterfaceBehaviour::Start();
  if (Engine::Button* button = WheelWin.Get()) {
    _wheelWinText = button->gameObject()->GetComponentInChildren<Engine::Text>(true);
    button->onClick.AddListener([this] { WheelWinClicked(); });
  }
  // Null when the dealer is of another kind; presses then change only the label.
  _ds = dynamic_cast<SulvaneDealingSystem*>(DealingSystem::GetInstance());
  _wheelAwards = SulvaneDealingSystem::GetAllSegments();
  UpdateWheelWinDisplay();
}

void SulvanePickScreen::WheelWinClicked() {
  ++_currentWheelIndex;
  // Index -1 means no choice: presses go from -1 to 0 (175), on to 10 (750), then back to -1.
  if (_currentWheelIndex >= static_cast<int32_t>(_wheelAwards.size())) _currentWheelIndex = -1;
  UpdateWheelWinDisplay();
  if (Common::Core::GaffChecker::CanGaff()) {
    if (SulvaneDealingSystem* dealer = _ds.Get()) {
      dealer->_gaffedSegment = _currentWheelIndex < 0 ? -1 : _wheelAwards[static_cast<size_t>(_currentWheelIndex)];
    }
  }
}

void SulvanePickScreen::UpdateWheelWinDisplay() {
  if (Engine::Text* text = _wheelWinText.Get()) {
    text->text = _currentWheelIndex < 0 ? std::string("R")
                                        : GetNameForWheelWin(_wheelAwards[static_cast<size_t>(_currentWheelIndex)]);
  }
}

}  // namespace Poker::Sulvane
