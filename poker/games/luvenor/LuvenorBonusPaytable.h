#pragma once
// Luvenor_BonusPaytable: the minis' paytable. It keeps the rows its scene gives it: the family it takes from the
// active paytable only names the game type the minis are judged by.
#include "poker/core/paytables/Paytable.h"

namespace Poker::Luvenor {

class Luvenor_BonusPaytable : public Paytable {
 public:
  void SetValues() override {}
};

}  // namespace Poker::Luvenor
