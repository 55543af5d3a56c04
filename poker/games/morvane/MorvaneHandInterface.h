#pragma once
// MorvaneHandInterface: a small hand of the hundred-hand table: no bet display, a result background coloured by
// the category's win-list slot, so a player reads the hundred results at a glance and finds them in the list.
#include "poker/core/views/StandardHandInterfaces.h"

namespace Games::Poker::Morvane {

class MorvaneHandInterface : public ::Poker::ColoredBGNoBetHandInterfaceBehaviour {
 public:
  Engine::Color GetResultColor(::Poker::HandResultType result) override { return SlotColour(result); }

  // The opaque colour of the result's slot.
  static Engine::Color SlotColour(::Poker::HandResultType result);
};

}  // namespace Games::Poker::Morvane
