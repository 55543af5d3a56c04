#pragma once
// BrunkeelTriggerGaff: a developer button that forces the next bonus trigger or retrigger with 3, 4 or 5 free
// games: each click steps off -> 3 -> 4 -> 5 -> off. It forces nothing where forced outcomes are not allowed
// (GaffChecker::CanGaff); its text follows the clicks all the same.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"

namespace Poker::Brunkeel {

class BrunkeelTriggerGaff : public Engine::Behaviour {
 public:
  // ---- set in the scene
  int _maxFreeGames = 5;
  int _minFreeGames = 3;

  void OnGaffButtonClick();
  void UpdateText();
  bool Armed() const { return _gaffState; }
  int NumFreeGames() const { return _numFreeGames; }

 protected:
  void Awake() override;
  void OnEnable() override;

 private:
  Engine::Ref<Engine::Button> _gaffButton;
  bool _gaffState = false;
  int _numFreeGames = 3;
};

}  // namespace Poker::Brunkeel
