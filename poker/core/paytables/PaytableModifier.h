#pragma once
// PaytableModifier: pay multipliers by category and stake, on the same object as the Paytable that reads them.
// The first entry for the category decides; within it the first stake that equals the bet; anything not listed
// multiplies by 1. Scene data.
#include <vector>

#include "engine/core/Component.h"
#include "poker/core/cards/HandResultType.h"

namespace Poker {

struct PaytableModificationValue {
  int bet = 0;               // a stake
  float modification = 1.f;  // the pay multiplier at that stake
};

struct PaytableEvalModification {
  HandResultType eval = HandResultType::Nothing;
  std::vector<PaytableModificationValue> modificationTable;

  float TryGetModifier(int bet) const {
    for (const PaytableModificationValue& entry : modificationTable)
      if (entry.bet == bet) return entry.modification;
    return 1.f;
  }
};

class PaytableModifier : public Engine::Component {
 public:
  std::vector<PaytableEvalModification> paytableModifiers;

  float GetModifier(HandResultType eval, int bet) const {
    for (const PaytableEvalModification& entry : paytableModifiers)
      if (entry.eval == eval) return entry.TryGetModifier(bet);
    return 1.f;
  }
};

}  // namespace Poker
