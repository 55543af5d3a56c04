#pragma once
// KenoSplitHandInterface: a hand view of the keno side game: the split-bet view whose final result shows the keno
// multiplier at work: "3 x 40 = 120" when the scene lets hands carry multipliers and the hand's is 2 or more, the
// pay alone otherwise.
#include <string>

#include "poker/core/views/StandardHandInterfaces.h"

namespace Poker::GlendorKeno {

class KenoSplitHandInterface : public StandardSplitHandInterfaceBehaviour {
 public:
  void ShowFinalEvaluation(HandResultType result) override;
  // The win label's text for a pay under a multiplier.
  static std::string WinText(int multiplier, int win);
};

}  // namespace Poker::GlendorKeno
