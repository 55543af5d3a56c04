#pragma once
// Combo25GameMode: the twenty-five-hand games' title: the paytable's game type, after "Halvory " in the
// multiplier game.
#include "poker/core/round/CoreGameModeScript.h"

namespace Games::Poker::Tessaly {

class Combo25GameMode : public ::Poker::CoreGameModeScript {
 public:
  bool ShowHalvory = false;  // set in the scene

  void OnPaytableSet(::Poker::Paytable* paytable) override;
};

}  // namespace Games::Poker::Tessaly
