#pragma once
// Morvane_SingleWinIndicator: the result of hand 0 beside the many-hand win list: the category's name and the
// pay of the hand. The long name of four deuces with an ace is shown smaller where the box has no room for it.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "poker/core/cards/HandResultType.h"

namespace Games::Poker::Morvane {

class Morvane_SingleWinIndicator : public Engine::Behaviour {
 public:
  // ---- set in the scene
  Engine::Ref<Engine::Text> ResultLabel, WinLabel;

  Engine::Ref<Engine::Image> _sprite;  // the background on the indicator's own object, found when it wakes
  Engine::Vector3 _originalScale{1, 1, 1};

  virtual void Show(::Poker::HandResultType result, int amount);
  void Hide();
  bool IsShown() const { return _sprite && _sprite->enabled(); }

 protected:
  void Awake() override;

 private:
  void SetLabelsShown(bool shown);
};

}  // namespace Games::Poker::Morvane
