#pragma once
// PaytableNumHandBasedPercentageSetter: beside a Paytable, the return to show when the game runs with a given
// number of hands (a multi-hand table of the same rows returns a little differently once the hands count is
// known). When it starts, before the scene's first update and so before the default paytable is chosen one frame
// later, the first entry whose HandCount equals the number of hands of the scene's dealing system sets the
// paytable's percentage. No entry that matches, no dealing system or no paytable on the object changes nothing.
#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace Poker {

class PaytableNumHandBasedPercentageSetter : public Engine::Component {
 public:
  struct Entry {
    int HandCount = 0;
    std::string Percentage;  // a decimal number without the per-cent sign, as Paytable::percentage
  };

  // ---- set in the scene
  std::vector<Entry> Overrides;

 protected:
  void Start() override;
};

}  // namespace Poker
