#pragma once
// BrunkeelGaffMultiplier: a developer button that chooses the multiplier step a forced grant adds: each click
// shows the next multiplier picture (sprite i stands for multiplier i + 2) and, where forced outcomes are allowed,
// makes it the forced step, clamped to 2 .. the paytable's cap. Disabled, it applies the shown step once and goes
// back to the first picture.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Sprite.h"

namespace Poker::Brunkeel {

class BrunkeelGaffMultiplier : public Engine::Behaviour {
 public:
  void OnGaffButtonClick();
  int CurrentImageIndex() const { return _currentImageIndex; }

 protected:
  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void ApplyShownStep();
  void ShowSprite();

  Engine::Ref<Engine::Button> _gaffButton;
  std::vector<Engine::Sprite> _multiplierSprites;
  int _currentImageIndex = 0;
  bool _setOnDisable = false;
};

}  // namespace Poker::Brunkeel
