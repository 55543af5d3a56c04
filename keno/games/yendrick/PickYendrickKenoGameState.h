#pragma once
// PickYendrickKenoGameState: the engine's Pick begin (a new bag, the play bar's buttons, the bet-pressed flag
// cleared), then the engine board full (so the big board, which only shows the cards' marks, takes no mark of its
// own) and every card selector button usable.
#include "keno/core/PickKenoGameState.h"

namespace Keno::Yendrick {

class PickYendrickKenoGameState : public PickKenoGameState {
 public:
  void OnStateBegins() override;
};

}  // namespace Keno::Yendrick
