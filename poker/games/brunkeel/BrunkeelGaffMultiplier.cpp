/*
 * Steps through the display's multiplier pictures on each click and passes the matching multiplier
 * to the bonus manager as the forced step. The index is the only selection state; the picture and
 * the forced value are both derived from it. The pictures are copied in Start, and until then
 * ShowSprite does nothing.
 */
#include "poker/games/brunkeel/BrunkeelGaffMultiplier.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "foundation/startup/GaffChecker.h"
#include "poker/games/brunkeel/BrunkeelBonusDisplay.h"
#include "poker/games/brunkeel/BrunkeelBonusManager.h"

namespace Poker::Brunkeel {

void BrunkeelGaffMultiplier::Awake() {
  _gaffButton = gameObject()->GetComponent<Engine::Button>();
  if (_gaffButton) _gaffButton->onClick.AddListener([this] { OnGaffButtonClick(); });
  _currentImageIndex = 0;
}

void BrunkeelGaffMultiplier::Start() {
  if (const BrunkeelBonusDisplay* display = BrunkeelBonusDisplay::Instance()) _multiplierSprites = display->MultipliersSprites;
  ShowSprite();
}

void BrunkeelGaffMultiplier::OnEnable() { _setOnDisable = true; }

void BrunkeelGaffMultiplier::OnDisable() {
  // The flag allows one application per enable. It has to come before the index is reset, or the
  // step passed on would be 2 whatever picture was showing.
  if (_setOnDisable) {
    _setOnDisable = false;
    ApplyShownStep();
  }
  _currentImageIndex = 0;
  ShowSprite();
}

void BrunkeelGaffMultiplier::ShowSprite() {
  if (!_gaffButton || _multiplierSprites.empty()) return;
  if (Engine::Image* image = _gaffButton->image()) {
    image->sprite = _multiplierSprites[static_cast<size_t>(_currentImageIndex) % _multiplierSprites.size()];
  }
}

void BrunkeelGaffMultiplier::ApplyShownStep() {
  if (!Common::Core::GaffChecker::CanGaff()) return;
  // The first picture, index 0, gives 2, and index 3 gives 5.
  if (BrunkeelBonusManager* manager = BrunkeelBonusManager::Instance()) manager->SetMultGaff(_currentImageIndex + 2);
}

void BrunkeelGaffMultiplier::OnGaffButtonClick() {
  const int count = static_cast<int>(_multiplierSprites.size());
  // Wraps after the last picture: with 7 pictures, index 6 goes back to 0. With no pictures the
  // index stays 0, which also avoids a modulo by zero.
  _currentImageIndex = count > 0 ? (_currentImageIndex + 1) % count : 0;
  ShowSprite();
  ApplyShownStep();
}

}  // namespace Poker::Brunkeel
