/*
 * Wires the forcing buttons to the bonus manager and drops a chosen force when the screen opens or
 * resets, after the base screen has done its own part.
 */
#include "poker/games/ossiric/OssiricPick.h"

#include "poker/games/ossiric/OssiricBonusManager.h"

namespace Poker::Ossiric {

OssiricPick* OssiricPick::Instance() { return dynamic_cast<OssiricPick*>(PickScreenInterfaceBehaviour::GetInstance()); }

void OssiricPick::Start() {
  UpdatedPickScreenInterfaceBehaviour::Start();
  // Buttons past kMaxButtons get no listener: of 20 in the list, the last four stay unwired.
  for (int i = 0; i < static_cast<int>(wheelGaffButtons.size()) && i < kMaxButtons; ++i) AddButtonListener(i);
}

void OssiricPick::AddButtonListener(int index) {
  Engine::Button* button = wheelGaffButtons[static_cast<size_t>(index)].Get();
  if (button == nullptr) return;
  // The index is captured by value, so an empty slot 3 still leaves slot 4 sending 4; the manager
  // is looked up at the click, not at wiring time.
  button->onClick.AddListener([index] {
    if (OssiricBonusManager* bonus = OssiricBonusManager::Instance()) bonus->GaffWheelAward(index);
  });
}

void OssiricPick::Open(float ignored) {
  UpdatedPickScreenInterfaceBehaviour::Open(ignored);
  ResetWheelGaff();
}

void OssiricPick::Reset(float ignored) {
  UpdatedPickScreenInterfaceBehaviour::Reset(ignored);
  ResetWheelGaff();
}

void OssiricPick::ResetWheelGaff() {
  if (OssiricBonusManager* bonus = OssiricBonusManager::Instance()) bonus->ResetGaffIndex();
}

}  // namespace Poker::Ossiric
