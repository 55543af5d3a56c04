#pragma once
// DelvoniHighPaytableInfo: the stack sizes one paytable awards, a component on that paytable's own object: the
// bonus hands for holding two trigger cards, and for holding three (any count other than two reads the latter).
#include "engine/core/Behaviour.h"

namespace Poker {
class Paytable;
}

namespace Poker::DelvoniHigh {

class DelvoniHighPaytableInfo : public Engine::Behaviour {
 public:
  static constexpr int kStandard2Held = 12;
  static constexpr int kStandard3Held = 13;

  // ---- set in the scene
  int bonusHands_2Held = kStandard2Held;
  int bonusHands_3Held = kStandard3Held;

  int GetBonusHandsForHeld(int held) const { return held == 2 ? bonusHands_2Held : bonusHands_3Held; }
  // The same under that paytable; a paytable the scene gave no sizes of its own awards the standard stacks.
  static int BonusHandsForHeld(const Paytable* paytable, int held);
};

}  // namespace Poker::DelvoniHigh
