#pragma once
// TirwellNoSplitHandInterface: the joker game's hand view. A royal made with face-down jokers shows its name but
// not its hand indicator until the covers have flipped (the royal reveal shows it); after the draw the indicator
// always shows. Hand 0 also hides the words over its jokers with its held marks.
#include "poker/core/views/StandardHandInterfaces.h"

namespace Poker::Tirwell {

class TirwellNoSplitHandInterface : public StandardNoSplitHandInterfaceBehaviour {
 public:
  void HideAllHeldIndicators(float ignored) override;
  void BaseShowStandardEvaluation(HandResultType result) override;
  void BaseShowFinalEvaluation(HandResultType result) override;
};

}  // namespace Poker::Tirwell
