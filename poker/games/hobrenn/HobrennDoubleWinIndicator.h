#pragma once
// HobrennDoubleWinIndicator: one line of the rack game's win panel: how many hands made a result, its name and the
// pay of one such hand (the many-hand games' line). The highlight cycle shows it lit or grey: lit is the colour
// its picture was given in the scene, grey that colour times (0.5, 0.5, 0.5, 1).
#include "engine/core/Color.h"
#include "poker/games/morvane/Morvane_DoubleWinIndicator.h"

namespace Poker::Hobrenn {

class HobrennDoubleWinIndicator : public Games::Poker::Morvane::Morvane_DoubleWinIndicator {
 public:
  static constexpr Engine::Color kGrey{0.5f, 0.5f, 0.5f, 1};

  void SetLit(bool lit) {
    if (_sprite) _sprite->color = lit ? litColor_ : Engine::Color(litColor_.r * kGrey.r, litColor_.g * kGrey.g, litColor_.b * kGrey.b, litColor_.a);
  }
  bool IsLit() const { return !_sprite || _sprite->color == litColor_; }

 protected:
  void Awake() override {
    Morvane_DoubleWinIndicator::Awake();
    if (_sprite) litColor_ = _sprite->color;
  }

 private:
  Engine::Color litColor_ = Engine::Color::white();
};

}  // namespace Poker::Hobrenn
