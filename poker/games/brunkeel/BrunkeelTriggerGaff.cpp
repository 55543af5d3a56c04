/*
 * Steps a button through off and a range of free-game counts, passing the state after each click
 * to the bonus manager.
 */
#include "poker/games/brunkeel/BrunkeelTriggerGaff.h"

#include "engine/core/GameObject.h"
#include "engine/core/Str.h"
#include "engine/ui/Text.h"
#include "foundation/startup/GaffChecker.h"
#include "poker/games/brunkeel/BrunkeelBonusManager.h"

namespace Poker::Brunkeel {

void BrunkeelTriggerGaff::Awake() {
  _gaffButton = gameObject()->GetComponent<Engine::Button>();
  if (_gaffButton) _gaffButton->onClick.AddListener([this] { OnGaffButtonClick(); });
  _numFreeGames = _minFreeGames;
}

void BrunkeelTriggerGaff::OnEnable() {
  _gaffState = false;
  UpdateText();
}

void BrunkeelTriggerGaff::UpdateText() {
  Engine::Text* text = gameObject()->GetComponentInChildren<Engine::Text>(true);
  if (text == nullptr) return;
  text->text = _gaffState ? Engine::Str(_numFreeGames, " Free Games") : std::string("Enable Trigger Gaff");
}

void BrunkeelTriggerGaff::OnGaffButtonClick() {
  // With the default range, clicks give 3, 4 and 5; the next raises the count to 6, which switches
  // the state off and puts the count back to 3.
  if (!_gaffState) {
    _gaffState = true;
    _numFreeGames = _minFreeGames;
  } else if (++_numFreeGames > _maxFreeGames) {
    _gaffState = false;
    _numFreeGames = _minFreeGames;
  }
  // Done before the manager lookup, so the label follows the click even when there is no manager.
  UpdateText();
  BrunkeelBonusManager* manager = BrunkeelBonusManager::Instance();
  if (manager == nullptr) return;
  manager->SetGaff(_gaffState);
  manager->SetFreeGamesGaff(_numFreeGames);
}

}  // namespace Poker::Brunkeel
